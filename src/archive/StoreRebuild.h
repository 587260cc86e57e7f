#pragma once

#include "core/CaricamentoArchivio.h"

#include <functional>

namespace core {
class ArchivioEstrazioni;
struct Selezione;
} // namespace core
namespace core::db {
class Database;
}

namespace archive {

// How a rebuild moves the main window's progress bar: its maximum once, the
// number of rows plus one, then its value every 50 draws.
struct Avanzamento
{
    std::function<void(int)> massimo;
    std::function<void(int)> valore;
};

// CaricaArchivioExNovo: reads the whole of EstrazioniLotto into a new store
// (numbers, dates, ordinals, the index list from draw 1) and swaps it in only
// when the whole read succeeded; after a failure `store` and `range` are as
// they were. An archive without draws is read as an empty store. The range
// end becomes the newest draw, and a start past it is brought back to it.
core::RisultatoCaricamento CaricaArchivioExNovo(core::db::Database &archive,
                                                core::ArchivioEstrazioni &store,
                                                core::Selezione &range,
                                                const Avanzamento &progress = {});

} // namespace archive
