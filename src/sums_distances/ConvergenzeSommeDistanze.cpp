#include "sums_distances/ConvergenzeSommeDistanze.h"

#include "core/Indice.h"
#include "core/VbText.h"

#include <algorithm>

namespace sums_distances {

namespace {

using core::at;

bool numero(int n)
{
    return n >= 1 && n <= 90;
}

bool ruota(int w)
{
    return w >= 0 && w < 11;
}

} // namespace

std::string CoppiaConvergente::testo() const
{
    return core::vbtext::twoDigits(primo) + "-" + core::vbtext::twoDigits(secondo);
}

ConvergenzeSommeDistanze convergenze(const std::vector<PrevisioneInGioco> &previsioni)
{
    ConvergenzeSommeDistanze t;
    for (int n = 1; n <= 90; ++n)
        t.ambate[at(n - 1)].numero = n;
    if (previsioni.empty())
        return t;
    t.nessunaPrevisione = false;

    // Ambate: one on each of the two wheels. A forecast without an ambata
    // (no sum occurring twice) has no number to count.
    for (const PrevisioneInGioco &p : previsioni) {
        const CasoSommeDistanze &c = p.caso;
        if (!numero(c.ambata))
            continue;
        auto &conteggi = t.ambate[at(c.ambata - 1)].conteggi;
        for (const int w : {c.ruota1, c.ruota2})
            if (ruota(w))
                ++conteggi[at(w)];
    }
    for (RigaConvergenzaAmbata &r : t.ambate) {
        r.conteggi[11] = 0;
        for (int w = 0; w < 11; ++w)
            r.conteggi[11] += r.conteggi[at(w)];
    }

    // Maxima: per group, the numbers in ascending order, highest count first.
    for (int g = 0; g < GruppiConvergenza; ++g) {
        std::array<RigaConvergenzaAmbata, 90> ordinate = t.ambate;
        std::stable_sort(ordinate.begin(), ordinate.end(),
                         [g](const RigaConvergenzaAmbata &a, const RigaConvergenzaAmbata &b) {
                             return a.conteggi[at(g)] > b.conteggi[at(g)];
                         });
        const int massimo = ordinate[0].conteggi[at(g)];
        t.massimi[at(g)] = massimo;
        if (massimo > 0)
            for (const RigaConvergenzaAmbata &r : ordinate) {
                if (r.conteggi[at(g)] != massimo)
                    break;
                t.numeriMassimi[at(g)].push_back(r.numero);
            }
        if (g == GruppiConvergenza - 1)
            t.ambate = ordinate;
    }

    // Pairs: ambata and partner, in either order, on both wheels; the
    // all-wheels group gets both.
    std::vector<std::array<int, GruppiConvergenza>> ambi(91 * 91);
    auto cella = [&ambi](int a, int b) -> std::array<int, GruppiConvergenza> & {
        return ambi[at(a * 91 + b)];
    };
    for (const PrevisioneInGioco &p : previsioni) {
        const CasoSommeDistanze &c = p.caso;
        if (c.ambata < 0 || c.ambata > 90)
            continue;
        for (const int b : c.numeriAbbinamenti()) {
            if (b < 0 || b > 90)
                continue;
            auto &conteggi = cella(c.ambata, b);
            for (const int w : {c.ruota1, c.ruota2})
                if (ruota(w))
                    ++conteggi[at(w)];
            conteggi[11] += 2;
        }
    }
    for (int g = 0; g < GruppiConvergenza; ++g) {
        std::vector<CoppiaConvergente> &lista = t.coppie[at(g)];
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                const int n = cella(a, b)[at(g)] + cella(b, a)[at(g)];
                if (n > 0)
                    lista.push_back({a, b, n});
            }
        std::stable_sort(lista.begin(), lista.end(),
                         [](const CoppiaConvergente &x, const CoppiaConvergente &y) {
                             return x.conteggio > y.conteggio;
                         });
    }
    return t;
}

} // namespace sums_distances
