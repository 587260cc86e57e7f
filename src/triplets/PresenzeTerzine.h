#pragma once

#include "triplets/ParametriTerzine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace triplets {

class AmbiUsciti;

// The 117,480 terzine a < b < c of the numbers 1..90, numbered in ascending
// order of a, then b, then c: (1,2,3) is 0, (1,2,4) is 1, (88,89,90) the last.
inline constexpr int NumeroTerzine = 117480;

struct Terzina
{
    std::int16_t a = 0, b = 0, c = 0;

    bool vuota() const { return a == 0; }
    friend bool operator==(const Terzina &, const Terzina &) = default;
};

class IndiceTerzine
{
public:
    constexpr IndiceTerzine()
    {
        int i = 0;
        for (int a = 1; a <= 88; ++a)
            for (int b = a + 1; b <= 89; ++b) {
                m_primo[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = i;
                i += 90 - b;
            }
    }
    // The number of the terzina a < b < c.
    constexpr int operator()(int a, int b, int c) const
    {
        return m_primo[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] + c - b - 1;
    }

private:
    std::array<std::array<int, 91>, 91> m_primo{};
};

inline constexpr IndiceTerzine indiceTerzina{};

// PresenzeTerzine: for every terzina, how many of the cases not yet covered it
// would have won (any of its three ambi came out in the case's window); the
// highest count, and for every count 0..massimo how many terzine reach it.
struct PresenzeTerzine
{
    std::vector<std::uint16_t> conteggi; // NumeroTerzine, by terzina number
    int massimo = 0;
    std::vector<std::int32_t> istogramma; // massimo + 1 entries

    int presenza(int a, int b, int c) const
    {
        return conteggi[static_cast<std::size_t>(indiceTerzina(a, b, c))];
    }
    // Every terzina at 0, with room in the histogram for counts 0..casi.
    static PresenzeTerzine azzerate(int casi)
    {
        PresenzeTerzine p;
        p.conteggi.assign(static_cast<std::size_t>(NumeroTerzine), 0);
        p.istogramma.assign(static_cast<std::size_t>(casi + 1), 0);
        return p;
    }
    friend bool operator==(const PresenzeTerzine &, const PresenzeTerzine &) = default;
};

// The count as popcounts: for every terzina, the union of its three ambi's
// bitsets over the cases, less the covered cases. `coperti[i]` is true for a
// covered case i; missing entries count as uncovered. `avanzamento(a, 88)` is
// called for every first number a = 1..88.
PresenzeTerzine contaPresenze(const AmbiUsciti &ambi, const std::vector<bool> &coperti,
                              const Avanzamento &avanzamento = {});

// The terzine whose count is k, in ascending order of a, then b, then c.
std::vector<Terzina> terzineConPresenza(const PresenzeTerzine &presenze, int k);

} // namespace triplets
