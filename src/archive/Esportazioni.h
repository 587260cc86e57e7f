#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {
class ArchivioEstrazioni;
}

namespace archive {

// The draw store written in the formats of other lotto programs. Each takes
// draws 1..N oldest first; a missing number is "00"; the Nazionale wheel is
// only in its own text file. The date parts are cut from the date text by
// position: day 1-2, month 4-5, the year's last two characters.

// Dati.iii: 110-byte records, no header. Little-endian 16-bit day, month and
// year within the century; the ten classic wheels as 100 digits; the month
// and year ordinals as 16-bit integers.
std::string recordDatiIii(const core::ArchivioEstrazioni &store, int d);
// DATI32.III: the quoted line with CR LF; the content is the 100 digits, then
// year, month and day in two characters each, then the month and year
// ordinals in at least two digits (111 characters once the year ordinal
// reaches 100).
std::string rigaDati32(const core::ArchivioEstrazioni &store, int d);
// Nazionale text file: "ddddd-" and the five Nazionale numbers in two digits
// each, CR LF; nothing for a draw whose first Nazionale number is not 1..90.
std::optional<std::string> rigaNazionale(const core::ArchivioEstrazioni &store, int d);

enum class Formato { DatiIii, Dati32, Nazionale };

// The whole file of one format. `progress(d)` runs at every tenth draw.
std::string contenutoEsportazione(const core::ArchivioEstrazioni &store, Formato format,
                                  const std::function<void(int)> &progress = {});

enum class EsitoFile {
    Scritto,
    CartellaMancante, // the target's folder does not exist
    ErroreScrittura,
};

// Writes `bytes` into a scratch file beside `target` and renames it over the
// target, so that a failure leaves the former file whole and a success leaves
// exactly `bytes`, never records of an older, longer file.
EsitoFile scriviSostituendo(const std::filesystem::path &target, const std::string &bytes);

// Whether `target` is one of the files `kept` (the archive in use, the
// program database) or a journal of one ("-journal", "-wal", "-shm"),
// compared as the files the paths lead to, after symlinks, "." and "..", and
// as the same file under another name: an export never writes there.
bool destinazioneProtetta(const std::filesystem::path &target,
                          const std::vector<std::filesystem::path> &kept);

} // namespace archive
