#pragma once

#include "core/EventoCronologia.h"
#include "sums_distances/CasoSommeDistanze.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace core {
class ArchivioEstrazioni;
}

namespace sums_distances {

using EventoCronologia = core::EventoCronologia;

// What the forecast numbers of a case did, draw by draw, in the `colpi` draws
// after it: per draw the ambata on the first wheel, on the second, then the
// forecast numbers on the first and on the second. The range end does not
// bound it, the newest draw does. A one-wheel case, whose two wheels are the
// same, shows each of its events twice. No events when the case has no ambata.
std::vector<EventoCronologia> cronologiaEsiti(const core::ArchivioEstrazioni &archivio,
                                              const CasoSommeDistanze &caso, int colpi);

} // namespace sums_distances
