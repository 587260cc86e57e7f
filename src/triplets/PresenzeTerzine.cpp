#include "triplets/PresenzeTerzine.h"

#include "core/Indice.h"
#include "triplets/AmbiUsciti.h"

#include <algorithm>
#include <bit>

namespace triplets {

namespace {

using core::at;

// The bitsets of all ambi restricted to the uncovered cases, keeping only the
// words that hold an uncovered case, so the count reads as few words as it must.
struct BitsetAperti
{
    int parole = 0;
    std::vector<std::uint64_t> bit; // NumeroAmbi x parole
};

BitsetAperti apriBitset(const AmbiUsciti &ambi, const std::vector<bool> &coperti)
{
    std::vector<int> usate;
    std::vector<std::uint64_t> maschere;
    for (int w = 0; w < ambi.parole(); ++w) {
        std::uint64_t m = 0;
        for (int k = 0; k < 64; ++k) {
            const int caso = w * 64 + k;
            if (caso < ambi.casi() && !(at(caso) < coperti.size() && coperti[at(caso)]))
                m |= std::uint64_t{1} << k;
        }
        if (m != 0) {
            usate.push_back(w);
            maschere.push_back(m);
        }
    }
    BitsetAperti risultato;
    risultato.parole = static_cast<int>(usate.size());
    risultato.bit.resize(at(NumeroAmbi) * at(risultato.parole));
    for (int ambo = 0; ambo < NumeroAmbi; ++ambo) {
        const std::uint64_t *da = ambi.bit(ambo);
        std::uint64_t *a = risultato.bit.data() + at(ambo) * at(risultato.parole);
        for (std::size_t j = 0; j < usate.size(); ++j)
            a[j] = da[at(usate[j])] & maschere[j];
    }
    return risultato;
}

// The heart of the count. The ambi (a, c) and (b, c) for c = b + 1 .. 90 lie
// next to each other, so the inner loop streams two arrays. Built twice, with
// and without the processor's population count, chosen when the program loads.
#if defined(__SANITIZE_THREAD__)
// Under ThreadSanitizer the loader would run the clones' resolver before the
// sanitizer's runtime is ready, and crash: that build keeps the plain version.
void
#else
__attribute__((target_clones("popcnt", "default"))) void
#endif
contaTutte(const std::uint64_t *bit, int parole, std::uint16_t *conteggi, std::int32_t *istogramma,
           int &massimo, const Avanzamento &avanzamento)
{
    const std::size_t np = at(parole);
    int mx = 0;
    std::uint16_t *risultato = conteggi;
    for (int a = 1; a <= 88; ++a) {
        if (avanzamento)
            avanzamento(a, 88);
        for (int b = a + 1; b <= 89; ++b) {
            const std::uint64_t *ab = bit + at(indiceAmbo(a, b)) * np;
            const std::uint64_t *ac = bit + at(indiceAmbo(a, b + 1)) * np;
            const std::uint64_t *bc = bit + at(indiceAmbo(b, b + 1)) * np;
            for (int c = b + 1; c <= 90; ++c) {
                int n = 0;
                for (std::size_t w = 0; w < np; ++w)
                    n += std::popcount(ab[w] | ac[w] | bc[w]);
                *risultato++ = static_cast<std::uint16_t>(n);
                ++istogramma[n];
                mx = std::max(mx, n);
                ac += np;
                bc += np;
            }
        }
    }
    massimo = mx;
}

} // namespace

PresenzeTerzine contaPresenze(const AmbiUsciti &ambi, const std::vector<bool> &coperti,
                              const Avanzamento &avanzamento)
{
    PresenzeTerzine p = PresenzeTerzine::azzerate(ambi.casi());
    const BitsetAperti aperti = apriBitset(ambi, coperti);
    if (aperti.parole == 0) { // no case left to win: every terzina counts 0
        if (avanzamento)
            for (int a = 1; a <= 88; ++a)
                avanzamento(a, 88);
        p.istogramma.assign(1, NumeroTerzine);
        return p;
    }
    contaTutte(aperti.bit.data(), aperti.parole, p.conteggi.data(), p.istogramma.data(), p.massimo,
               avanzamento);
    p.istogramma.resize(at(p.massimo + 1));
    return p;
}

std::vector<Terzina> terzineConPresenza(const PresenzeTerzine &presenze, int k)
{
    std::vector<Terzina> risultato;
    if (presenze.conteggi.size() != at(NumeroTerzine))
        return risultato;
    std::size_t i = 0;
    for (int a = 1; a <= 88; ++a)
        for (int b = a + 1; b <= 89; ++b)
            for (int c = b + 1; c <= 90; ++c)
                if (presenze.conteggi[i++] == k)
                    risultato.push_back({static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                                         static_cast<std::int16_t>(c)});
    return risultato;
}

} // namespace triplets
