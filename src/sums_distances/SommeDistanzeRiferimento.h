#pragma once

// The plain scan answers the same call as the fast one, on the same types.
#include "sums_distances/SommeDistanze.h"

namespace sums_distances {

// The plain version of the scans, the forecast and the check, written loop for
// loop as the analysis states them: every candidate of every draw is tried and
// every forecast rule scans the numbers 1..90. Tests use it as the oracle of
// rilevaCasi and the benchmark as its baseline; the program never calls it.
RisultatoSommeDistanze rilevaCasiRiferimento(const core::ArchivioEstrazioni &archivio,
                                             const core::TabelleCoppie &tabelle,
                                             const ParametriSommeDistanze &params,
                                             const Avanzamento &avanzamento = {});

// The forecast of a case from its four numbers e1..e4 by scanning 1..90: fills
// ordinati, somme, conteggioSomme, sommaComune, totale, ambata and abbinamenti.
void costruisciPrevisioneRiferimento(CasoSommeDistanze &caso, bool triploSommativo);

} // namespace sums_distances
