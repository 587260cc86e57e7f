#pragma once

#include "sums_distances/ConvergenzeSommeDistanze.h"
#include "sums_distances/PrevisioniInCorso.h"
#include "sums_distances/RisultatoSommeDistanze.h"

#include <memory>

namespace sums_distances::ui {

class Statistiche;

// How the window's pages show a run, grid by grid, from the typed results.

// What a scan blanks before it starts: the figures of the summary page, Fg12
// only for two wheels, whose summary alone fills it.
void svuotaRiepilogo(Statistiche &finestra, bool ancheFg12);

// What "ELABORAZIONE" empties after its scan: the forecasts in play and the
// convergence tables, down to their header rows.
void svuotaPrevisioni(Statistiche &finestra);

// A scan's result: the cases page in front, the summary blanked and, for a
// scan that walked the draws, summarised; FG1 rebuilt and scrolled to its
// last case; the forecast grids emptied.
void dipingiRisultato(Statistiche &finestra,
                      std::shared_ptr<const sums_distances::RisultatoSommeDistanze> risultato);

// The grids that "PREVISIONI IN CORSO" fills, emptied before it shows a run.
void svuotaPerPrevisioni(Statistiche &finestra);

// The forecasts in play of a run that could start: fg3 and its short list
// FgPR, the convergences when a target was swept, the detail and summary
// grids emptied.
void dipingiPrevisioni(Statistiche &finestra, const sums_distances::PrevisioniInCorso &previsioni,
                       const sums_distances::ConvergenzeSommeDistanze *convergenze);

} // namespace sums_distances::ui
