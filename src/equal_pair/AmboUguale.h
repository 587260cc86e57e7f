#pragma once

#include "equal_pair/ParametriAmboUguale.h"
#include "equal_pair/RisultatoAmboUguale.h"

namespace core {
class ArchivioEstrazioni;
struct TabelleCoppie;
} // namespace core

namespace equal_pair {

class MaschereRuote;

// Where a case stands: its draw, and the wheel and positions of each ambo.
struct PostoCaso
{
    int estrazione = 0;
    int ruota1 = 0, p1 = 0, p2 = 0;
    int ruota2 = 0, q1 = 0, q2 = 0;
};

// A case's description (draw, date, wheels, positions, numbers, the ambo's
// distance), before its forecast and its check.
CasoAmboUguale descriviCaso(const core::ArchivioEstrazioni &archivio,
                            const core::TabelleCoppie &tabelle, const PostoCaso &posto);

// The equal-pair analysis over the draws of the range.
//
// A candidate is an ambo p1 < p2 of a first wheel w1 (0..9) and an ambo
// q1 < q2 of a later wheel w2, both wheels selected, the positions allowed by
// PosizioniR1 and PosizioniR2 and all four numbers selected. It is a case when
// the two ambi hold the same two numbers and the wheel relation, the position
// relation and the order option agree. A draw with exactly one case gives a
// row; a draw with two or more gives none. Each case gets its forecast (see
// previsione) and its check (see verificaCaso). `avanzamento(d, fine)` is
// called at every draw d of the range that is a multiple of 25.
//
// The draws are read through per-wheel masks of the allowed and selected
// numbers, so that a pair of wheels is passed over at once unless the two
// share two numbers.
RisultatoAmboUguale rilevaAmbiUguali(const core::ArchivioEstrazioni &archivio,
                                     const core::TabelleCoppie &tabelle,
                                     const ParametriAmboUguale &params,
                                     const Avanzamento &avanzamento = {});

// The check of a case over the draws d + 1 .. d + colpi that do not pass
// `fine`: it ends with the first draw that shows the ambata on a case wheel,
// the ambata with a partner on a wheel Bari..Venezia, or two or more of the
// case's distinct sums on a case wheel, and records all of that draw's events.
// No number 0 ever counts as drawn. `maschere` must cover the draws checked.
void verificaCaso(const core::ArchivioEstrazioni &archivio, const MaschereRuote &maschere,
                  CasoAmboUguale &caso, int fine, int colpi);

} // namespace equal_pair
