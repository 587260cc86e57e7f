#pragma once

#include "core/CellaDettaglio.h"
#include "core/VbColour.h"
#include "equal_pair/CasoAmboUguale.h"
#include "equal_pair/RiepilogoAmboUguale.h"

#include <array>
#include <optional>
#include <string>

namespace equal_pair {

using CellaDettaglio = core::CellaDettaglio;

inline constexpr int ColonneDettaglio = 35;
using RigaDettaglio = std::array<CellaDettaglio, ColonneDettaglio>;

// The columns that the window and the case views name.
namespace colonna {
inline constexpr int Testa = 0;
inline constexpr int Estrazione = 1;
inline constexpr int Data = 2;
inline constexpr int Ambata = 25;
inline constexpr int Ultima = ColonneDettaglio - 1;
} // namespace colonna

// The distinct sums of one wheel as the grid writes them: two digits each,
// joined by "-" ("40-20"); empty when that wheel gave no such event.
std::string testoSomme(const SommeUscite &somme);

// The 35 cells of a case's row after a run, painted in the run's order: the
// check's outcome colours, the column bands of the two wheels, the sums and
// the four numbers, then the summary's marks (blue head for a positive case;
// red head and pink forecast cells for a case in play, which the window also
// frames in red).
RigaDettaglio rigaDettaglio(const CasoAmboUguale &caso, Esito esito);

} // namespace equal_pair
