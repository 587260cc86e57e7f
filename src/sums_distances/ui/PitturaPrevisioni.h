#pragma once

#include "sums_distances/PrevisioniInCorso.h"
#include "sums_distances/ReportPrevisioni.h"

#include <vector>

namespace core::ui {
class Grid;
}
namespace core::viewers::ui {
class INATTOx;
}

namespace sums_distances::ui {

// The looks that "PREVISIONI IN CORSO" gives its grids beyond the forecast
// rows themselves.

// FgPR from the engine's short rows: texts, widths fitted to them, then the
// column looks over the data rows.
void riempiSintetico(core::ui::Grid &fgpr, const std::vector<sums_distances::RigaSintetica> &righe);

// Once forecasts are listed, the ambata table gets its numbers in bold and
// every other wheel column in grey.
void evidenziaAmbate(core::ui::Grid &fgc1);

// When the table of maxima lists numbers, its row of maxima turns yellow and
// bold across all its columns.
void evidenziaMassimi(core::ui::Grid &fgc1Max);

// The report window emptied, then one line per report row, the heads of the
// forecasts on their background, its column fitted.
void riempiReport(core::viewers::ui::INATTOx &report,
                  const std::vector<sums_distances::RigaReport> &righe);

} // namespace sums_distances::ui
