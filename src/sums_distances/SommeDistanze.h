#pragma once

#include "sums_distances/ParametriSommeDistanze.h"
#include "sums_distances/RisultatoSommeDistanze.h"

namespace core {
class ArchivioEstrazioni;
struct TabelleCoppie;
} // namespace core

namespace sums_distances {

// The sums and distances analysis over the draws of the range.
//
// Two-wheel scan (every wheel relation but "Uguali"): in each draw, an ambo
// (p1 < p2) of a first wheel w1 0..9 and an ambo (p3 < p4) of a later wheel w2
// that both show the target: the same sum, or the same circular distance 1..45.
// One-wheel scan ("Uguali"): two disjoint ambi of one wheel 0..10, the one with
// the lower first position first. The first ambo must fit PosizioniR1, the
// second PosizioniR2, all four numbers must be selected; the wheel relation,
// then the shared-number rule, then the target, then the position relation
// decide. Each case gets its forecast (see costruisciPrevisione) and its check
// over the next colpi draws, never past the range end.
//
// Rows come in the order of the loops: draw, w1, w2, p1, p2, p3, p4. A distance
// target above 45, or no mode at all, ends the run before the draw loop; a sum
// above 90 or a target below 1 simply finds nothing. `avanzamento(d, fine)` is
// called at every draw d that is a multiple of 10.
RisultatoSommeDistanze rilevaCasi(const core::ArchivioEstrazioni &archivio,
                                  const core::TabelleCoppie &tabelle,
                                  const ParametriSommeDistanze &params,
                                  const Avanzamento &avanzamento = {});

} // namespace sums_distances
