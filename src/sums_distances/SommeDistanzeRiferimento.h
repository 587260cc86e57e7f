#pragma once

#include "sums_distances/ParametriSommeDistanze.h"
#include "sums_distances/RisultatoSommeDistanze.h"

namespace core {
class ArchivioEstrazioni;
struct PairTables;
} // namespace core

namespace sums_distances {

// The plain version of the scans, the forecast and the check, written loop for
// loop as the analysis states them: every candidate of every draw is tried and
// every forecast rule scans the numbers 1..90. Tests use it as the oracle of
// rilevaCasi and the benchmark as its baseline; the program never calls it.
RisultatoSommeDistanze rilevaCasiRiferimento(const core::ArchivioEstrazioni &archivio,
                                             const core::PairTables &tabelle,
                                             const ParametriSommeDistanze &params,
                                             const Avanzamento &avanzamento = {});

// The forecast of a case from its four numbers e1..e4 by scanning 1..90: fills
// ordinati, somme, conteggioSomme, sommaComune, totale, ambata and abbinamenti.
void costruisciPrevisioneRiferimento(CasoSommeDistanze &caso, bool triploSommativo);

} // namespace sums_distances
