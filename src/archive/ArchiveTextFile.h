#pragma once

#include "core/DataEstrazione.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

// The archive text file: one draw a line, 178 characters in fixed columns.
// Characters 1-10 hold the date dd/mm/yyyy; wheel k (0 = Bari ... 10 =
// Nazionale) holds the 14 characters from character 12 + 15k, its five numbers
// "NN-NN-NN-NN-NN" or spaces when the wheel was not drawn (the oldest draws
// lack some wheels; a draw has at least one); the line ends in "pr". The
// characters between the fields are never read. Lines end in CR LF or LF; the
// last one may lack its line end.
class ArchiveTextFile
{
public:
    static constexpr std::size_t LineLength = 178;
    static constexpr int Wheels = 11;
    static constexpr std::size_t DateLength = 10;
    static constexpr std::size_t FieldLength = 14;
    static constexpr std::size_t fieldOffset(int wheel)
    {
        return 11 + 15 * static_cast<std::size_t>(wheel);
    }

    enum class Mode {
        // Building an archive: every line must be a sound draw, in ascending
        // date order; the first fault stops the reading.
        Strict,
        // Comparing with an archive: each line is cut at its columns as it
        // stands, with its leading blanks skipped, so a short or damaged line
        // gives fields that simply fail to match. Lines without a date are
        // left out.
        Lenient,
    };

    struct Draw
    {
        std::string date;                       // as written, dd/mm/yyyy
        std::array<std::string, Wheels> wheels; // the field text; empty when all blank
    };

    struct Error
    {
        int line = 0;                // 1-based; 0 when the file itself cannot be read
        std::string reason;          // in Italian, for the user
        std::string message() const; // "riga 12: data non valida (31/02/2020)"
    };

    struct Result
    {
        std::vector<Draw> draws; // empty when there is an error
        std::optional<Error> error;
        bool ok() const { return !error.has_value(); }
    };

    // Which numbers a wheel field may hold: 01..90, or also the archive's
    // placeholder "99" in a slot.
    enum class Numbers { Lotto, WithPlaceholder };

    // Why one line (without its line end) is not a sound draw line; nothing
    // when it is one: its date is a real one and not later than `today`, each
    // wheel is all spaces or five numbers, and one wheel at least holds
    // numbers. Dates across lines are checked by parse().
    static std::optional<std::string> checkLine(std::string_view line, Numbers numbers,
                                                const core::DataEstrazione &today);

    // Today's date on this machine: no draw can be later.
    static core::DataEstrazione oggi();

    // The date and the eleven fields of a line, cut at their columns. A field
    // of blanks only becomes empty; a field past the end of a short line is
    // shorter or empty.
    static Draw cutLine(std::string_view line);

    static Result parse(std::string_view text, Mode mode = Mode::Strict);
    static Result read(const std::filesystem::path &path, Mode mode = Mode::Strict);

    // The text after a leading UTF-8 byte-order mark, or the whole text when
    // it has none: a file saved by a text editor may start with one.
    static std::string_view withoutByteOrderMark(std::string_view text);

    // The quick format test of a file chosen for an update: its first line,
    // after a UTF-8 byte-order mark, is exactly 178 characters long and ends
    // in "pr", in lower case. The fault names the line and the cause.
    static std::optional<Error> firstLineFault(std::string_view text);
    static bool firstLineHasFormat(std::string_view text) { return !firstLineFault(text); }
};

} // namespace archive
