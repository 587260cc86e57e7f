#pragma once

#include "core/Palette.h"
#include "sums_distances/CasoSommeDistanze.h"

#include <optional>

namespace sums_distances {

// Background of the ambata or of a partner cell for where it came out.
using core::palette::coloreUscita;

// Background of the head cell (column 0) once the run is summarised.
constexpr std::optional<core::vbcolour::Colour> coloreTesta(const CasoSommeDistanze &caso)
{
    if (caso.positivo())
        return core::palette::TestaPositivo;
    if (caso.inGioco)
        return core::palette::TestaInGioco;
    return std::nullopt;
}

} // namespace sums_distances
