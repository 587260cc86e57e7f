#include "equal_pair/ui/EsecuzioneModulouguale.h"

#include "core/SharedState.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"
#include "equal_pair/AmboUguale.h"
#include "equal_pair/TitoloStampa.h"

#include <algorithm>

namespace equal_pair::ui {

EsecuzioneModulouguale::EsecuzioneModulouguale(core::ui::MainWindow &principale)
    : m_principale(principale), m_risultato(std::make_shared<const RisultatoAmboUguale>()),
      m_riepilogo(std::make_shared<const RiepilogoAmboUguale>())
{
}

void EsecuzioneModulouguale::elaborazione(Ordine ordine, RegolaAmbata regola)
{
    core::ui::SharedSelection &selezione = m_principale.selezione();
    const ParametriAmboUguale params = daSelezione(selezione.selezione(), ordine, regola);
    selezione.setAvanzamento(0, std::max(params.estrazioneFine, 1));
    RisultatoAmboUguale risultato = rilevaAmbiUguali(
        selezione.archivio(), m_principale.stato().coppie, params,
        [&selezione](int valore, int massimo) { selezione.setAvanzamento(valore, massimo); });
    selezione.setConteggioCasi(QString::number(risultato.casi.size()));
    tieni(std::move(risultato));
}

void EsecuzioneModulouguale::inGioco(Ordine ordine, RegolaAmbata regola)
{
    core::ui::SharedSelection &selezione = m_principale.selezione();
    const int ultima = selezione.archivio().numeroEstrazioni();
    selezione.setFine(ultima);
    selezione.setInizio(std::max(ultima - selezione.selezione().Colpi, 1));
    elaborazione(ordine, regola);
    selezione.setConteggioCasi(QString::number(m_inGioco.size()));
}

void EsecuzioneModulouguale::tieni(RisultatoAmboUguale risultato)
{
    m_risultato = std::make_shared<const RisultatoAmboUguale>(std::move(risultato));
    m_riepilogo = std::make_shared<const RiepilogoAmboUguale>(riepiloga(*m_risultato));
    m_inGioco = casiInGioco(*m_risultato, *m_riepilogo);
}

std::optional<CasoAmboUguale> EsecuzioneModulouguale::caso(int riga) const
{
    if (riga < 1 || riga > static_cast<int>(m_risultato->casi.size()))
        return std::nullopt;
    return m_risultato->casi[static_cast<std::size_t>(riga - 1)];
}

std::vector<EventoCronologia> EsecuzioneModulouguale::cronologia(const CasoAmboUguale &c) const
{
    core::ui::SharedSelection &selezione = m_principale.selezione();
    return equal_pair::cronologia(selezione.archivio(), c, selezione.selezione().Colpi);
}

QString EsecuzioneModulouguale::titoloStampa() const
{
    const core::ui::SharedSelection &selezione = m_principale.selezione();
    return QString::fromStdString(titoloStampaInGioco(
        selezione.etichetta(selezione.fine()).toStdString(),
        selezione.testoTipoRuote().toStdString(), selezione.selezione().RuoteSelezionate));
}

} // namespace equal_pair::ui
