#pragma once

#include "sums_distances/RigaDettaglio.h"
#include "sums_distances/RisultatoSommeDistanze.h"

#include <memory>
#include <vector>

namespace core::ui {
class Grid;
class GridModel;
} // namespace core::ui

namespace sums_distances::ui {

// How cases are shown as rows of the detail grid FG1, and as forecasts in the
// grids that carry its first 30 columns (fg3, FGL, fgkk). The engine gives
// each case's cells, texts and colours; these write them and add what only a
// grid has: the frame and the selection of the cases in play, fitted widths.

// The columns that the painters and the readers of a row name.
namespace colonna {
inline constexpr int Testa = 0;
inline constexpr int Estrazione = 1;
inline constexpr int Ambata = 25;
inline constexpr int PrimoAbbinamento = 26;
inline constexpr int UltimoAbbinamento = 29;
inline constexpr int Cinquina1 = 30;
inline constexpr int Cinquina2 = 32;
} // namespace colonna

// The red outline of a case in play, across the whole row.
void incorniciaInGioco(core::ui::Grid &griglia, int riga);

// FG1 after a scan: one row per case with the summary's marks, the cinquina
// columns fitted, the topmost case in play selected. A scan that stopped for
// a distance above 45 leaves the header alone; one without a mode leaves the
// grid as it was.
// The rows are served from the result, which the grid keeps while it shows them.
void riempiDettaglio(core::ui::Grid &fg1,
                     std::shared_ptr<const sums_distances::RisultatoSommeDistanze> risultato);
void riempiDettaglio(core::ui::Grid &fg1, const sums_distances::RisultatoSommeDistanze &risultato);

// A forecast grid from rows of FG1: columns 1..29 as FG1 shows them, the head
// cell left plain, every column fitted to its contents.
void riempiPrevisioni(core::ui::Grid &griglia,
                      const std::vector<sums_distances::RigaDettaglio> &righe);

} // namespace sums_distances::ui
