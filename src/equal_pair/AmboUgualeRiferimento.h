#pragma once

// The plain search answers the same call as the fast one, on the same types.
#include "equal_pair/AmboUguale.h"

namespace equal_pair {

// The plain version of the search, the forecast and the check, written loop
// for loop as the analysis states them: every candidate of every draw is
// tried, a draw's row is written at its first case and taken out again at its
// second, the forecast sorts the four numbers and scans 1..90, and the check
// reads every number of every wheel it examines. Tests use it as the oracle of
// rilevaAmbiUguali and the benchmark as its baseline; the program never calls it.
RisultatoAmboUguale rilevaAmbiUgualiRiferimento(const core::ArchivioEstrazioni &archivio,
                                                const core::TabelleCoppie &tabelle,
                                                const ParametriAmboUguale &params,
                                                const Avanzamento &avanzamento = {});

// The forecast of a case from its four numbers by sorting them and counting
// the six sums over the numbers 0..99.
Previsione previsioneRiferimento(int e1, int e2, int e3, int e4, RegolaAmbata regola);

// The check of one case, number by number; returns the ambi it added to the
// run's total.
int verificaCasoRiferimento(const core::ArchivioEstrazioni &archivio, CasoAmboUguale &caso,
                            int fine, int colpi);

} // namespace equal_pair
