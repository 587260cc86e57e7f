#pragma once

#include "core/Palette.h"
#include "sums_distances/CasoSommeDistanze.h"

#include <optional>

namespace sums_distances {

// Background of the ambata or of a partner cell for where it came out; nothing
// when it did not come out, so the cell keeps the grid's own colour.
constexpr std::optional<core::vbcolour::Colour> coloreUscita(Uscita uscita)
{
    switch (uscita) {
    case Uscita::PrimaRuota:
        return core::palette::EsitoPrimaRuota;
    case Uscita::SecondaRuota:
        return core::palette::EsitoSecondaRuota;
    case Uscita::Entrambe:
        return core::palette::EsitoEntrambe;
    case Uscita::Nessuna:
        break;
    }
    return std::nullopt;
}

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
