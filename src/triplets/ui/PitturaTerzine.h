#pragma once

#include <vector>

namespace core::ui {
class Grid;
}
namespace core::viewers::ui {
class FrmEvoluzione;
}
namespace core {
class ArchivioEstrazioni;
}

namespace triplets {
class LaboratorioTerzine;
struct CasoBase;
struct PresenzeTerzine;
struct RigaCronologiaTerzine;
struct Terzina;
struct VistaCompatta;
} // namespace triplets

namespace triplets::ui {

// How the triplet lab paints its kept results into its grids, from the
// presentation beside the engine.

// The grids a search starts again from: the chosen terzine, FgP, the compact
// grid, the terzina headers of FG1; FG1 down to its header.
void svuotaScelte(core::ui::Grid &fg1, core::ui::Grid &fg2, core::ui::Grid &fgk,
                  core::ui::Grid &fgt5, core::ui::Grid &fgp);
// FG1 from the search: one row per case, scrolled so that the last case is
// the top row, the rest of the page empty below it.
void scriviCasi(core::ui::Grid &fg1, const triplets::LaboratorioTerzine &lab,
                const core::ArchivioEstrazioni &archivio);
// A search that kept no case: the histogram and the list of terzine down
// to their headers.
void svuotaPresenze(core::ui::Grid &fgx, core::ui::Grid &fgt);
// fgx: one row per count from the highest down to 1.
void scriviIstogramma(core::ui::Grid &fgx, const triplets::PresenzeTerzine &presenze);
void scriviListaTerzine(core::ui::Grid &fgt, const std::vector<triplets::Terzina> &terzine, int k);
// FG1 after the k-th choice (0-based): its header, what it won, the colpi
// and the colour of every case.
void scriviScelta(core::ui::Grid &fg1, const triplets::LaboratorioTerzine &lab, int k);
// FgK and FgT5: every chosen terzina, its won cases and its bar.
void scriviTerzineScelte(core::ui::Grid &fgk, core::ui::Grid &fgt5,
                         const triplets::LaboratorioTerzine &lab);
// fg2 from the compact view, and the cases in play marked in FG1.
void scriviCompatto(core::ui::Grid &fg2, core::ui::Grid &fg1,
                    const triplets::LaboratorioTerzine &lab,
                    const core::ArchivioEstrazioni &archivio, const triplets::VistaCompatta &vista);
// The summary figures, percentages and bars, and FgP.
void scriviRiepilogo(core::ui::Grid &fg3, core::ui::Grid &fgp,
                     const triplets::VistaCompatta &vista);
// The chronology of a case: its row, then one row per hit.
void scriviCronologia(core::viewers::ui::FrmEvoluzione &cronologia, const triplets::CasoBase &caso,
                      const core::ArchivioEstrazioni &archivio,
                      const std::vector<triplets::RigaCronologiaTerzine> &righe);

} // namespace triplets::ui
