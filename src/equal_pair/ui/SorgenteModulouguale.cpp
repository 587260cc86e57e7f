#include "equal_pair/ui/SorgenteModulouguale.h"

#include "core/ui/ScriviCelle.h"

#include <string>
#include <unordered_set>

namespace equal_pair::ui {

SorgenteModulouguale::SorgenteModulouguale(std::shared_ptr<const RisultatoAmboUguale> risultato,
                                           std::shared_ptr<const RiepilogoAmboUguale> riepilogo)
    : m_risultato(std::move(risultato)), m_riepilogo(std::move(riepilogo))
{
}

int SorgenteModulouguale::rows() const
{
    return static_cast<int>(m_risultato->casi.size());
}

const RigaDettaglio &SorgenteModulouguale::riga(int row) const
{
    if (row != m_rigaFatta) {
        const auto i = static_cast<std::size_t>(row);
        m_riga = rigaDettaglio(m_risultato->casi[i], esitoDi(*m_riepilogo, i));
        m_rigaFatta = row;
    }
    return m_riga;
}

QString SorgenteModulouguale::text(int row, int col) const
{
    return QString::fromStdString(riga(row)[static_cast<std::size_t>(col)].testo);
}

core::ui::GridSource::Look SorgenteModulouguale::look(int row, int col) const
{
    return core::ui::aspetto(riga(row)[static_cast<std::size_t>(col)]);
}

// Every column is listed in one pass over the cases, when the first is asked.
std::optional<std::vector<core::ui::GridSource::Text>>
SorgenteModulouguale::columnTexts(int col) const
{
    if (col < 0 || col >= ColonneDettaglio)
        return std::nullopt;
    if (!m_testi) {
        m_testi.emplace(static_cast<std::size_t>(ColonneDettaglio));
        std::vector<std::unordered_set<std::string>> visti(m_testi->size());
        for (int row = 0; row < rows(); ++row)
            for (std::size_t c = 0; c < m_testi->size(); ++c) {
                const CellaDettaglio &cella = riga(row)[c];
                if (cella.testo.empty())
                    continue;
                // A text shown plain and bold is listed twice.
                if (visti[c].insert(cella.testo + (cella.grassetto ? '\1' : '\0')).second)
                    (*m_testi)[c].push_back({QString::fromStdString(cella.testo), cella.grassetto});
            }
    }
    return (*m_testi)[static_cast<std::size_t>(col)];
}

} // namespace equal_pair::ui
