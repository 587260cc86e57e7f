#include "sums_distances/ui/EsecuzioneStatistiche.h"

#include "core/SharedState.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"
#include "sums_distances/ParametriSommeDistanze.h"
#include "sums_distances/SommeDistanze.h"

namespace sums_distances::ui {

EsecuzioneStatistiche::EsecuzioneStatistiche(core::ui::MainWindow &principale)
    : m_principale(principale), m_tipoPosizioni(principale.selezione().selezione().TipoPosizioni),
      m_scansione(std::make_shared<const RisultatoSommeDistanze>()), m_risultato(m_scansione)
{
}

void EsecuzioneStatistiche::elaborazione(bool consentiRipetizioneNumeri)
{
    core::ui::SharedSelection &selezione = m_principale.selezione();
    const ParametriSommeDistanze params =
        daSelezione(selezione.selezione(), consentiRipetizioneNumeri);
    m_tipoPosizioni = params.tipoPosizioni;
    auto risultato = std::make_shared<const RisultatoSommeDistanze>(rilevaCasi(
        selezione.archivio(), m_principale.stato().coppie, params,
        [&selezione](int valore, int massimo) { selezione.setAvanzamento(valore, massimo); }));
    // A scan that stopped before the draws leaves the former count.
    if (risultato->esito == EsitoScansione::Completata)
        selezione.setConteggioCasi(QString::number(risultato->casi.size()));
    tieni(std::move(risultato));
}

void EsecuzioneStatistiche::tieni(std::shared_ptr<const RisultatoSommeDistanze> scansione)
{
    // A scan without a mode left the grid, and so the cases it shows, alone.
    if (scansione->esito != EsitoScansione::NessunaModalita)
        m_risultato = scansione;
    m_scansione = std::move(scansione);
    // The drill-downs read what the tables show, now nothing.
    dimenticaPrevisioni();
}

void EsecuzioneStatistiche::dimenticaPrevisioni()
{
    m_previsioni.previsioni.clear();
    m_convergenze = {};
}

void EsecuzioneStatistiche::previsioniInCorso(bool consentiRipetizioneNumeri)
{
    core::ui::SharedSelection &selezione = m_principale.selezione();
    const bool somme = selezione.previsioniSomme();
    const bool distanze = selezione.previsioniDistanze();
    ParametriSommeDistanze params = daSelezione(selezione.selezione(), consentiRipetizioneNumeri);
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
    tieniPrevisioni(std::move(previsioni));
}

void EsecuzioneStatistiche::tieniPrevisioni(PrevisioniInCorso previsioni)
{
    m_previsioni = {};
    m_convergenze = {};
    // Fewer draws than colpi: nothing can be in play, so nothing is kept and
    // no error is shown.
    if (!previsioni.eseguita)
        return;
    m_previsioni = std::move(previsioni);
    if (convergenze())
        m_convergenze = sums_distances::convergenze(m_previsioni.previsioni);
    // The detail grid is emptied with the forecasts shown.
    m_risultato = std::make_shared<const RisultatoSommeDistanze>();
}

const ConvergenzeSommeDistanze *EsecuzioneStatistiche::convergenze() const
{
    return m_previsioni.somme || m_previsioni.distanze ? &m_convergenze : nullptr;
}

Approfondimento EsecuzioneStatistiche::approfondisciAmbata(int numero) const
{
    int rigaTabella = 0;
    for (std::size_t i = 0; numero > 0 && i < m_convergenze.ambate.size(); ++i)
        if (m_convergenze.ambate[i].numero == numero)
            rigaTabella = static_cast<int>(i) + 1;
    return sums_distances::approfondisciAmbata(m_convergenze, m_previsioni.previsioni, rigaTabella);
}

Approfondimento EsecuzioneStatistiche::approfondisciMassimo(int riga, int colonna) const
{
    return sums_distances::approfondisciMassimo(m_convergenze, m_previsioni.previsioni, riga,
                                                colonna);
}

Approfondimento EsecuzioneStatistiche::approfondisciCoppia(int riga, int colonna) const
{
    return sums_distances::approfondisciCoppia(m_convergenze, m_previsioni.previsioni, riga,
                                               colonna);
}

std::optional<CasoSommeDistanze> EsecuzioneStatistiche::caso(int indice) const
{
    if (indice < 0 || indice >= static_cast<int>(m_risultato->casi.size()))
        return std::nullopt;
    return m_risultato->casi[static_cast<std::size_t>(indice)];
}

std::vector<EventoCronologia> EsecuzioneStatistiche::cronologia(const CasoSommeDistanze &c) const
{
    const core::ui::SharedSelection &selezione = m_principale.selezione();
    return cronologiaEsiti(selezione.archivio(), c, selezione.selezione().Colpi);
}

std::vector<RigaReport> EsecuzioneStatistiche::report() const
{
    return reportPrevisioni(m_previsioni.previsioni, m_previsioni.numeroEstrazioni,
                            m_previsioni.colpi);
}

QString EsecuzioneStatistiche::titoloPrevisioni() const
{
    const core::ui::SharedSelection &selezione = m_principale.selezione();
    return QString::fromStdString(sums_distances::titoloPrevisioni(
        selezione.etichetta(selezione.fine()).toStdString(),
        selezione.testoTipoRuote().toStdString(), selezione.selezione().RuoteSelezionate));
}

} // namespace sums_distances::ui
