#include "triplets/ui/EsecuzioneTerzineSpione.h"

#include "core/viewers/ui/DrawChooser.h"

#include <QComboBox>

#include <algorithm>

namespace triplets::ui {

int TabelloniCinquina::ruotaRilevazione() const
{
    return static_cast<int>(std::find(rilevazione.begin(), rilevazione.end(), true) -
                            rilevazione.begin());
}

EsecuzioneTerzineSpione::EsecuzioneTerzineSpione(const core::ArchivioEstrazioni &archivio,
                                                 Controlli controlli)
    : m_archivio(archivio), m_controlli(controlli)
{
}

void EsecuzioneTerzineSpione::elabora()
{
    triplets::ParametriCinquina p;
    p.riferimento = m_controlli.riferimento.estrazione();
    p.ruoteRilevazione = m_controlli.tabelloni.rilevazione;
    p.ruoteGioco = m_controlli.tabelloni.gioco;
    p.posizioni = m_controlli.tabelloni.posizioni;
    p.presenze = m_controlli.presenze.currentIndex() + 1;
    p.colpi = m_controlli.colpi.currentIndex() + 1;
    m_risultato = triplets::ricercaCinquina(m_archivio, p);
    m_marcature = triplets::MarcatureSpia{};
}

bool EsecuzioneTerzineSpione::marcaNumero(int riga)
{
    if (riga < 1 || riga > static_cast<int>(m_risultato.ordine.size()))
        return false;
    const int n = m_risultato.ordine[static_cast<std::size_t>(riga - 1)];
    m_marcature = triplets::primiColpi(m_archivio, m_risultato, n);
    return true;
}

std::array<int, 91> EsecuzioneTerzineSpione::cercaAmbi() const
{
    return triplets::CercaAmbi(m_archivio, m_risultato, m_marcature);
}

} // namespace triplets::ui
