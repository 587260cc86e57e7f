#include "equal_pair/PrevisioneAmboUguale.h"

#include "core/RisultatiAusiliari.h"

#include <algorithm>
#include <cstdlib>

namespace equal_pair {

namespace {

std::int16_t cerchio(int v)
{
    return core::Fuori90(std::int64_t{v});
}

std::int16_t ambata(RegolaAmbata regola, int e1, int e2, const Previsione &p)
{
    switch (regola) {
    case RegolaAmbata::SommaMaggioreQuadratura:
        return p.numeroDistinte == 3 ? p.distinte[2] : std::int16_t{0};
    case RegolaAmbata::NumeroMaggiore:
        return static_cast<std::int16_t>(std::max(e1, e2));
    case RegolaAmbata::NumeroMinore:
        return static_cast<std::int16_t>(std::min(e1, e2));
    case RegolaAmbata::Media:
        return static_cast<std::int16_t>((e1 + e2) / 2);
    case RegolaAmbata::Somma:
        return cerchio(e1 + e2);
    case RegolaAmbata::Differenza:
        return static_cast<std::int16_t>(std::abs(e1 - e2));
    }
    return 0;
}

// A partner taken already moves one step up the circle.
std::int16_t libero(std::int16_t n, std::int16_t a, std::int16_t b)
{
    return n == a || n == b ? cerchio(n + 1) : n;
}

} // namespace

Previsione previsione(int e1, int e2, RegolaAmbata regola)
{
    const int m = std::min(e1, e2);
    const int M = std::max(e1, e2);
    Previsione p;
    const std::int16_t o = cerchio(m + M);
    const std::int16_t v1 = cerchio(2 * M);
    const std::int16_t v2 = cerchio(2 * m);
    p.somme = {o, o, v1, v2, o, o};
    p.distinte = {v2, o, v1};
    std::sort(p.distinte.begin(), p.distinte.end());
    p.numeroDistinte =
        static_cast<int>(std::unique(p.distinte.begin(), p.distinte.end()) - p.distinte.begin());
    std::fill(p.distinte.begin() + p.numeroDistinte, p.distinte.end(), std::int16_t{0});

    p.ambata = ambata(regola, e1, e2, p);
    p.abbinamento1 = libero(p.distinte[0], p.ambata, p.ambata);
    const std::int16_t seconda = p.numeroDistinte > 1 ? p.distinte[1] : std::int16_t{0};
    p.abbinamento2 = libero(libero(seconda, p.ambata, p.abbinamento1), p.ambata, p.abbinamento1);
    return p;
}

} // namespace equal_pair
