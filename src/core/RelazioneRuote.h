#pragma once

#include "core/Selezione.h"
#include "core/TabelleCoppie.h"

#include <cstddef>

namespace core {

// The two ambi a scan compares: the first on wheel w1 at positions p1 < p2,
// the second on wheel w2 >= w1 at positions p3 < p4.
struct CoppiaAmbi
{
    int w1, p1, p2, w2, p3, p4;
};

// What a wheel-relation index that is no entry of the list (a typed text, -1)
// means to a scan. Most scans test only the relations they know and admit
// every pair otherwise; the triplet lab puts every other index under the test
// of "Uguali", so there it admits no pair of different wheels.
enum class AltreRelazioni { ComeLibere, ComeUguali };

// Whether the wheel relation `tipoRuote` (Selezione::TipoRuote) puts both ambi
// on one wheel: "Uguali", and in the triplet lab every index that is no entry.
inline bool unaSolaRuota(int tipoRuote, AltreRelazioni altre)
{
    switch (tipoRuote) {
    case Selezione::RuoteLibere:
    case Selezione::RuoteDiametrali:
    case Selezione::RuoteAdiacenti:
    case Selezione::RuoteGemelle:
        return false;
    case Selezione::RuoteUguali:
        return true;
    default:
        return altre == AltreRelazioni::ComeUguali;
    }
}

// Whether the wheels w1 <= w2 of two ambi can stand in the wheel relation
// `tipoRuote`: "Diametrali", "Adiacenti" and "Gemelle" read the wheel tables,
// "Libere" admits every pair, "Uguali" asks for one wheel. A scan that pairs
// only different wheels therefore finds nothing under "Uguali"; the sums scan
// of one wheel pairs each wheel with itself.
inline bool ruoteInRelazione(const TabelleCoppie &t, int tipoRuote, int w1, int w2,
                             AltreRelazioni altre)
{
    const auto i = static_cast<std::size_t>(w1);
    const auto j = static_cast<std::size_t>(w2);
    switch (tipoRuote) {
    case Selezione::RuoteDiametrali:
        return t.RuoteDiametrali[i][j];
    case Selezione::RuoteAdiacenti:
        return t.RuoteAdiacenti[i][j];
    case Selezione::RuoteGemelle:
        return t.RuoteGemelle[i][j];
    default:
        return !unaSolaRuota(tipoRuote, altre) || w1 == w2;
    }
}

// The wheel relation of a candidate: its wheels stand in the relation and,
// where that means one wheel, its two ambi use four different positions.
inline bool relazioneRuote(const TabelleCoppie &t, int tipoRuote, const CoppiaAmbi &c,
                           AltreRelazioni altre)
{
    if (!ruoteInRelazione(t, tipoRuote, c.w1, c.w2, altre))
        return false;
    return !unaSolaRuota(tipoRuote, altre) ||
           (c.p1 != c.p3 && c.p1 != c.p4 && c.p2 != c.p3 && c.p2 != c.p4);
}

// The position relation `tipoPosizioni` (Selezione::TipoPosizioni) of two
// ambi: "Adiacenti" wants each ambo on two neighbouring positions, "Isotope"
// the same two positions in both; "Libere" and any index that is no entry of
// the list admit every candidate.
inline bool relazionePosizioni(int tipoPosizioni, const CoppiaAmbi &c)
{
    switch (tipoPosizioni) {
    case Selezione::PosizioniAdiacenti:
        return c.p2 == c.p1 + 1 && c.p4 == c.p3 + 1;
    case Selezione::PosizioniIsotope:
        return c.p1 == c.p3 && c.p2 == c.p4;
    default:
        return true;
    }
}

} // namespace core
