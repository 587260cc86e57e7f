#pragma once

#include "core/ArchivioEstrazioni.h"
#include "core/Indice.h"
#include "core/RelazioneRuote.h"

#include <array>

namespace core {

// Every pair of ambi of draw d on two different chosen wheels, in the order a
// plain scan meets them: wheel w1 < w2, then the ambo p1 < p2 of "R1"
// positions on w1, then the ambo p3 < p4 of "R2" positions on w2, all four
// numbers among the chosen ones. The params are any run's that carry the
// selection's wheels, positions and numbers. The scans mark their visit
// [[gnu::always_inline]]: a visit left as a call keeps what the outer loops
// already know (the wheels, the first ambo) from being worked out once for
// them, and the plain scans then take two to three times as long.
template <class Parametri, class Visita>
void perAmbiDueRuote(const ArchivioEstrazioni &archivio, int d, const Parametri &params,
                     Visita &&visita)
{
    const auto scelto = [&](int w, int p, const std::array<bool, 6> &posizioni) {
        const int n = archivio.numero(d, w, p);
        return posizioni[at(p)] && n >= 0 && at(n) < params.numeriSelezionati.size() &&
               params.numeriSelezionati[at(n)];
    };
    const auto &r1 = params.posizioniR1;
    const auto &r2 = params.posizioniR2;
    for (int w1 = 0; w1 <= 9; ++w1) {
        if (!params.ruoteSelezionate[at(w1)])
            continue;
        for (int w2 = w1 + 1; w2 <= 10; ++w2) {
            if (!params.ruoteSelezionate[at(w2)])
                continue;
            for (int p1 = 1; p1 <= 4; ++p1) {
                if (!scelto(w1, p1, r1))
                    continue;
                for (int p2 = p1 + 1; p2 <= 5; ++p2) {
                    if (!scelto(w1, p2, r1))
                        continue;
                    for (int p3 = 1; p3 <= 4; ++p3) {
                        if (!scelto(w2, p3, r2))
                            continue;
                        for (int p4 = p3 + 1; p4 <= 5; ++p4)
                            if (scelto(w2, p4, r2))
                                visita(CoppiaAmbi{w1, p1, p2, w2, p3, p4});
                    }
                }
            }
        }
    }
}

} // namespace core
