#include "methods/ui/EsecuzioneMetodi.h"

#include "core/ArchivioEstrazioni.h"
#include "core/SharedState.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"
#include "methods/InGioco.h"
#include "methods/Scansione.h"

#include <QString>

namespace methods::ui {

EsecuzioneMetodi::EsecuzioneMetodi(core::ui::MainWindow &principale)
    : m_principale(principale), m_dettaglio(std::make_shared<const std::vector<CasoMetodo>>()),
      m_inGioco(m_dettaglio)
{
}

ParametriMetodi EsecuzioneMetodi::parametri(const OpzioniVerifica &opzioni) const
{
    return daSelezione(m_principale.selezione().selezione(), opzioni);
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

bool EsecuzioneMetodi::metodo(int numero, const OpzioniVerifica &opzioni)
{
    if (numero < 1 || numero > NumeroMetodi)
        return false;
    const ParametriMetodi p = parametri(opzioni);
    RisultatoMetodo r =
        eseguiMetodo(numero, m_principale.selezione().archivio(), tabelle(), p, avanzamento());
    m_dettaglio = std::make_shared<const std::vector<CasoMetodo>>(std::move(r.casi));
    m_statistiche = calcolaStatistiche(*m_dettaglio);
    m_esiti = r.esiti;
    m_inGioco = std::make_shared<const std::vector<CasoMetodo>>();
    m_convergenze.reset();
    m_principale.selezione().setConteggioCasi(QString::number(m_dettaglio->size()));
    return true;
}

void EsecuzioneMetodi::inGioco(const OpzioniVerifica &opzioni)
{
    core::ui::SharedSelection &selezione = m_principale.selezione();
    selezione.setConteggioCasi(QString());
    const core::ArchivioEstrazioni &archivio = selezione.archivio();
    // The run moves the range itself; the panel shows the start it uses.
    const ParametriMetodi p = parametri(opzioni);
    selezione.setInizio(inizioInGioco(archivio.numeroEstrazioni(), p.colpi));
    RisultatoInGioco r = eseguiInGioco(archivio, tabelle(), p, avanzamento());
    m_inGioco = std::make_shared<const std::vector<CasoMetodo>>(std::move(r.casi));
    m_convergenze = calcolaConvergenze(*m_inGioco);
    if (m_inGioco->empty())
        return;
    m_dettaglio = std::make_shared<const std::vector<CasoMetodo>>();
    m_statistiche = {};
    m_esiti = {};
    selezione.setConteggioCasi(QString::number(m_inGioco->size()));
}

std::vector<RigaReportMetodi> EsecuzioneMetodi::previsioni(const OpzioniVerifica &opzioni) const
{
    return reportInGioco(*m_inGioco, vociElencoMetodi(),
                         m_principale.selezione().archivio().numeroEstrazioni(),
                         parametri(opzioni).colpi);
}

std::optional<ElencoCaso> EsecuzioneMetodi::elenco(int riga, OrigineElenco griglia,
                                                   const OpzioniVerifica &opzioni) const
{
    const auto &casi = griglia == OrigineElenco::Dettaglio ? *m_dettaglio : *m_inGioco;
    if (riga < 1 || riga > static_cast<int>(casi.size()))
        return std::nullopt;
    const CasoMetodo &caso = casi[static_cast<std::size_t>(riga - 1)];
    const ParametriMetodi p = parametri(opzioni);
    return ElencoCaso{caso, elencoSfaldamenti(m_principale.selezione().archivio(), caso, p.colpi,
                                              p.verifica, griglia)};
}

std::vector<std::size_t> EsecuzioneMetodi::casiDellAmbata(int numero) const
{
    return casiConAmbata(*m_inGioco, numero);
}

std::optional<std::vector<std::size_t>> EsecuzioneMetodi::casiDelMassimo(int riga,
                                                                         int colonna) const
{
    // An empty cell names no number: nothing to list.
    if (!m_convergenze || riga < 2 || colonna < 0 || colonna >= ConvergenzeMetodi::Colonne)
        return std::nullopt;
    const auto &numeri = m_convergenze->numeriMassimi[static_cast<std::size_t>(colonna)];
    if (riga - 2 >= static_cast<int>(numeri.size()))
        return std::nullopt;
    return casiConAmbata(*m_inGioco, numeri[static_cast<std::size_t>(riga - 2)]);
}

std::vector<std::size_t> EsecuzioneMetodi::casiDellAmbo(int riga, int colonna) const
{
    // The ambo columns are the odd ones, two per wheel and two for "Tutte".
    const auto w = static_cast<std::size_t>(colonna / 2);
    if (colonna % 2 != 1 || riga < 1 || !m_convergenze || w >= m_convergenze->ambi.size() ||
        riga - 1 >= static_cast<int>(m_convergenze->ambi[w].size()))
        return {};
    const auto &ambo = m_convergenze->ambi[w][static_cast<std::size_t>(riga - 1)];
    return casiConAmbo(*m_inGioco, ambo.primo, ambo.secondo);
}

} // namespace methods::ui
