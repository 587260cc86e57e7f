#pragma once

#include "core/VbColour.h"

#include <array>
#include <cstdint>
#include <optional>

namespace core {

// One row of the outcome chronology of a case, `colpo` draws after it, on
// `ruota`: the ambata came out (quanti 1, its cell green), or two or more of
// the forecast numbers came out together (each of their cells in the
// highlight colour of quanti).
struct EventoCronologia
{
    enum class Tipo : std::uint8_t { Ambata, Numeri };

    Tipo tipo = Tipo::Ambata;
    int colpo = 0;
    int ruota = 0;
    int quanti = 0;
    std::array<std::int16_t, 5> numeri{}; // the wheel's five numbers, extraction order
    std::array<std::optional<vbcolour::Colour>, 5> sfondi{};
    // The wheel's code in red bold, where the analysis marks it.
    bool ruotaEvidenziata = false;

    friend bool operator==(const EventoCronologia &, const EventoCronologia &) = default;
};

} // namespace core
