/*
 * Fills the draw store and derives what the loader does not set itself. Dates and numbers go in
 * first; chiudiCaricamento then fixes the count and works out the ordinals from the dates, and
 * costruisciIndici comes last because its list stops at that count.
 */
#include "core/ArchivioEstrazioni.h"

#include <algorithm>

namespace core {

namespace {

// One above the maximum, so that draw 9999 has its own slot while index 0 stays free.
constexpr std::size_t Room = ArchivioEstrazioni::MaxEstrazioni + 1;

// Month and year of a dd/mm/yyyy text, as numbers.
int meseDi(const std::string &data)
{
    return data.size() >= 5 ? std::stoi(data.substr(3, 2)) : 0;
}
int annoDi(const std::string &data)
{
    return data.size() >= 10 ? std::stoi(data.substr(6, 4)) : 0;
}

} // namespace

ArchivioEstrazioni::ArchivioEstrazioni()
    : m_numeri(Room * Ruote * Posizioni, 0), m_date(Room), m_progressivoMese(Room, 0),
      m_progressivoAnno(Room, 0)
{
}

void ArchivioEstrazioni::azzeraNumeri()
{
    std::fill(m_numeri.begin(), m_numeri.end(), 0);
}

void ArchivioEstrazioni::chiudiCaricamento(int numeroEstrazioni)
{
    m_numeroEstrazioni = numeroEstrazioni;
    m_ultimaEstrazione = numeroEstrazioni;
    for (int d = 1; d <= numeroEstrazioni; ++d) {
        const auto i = static_cast<std::size_t>(d);
        if (d == 1) {
            m_progressivoMese[i] = 1;
            m_progressivoAnno[i] = 1;
            continue;
        }
        const std::string &precedente = m_date[i - 1];
        const std::string &attuale = m_date[i];
        // Each draw is compared only with the one before: 30/01, 02/02, 05/02 give 1, 1, 2.
        m_progressivoMese[i] = static_cast<std::int16_t>(
            meseDi(attuale) == meseDi(precedente) ? m_progressivoMese[i - 1] + 1 : 1);
        m_progressivoAnno[i] = static_cast<std::int16_t>(
            annoDi(attuale) == annoDi(precedente) ? m_progressivoAnno[i - 1] + 1 : 1);
    }
}

void ArchivioEstrazioni::costruisciIndici(int prima)
{
    // Entry 0 is a filler: with prima 3 and 5 draws the list is 0, 3, 4, 5.
    m_indici.assign(1, 0);
    for (int d = std::max(prima, 1); d <= m_numeroEstrazioni; ++d)
        m_indici.push_back(static_cast<std::int16_t>(d));
}

} // namespace core
