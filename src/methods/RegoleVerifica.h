#pragma once

#include "methods/CasoMetodo.h"
#include "methods/ParametriMetodi.h"

#include <array>

namespace methods {

// What the check on the draw masks and the plain check share.
namespace regole_verifica {

// The forecast numbers of a case: the ambata, then the abbinamenti the row
// holds (0 for an empty cell).
inline std::array<int, 4> numeriPrevisione(const CasoMetodo &caso)
{
    std::array<int, 4> f{caso.ambata, 0, 0, 0};
    for (int k = 0; k < caso.numeroAbbinamenti && k < 3; ++k)
        f[static_cast<std::size_t>(k + 1)] = caso.abbinamenti[static_cast<std::size_t>(k)];
    return f;
}

inline void segnaColpo(int &cella, int colpo)
{
    if (cella == 0)
        cella = colpo;
}

inline int ultimaRuotaTutte(const ParametriMetodi &params)
{
    return params.verifica.includeNazionale ? 10 : 9;
}

} // namespace regole_verifica

} // namespace methods
