#include "archive/ControlloAggiornamenti.h"

#include "archive/ArchiveColumns.h"
#include "archive/FailureText.h"
#include "core/ArchivioEstrazioni.h"
#include "core/DataEstrazione.h"
#include "core/TabellaEstrazioni.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace archive {

namespace {

bool blank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

FileAggiornamento refused(int line, std::string reason)
{
    FileAggiornamento file;
    file.errore = ArchiveTextFile::Error{line, std::move(reason)};
    return file;
}

bool looksLikeHtml(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '<';
}

std::unordered_map<std::string, ArchiveTextFile::Draw> archiveByDate(core::db::Database &archive)
{
    std::unordered_map<std::string, ArchiveTextFile::Draw> byDate;
    for (ArchiveTextFile::Draw &draw : ArchiveDatabase::readDraws(archive))
        byDate.emplace(draw.date, std::move(draw));
    return byDate;
}

} // namespace

FileAggiornamento leggiFileAggiornamento(std::string_view text)
{
    text = ArchiveTextFile::withoutByteOrderMark(text);
    if (looksLikeHtml(text))
        return refused(1, "pagina HTML al posto del file delle estrazioni");
    FileAggiornamento file;
    const core::DataEstrazione today = ArchiveTextFile::oggi();
    std::unordered_set<std::string> dates;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (blank(line))
            continue;
        line.remove_prefix(line.find_first_not_of(" \t"));
        if (auto reason =
                ArchiveTextFile::checkLine(line, ArchiveTextFile::Numbers::WithPlaceholder, today))
            return refused(number, *reason);
        ArchiveTextFile::Draw draw = ArchiveTextFile::cutLine(line);
        if (!dates.insert(draw.date).second)
            return refused(number, "data " + draw.date + " ripetuta");
        file.estrazioni.push_back(std::move(draw));
    }
    // An empty download is a failed one, not an update with nothing new.
    if (file.estrazioni.empty())
        return refused(0, "il file non contiene estrazioni");
    return file;
}

FileAggiornamento leggiFileScelto(std::string_view text)
{
    if (ArchiveTextFile::withoutByteOrderMark(text).find_first_not_of(" \t\r\n") ==
        std::string_view::npos)
        return refused(0, "il file non contiene estrazioni");
    if (auto fault = ArchiveTextFile::firstLineFault(text)) {
        FileAggiornamento file;
        file.errore = std::move(fault);
        return file;
    }
    return leggiFileAggiornamento(text);
}

EsitoControllo ControllaEstrazioniMancanti(core::db::Database &archive,
                                           const std::vector<ArchiveTextFile::Draw> &draws,
                                           const Avanzamento &progress)
{
    const auto held = archiveByDate(archive);
    EsitoControllo result;
    result.righe.resize(draws.size());
    const int rows = static_cast<int>(draws.size());
    if (progress.massimo)
        progress.massimo(rows);
    for (int r = rows; r >= 1; --r) {
        if (progress.valore)
            progress.valore(rows - r);
        const auto i = static_cast<std::size_t>(r - 1);
        RigaControllo &row = result.righe[i];
        row.estrazione = draws[i];
        const auto found = held.find(draws[i].date);
        if (found == held.end())
            continue;
        int equal = 0;
        for (std::size_t w = 0; w < row.ruotaUguale.size(); ++w) {
            row.ruotaUguale[w] = draws[i].wheels[w] == found->second.wheels[w];
            equal += row.ruotaUguale[w] ? 1 : 0;
        }
        row.stato = equal == ArchiveTextFile::Wheels ? StatoRiga::Uguale : StatoRiga::Diversa;
        result.errori += row.stato == StatoRiga::Diversa ? 1 : 0;
    }
    return result;
}

EsitoAggiornamento applicaAggiornamento(core::db::Database &archive,
                                        const std::vector<RigaControllo> &righe, bool correggi,
                                        const ArchiveDatabase::Stamp &stamp)
{
    EsitoAggiornamento result;
    try {
        core::db::Transaction transaction(archive);
        core::db::Statement held = archive.prepare(
            "SELECT " + std::string(core::TabellaEstrazioni::CampoData) +
            core::TabellaEstrazioni::campiRuote() + " FROM " +
            std::string(core::TabellaEstrazioni::Nome) + " WHERE DataEstrazione = ?");
        // The wheels the archive holds for a date, or nothing when it holds no draw then.
        const auto heldWheels =
            [&](const std::string &iso) -> std::optional<std::array<std::string, 11>> {
            held.bind(1, std::string_view{iso});
            std::optional<std::array<std::string, 11>> wheels;
            if (held.step()) {
                wheels.emplace();
                for (int w = 0; w < ArchiveTextFile::Wheels; ++w)
                    (*wheels)[static_cast<std::size_t>(w)] = held.columnText(1 + w);
            }
            held.reset();
            return wheels;
        };
        const auto isoOf = [](const RigaControllo &row) {
            const auto date = core::leggiDataTesto(row.estrazione.date);
            if (!date)
                throw core::db::DbError("data non valida (" + row.estrazione.date + ")");
            return date->iso();
        };

        // The program loads at most MaxEstrazioni draws: an archive past that
        // would be refused at the next start, so such an update writes nothing.
        // The rows found missing at the check are an upper bound; only when
        // they would not fit are those entered since then left out of the count.
        const int count = ArchiveDatabase::contents(archive).draws;
        int additions =
            static_cast<int>(std::count_if(righe.begin(), righe.end(), [](const auto &row) {
                return row.stato == StatoRiga::Mancante;
            }));
        if (count + additions > core::ArchivioEstrazioni::MaxEstrazioni)
            additions =
                static_cast<int>(std::count_if(righe.begin(), righe.end(), [&](const auto &row) {
                    return row.stato == StatoRiga::Mancante && !heldWheels(isoOf(row));
                }));
        if (count + additions > core::ArchivioEstrazioni::MaxEstrazioni)
            return EsitoAggiornamento{
                false,
                "l'aggiornamento porterebbe l'archivio a " + std::to_string(count + additions) +
                    " estrazioni, oltre il massimo di " +
                    std::to_string(core::ArchivioEstrazioni::MaxEstrazioni) +
                    " che il programma carica: nessuna estrazione è stata scritta",
                0,
                {}};

        core::db::Statement insert = archive.prepare(insertDrawSql());
        core::db::Statement update = archive.prepare(updateDrawSql());
        for (const RigaControllo &row : righe) {
            const bool add = row.stato == StatoRiga::Mancante;
            if (!add && !(correggi && row.stato == StatoRiga::Diversa))
                continue;
            const std::string iso = isoOf(row);
            const auto stored = heldWheels(iso);
            // A missing draw entered since the check is skipped, and so is a
            // differing one deleted since.
            if (add == stored.has_value())
                continue;
            std::array<std::string, 11> wheels = row.estrazione.wheels;
            if (stored) {
                // A correction mends numbers; a wheel left empty in the file
                // never wipes the numbers the archive holds for it.
                for (std::size_t w = 0; w < wheels.size(); ++w)
                    if (wheels[w].empty())
                        wheels[w] = (*stored)[w];
                if (wheels == *stored)
                    continue;
            }
            core::db::Statement &write = add ? insert : update;
            bindDraw(write, iso, wheels, stamp);
            write.step();
            write.reset();
            result.aggiunte += add ? 1 : 0;
            result.eventi.push_back(
                {add ? EventoAggiornamento::Tipo::Aggiunta : EventoAggiornamento::Tipo::Modificata,
                 row.estrazione.date});
        }
        transaction.commit();
    } catch (const core::db::DbError &error) {
        return EsitoAggiornamento{false, databaseWriteCause(error), 0, {}};
    }
    return result;
}

} // namespace archive
