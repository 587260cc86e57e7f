#include "sums_distances/ui/PitturaPrevisioni.h"

#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/viewers/ui/INATTOx.h"

namespace sums_distances::ui {

void riempiSintetico(core::ui::Grid &fgpr, const std::vector<sums_distances::RigaSintetica> &righe)
{
    core::ui::GridModel &m = fgpr.model();
    {
        const core::ui::GridModel::Bulk bulk(m);
        m.setRows(1);
        m.setRows(1 + static_cast<int>(righe.size()));
        for (std::size_t i = 0; i < righe.size(); ++i)
            for (int c = 0; c < sums_distances::ColonneSintetico; ++c)
                m.setText(1 + static_cast<int>(i), c,
                          QString::fromStdString(righe[i][static_cast<std::size_t>(c)]));
    }
    fgpr.autoSize(0, fgpr.cols() - 1);
    const int ultima = fgpr.rows() - 1;
    if (ultima < 1)
        return;
    namespace colori = sums_distances::coloriSintetico;
    m.setBackground(core::ui::CellRange{1, 2, ultima, 2}, colori::SfondoRuote);
    m.setForeground(core::ui::CellRange{1, 3, ultima, 3}, colori::TestoAmbata);
    m.setBold(core::ui::CellRange{1, 3, ultima, 3}, true);
    m.setBackground(core::ui::CellRange{1, 4, ultima, 4}, colori::SfondoAmbi);
    m.setBackground(core::ui::CellRange{1, 5, ultima, 5}, colori::SfondoCinquina);
}

void evidenziaAmbate(core::ui::Grid &fgc1)
{
    const int ultima = fgc1.rows() - 1;
    if (ultima < 1)
        return;
    core::ui::GridModel &m = fgc1.model();
    m.setBold(core::ui::CellRange{1, 0, ultima, 0}, true);
    for (int c = 2; c < fgc1.cols(); c += 2)
        m.setBackground(core::ui::CellRange{1, c, ultima, c}, core::palette::GrigioPerla);
}

void evidenziaMassimi(core::ui::Grid &fgc1Max)
{
    if (fgc1Max.rows() <= 2)
        return;
    const core::ui::CellRange massimi{1, 0, 1, fgc1Max.cols() - 1};
    fgc1Max.model().setBackground(massimi, core::palette::Giallo);
    fgc1Max.model().setBold(massimi, true);
}

void riempiReport(core::viewers::ui::INATTOx &report,
                  const std::vector<sums_distances::RigaReport> &righe)
{
    report.svuota();
    for (const sums_distances::RigaReport &riga : righe)
        report.aggiungiRiga(QString::fromStdString(riga.testo), riga.intestazione,
                            riga.intestazione
                                ? std::optional(sums_distances::SfondoIntestazioneReport)
                                : std::nullopt);
    report.FGA()->autoSize(0, report.FGA()->cols() - 1);
}

} // namespace sums_distances::ui
