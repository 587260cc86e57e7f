#pragma once

// What the sums and distances benchmarks share: the archive they run on (the
// real one when present, else a seeded synthetic history of 7,400 draws), the
// pair tables, and settings with every number, wheel and position selected.
#include "ParametriAperti.h"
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
