#pragma once

#include "core/VbColour.h"
#include "sums_distances/CasoSommeDistanze.h"

#include <optional>

namespace sommedistanze {

// The outcome colours of the detail grid, in the old platform's &H00BBGGRR form;
// the window converts them once when it paints.
namespace colori {

inline constexpr vbcolour::Colour PrimaRuota{0x0000FF00};   // green
inline constexpr vbcolour::Colour SecondaRuota{0x0000FFFF}; // yellow
inline constexpr vbcolour::Colour Entrambe = vbcolour::rgb(255, 120, 120);
// Text of an added partner, shown bold.
inline constexpr vbcolour::Colour TestoAggiunto{0x000000FF};
// Head cell of a positive case and of a case still in play.
inline constexpr vbcolour::Colour TestaPositivo{0x00FF0000};
inline constexpr vbcolour::Colour TestaInGioco{0x000000FF};
// Forecast cells (ambata and partners) of a case still in play, and its frame.
inline constexpr vbcolour::Colour PrevisioneInGioco = vbcolour::rgb(255, 150, 150);
inline constexpr vbcolour::Colour Cornice{0x000000FF};

} // namespace colori

// Background of the ambata or of a partner cell for where it came out; nothing
// when it did not come out, so the cell keeps the grid's own colour.
constexpr std::optional<vbcolour::Colour> coloreUscita(Uscita uscita)
{
    switch (uscita) {
    case Uscita::PrimaRuota:
        return colori::PrimaRuota;
    case Uscita::SecondaRuota:
        return colori::SecondaRuota;
    case Uscita::Entrambe:
        return colori::Entrambe;
    case Uscita::Nessuna:
        break;
    }
    return std::nullopt;
}

// Background of the head cell (column 0) once the run is summarised.
constexpr std::optional<vbcolour::Colour> coloreTesta(const CasoSommeDistanze &caso)
{
    if (caso.positivo())
        return colori::TestaPositivo;
    if (caso.inGioco)
        return colori::TestaInGioco;
    return std::nullopt;
}

} // namespace sommedistanze
