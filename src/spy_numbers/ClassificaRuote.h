#pragma once

#include "spy_numbers/GruppoRuote.h"
#include "spy_numbers/ParametriSpia.h"

#include <vector>

namespace core {
class ArchivioEstrazioni;
}

namespace spy_numbers {

// The counts of one wheel group over the cases of the selection: Esiti, the
// successes (one per watched draw and wheel that reached Sorte), and CC, the
// cases with at least one success.
struct RigaClassifica
{
    int cc = 0;
    int esiti = 0;
    GruppoRuote gruppo;
    friend bool operator==(const RigaClassifica &, const RigaClassifica &) = default;
};

// Every group of `dimensione` (1..4) verification wheels, in lexicographic
// order, with its counts. The cases are collected once and each case is
// verified once per wheel; a group combines the successes of its wheels.
std::vector<RigaClassifica> classificaRuote(const core::ArchivioEstrazioni &archivio,
                                            const ParametriSpia &p, int dimensione);

// Best first: on Esiti for single wheels, on CC for groups. Rows with equal
// keys keep the order of their wheels.
void ordinaClassifica(std::vector<RigaClassifica> &righe, int dimensione);

} // namespace spy_numbers
