#pragma once

#include "core/CellaDettaglio.h"
#include "core/VbColour.h"
#include "sums_distances/CasoSommeDistanze.h"

#include <array>
#include <optional>
#include <string>

namespace sums_distances {

using CellaDettaglio = core::CellaDettaglio;

inline constexpr int ColonneDettaglio = 37;
using RigaDettaglio = std::array<CellaDettaglio, ColonneDettaglio>;

// The sum-set numbers of one wheel as the grid writes them: two digits each,
// joined by "-" ("07-45"); empty when that wheel gave no cinquina event.
std::string testoCinquina(const CinquinaRuota &cinquina);

// The 37 cells of a case's row at the end of a run, in the order they are
// painted: the recorder's texts and outcome colours (ambata and partners
// green, yellow or light red; added partners bold red), then the scan's column
// bands, which one-wheel runs paint in a deeper yellow on the second pair, then
// the summary's marks (blue head for a positive case; red head and light red
// forecast cells for a case in play, which the window also frames in red).
RigaDettaglio rigaDettaglio(const CasoSommeDistanze &caso, bool unaRuota);

// One cell of that row, for a grid that asks for the cells it shows.
CellaDettaglio cellaDettaglio(const CasoSommeDistanze &caso, bool unaRuota, int colonna);
// Its look alone (background, text colour, bold), with an empty text.
CellaDettaglio aspettoDettaglio(const CasoSommeDistanze &caso, bool unaRuota, int colonna);

} // namespace sums_distances
