#include "sums_distances/ParametriSommeDistanze.h"

#include "core/Selezione.h"

namespace sums_distances {

bool ParametriSommeDistanze::unaRuota() const
{
    return tipoRuote == core::Selezione::RuoteUguali;
}

ParametriSommeDistanze daSelezione(const core::Selezione &selezione, bool consentiRipetizione)
{
    auto p = core::parametriDaSelezione<ParametriSommeDistanze>(selezione);
    p.consentiRipetizione = consentiRipetizione;
    return p;
}

} // namespace sums_distances
