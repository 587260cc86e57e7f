#pragma once

#include <optional>
#include <string_view>

namespace core {
class ArchivioEstrazioni;
}

namespace core::viewers {

// The two ways the viewers let the user choose a draw: by its date text and
// by its index. Both give nothing when no draw answers, so that the caller
// keeps the draw it shows.

// The first draw 1..last whose date text equals date exactly (the day and the
// month need their leading zeros). last is held within the store's draws.
std::optional<int> cercaData(const ArchivioEstrazioni &archivio, std::string_view data, int ultima);

// The same over the entries of IndiciEstrazioni, first to last: a draw before
// the first entry is not found even though the store holds it.
std::optional<int> cercaDataNegliIndici(const ArchivioEstrazioni &archivio, std::string_view data);

// An index typed by the user: the whole text a number (blanks around it
// allowed), rounded to the nearest whole one with halves to the even, and
// within 1..last. Anything else, an empty answer included, gives nothing.
std::optional<int> leggiIndiceEstrazione(std::string_view risposta, int ultima);

} // namespace core::viewers
