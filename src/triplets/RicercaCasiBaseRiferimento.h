#pragma once

#include "triplets/RicercaCasiBase.h"

#include <cstdint>
#include <vector>

namespace triplets {

// The outcome table as a plain array of 10,000 flags per case, looked up by
// number, number and case: the form the reference loops use.
struct AmbiUscitiRiferimento
{
    int casi = 0;
    std::vector<std::uint8_t> flag; // casi x 100 x 100

    explicit AmbiUscitiRiferimento(int n = 0)
        : casi(n), flag(static_cast<std::size_t>(n) * 10000, 0)
    {
    }
    std::uint8_t &operator()(int a, int b, int caso)
    {
        return flag[static_cast<std::size_t>(caso) * 10000 + static_cast<std::size_t>(a) * 100 +
                    static_cast<std::size_t>(b)];
    }
    bool operator()(int a, int b, int caso) const
    {
        return flag[static_cast<std::size_t>(caso) * 10000 + static_cast<std::size_t>(a) * 100 +
                    static_cast<std::size_t>(b)] != 0;
    }
};

struct RicercaRiferimento
{
    RisultatoRicerca risultato; // its ambi stay empty
    AmbiUscitiRiferimento ambi;
};

// The plain version of the base-case search, written loop for loop as the lab
// states it: every candidate of every draw, a counter of cases per draw, a
// row dropped when a second candidate of its draw passes, the closing of the
// cases closer than colpi, then the flags of every ambo of every following
// draw. Tests use it as the oracle of ricercaCasiBase and the benchmark as its
// baseline; the program never calls it.
RicercaRiferimento ricercaCasiBaseRiferimento(const core::ArchivioEstrazioni &archivio,
                                              const core::TabelleCoppie &tabelle,
                                              const ParametriTerzine &params);

} // namespace triplets
