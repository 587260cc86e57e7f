#include "methods/ui/EsecuzioneMetodi.h"

#include "core/ArchivioEstrazioni.h"
#include "core/SharedState.h"
#include "core/ui/Grid.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/ui/FRMControllo.h"
#include "core/viewers/ui/INATTOx.h"
#include "methods/ElencoSfaldamenti.h"
#include "methods/InGioco.h"
#include "methods/ReportInGioco.h"
#include "methods/Scansione.h"
#include "methods/StatisticheMetodo.h"
#include "methods/ui/PitturaMetodi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

namespace methods::ui {

EsecuzioneMetodi::EsecuzioneMetodi(core::ui::MainWindow &principale,
                                   const ControlliMetodi &controlli)
    : m_principale(principale), m_c(controlli),
      m_dettaglio(std::make_shared<const std::vector<CasoMetodo>>()), m_inGioco(m_dettaglio)
{
}

OpzioniVerifica EsecuzioneMetodi::opzioni() const
{
    OpzioniVerifica o;
    o.ambata = m_c.ambata->isChecked();
    o.treAmbi = m_c.treAmbi->isChecked();
    o.quartina = m_c.quartina->isChecked();
    o.treAmbiATutte = m_c.tutte->isChecked();
    o.includeNazionale = m_c.nazionale->isChecked();
    o.stopPrimoEsito = m_c.stop->isChecked();
    return o;
}

ParametriMetodi EsecuzioneMetodi::parametri() const
{
    return daSelezione(m_principale.selezione().selezione(), opzioni());
}

Tabelle EsecuzioneMetodi::tabelle() const
{
    const core::SharedState &stato = m_principale.stato();
    return {stato.tabelle, stato.coppie};
}

Avanzamento EsecuzioneMetodi::avanzamento() const
{
    core::ui::SharedSelection &selezione = m_principale.selezione();
    return [&selezione](int v, int m) { selezione.setAvanzamento(v, m); };
}

void EsecuzioneMetodi::svuotaConvergenzeAmbata()
{
    methods::ui::svuotaConvergenzeAmbata(*m_c.fgc1, *m_c.fgc1Max);
    m_convergenze.reset();
}

void EsecuzioneMetodi::metodo()
{
    m_c.sstab1->setCurrentIndex(0);
    // The list holds the methods in their order: entry i is method i + 1.
    const int numero = m_c.combo1->currentIndex() + 1;
    if (numero < 1 || numero > NumeroMetodi)
        return;
    const ParametriMetodi p = parametri();
    RisultatoMetodo r =
        eseguiMetodo(numero, m_principale.selezione().archivio(), tabelle(), p, avanzamento());
    m_dettaglio = std::make_shared<const std::vector<CasoMetodo>>(std::move(r.casi));
    scriviCasi(*m_c.fg1, m_dettaglio, OrigineElenco::Dettaglio, true);
    // A run without cases leaves nothing of the former run on show.
    scriviStatistiche(*m_c.fgstat, *m_c.fg5, *m_c.fg12, calcolaStatistiche(*m_dettaglio), r.esiti);
    m_c.fg2->setRows(1);
    m_inGioco = std::make_shared<const std::vector<CasoMetodo>>();
    svuotaConvergenzeAmbata();
    m_principale.selezione().setConteggioCasi(QString::number(m_dettaglio->size()));
    if (!m_dettaglio->empty())
        m_c.fg1->setTopRowEvenAtEnd(m_c.fg1->rows() - 1);
}

void EsecuzioneMetodi::inGioco()
{
    core::ui::SharedSelection &selezione = m_principale.selezione();
    selezione.setConteggioCasi(QString());
    m_c.sstab1->setCurrentIndex(2);
    m_c.sstab2->setCurrentIndex(0);
    m_c.fg2->setRows(1);
    const core::ArchivioEstrazioni &archivio = selezione.archivio();
    // The run moves the range itself; the panel shows the start it uses.
    const ParametriMetodi p = parametri();
    selezione.setInizio(inizioInGioco(archivio.numeroEstrazioni(), p.colpi));
    RisultatoInGioco r = eseguiInGioco(archivio, tabelle(), p, avanzamento());
    m_inGioco = std::make_shared<const std::vector<CasoMetodo>>(std::move(r.casi));
    scriviCasi(*m_c.fg2, m_inGioco, OrigineElenco::InGioco, false);
    m_convergenze = calcolaConvergenze(*m_inGioco);
    if (m_inGioco->empty()) {
        numeriSenzaConteggi(*m_c.fgc1);
        return;
    }
    scriviConvergenzeAmbata(*m_c.fgc1, *m_c.fgc1Max, *m_convergenze);
    scriviConvergenzeAmbi(*m_c.fg10, *m_convergenze);
    m_dettaglio = std::make_shared<const std::vector<CasoMetodo>>();
    m_c.fg1->setRows(1);
    svuotaStatistiche(*m_c.fgstat, *m_c.fg5, *m_c.fg12);
    segnaMassimi(*m_c.fgc1Max);
    selezione.setConteggioCasi(QString::number(m_inGioco->size()));
}

void EsecuzioneMetodi::vediPrevisioni()
{
    core::viewers::ui::INATTOx *report = core::viewers::ui::INATTOx::aperta();
    if (!report)
        return;
    report->svuota();
    const auto righe =
        reportInGioco(*m_inGioco, vociElencoMetodi(),
                      m_principale.selezione().archivio().numeroEstrazioni(), parametri().colpi);
    for (const RigaReportMetodi &riga : righe)
        report->aggiungiRiga(QString::fromStdString(riga.testo), riga.titolo,
                             !riga.titolo    ? std::nullopt
                             : riga.positivo ? std::optional(core::vbcolour::rgb(150, 200, 255))
                                             : core::vbcolour::rgb(200, 255, 200));
    report->FGA()->autoSize(0, report->FGA()->cols() - 1);
    report->show();
    report->raise();
}

void EsecuzioneMetodi::elenco(int riga, OrigineElenco griglia)
{
    const auto &casi = griglia == OrigineElenco::Dettaglio ? *m_dettaglio : *m_inGioco;
    if (riga < 1 || riga > static_cast<int>(casi.size()))
        return;
    auto *finestra = qobject_cast<core::viewers::ui::FRMControllo *>(
        m_principale.apriFinestra(QStringLiteral("FRMControllo")));
    if (!finestra)
        return;
    const CasoMetodo &caso = casi[static_cast<std::size_t>(riga - 1)];
    const core::ArchivioEstrazioni &archivio = m_principale.selezione().archivio();
    const ParametriMetodi p = parametri();
    scriviElenco(*finestra, caso, griglia,
                 elencoSfaldamenti(archivio, caso, p.colpi, p.verifica, griglia),
                 [&archivio](int e) {
                     return e <= archivio.numeroEstrazioni() ? archivio.data(e) : std::string();
                 });
    finestra->show();
    finestra->raise();
}

bool EsecuzioneMetodi::casiDellAmbata(int riga)
{
    core::ui::Grid &fgc1 = *m_c.fgc1;
    if (riga < 1 || riga >= fgc1.rows())
        return false;
    segna(fgc1, core::ui::CellRange{riga, 0, riga, fgc1.cols() - 1});
    // The grid sorts on a header click: the row's number is the one it shows.
    scriviCasiScelti(*m_c.fgl, *m_inGioco,
                     casiConAmbata(*m_inGioco, static_cast<int>(fgc1.model().value(riga, 0))));
    return true;
}

bool EsecuzioneMetodi::casiDelMassimo(int riga, int colonna)
{
    // An empty cell names no number: nothing to list.
    if (!m_convergenze || riga < 2 || colonna < 0 || colonna >= ConvergenzeMetodi::Colonne)
        return false;
    const auto &numeri = m_convergenze->numeriMassimi[static_cast<std::size_t>(colonna)];
    if (riga - 2 >= static_cast<int>(numeri.size()))
        return false;
    segna(*m_c.fgc1Max, core::ui::CellRange{riga, 0, riga, m_c.fgc1Max->cols() - 1});
    scriviCasiScelti(*m_c.fgl, *m_inGioco,
                     casiConAmbata(*m_inGioco, numeri[static_cast<std::size_t>(riga - 2)]));
    return true;
}

void EsecuzioneMetodi::casiDellAmbo(int riga, int colonna)
{
    std::vector<std::size_t> casi;
    if (colonna % 2 == 1 && riga >= 1 && riga < m_c.fg10->rows()) {
        segna(*m_c.fg10, core::ui::CellRange::cell(riga, colonna));
        const auto w = static_cast<std::size_t>(colonna / 2);
        if (m_convergenze && w < m_convergenze->ambi.size() &&
            riga - 1 < static_cast<int>(m_convergenze->ambi[w].size())) {
            const auto &ambo = m_convergenze->ambi[w][static_cast<std::size_t>(riga - 1)];
            casi = casiConAmbo(*m_inGioco, ambo.primo, ambo.secondo);
        }
    }
    scriviCasiScelti(*m_c.fgkk, *m_inGioco, casi);
}

} // namespace methods::ui
