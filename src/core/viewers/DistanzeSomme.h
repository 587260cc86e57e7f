#pragma once

#include <array>
#include <cstdint>

namespace core {
class ArchivioEstrazioni;
struct TabelleCoppie;
} // namespace core

namespace core::viewers {

// The marks of the distance and sum picker on one draw, for a picked value v
// 1..90. The distance taken from v is v up to 45, else 90 - v, with 90 read
// as 45.
//
// Same-wheel pairs: both numbers of a pair at that circular distance are
// marked green on the distance side; both numbers of a pair whose sum,
// brought into 1..90, is v are marked yellow on the sum side. Two-wheel pairs:
// when the pairs at the same two positions on two different wheels both
// match, the four cells get a red box on that side. A pair holding 0 (a wheel
// not drawn) never matches. Wheels 0..10 at [w], positions 1..5 at [p - 1].
struct MarcatureDistanzeSomme
{
    using Celle = std::array<std::array<bool, 5>, 11>;

    int estrazione = 0;
    int valore = 0;
    int distanza = 0;
    std::array<std::array<std::int16_t, 5>, 11> numeri{};
    Celle verdi{};            // distance side, same wheel
    Celle gialli{};           // sum side, same wheel
    Celle riquadriDistanze{}; // distance side, two wheels
    Celle riquadriSomme{};    // sum side, two wheels

    // What "Seleziona ruote" reads: a wheel with any coloured cell.
    bool ruotaConVerdi(int w) const;
    bool ruotaConGialli(int w) const;
};

int distanzaDelValore(int valore);

// A draw outside 1..NumeroEstrazioni reads as a draw with no numbers, so a
// bar left above the newest draw after the archive shrinks shows nothing
// instead of reading past it.
MarcatureDistanzeSomme MarcaDistanzeSomme(const ArchivioEstrazioni &archivio,
                                          const TabelleCoppie &coppie, int estrazione, int valore);

} // namespace core::viewers
