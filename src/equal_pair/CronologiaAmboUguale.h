#pragma once

#include "core/EventoCronologia.h"
#include "equal_pair/CasoAmboUguale.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace core {
class ArchivioEstrazioni;
}

namespace equal_pair {

// A row of the chronology; the wheel's code is marked in red bold on every
// ambata row, and on a Numeri row of a case wheel.
using EventoCronologia = core::EventoCronologia;

// What the ambata and its partners did in the `colpi` draws after the case,
// draw by draw: the ambata on the first wheel, on the second, then every wheel
// Bari..Nazionale showing two or more of the three numbers. Neither the range
// end nor the check bounds it; the newest draw does, since no later draw
// exists. A case whose ambata is 0 has no chronology: the result is empty.
std::vector<EventoCronologia> cronologia(const core::ArchivioEstrazioni &archivio,
                                         const CasoAmboUguale &caso, int colpi);

} // namespace equal_pair
