#pragma once

#include "spy_numbers/ClassificaRuote.h"

#include <vector>

namespace core {
class ArchivioEstrazioni;
}

namespace spy_numbers {

// The counts of classificaRuote as the loops state them: for every group, the
// backward scan from the chosen draw and the verification of each case on the
// group. The tests' oracle and the benchmark's baseline.
std::vector<RigaClassifica> classificaRuoteRiferimento(const core::ArchivioEstrazioni &archivio,
                                                       const ParametriSpia &p, int dimensione);

} // namespace spy_numbers
