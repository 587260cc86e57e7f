#include "triplets/PresenzeTerzineRiferimento.h"

#include "core/Indice.h"
#include "triplets/RicercaCasiBaseRiferimento.h"

#include <algorithm>

namespace triplets {

namespace {

using core::at;

} // namespace

PresenzeTerzine contaPresenzeRiferimento(const AmbiUscitiRiferimento &ambi,
                                         const std::vector<bool> &coperti,
                                         const Avanzamento &avanzamento)
{
    PresenzeTerzine p = PresenzeTerzine::azzerate(ambi.casi);
    for (int a = 1; a <= 88; ++a) {
        if (avanzamento)
            avanzamento(a, 88);
        for (int b = a + 1; b <= 89; ++b)
            for (int c = b + 1; c <= 90; ++c) {
                int n = 0;
                for (int i = 0; i < ambi.casi; ++i) {
                    if (at(i) < coperti.size() && coperti[at(i)])
                        continue;
                    if (ambi(a, b, i) || ambi(a, c, i) || ambi(b, c, i))
                        ++n;
                }
                p.conteggi[at(indiceTerzina(a, b, c))] = static_cast<std::uint16_t>(n);
                p.massimo = std::max(p.massimo, n);
            }
    }
    for (const std::uint16_t n : p.conteggi)
        ++p.istogramma[n];
    p.istogramma.resize(at(p.massimo + 1));
    return p;
}

} // namespace triplets
