#pragma once

#include "archive/ArchiveTextFile.h"
#include "core/ArchivioEstrazioni.h"
#include "core/DrawReading.h"

#include <string>
#include <vector>

// Fills a draw store from archive text draws, as a load from the archive
// database would: dates, the numbers by fixed positions, the ordinals and the
// index list from draw 1.
inline void riempiArchivio(const std::vector<ArchiveTextFile::Draw> &draws,
                           ArchivioEstrazioni &store)
{
    store.azzeraNumeri();
    int d = 0;
    for (const ArchiveTextFile::Draw &draw : draws) {
        store.setData(++d, draw.date);
        for (int w = 0; w < ArchivioEstrazioni::Ruote; ++w) {
            const auto numbers = leggiRuota(draw.wheels[static_cast<std::size_t>(w)]);
            for (int p = 1; p <= ArchivioEstrazioni::Posizioni; ++p)
                store.setNumero(d, w, p, numbers[static_cast<std::size_t>(p - 1)]);
        }
    }
    store.chiudiCaricamento(d);
    store.costruisciIndici(1);
}

// The real draw history from the shared data folder; false when it is absent.
inline bool caricaArchivioReale(ArchivioEstrazioni &store,
                                const std::string &file = "archivio-1939-2026.txt")
{
    const ArchiveTextFile::Result real = ArchiveTextFile::read(VORDANETTO_SHARED_DATA "/" + file);
    if (!real.ok() || real.draws.empty())
        return false;
    riempiArchivio(real.draws, store);
    return true;
}
