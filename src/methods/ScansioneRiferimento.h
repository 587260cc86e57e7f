#pragma once

#include "methods/CasoMetodo.h"
#include "methods/Metodo.h"
#include "methods/ParametriMetodi.h"
#include "methods/Scansione.h"

#include <vector>

namespace core {
class ArchivioEstrazioni;
}

namespace methods {

// The run of eseguiMetodo written as the loops are stated, position pair by
// position pair, with the check as plain loops: the oracle of the tests and the
// baseline of the benchmarks. It gives exactly the rows and counters of
// eseguiMetodo.
RisultatoMetodo eseguiMetodoRiferimento(int numero, const core::ArchivioEstrazioni &archivio,
                                        const Tabelle &tabelle, const ParametriMetodi &params,
                                        const Avanzamento &avanzamento = {});

// The cases of draw d, appended in scan order: each selected first wheel, its
// allowed position pairs with selected numbers, each selected second wheel,
// the numbers the method's shape gives there. The fast scan falls back on it
// for a draw its masks cannot read.
void trovaCasiRiferimento(const Metodo &metodo, const Tabelle &tabelle,
                          const core::ArchivioEstrazioni &archivio, const ParametriMetodi &params,
                          int d, std::vector<CasoTrovato> &casi);

} // namespace methods
