#pragma once

#include "archive/ArchiveDatabase.h"
#include "archive/ArchiveTextFile.h"
#include "archive/StoreRebuild.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::db {
class Database;
}

namespace archive {

// The draws of an update file, downloaded or chosen, once every line has been
// checked: 178 characters, "pr", a real date not later than today, each wheel
// spaces or five numbers "NN-NN-NN-NN-NN" (distinct, 01..90, or the archive's
// 99), one wheel at least with numbers, no date twice. A UTF-8 byte-order mark
// and blank lines are left out. One bad line refuses the whole file, and the
// error names it and the cause; so does a file without any draw.
struct FileAggiornamento
{
    std::vector<ArchiveTextFile::Draw> estrazioni; // in file order; empty on error
    std::optional<ArchiveTextFile::Error> errore;
    bool ok() const { return !errore.has_value(); }
};

FileAggiornamento leggiFileAggiornamento(std::string_view text);

// A file the user chose: first the quick test of its first line, then every
// line as above. A file without any line but blanks holds no draw, and says
// so as an empty download does.
FileAggiornamento leggiFileScelto(std::string_view text);

// Where a draw of the file stands against the archive.
enum class StatoRiga {
    Mancante, // the archive has no draw of that date
    Diversa,  // held, with at least one wheel different
    Uguale,   // held, all eleven wheels equal
};

struct RigaControllo
{
    ArchiveTextFile::Draw estrazione;
    StatoRiga stato = StatoRiga::Mancante;
    std::array<bool, ArchiveTextFile::Wheels> ruotaUguale{}; // for a held draw
};

struct EsitoControllo
{
    std::vector<RigaControllo> righe; // in file order
    int errori = 0;                   // draws held with some wheel different
};

// ControllaEstrazioniMancanti: compares each draw of the file with the
// archive's draw of its date, wheel by wheel, as text. A wheel blank in the
// file and empty in the archive is equal. The progress bar gets the number of
// rows as maximum and moves once a row, walking from the last row up.
// Throws db::DbError, or std::runtime_error for an archive row that is not a
// draw, when the archive cannot be read.
EsitoControllo ControllaEstrazioniMancanti(core::db::Database &archive,
                                           const std::vector<ArchiveTextFile::Draw> &draws,
                                           const Avanzamento &progress = {});

struct EventoAggiornamento
{
    enum class Tipo { Aggiunta, Modificata };
    Tipo tipo = Tipo::Aggiunta;
    std::string data;
};

struct EsitoAggiornamento
{
    bool riuscito = true;
    std::string dettaglio; // the database's reason when it refused the update
    int aggiunte = 0;
    std::vector<EventoAggiornamento> eventi; // in file order
};

// The update: in file order, every missing draw still missing is added, and
// when `correggi` every differing draw is rewritten, except that a wheel
// empty in the file keeps the numbers the archive holds (a draw that then
// equals the archive's is left alone). An update that would take the archive
// past the 9,999 draws the program loads is refused, saying how many it would
// make. One transaction: after a refusal nothing is stored, and the outcome
// says so, in `dettaglio`, with no events.
EsitoAggiornamento applicaAggiornamento(core::db::Database &archive,
                                        const std::vector<RigaControllo> &righe, bool correggi,
                                        const ArchiveDatabase::Stamp &stamp);

} // namespace archive
