#pragma once

#include "core/Indice.h"
#include "core/Palette.h"

#include <array>
#include <cstddef>
#include <optional>

namespace core {

// The rows an ambata summary opens with, numbered as the rows of its grid:
// the cases, those that can be judged, those still in play, the positive and
// the negative ones, and the cases whose ambata came out on the first, on the
// second and on either wheel. Each analysis numbers its own rows after them.
struct TestaRiepilogo
{
    enum RigaTesta {
        Totali = 1,
        Valide,
        InGioco,
        Positive,
        Negative,
        AmbatePrima,
        AmbateSeconda,
        AmbateTotali,
    };
};

// Completes a summary whose counts of the cases in play, the positive ones,
// the two ambata rows and its own rows are in: Valide = Totali - in play;
// Negative = Totali - positive - in play; AmbateTotali is the sum of the two
// ambata rows; rows Positive..ultimaRiga get their count x 100 / Valide, none
// when no case is valid, so no cell ever shows a division by zero.
template <std::size_t N>
void chiudiTestaRiepilogo(std::array<int, N> &dato,
                          std::array<std::optional<double>, N> &percentuale, int totali,
                          int ultimaRiga)
{
    using T = TestaRiepilogo;
    dato[T::Totali] = totali;
    dato[T::Valide] = totali - dato[T::InGioco];
    dato[T::Negative] = totali - dato[T::Positive] - dato[T::InGioco];
    dato[T::AmbateTotali] = dato[T::AmbatePrima] + dato[T::AmbateSeconda];
    if (const int base = dato[T::Valide]; base > 0)
        for (int riga = T::Positive; riga <= ultimaRiga; ++riga)
            percentuale[at(riga)] = dato[at(riga)] * 100.0 / base;
}

// The flood-bar colour of a head row: dark green for the positive cases, red
// for the negative ones, green for the ambata rows; none for the others, whose
// cells keep the bar colour they had. Each summary adds its own rows' colours.
inline std::optional<palette::Colour> coloreBarraTesta(int riga)
{
    using T = TestaRiepilogo;
    switch (riga) {
    case T::Positive:
        return palette::VerdeScuro;
    case T::Negative:
        return palette::Rosso;
    case T::AmbatePrima:
    case T::AmbateSeconda:
    case T::AmbateTotali:
        return palette::Verde;
    default:
        return std::nullopt;
    }
}

} // namespace core
