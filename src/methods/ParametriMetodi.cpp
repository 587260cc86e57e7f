#include "methods/ParametriMetodi.h"

#include "core/Selezione.h"

#include <algorithm>

namespace methods {

ParametriMetodi daSelezione(const core::Selezione &selezione, const OpzioniVerifica &verifica)
{
    auto p = core::parametriDaSelezione<ParametriMetodi>(selezione);
    p.verifica = verifica;
    return p;
}

ParametriMetodi normalizza(ParametriMetodi params)
{
    params = core::normalizza(params);
    params.colpi = std::clamp(params.colpi, 1, core::Selezione::ColpiMassimi);
    return params;
}

} // namespace methods
