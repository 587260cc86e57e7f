#pragma once

#include <vector>

namespace spy_numbers::ui {

// What the formation dialog copies a class onto: the two number boards of the
// spy-numbers window. A copy replaces the board's marks with the numbers given.
class DestinazioneFormazioni
{
public:
    virtual void copiaInRilevazione(const std::vector<int> &numeri) = 0;
    virtual void copiaInVerifica(const std::vector<int> &numeri) = 0;

protected:
    ~DestinazioneFormazioni() = default;
};

} // namespace spy_numbers::ui
