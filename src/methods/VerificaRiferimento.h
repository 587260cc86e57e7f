#pragma once

#include "methods/CasoMetodo.h"
#include "methods/ParametriMetodi.h"

namespace core {
class ArchivioEstrazioni;
}

namespace methods {

// The forecast check of verificaCaso written as plain loops over the draw
// store: the oracle of the tests and the baseline of the benchmarks.
void verificaCasoRiferimento(const core::ArchivioEstrazioni &archivio,
                             const ParametriMetodi &params, CasoMetodo &caso, EsitiAmbata &esiti);

} // namespace methods
