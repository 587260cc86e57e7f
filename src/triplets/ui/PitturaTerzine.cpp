#include "triplets/ui/PitturaTerzine.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/ui/ScriviCelle.h"
#include "core/ui/SiglaRuota.h"
#include "core/viewers/ui/FrmEvoluzione.h"
#include "triplets/CronologiaTerzine.h"
#include "triplets/LaboratorioTerzine.h"
#include "triplets/PresentazioneTerzine.h"
#include "triplets/PresenzeTerzine.h"
#include "triplets/TestiTerzine.h"
#include "triplets/VistaCompatta.h"

#include <QLocale>

namespace triplets::ui {

namespace {

using core::ui::CellRange;

QString testo(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

void svuotaScelte(core::ui::Grid &fg1, core::ui::Grid &fg2, core::ui::Grid &fgk,
                  core::ui::Grid &fgt5, core::ui::Grid &fgp)
{
    fgk.model().clearText(CellRange{0, 0, 4, 1});
    for (int r = 0; r < 5; ++r)
        fgk.model().setFloodPercent(r, 1, 0);
    fgt5.model().clearText(CellRange{1, 0, 5, 1});
    fgp.model().setText(0, 0, QString());
    fg2.setRows(1);
    fg1.model().clearText(
        CellRange{0, triplets::colonna::PrimaTerzina, 0, triplets::colonna::Colpi - 1});
    fg1.setRows(1);
}

void svuotaPresenze(core::ui::Grid &fgx, core::ui::Grid &fgt)
{
    fgx.setRows(1);
    fgt.setRows(1);
}

void scriviCasi(core::ui::Grid &fg1, const triplets::LaboratorioTerzine &lab,
                const core::ArchivioEstrazioni &archivio)
{
    core::ui::GridModel &m = fg1.model();
    const triplets::RisultatoRicerca &ricerca = lab.ricerca();
    const int n = lab.casi();
    {
        core::ui::GridModel::Bulk bulk(m);
        fg1.setRows(1);
        fg1.setRows(1 + n);
        for (int i = 0; i < n; ++i) {
            const triplets::CasoBase &c = lab.caso(i);
            core::ui::scriviCelle(
                m, i + 1,
                triplets::rigaCaso(c, archivio.data(c.estrazione), i >= n - ricerca.inGioco), 0,
                core::ui::TestoVuoto::Lascia);
        }
    }
    fg1.autoSize(0, fg1.cols() - 1);
    fg1.scrollToEnd();
}

void scriviIstogramma(core::ui::Grid &fgx, const triplets::PresenzeTerzine &presenze)
{
    core::ui::GridModel::Bulk bulk(fgx.model());
    fgx.setRows(1);
    for (int k = presenze.massimo; k >= 1; --k) {
        const int r = fgx.addRow();
        fgx.model().setNumber(r, 0, k);
        fgx.model().setNumber(r, 1, presenze.istogramma[static_cast<std::size_t>(k)]);
    }
}

void scriviListaTerzine(core::ui::Grid &fgt, const std::vector<triplets::Terzina> &terzine, int k)
{
    core::ui::GridModel &m = fgt.model();
    core::ui::GridModel::Bulk bulk(m);
    fgt.setRows(1);
    fgt.setRows(1 + static_cast<int>(terzine.size()));
    int r = 1;
    for (const triplets::Terzina &t : terzine) {
        m.setNumber(r, 1, k);
        m.setNumber(r, 2, t.a);
        m.setNumber(r, 3, t.b);
        m.setNumber(r, 4, t.c);
        ++r;
    }
}

void scriviScelta(core::ui::Grid &fg1, const triplets::LaboratorioTerzine &lab, int k)
{
    core::ui::GridModel &m = fg1.model();
    const int colonna = triplets::colonna::PrimaTerzina + k;
    {
        core::ui::GridModel::Bulk bulk(m);
        m.setText(0, colonna,
                  testo(triplets::testoTerzina(lab.terzine()[static_cast<std::size_t>(k)])));
        for (int i = 0; i < lab.casi(); ++i) {
            const int r = i + 1;
            m.setText(r, colonna, testo(triplets::testoVincita(lab.vincita(i, k))));
            m.setText(r, triplets::colonna::Colpi, testo(triplets::testoColpi(lab.colpi(i))));
            // Won within the range: blue; otherwise the fixed column's own colour.
            m.setBackground(r, triplets::colonna::Testa,
                            lab.vinto(i) ? std::optional(core::palette::Blu) : std::nullopt);
        }
    }
    // Only the new terzina's column and the colpi changed their contents.
    fg1.autoSize(colonna);
    fg1.autoSize(triplets::colonna::Colpi);
}

void scriviTerzineScelte(core::ui::Grid &fgk, core::ui::Grid &fgt5,
                         const triplets::LaboratorioTerzine &lab)
{
    core::ui::GridModel &k = fgk.model();
    core::ui::GridModel &t5 = fgt5.model();
    k.clearText(CellRange{0, 0, 4, 1});
    int s = 0;
    for (const triplets::SceltaMostrata &scelta : triplets::scelteMostrate(lab)) {
        k.setText(s, 1, testo(scelta.terzina));
        k.setText(s, 0, testo(scelta.vinte));
        k.setFloodPercent(s, 1, scelta.barra);
        t5.setText(s + 1, 1, testo(scelta.terzina));
        t5.setNumber(s + 1, 0, s + 1);
        ++s;
    }
}

void scriviCompatto(core::ui::Grid &fg2, core::ui::Grid &fg1,
                    const triplets::LaboratorioTerzine &lab,
                    const core::ArchivioEstrazioni &archivio, const triplets::VistaCompatta &vista)
{
    core::ui::GridModel &m = fg2.model();
    core::ui::GridModel &d = fg1.model();
    {
        core::ui::GridModel::Bulk bulk(m);
        core::ui::GridModel::Bulk bulkDettaglio(d);
        fg2.setRows(1);
        fg2.setRows(1 + lab.casi());
        for (int i = 0; i < lab.casi(); ++i) {
            const int r = i + 1;
            const triplets::CasoBase &c = lab.caso(i);
            core::ui::scriviCelle(m, r,
                                  triplets::rigaCompatta(c, archivio.data(c.estrazione),
                                                         vista.esiti[static_cast<std::size_t>(i)],
                                                         lab.vinto(i)),
                                  0, core::ui::TestoVuoto::Lascia);
            d.setBackground(r, triplets::colonna::Testa, triplets::testaCaso(lab, vista, i));
            // A case in play: a red outline round its row.
            if (vista.inGioco[static_cast<std::size_t>(i)])
                d.setBorder(CellRange{r, 0, r, fg1.cols() - 1}, core::palette::CorniceInGioco, 1);
        }
    }
    fg2.autoSize(0, fg2.cols() - 1);
}

void scriviRiepilogo(core::ui::Grid &fg3, core::ui::Grid &fgp, const triplets::VistaCompatta &vista)
{
    core::ui::GridModel &m = fg3.model();
    const int ultima = fg3.rows() - 1;
    m.setBackground(CellRange{1, 1, ultima, 2}, core::palette::Bianco);
    m.clearText(CellRange{1, 1, ultima, 2});
    const triplets::RiepilogoMostrato riepilogo =
        triplets::riepilogoMostrato(vista, QLocale().decimalPoint().at(0).toLatin1());
    for (int r = triplets::Totali; r <= triplets::Terni; ++r) {
        const triplets::RigaRiepilogoMostrata &riga = riepilogo.righe[static_cast<std::size_t>(r)];
        m.setText(r, 1, testo(riga.figura));
        m.setText(r, 2, testo(riga.percentuale));
        if (riga.coloreBarra) {
            // Without valid cases there is no percentage, and no bar to show.
            m.setFloodPercent(r, 2, riga.barra.value_or(0));
            m.setFloodColour(r, 2, *riga.coloreBarra);
        }
    }
    core::ui::GridModel &p = fgp.model();
    p.setText(0, 0, testo(riepilogo.testoPositive));
    p.setFloodPercent(0, 0, riepilogo.barraPositive.value_or(0));
    p.setFloodColour(0, 0, riepilogo.coloreBarraPositive);
}

void scriviCronologia(core::viewers::ui::FrmEvoluzione &cronologia, const triplets::CasoBase &caso,
                      const core::ArchivioEstrazioni &archivio,
                      const std::vector<triplets::RigaCronologiaTerzine> &righe)
{
    cronologia.svuota();
    core::ui::Grid &g = *cronologia.Fg1();
    core::ui::GridModel &m = g.model();
    {
        core::ui::GridModel::Bulk bulk(m);
        const int r = g.addRow();
        m.setNumber(r, 1, caso.estrazione);
        m.setText(r, 2, testo(archivio.data(caso.estrazione)));
        m.setText(r, 3, core::ui::siglaRuota(caso.w1));
        m.setText(r, 4, core::ui::siglaRuota(caso.w2));
        for (const triplets::RigaCronologiaTerzine &riga : righe) {
            const int h = g.addRow();
            m.setNumber(h, 5, riga.colpo);
            m.setText(h, 6, core::ui::siglaRuota(riga.ruota));
            m.setNumber(h, 7, riga.conteggio);
            for (int p = 0; p < 5; ++p) {
                m.setNumber(h, 8 + p, riga.numeri[static_cast<std::size_t>(p)]);
                if (riga.dellaTerzina[static_cast<std::size_t>(p)])
                    m.setBackground(h, 8 + p, core::palette::coloreEvidenza(riga.conteggio));
            }
        }
    }
    cronologia.coloraColonne();
}

} // namespace triplets::ui
