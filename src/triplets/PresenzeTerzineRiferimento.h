#pragma once

#include "triplets/PresenzeTerzine.h"

#include <vector>

namespace triplets {

struct AmbiUscitiRiferimento;

// The plain count, loop for loop: every terzina, every uncovered case, three
// lookups in the flag table. Oracle of contaPresenze and its benchmark's baseline.
PresenzeTerzine contaPresenzeRiferimento(const AmbiUscitiRiferimento &ambi,
                                         const std::vector<bool> &coperti,
                                         const Avanzamento &avanzamento = {});

} // namespace triplets
