#pragma once

#include "methods/CasoMetodo.h"
#include "methods/ConvergenzeMetodi.h"
#include "methods/ElencoSfaldamenti.h"
#include "methods/StatisticheMetodo.h"

#include "methods/ReportInGioco.h"

#include <memory>
#include <vector>

namespace core {
class ArchivioEstrazioni;
}

namespace core::viewers::ui {
class FRMControllo;
class INATTOx;
} // namespace core::viewers::ui

namespace core::ui {
class Grid;
struct CellRange;
} // namespace core::ui

namespace methods::ui {

// Painting the typed results of the methods into the window's grids, with the
// texts and colours of the presentation beside the engine.

// The case rows under the header, as after a run: texts, column colours, the
// positive and in-play marks and, with `primoEsito`, the earliest outcome's
// pink. Column 0 holds the method's title in the detail grid, its list entry
// among the cases in play.
// The grid serves the rows from `casi`, which it keeps while it shows them.
void scriviCasi(core::ui::Grid &grid, std::shared_ptr<const std::vector<methods::CasoMetodo>> casi,
                methods::OrigineElenco griglia, bool primoEsito);
// The cases `righe` of the cases in play, as the grid of the cases in play
// shows them, into a pop-up.
void scriviCasiScelti(core::ui::Grid &popup, const std::vector<methods::CasoMetodo> &casi,
                      const std::vector<std::size_t> &righe);
// What was double-clicked: a red frame, and no other frame in the data rows.
void segna(core::ui::Grid &grid, const core::ui::CellRange &celle);

// The statistics page: counts and percentages with their bars, and the ambata
// hits by wheel and position and by the cases' two wheels.
void svuotaStatistiche(core::ui::Grid &fgstat, core::ui::Grid &fg5, core::ui::Grid &fg12);
void scriviStatistiche(core::ui::Grid &fgstat, core::ui::Grid &fg5, core::ui::Grid &fg12,
                       const methods::StatisticheMetodo &statistiche,
                       const methods::EsitiAmbata &esiti);

// The convergence grids; with no gathered case only the numbers 1..90.
void svuotaConvergenzeAmbata(core::ui::Grid &fgc1, core::ui::Grid &fgc1Max);
void scriviConvergenzeAmbata(core::ui::Grid &fgc1, core::ui::Grid &fgc1Max,
                             const methods::ConvergenzeMetodi &c);
void segnaMassimi(core::ui::Grid &fgc1Max);
void scriviConvergenzeAmbi(core::ui::Grid &fg10, const methods::ConvergenzeMetodi &c);
void numeriSenzaConteggi(core::ui::Grid &fgc1);

// The list of hits: the header and the case row, then a row per hit. From the
// detail grid the hits carry draw, date and type; a draw past the store has no
// date.
void scriviElenco(core::viewers::ui::FRMControllo &elenco, const methods::CasoMetodo &caso,
                  methods::OrigineElenco griglia,
                  const std::vector<methods::Sfaldamento> &sfaldamenti,
                  const core::ArchivioEstrazioni &archivio);

// The report of the cases in play, in place of what it showed: a case's title
// line blue when the case has had a hit, else green.
void scriviReport(core::viewers::ui::INATTOx &report,
                  const std::vector<methods::RigaReportMetodi> &righe);

} // namespace methods::ui
