#include "sums_distances/PrevisioneSommeDistanze.h"

#include <algorithm>
#include <utility>

namespace sums_distances {

namespace {

std::int16_t sulCerchio(int a, int b)
{
    const int v = a + b;
    return static_cast<std::int16_t>(v > 90 ? v - 90 : v);
}

void aggiungi(CasoSommeDistanze &caso, int numero, bool aggiunto)
{
    if (caso.numeroAbbinamenti < static_cast<int>(caso.abbinamenti.size()))
        caso.abbinamenti[static_cast<std::size_t>(caso.numeroAbbinamenti++)] = {
            static_cast<std::int16_t>(numero), aggiunto, Uscita::Nessuna};
}

} // namespace

namespace {

// Sorting networks: a fixed sequence of compare-exchanges, without the
// branches of a general sort, for the four numbers and the six sums of
// every case a scan records.
template <std::size_t N, std::size_t M>
void ordina(std::array<std::int16_t, N> &v,
            const std::array<std::pair<std::uint8_t, std::uint8_t>, M> &rete)
{
    for (const auto &[i, j] : rete) {
        const std::int16_t a = v[i], b = v[j];
        v[i] = std::min(a, b);
        v[j] = std::max(a, b);
    }
}

constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 5> Rete4{
    {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {1, 2}}};
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 12> Rete6{{{0, 5},
                                                                       {1, 3},
                                                                       {2, 4},
                                                                       {1, 2},
                                                                       {3, 4},
                                                                       {0, 3},
                                                                       {2, 5},
                                                                       {0, 1},
                                                                       {2, 3},
                                                                       {4, 5},
                                                                       {1, 2},
                                                                       {3, 4}}};

} // namespace

void costruisciPrevisione(CasoSommeDistanze &caso, bool triploSommativo)
{
    std::array<std::int16_t, 4> s{caso.e1, caso.e2, caso.e3, caso.e4};
    ordina(s, Rete4);
    caso.ordinati = s;
    caso.somme = {sulCerchio(s[0], s[3]), sulCerchio(s[1], s[2]), sulCerchio(s[2], s[3]),
                  sulCerchio(s[0], s[1]), sulCerchio(s[0], s[2]), sulCerchio(s[1], s[3])};
    auto &conteggio = caso.conteggioSomme;
    conteggio.fill(0);
    for (const std::int16_t somma : caso.somme)
        ++conteggio[static_cast<std::size_t>(somma)];
    caso.totale = sulCerchio(caso.somme[0], caso.somme[1]);

    // The distinct sums, ascending: the rules below visit them in this order.
    std::array<std::int16_t, 6> distinte = caso.somme;
    ordina(distinte, Rete6);
    const auto fine = std::unique(distinte.begin(), distinte.end());
    caso.sommaComune = 0;
    for (auto it = distinte.begin(); it != fine; ++it) {
        if (conteggio[static_cast<std::size_t>(*it)] >= 2) {
            caso.sommaComune = *it;
            break;
        }
    }
    caso.triploSommativo = triploSommativo;
    caso.numeroAbbinamenti = 0;
    caso.abbinamenti = {};

    if (triploSommativo) {
        caso.ambata = caso.totale;
        for (auto it = distinte.begin(); it != fine; ++it)
            if (*it != caso.ambata && conteggio[static_cast<std::size_t>(*it)] == 1)
                aggiungi(caso, *it, false);
        if (caso.numeroAbbinamenti == 2)
            for (auto it = distinte.begin(); it != fine; ++it)
                if (*it != caso.ambata && conteggio[static_cast<std::size_t>(*it)] == 2)
                    aggiungi(caso, *it, false);
        return;
    }

    caso.ambata = caso.sommaComune;
    for (auto it = distinte.begin(); it != fine; ++it) {
        const int n = *it;
        if (n == caso.ambata)
            continue;
        const int volte = conteggio[static_cast<std::size_t>(n)];
        if (volte == 1) {
            aggiungi(caso, n, false);
        } else if (volte == 2) {
            aggiungi(caso, n, false);
            int x = n;
            do
                x = x == 90 ? 1 : x + 1;
            while (conteggio[static_cast<std::size_t>(x)] != 0);
            aggiungi(caso, x, true);
            conteggio[static_cast<std::size_t>(x)] = 3;
        }
    }
}

} // namespace sums_distances
