#pragma once

#include "sums_distances/ui/RigaCaso.h"

#include <QStringList>

#include <vector>

namespace ui {
class Grid;
class GridModel;
} // namespace ui

// How a case is shown as a row of the detail grid FG1, and as a forecast in
// the grids that carry its first 30 columns (fg3, FGL, fgkk).
namespace statistiche {

// The columns that the painters and the readers of a row name.
namespace colonna {
inline constexpr int Testa = 0;
inline constexpr int Estrazione = 1;
inline constexpr int Data = 2;
inline constexpr int IndiceRuota1 = 3; // hidden
inline constexpr int IndiceRuota2 = 9; // hidden
inline constexpr int SommaComune = 22;
inline constexpr int Totale = 23;
inline constexpr int ColpoAmbata = 24;
inline constexpr int Ambata = 25;
inline constexpr int PrimoAbbinamento = 26;
inline constexpr int UltimoAbbinamento = 29;
inline constexpr int Cinquina1 = 30;
inline constexpr int Cinquina2 = 32;
inline constexpr int ColpoCinquina = 34;
inline constexpr int Posizione2 = 36;
inline constexpr int ColonneDettaglio = 37;
inline constexpr int ColonnePrevisioni = 30;
} // namespace colonna

// The 37 texts of a case's row, column 0 (the head cell) empty.
QStringList testiRiga(const RigaCaso &riga);

// Texts and outcome colours of a case in row: the ambata and partners on the
// wheel where they came out, added partners in bold red. Columns beyond the
// grid's are left out, so the same call serves the shorter forecast grids.
void scriviRiga(ui::GridModel &model, int row, const RigaCaso &riga);

// The column bands that a scan gives every row it wrote: wheels and ambi,
// sums, cinquine; the numbers of the case in bold red.
void coloraBande(ui::GridModel &model, int row, bool unaRuota);

// The summary's marks: a blue head cell for a positive case; for a case in
// play a red head cell, its forecast cells in pink and a red frame round it.
void segnaTesta(ui::GridModel &model, int row, const RigaCaso &riga);
void coloraPrevisioneInGioco(ui::GridModel &model, int row);
void incorniciaInGioco(ui::Grid &grid, int row);

// FG1 rebuilt from a run: one row per case, bands, the summary's marks, the
// cinquina columns fitted; the selection on the topmost case in play.
void riempiDettaglio(ui::Grid &fg1, const std::vector<RigaCaso> &righe);

// A forecast grid rebuilt from cases in play: columns 1..29 as FG1 shows
// them, the head cell left plain; the columns fitted to their contents.
void riempiPrevisioni(ui::Grid &grid, const std::vector<RigaCaso> &righe);

} // namespace statistiche
