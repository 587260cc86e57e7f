#pragma once

// What the sums and distances benchmarks share: the archive they run on (the
// real one when present, else a seeded synthetic history of 7,400 draws), the
// pair tables, and settings with every number, wheel and position selected.
#include "RealArchive.h"
#include "TabelleCoppie.h"

#include "core/ArchivioEstrazioni.h"
#include "core/PairTables.h"
#include "sums_distances/ParametriSommeDistanze.h"

#include <cstdio>
#include <memory>

// Loaded on first use, which prints which archive it is.
inline const ArchivioEstrazioni &archivio()
{
    static const auto a = [] {
        auto store = std::make_unique<ArchivioEstrazioni>();
        const bool reale = caricaArchivioReale(*store);
        if (!reale)
            riempiArchivio(archivioSintetico(7400, 1939), *store);
        std::printf("archive: %s, %d draws\n", reale ? "real" : "synthetic",
                    store->numeroEstrazioni());
        return store;
    }();
    return *a;
}

inline const PairTables &tabelle()
{
    return tabelleCoppie();
}

inline sommedistanze::ParametriSommeDistanze tuttiSelezionati()
{
    sommedistanze::ParametriSommeDistanze p;
    for (int n = 1; n <= 90; ++n)
        p.numeriSelezionati[static_cast<std::size_t>(n)] = true;
    p.ruoteSelezionate.fill(true);
    for (int q = 1; q <= 5; ++q) {
        p.posizioniR1[static_cast<std::size_t>(q)] = true;
        p.posizioniR2[static_cast<std::size_t>(q)] = true;
    }
    return p;
}
