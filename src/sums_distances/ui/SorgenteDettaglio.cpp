#include "sums_distances/ui/SorgenteDettaglio.h"

#include "core/ui/ScriviCelle.h"
#include "sums_distances/RigaDettaglio.h"

namespace sums_distances::ui {

SorgenteDettaglio::SorgenteDettaglio(
    std::shared_ptr<const sums_distances::RisultatoSommeDistanze> risultato)
    : m_risultato(std::move(risultato))
{
}

int SorgenteDettaglio::rows() const
{
    return static_cast<int>(m_risultato->casi.size());
}

QString SorgenteDettaglio::text(int row, int col) const
{
    const CellaDettaglio cella = sums_distances::cellaDettaglio(
        m_risultato->casi[static_cast<std::size_t>(row)], m_risultato->unaRuota, col);
    return QString::fromStdString(cella.testo);
}

core::ui::GridSource::Look SorgenteDettaglio::look(int row, int col) const
{
    return core::ui::aspetto(sums_distances::aspettoDettaglio(
        m_risultato->casi[static_cast<std::size_t>(row)], m_risultato->unaRuota, col));
}

} // namespace sums_distances::ui
