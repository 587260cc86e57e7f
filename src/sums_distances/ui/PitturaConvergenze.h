#pragma once

#include "sums_distances/ConvergenzeSommeDistanze.h"

#include <vector>

namespace ui {
class Grid;
}

// How the convergences of the forecasts in play are shown: the ambata table
// FgC1, the table of maxima fgc1Max, the pair table fg10, and what a
// double-click on them rewrites (the listing, the wheel markers, the frame).
namespace statistiche {

// The three tables rebuilt from the engine's, in the order it ranked them.
void riempiConvergenze(ui::Grid &fgc1, ui::Grid &fgc1Max, ui::Grid &fg10,
                       const sommedistanze::ConvergenzeSommeDistanze &tabelle);

// Row 0 shows the number or pair, rows 1..12 green where it stands, else white.
void segnaRuote(ui::Grid &marcatori, const sommedistanze::Marcatori &segni);

// The table's frames cleared from its first data row down, then the clicked
// row or cell framed in red; nothing when the frame stays.
void incornicia(ui::Grid &tabella, sommedistanze::Approfondimento::Cornice cornice, int riga,
                int colonna);

// A drill-down: the listing rebuilt with the chosen forecasts' rows, the
// markers when rewritten, the frame on the clicked table.
void applicaApprofondimento(const sommedistanze::Approfondimento &approfondimento,
                            const std::vector<sommedistanze::PrevisioneInGioco> &previsioni,
                            ui::Grid &tabella, int riga, int colonna, ui::Grid &elenco,
                            ui::Grid &marcatori);

} // namespace statistiche
