#pragma once

#include "sums_distances/CasoSommeDistanze.h"

#include <vector>

namespace sommedistanze {

// How a scan ended. Only Completata walked the draws: after the other two the
// window leaves its case count as it was and runs no summary.
enum class EsitoScansione {
    Completata,
    NessunaModalita, // neither the sum nor the distance mode is set
    DistanzaOltre45, // no circular distance exceeds 45
};

// The cases of one run, in the order of the scan's loops: by draw, then first
// wheel, second wheel, p1, p2, p3, p4.
struct RisultatoSommeDistanze
{
    EsitoScansione esito = EsitoScansione::Completata;
    bool unaRuota = false;  // the one-wheel scan ("Uguali") produced the cases
    int estrazioneFine = 0; // the range end the check and "in play" used
    int colpi = 0;
    std::vector<CasoSommeDistanze> casi;
};

} // namespace sommedistanze
