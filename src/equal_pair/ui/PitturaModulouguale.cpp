#include "equal_pair/ui/PitturaModulouguale.h"

#include "core/Palette.h"
#include "core/ui/Grid.h"
#include "core/ui/ScriviCelle.h"
#include "core/ui/SiglaRuota.h"
#include "core/viewers/ui/FrmEvoluzione.h"
#include "equal_pair/PaginaRiepilogo.h"
#include "equal_pair/RigaDettaglio.h"
#include "equal_pair/ui/SorgenteModulouguale.h"

#include <QLocale>

namespace equal_pair::ui {

namespace {

// The last seven columns, "RU" to "Cs", are not shown among the cases in play.
constexpr int PrimaColonnaNascostaInGioco = 28;

char separatoreDecimale()
{
    const QString punto = QLocale().decimalPoint();
    return punto.isEmpty() ? '.' : punto.front().toLatin1();
}

} // namespace

void riempiDettaglio(core::ui::Grid &fg1, std::shared_ptr<const RisultatoAmboUguale> risultato,
                     std::shared_ptr<const RiepilogoAmboUguale> riepilogo)
{
    core::ui::GridModel &modello = fg1.model();
    {
        const core::ui::GridModel::Bulk bulk(modello);
        // Down to the header first, so that no look of the former rows stays.
        modello.setSource(nullptr);
        modello.setRows(1);
        modello.setSource(std::make_shared<SorgenteModulouguale>(risultato, riepilogo));
    }
    // Sized before the frames, while every column still lists its texts.
    fg1.autoSize(0, fg1.cols() - 1);
    {
        const core::ui::GridModel::Bulk bulk(modello);
        const std::vector<Esito> &esiti = riepilogo->esiti;
        for (std::size_t i = 0; i < esiti.size(); ++i)
            if (esiti[i] == Esito::InGioco) {
                const int riga = 1 + static_cast<int>(i);
                fg1.setBorder(core::ui::CellRange{riga, 0, riga, fg1.cols() - 1},
                              core::palette::CorniceInGioco, 1);
            }
    }
    // The frames are drawn by selecting each row in play, from the newest up:
    // the oldest stays current.
    if (riepilogo->rigaCorrente) {
        const int riga = 1 + static_cast<int>(*riepilogo->rigaCorrente);
        fg1.select(core::ui::CellRange{riga, 0, riga, fg1.cols() - 1});
    }
}

void riempiRiepilogo(core::ui::Grid &fg2, const RiepilogoAmboUguale &riepilogo)
{
    using R = RiepilogoAmboUguale;
    core::ui::GridModel &m = fg2.model();
    const core::ui::CellRange dati{1, 1, R::Righe, 2};
    m.setBackground(dati, core::palette::Bianco);
    m.clearText(dati);
    const PaginaRiepilogo pagina = paginaRiepilogo(riepilogo, separatoreDecimale());
    for (int riga = R::Totali; riga <= R::Righe; ++riga) {
        const RigaRiepilogo &r = pagina[static_cast<std::size_t>(riga)];
        m.setText(riga, 1, QString::fromStdString(r.dato));
        if (riga < R::Positive)
            continue;
        if (r.coloreBarra)
            m.setFloodColour(riga, 2, *r.coloreBarra);
        m.setText(riga, 2, QString::fromStdString(r.percentuale));
        m.setFloodPercent(riga, 2, r.barra);
    }
}

void svuotaRiepilogo(core::ui::Grid &fg2)
{
    core::ui::GridModel &m = fg2.model();
    m.clearText(core::ui::CellRange{1, 1, fg2.rows() - 1, 2});
    for (int r = 1; r < fg2.rows(); ++r)
        m.setFloodPercent(r, 2, 0);
}

void riempiInGioco(core::ui::Grid &fg3, const RisultatoAmboUguale &risultato,
                   const RiepilogoAmboUguale &riepilogo, const std::vector<std::size_t> &inGioco)
{
    core::ui::GridModel &modello = fg3.model();
    {
        const core::ui::GridModel::Bulk bulk(modello);
        modello.setRows(1);
        modello.setRows(1 + static_cast<int>(inGioco.size()));
        for (std::size_t k = 0; k < inGioco.size(); ++k) {
            const std::size_t i = inGioco[k];
            core::ui::scriviCelle(modello, 1 + static_cast<int>(k),
                                  rigaDettaglio(risultato.casi[i], esitoDi(riepilogo, i)));
        }
    }
    fg3.autoSize(0, fg3.cols() - 1);
    for (int c = PrimaColonnaNascostaInGioco; c < fg3.cols(); ++c)
        fg3.setColHidden(c, true);
}

void riempiCronologia(core::viewers::ui::FrmEvoluzione &finestra, const CasoAmboUguale &caso,
                      const std::vector<EventoCronologia> &eventi)
{
    finestra.svuota();
    core::ui::Grid &fg1 = *finestra.Fg1();
    fg1.addRow({QString(), QString::number(caso.estrazione), QString::fromStdString(caso.data),
                core::ui::siglaRuota(caso.ruota1), core::ui::siglaRuota(caso.ruota2)});
    core::ui::GridModel &m = fg1.model();
    for (const EventoCronologia &e : eventi) {
        QStringList testi(5);
        testi << QString::number(e.colpo) << core::ui::siglaRuota(e.ruota)
              << QString::number(e.quanti);
        for (const std::int16_t n : e.numeri)
            testi << QString::number(n);
        const int riga = fg1.addRow(testi);
        if (e.ruotaEvidenziata) {
            m.setForeground(riga, 6, core::palette::Rosso);
            m.setBold(riga, 6, true);
        }
        for (std::size_t i = 0; i < e.sfondi.size(); ++i)
            if (e.sfondi[i])
                m.setBackground(riga, 8 + static_cast<int>(i), *e.sfondi[i]);
    }
    finestra.coloraColonne();
}

} // namespace equal_pair::ui
