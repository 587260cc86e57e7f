#pragma once

#include "archive/ArchiveTextFile.h"
#include "core/ArchivioEstrazioni.h"
#include "core/LeggiRuota.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Fills a draw store from archive text draws, as a load from the archive
// database would: dates, the numbers by fixed positions, the ordinals and the
// index list from draw 1.
inline void riempiArchivio(const std::vector<archive::ArchiveTextFile::Draw> &draws,
                           core::ArchivioEstrazioni &store)
{
    store.azzeraNumeri();
    int d = 0;
    for (const archive::ArchiveTextFile::Draw &draw : draws) {
        store.setData(++d, draw.date);
        for (int w = 0; w < core::ArchivioEstrazioni::Ruote; ++w) {
            const auto numbers = core::leggiRuota(draw.wheels[static_cast<std::size_t>(w)]);
            for (int p = 1; p <= core::ArchivioEstrazioni::Posizioni; ++p)
                store.setNumero(d, w, p, numbers[static_cast<std::size_t>(p - 1)]);
        }
    }
    store.chiudiCaricamento(d);
    store.costruisciIndici(1);
}

// The draws of the real history in the shared data folder; none when it is
// absent.
inline std::vector<archive::ArchiveTextFile::Draw>
estrazioniReali(const std::string &file = "archivio-1939-2026.txt")
{
    archive::ArchiveTextFile::Result real =
        archive::ArchiveTextFile::read(VORDANETTO_SHARED_DATA "/" + file);
    if (!real.ok())
        return {};
    return std::move(real.draws);
}

// The real draw history from the shared data folder; false when it is absent.
inline bool caricaArchivioReale(core::ArchivioEstrazioni &store,
                                const std::string &file = "archivio-1939-2026.txt")
{
    const std::vector<archive::ArchiveTextFile::Draw> draws = estrazioniReali(file);
    if (draws.empty())
        return false;
    riempiArchivio(draws, store);
    return true;
}

// The real draw history in a store of its own; null when it is absent.
inline std::unique_ptr<core::ArchivioEstrazioni> archivioReale()
{
    auto store = std::make_unique<core::ArchivioEstrazioni>();
    if (!caricaArchivioReale(*store))
        return nullptr;
    return store;
}

// A seeded synthetic history for when the real one is absent: dates 28 days a
// month from 01/01/1700, each wheel the first five of a fresh shuffle of 1..90.
// The same seed gives the same draws, and a shorter history is the start of a
// longer one.
inline std::vector<archive::ArchiveTextFile::Draw> archivioSintetico(int draws,
                                                                     unsigned seed = 1939)
{
    std::mt19937 random(seed);
    std::array<int, 90> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    std::vector<archive::ArchiveTextFile::Draw> result(
        static_cast<std::size_t>(std::max(draws, 0)));
    int d = 0;
    for (archive::ArchiveTextFile::Draw &draw : result) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", d % 28 + 1, d / 28 % 12 + 1,
                      1700 + d / 336);
        draw.date = date;
        ++d;
        for (std::string &field : draw.wheels) {
            std::shuffle(numbers.begin(), numbers.end(), random);
            char text[16];
            std::snprintf(text, sizeof text, "%02d-%02d-%02d-%02d-%02d", numbers[0], numbers[1],
                          numbers[2], numbers[3], numbers[4]);
            field = text;
        }
    }
    return result;
}

// The real draws when they are present, else a seeded synthetic history of
// `sintetiche` draws: for a run that needs a long history either way.
inline std::vector<archive::ArchiveTextFile::Draw> estrazioniRealiOSintetiche(int sintetiche)
{
    std::vector<archive::ArchiveTextFile::Draw> draws = estrazioniReali();
    return draws.empty() ? archivioSintetico(sintetiche) : draws;
}
