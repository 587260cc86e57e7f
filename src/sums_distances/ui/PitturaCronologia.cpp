#include "sums_distances/ui/PitturaCronologia.h"

#include "core/ui/Grid.h"
#include "core/ui/SiglaRuota.h"
#include "core/viewers/ui/FrmEvoluzione.h"

namespace sums_distances::ui {

void riempiCronologia(core::viewers::ui::FrmEvoluzione &finestra,
                      const sums_distances::CasoSommeDistanze &caso,
                      const std::vector<sums_distances::EventoCronologia> &eventi)
{
    finestra.svuota();
    core::ui::Grid &fg1 = *finestra.Fg1();
    fg1.addRow({QString(), QString::number(caso.estrazione), QString::fromStdString(caso.data),
                core::ui::siglaRuota(caso.ruota1), core::ui::siglaRuota(caso.ruota2)});
    core::ui::GridModel &m = fg1.model();
    for (const sums_distances::EventoCronologia &e : eventi) {
        QStringList testi(8);
        testi[5] = QString::number(e.colpo);
        testi[6] = core::ui::siglaRuota(e.ruota);
        testi[7] = QString::number(e.quanti);
        for (std::int16_t n : e.numeri)
            testi << QString::number(n);
        const int riga = fg1.addRow(testi);
        for (std::size_t i = 0; i < e.sfondi.size(); ++i)
            if (e.sfondi[i])
                m.setBackground(riga, 8 + static_cast<int>(i), *e.sfondi[i]);
    }
    finestra.coloraColonne();
    m.setBold(core::ui::CellRange{1, 6, fg1.rows() - 1, 6}, true);
}

} // namespace sums_distances::ui
