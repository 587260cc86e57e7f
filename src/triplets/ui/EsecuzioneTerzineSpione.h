#pragma once

#include "triplets/CinquinaSpiona.h"

#include <array>

class QComboBox;

namespace core {
class ArchivioEstrazioni;
}
namespace core::viewers::ui {
class DrawChooser;
}

namespace triplets::ui {

// The window's own selection: its three boards, as data; the cells' colours
// are painted from it.
struct TabelloniCinquina
{
    std::array<bool, 11> rilevazione{}; // exactly one wheel, kept so by the window
    std::array<bool, 11> gioco{};
    std::array<bool, 6> posizioni{}; // 1..5

    int ruotaRilevazione() const; // the first wheel on; 11 when none
};

// The runs of the spy quintet. "ELABORA" reads the reference draw, the two
// lists and the boards once, at its start, and keeps the result with the
// selection it read; a double click of a number keeps its marks, which the
// companions read.
class EsecuzioneTerzineSpione
{
public:
    struct Controlli
    {
        const core::viewers::ui::DrawChooser &riferimento;
        const QComboBox &presenze;
        const QComboBox &colpi;
        const TabelloniCinquina &tabelloni;
    };

    EsecuzioneTerzineSpione(const core::ArchivioEstrazioni &archivio, Controlli controlli);

    const triplets::RisultatoCinquina &risultato() const { return m_risultato; }
    const triplets::MarcatureSpia &marcature() const { return m_marcature; }

    // "ELABORA": the presence search; the marks of an earlier number go.
    void elabora();
    // The first colpi of the number on row `riga` of the number list; false
    // for a row that holds no number.
    bool marcaNumero(int riga);
    // The companions in the hit draws of the number last marked, and that is
    // the number left out, whatever row is selected since.
    std::array<int, 91> cercaAmbi() const;

private:
    const core::ArchivioEstrazioni &m_archivio;
    Controlli m_controlli;
    triplets::RisultatoCinquina m_risultato;
    triplets::MarcatureSpia m_marcature;
};

} // namespace triplets::ui
