#pragma once

#include "sums_distances/RigaDettaglio.h"

#include <QString>

#include <vector>

namespace ui {
class Grid;
}

// The short list of the forecasts in play, FgPR: one line per forecast of
// fg3, read from the same cells.
namespace statistiche {

// "07-12  07-23  07-34  07-45" and "07-12-23-34-45"; a missing partner leaves
// a bare "-", as the list always has shown it.
QString ambiSecchi(const sommedistanze::RigaDettaglio &riga);
QString cinquina(const sommedistanze::RigaDettaglio &riga);

// Rebuilds FgPR from the rows of fg3. The colpo counts from the case's draw
// to the newest draw, "3 di 10".
void riempiSintetico(ui::Grid &fgpr, const std::vector<sommedistanze::RigaDettaglio> &righe,
                     int numeroEstrazioni, int colpi);

} // namespace statistiche
