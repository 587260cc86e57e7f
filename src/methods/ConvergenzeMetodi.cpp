#include "methods/ConvergenzeMetodi.h"

#include <algorithm>

namespace methods {

namespace {

int abbinamento(const CasoMetodo &c, int k)
{
    return k < c.numeroAbbinamenti ? c.abbinamenti[static_cast<std::size_t>(k)] : 0;
}

void contaAmbate(const std::vector<CasoMetodo> &casi, ConvergenzeMetodi &r)
{
    for (const CasoMetodo &c : casi) {
        if (c.ambata < 1 || c.ambata > 90)
            continue;
        auto &riga = r.ambate[static_cast<std::size_t>(c.ambata)];
        ++riga[static_cast<std::size_t>(c.ruota1)];
        ++riga[static_cast<std::size_t>(c.ruota2)];
    }
    for (int n = 1; n <= 90; ++n) {
        auto &riga = r.ambate[static_cast<std::size_t>(n)];
        int somma = 0;
        for (int w = 0; w < 11; ++w)
            somma += riga[static_cast<std::size_t>(w)];
        riga[11] = somma;
    }
    for (int n = 1; n <= 90; ++n)
        r.ordine.push_back(n);
    for (int k = 0; k < ConvergenzeMetodi::Colonne; ++k) {
        const auto colonna = static_cast<std::size_t>(k);
        std::stable_sort(r.ordine.begin(), r.ordine.end(), [&](int a, int b) {
            return r.ambate[static_cast<std::size_t>(a)][colonna] >
                   r.ambate[static_cast<std::size_t>(b)][colonna];
        });
        const int cima = r.ambate[static_cast<std::size_t>(r.ordine.front())][colonna];
        r.massimi[colonna] = cima;
        if (cima > 0)
            for (int n : r.ordine)
                if (r.ambate[static_cast<std::size_t>(n)][colonna] == cima)
                    r.numeriMassimi[colonna].push_back(n);
    }
}

void contaAmbi(const std::vector<CasoMetodo> &casi, ConvergenzeMetodi &r)
{
    // [ambata][partner][block], partners 0..90 (0 for an empty cell).
    std::vector<int> conta(91 * 91 * ConvergenzeMetodi::Colonne, 0);
    auto cella = [&](int a, int b, int w) -> int & {
        return conta[static_cast<std::size_t>((a * 91 + b) * ConvergenzeMetodi::Colonne + w)];
    };
    for (const CasoMetodo &c : casi) {
        if (c.ambata < 0 || c.ambata > 90)
            continue;
        for (int k = 0; k < 3; ++k) {
            const int b = abbinamento(c, k);
            if (b < 0 || b > 90)
                continue;
            ++cella(c.ambata, b, c.ruota1);
            ++cella(c.ambata, b, c.ruota2);
            cella(c.ambata, b, 11) += 2;
        }
    }
    for (int w = 0; w < ConvergenzeMetodi::Colonne; ++w) {
        auto &blocco = r.ambi[static_cast<std::size_t>(w)];
        for (int i = 1; i <= 90; ++i)
            for (int j = i + 1; j <= 90; ++j)
                if (const int n = cella(i, j, w) + cella(j, i, w); n > 0)
                    blocco.push_back({i, j, n});
        std::stable_sort(blocco.begin(), blocco.end(),
                         [](const auto &a, const auto &b) { return a.conteggio > b.conteggio; });
    }
}

} // namespace

ConvergenzeMetodi calcolaConvergenze(const std::vector<CasoMetodo> &casi)
{
    ConvergenzeMetodi r;
    contaAmbate(casi, r);
    contaAmbi(casi, r);
    return r;
}

std::vector<std::size_t> casiConAmbata(const std::vector<CasoMetodo> &casi, int numero)
{
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < casi.size(); ++i)
        if (casi[i].ambata == numero)
            r.push_back(i);
    return r;
}

std::vector<std::size_t> casiConAmbo(const std::vector<CasoMetodo> &casi, int primo, int secondo)
{
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const CasoMetodo &c = casi[i];
        for (int k = 0; k < 3; ++k) {
            const int b = abbinamento(c, k);
            if ((c.ambata == primo && b == secondo) || (c.ambata == secondo && b == primo)) {
                r.push_back(i);
                break;
            }
        }
    }
    return r;
}

} // namespace methods
