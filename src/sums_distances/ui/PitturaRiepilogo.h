#pragma once

#include "sums_distances/RiepilogoSommeDistanze.h"

namespace ui {
class Grid;
}

// How a run's summary is shown on the page "Riepilogo": the counts and
// percentages of FG2 and the ambata's hit positions of Fg5 and Fg12.
namespace statistiche {

// FG2 columns 1 and 2 rewritten: the counts, the percentages in "###.00" with
// the locale's decimal separator and their flood bars. A two-wheel run gives
// the bars their colours; a one-wheel run leaves each bar the colour it had.
// A percentage the engine could not compute (no valid case) stays blank.
void riempiRiepilogo(ui::Grid &fg2, const sommedistanze::RiepilogoSommeDistanze &riepilogo);

// Fg5, hits by wheel and position, writes no zero; Fg12, hits on the first
// and second wheel of the cases, writes every count. A one-wheel run has no
// such tallies and leaves both grids alone.
void riempiPosizioni(ui::Grid &fg5, ui::Grid &fg12,
                     const sommedistanze::RiepilogoSommeDistanze &riepilogo);

} // namespace statistiche
