#include "equal_pair/ParametriAmboUguale.h"

#include "core/Selezione.h"

namespace equal_pair {

ParametriAmboUguale daSelezione(const core::Selezione &selezione, Ordine ordine,
                                RegolaAmbata regola)
{
    auto p = core::parametriDaSelezione<ParametriAmboUguale>(selezione);
    p.ordine = ordine;
    p.regola = regola;
    return p;
}

} // namespace equal_pair
