#pragma once

#include "equal_pair/CronologiaAmboUguale.h"
#include "equal_pair/RiepilogoAmboUguale.h"
#include "equal_pair/RisultatoAmboUguale.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace core::viewers::ui {
class FrmEvoluzione;
}

namespace core::ui {
class Grid;
}

namespace equal_pair::ui {

// How the results of a run are written into the window's grids and into the
// outcome chronology: the engine gives the cells, texts and colours; these
// write them and add what only a grid has (frames, the current row, widths).

// FG1 after a run: one row per case with the summary's marks and a red frame
// around each case in play, every column fitted, the oldest case in play
// current. Nothing of the former rows stays.
// The cases are served to the grid from the run's result, not written cell by
// cell.
void riempiDettaglio(core::ui::Grid &fg1, std::shared_ptr<const RisultatoAmboUguale> risultato,
                     std::shared_ptr<const RiepilogoAmboUguale> riepilogo);

// FG2 after the summary: "Dato" and "Percentuale" of rows 1..12, with their
// flood bars.
void riempiRiepilogo(core::ui::Grid &fg2, const RiepilogoAmboUguale &riepilogo);
// FG2 before a run: every "Dato" and "Percentuale" blank, no bar.
void svuotaRiepilogo(core::ui::Grid &fg2);

// fg3: a copy of the FG1 row of each case in play (indices into the cases),
// newest first, every column
// fitted and the last seven hidden.
void riempiInGioco(core::ui::Grid &fg3, const RisultatoAmboUguale &risultato,
                   const RiepilogoAmboUguale &riepilogo, const std::vector<std::size_t> &inGioco);

// The chronology window's grid: the case, then its events.
void riempiCronologia(core::viewers::ui::FrmEvoluzione &finestra, const CasoAmboUguale &caso,
                      const std::vector<EventoCronologia> &eventi);

} // namespace equal_pair::ui
