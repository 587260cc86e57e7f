#include "triplets/ui/EsecuzioneTerzineSpione.h"

#include <algorithm>

namespace triplets::ui {

int TabelloniCinquina::ruotaRilevazione() const
{
    return static_cast<int>(std::find(rilevazione.begin(), rilevazione.end(), true) -
                            rilevazione.begin());
}

EsecuzioneTerzineSpione::EsecuzioneTerzineSpione(const core::ArchivioEstrazioni &archivio)
    : m_archivio(archivio)
{
}

void EsecuzioneTerzineSpione::elabora(const triplets::ParametriCinquina &parametri)
{
    m_risultato = triplets::ricercaCinquina(m_archivio, parametri);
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
