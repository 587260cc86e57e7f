#include "sums_distances/ui/EsecuzioneStatistiche.h"

#include "core/SharedState.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/ui/FrmEvoluzione.h"
#include "core/viewers/ui/INATTOx.h"
#include "core/viewers/ui/VistaCaso.h"
#include "sums_distances/CronologiaEsiti.h"
#include "sums_distances/ParametriSommeDistanze.h"
#include "sums_distances/PresentazioneConvergenze.h"
#include "sums_distances/ReportPrevisioni.h"
#include "sums_distances/RiepilogoSommeDistanze.h"
#include "sums_distances/SommeDistanze.h"
#include "sums_distances/ui/PitturaConvergenze.h"
#include "sums_distances/ui/PitturaCronologia.h"
#include "sums_distances/ui/PitturaRiepilogo.h"
#include "sums_distances/ui/PitturaStatistiche.h"

namespace sums_distances::ui {

EsecuzioneStatistiche::EsecuzioneStatistiche(core::ui::MainWindow &principale,
                                             Statistiche &finestra)
    : m_principale(principale), m_finestra(finestra),
      m_tipoPosizioni(principale.selezione().selezione().TipoPosizioni),
      m_risultato(std::make_shared<const RisultatoSommeDistanze>())
{
}

sums_distances::ParametriSommeDistanze EsecuzioneStatistiche::parametri() const
{
    return daSelezione(m_principale.selezione().selezione(),
                       m_finestra.consentiRipetizioneNumeri());
}

void EsecuzioneStatistiche::elaborazione()
{
    core::ui::SharedSelection &selezione = m_principale.selezione();
    const ParametriSommeDistanze params = parametri();
    m_tipoPosizioni = params.tipoPosizioni;
    auto risultato = std::make_shared<const RisultatoSommeDistanze>(rilevaCasi(
        selezione.archivio(), m_principale.stato().coppie, params,
        [&selezione](int valore, int massimo) { selezione.setAvanzamento(valore, massimo); }));
    // A scan that stopped before the draws leaves the former count.
    if (risultato->esito == EsitoScansione::Completata)
        selezione.setConteggioCasi(QString::number(risultato->casi.size()));
    mostraRisultato(std::move(risultato));
}

void EsecuzioneStatistiche::mostraRisultato(std::shared_ptr<const RisultatoSommeDistanze> risultato)
{
    dipingiRisultato(m_finestra, risultato);
    // A scan without a mode left the grid, and so the cases it shows, alone.
    if (risultato->esito != EsitoScansione::NessunaModalita)
        m_risultato = std::move(risultato);
    // The drill-downs read what the tables show, now nothing.
    m_previsioni.previsioni.clear();
    m_convergenze = {};
}

void EsecuzioneStatistiche::mostraRisultato(const RisultatoSommeDistanze &risultato)
{
    mostraRisultato(std::make_shared<const RisultatoSommeDistanze>(risultato));
}

void EsecuzioneStatistiche::previsioniInCorso()
{
    core::ui::SharedSelection &selezione = m_principale.selezione();
    const bool somme = selezione.previsioniSomme();
    const bool distanze = selezione.previsioniDistanze();
    ParametriSommeDistanze params = parametri();
    // The position relation is the one the last analysis run copied, not
    // what the panel's list shows now.
    params.tipoPosizioni = m_tipoPosizioni;
    PrevisioniInCorso previsioni = sums_distances::previsioniInCorso(
        selezione.archivio(), m_principale.stato().coppie, params, somme, distanze);
    if (previsioni.eseguita) {
        // The end first, so that the forecasts in play are those at the newest draw.
        selezione.setFine(previsioni.intervallo.fine);
        selezione.setInizio(previsioni.intervallo.inizio);
        // The panel is left on the mode and target of the last sweep.
        if (distanze || somme) {
            selezione.setModoSomma(!distanze);
            selezione.setValoreSommaDistanza(distanze ? 45 : 90);
        }
    }
    selezione.setConteggioCasi(QString::number(previsioni.conteggio()));
    mostraPrevisioniInCorso(std::move(previsioni));
}

void EsecuzioneStatistiche::mostraPrevisioniInCorso(PrevisioniInCorso previsioni)
{
    svuotaPerPrevisioni(m_finestra);
    m_previsioni = {};
    m_convergenze = {};
    // Fewer draws than colpi: nothing can be in play, so the grids stay empty
    // and no error is shown.
    if (!previsioni.eseguita)
        return;
    m_previsioni = std::move(previsioni);
    const bool convergenze = m_previsioni.somme || m_previsioni.distanze;
    if (convergenze)
        m_convergenze = sums_distances::convergenze(m_previsioni.previsioni);
    dipingiPrevisioni(m_finestra, m_previsioni, convergenze ? &m_convergenze : nullptr);
    m_risultato = std::make_shared<const RisultatoSommeDistanze>();
}

void EsecuzioneStatistiche::svuotaPrevisioni()
{
    sums_distances::ui::svuotaPrevisioni(m_finestra);
    m_previsioni.previsioni.clear();
    m_convergenze = {};
}

void EsecuzioneStatistiche::convergenze()
{
    m_convergenze = sums_distances::convergenze(m_previsioni.previsioni);
    dipingiConvergenze(m_finestra, m_convergenze);
}

void EsecuzioneStatistiche::riscriviRiepilogo()
{
    svuotaRiepilogo(m_finestra, !m_risultato->unaRuota);
    riempiRiepilogo(*m_finestra.FG2(), *m_finestra.Fg5(), *m_finestra.Fg12(),
                    sums_distances::riepiloga(*m_risultato));
}

void EsecuzioneStatistiche::approfondisci(Statistiche::Griglia tabella, int riga, int colonna)
{
    using G = Statistiche::Griglia;
    const auto &previsioni = m_previsioni.previsioni;
    sums_distances::Approfondimento a;
    if (tabella == G::FgC1) {
        // The user may have sorted the table: its row names the number.
        const int numero = static_cast<int>(m_finestra.FgC1()->model().value(riga, 0));
        int rigaTabella = 0;
        for (std::size_t i = 0; riga > 0 && i < m_convergenze.ambate.size(); ++i)
            if (m_convergenze.ambate[i].numero == numero)
                rigaTabella = static_cast<int>(i) + 1;
        a = sums_distances::approfondisciAmbata(m_convergenze, previsioni, rigaTabella);
    } else if (tabella == G::fgc1Max) {
        a = sums_distances::approfondisciMassimo(m_convergenze, previsioni, riga, colonna);
    } else {
        a = sums_distances::approfondisciCoppia(m_convergenze, previsioni, riga, colonna);
    }
    const bool ambi = tabella == G::fg10;
    applicaApprofondimento(a, previsioni, *m_finestra.griglia(tabella), riga, colonna,
                           ambi ? *m_finestra.fgkk() : *m_finestra.FGL(),
                           ambi ? *m_finestra.FgTU() : *m_finestra.FgTA());
}

std::optional<CasoSommeDistanze> EsecuzioneStatistiche::casoCorrente() const
{
    return casoDellaRiga(m_finestra.FG1()->row());
}

std::optional<CasoSommeDistanze> EsecuzioneStatistiche::casoDellaRiga(int riga) const
{
    const core::ui::GridModel &fg1 = m_finestra.FG1()->model();
    if (riga < 1 || riga >= fg1.rows())
        return std::nullopt;
    // The cases are served rows, each naming its case after any sort; a
    // stored row shows none.
    const int indice = fg1.sourceRow(riga);
    if (indice < 0 || indice >= static_cast<int>(m_risultato->casi.size()))
        return std::nullopt;
    return m_risultato->casi[static_cast<std::size_t>(indice)];
}

void EsecuzioneStatistiche::vistaCaso(int riga, int colonna)
{
    if (const std::optional<CasoSommeDistanze> caso = casoDellaRiga(riga))
        core::viewers::ui::vistaCaso(m_principale, colonna, *caso);
}

void EsecuzioneStatistiche::esitiRigaSelezionata()
{
    const std::optional<CasoSommeDistanze> caso = casoCorrente();
    if (!caso || caso->ambata == 0)
        return;
    auto *cronologia = qobject_cast<core::viewers::ui::FrmEvoluzione *>(
        m_principale.apriFinestra(QStringLiteral("FrmEvoluzione")));
    if (!cronologia)
        return;
    // The chronology follows the colpi chosen when it is asked for.
    const int colpi = m_principale.selezione().selezione().Colpi;
    riempiCronologia(*cronologia, *caso,
                     cronologiaEsiti(m_principale.selezione().archivio(), *caso, colpi));
}

void EsecuzioneStatistiche::vediPrevisioni() const
{
    core::viewers::ui::INATTOx *report = core::viewers::ui::INATTOx::aperta();
    report->svuota();
    for (const RigaReport &riga : reportPrevisioni(
             m_previsioni.previsioni, m_previsioni.numeroEstrazioni, m_previsioni.colpi))
        report->aggiungiRiga(QString::fromStdString(riga.testo), riga.intestazione,
                             riga.intestazione ? std::optional(SfondoIntestazioneReport)
                                               : std::nullopt);
    report->FGA()->autoSize(0, report->FGA()->cols() - 1);
    report->show();
    report->raise();
}

QString EsecuzioneStatistiche::titoloPrevisioni() const
{
    const core::ui::SharedSelection &selezione = m_principale.selezione();
    return QString::fromStdString(sums_distances::titoloPrevisioni(
        selezione.etichetta(selezione.fine()).toStdString(),
        selezione.testoTipoRuote().toStdString(), selezione.selezione().RuoteSelezionate));
}

} // namespace sums_distances::ui
