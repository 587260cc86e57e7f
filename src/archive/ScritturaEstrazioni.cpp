#include "archive/ScritturaEstrazioni.h"

#include "archive/ArchiveColumns.h"
#include "archive/ArchiveDatabase.h"
#include "archive/FailureText.h"
#include "core/ArchivioEstrazioni.h"
#include "core/DataEstrazione.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"

#include <optional>

namespace archive {

namespace {

RisultatoScrittura esito(EsitoScrittura value, std::string detail = {})
{
    return RisultatoScrittura{value, std::move(detail)};
}

std::optional<std::string> isoOf(std::string_view date)
{
    const auto parsed = core::leggiDataTesto(date);
    if (!parsed)
        return std::nullopt;
    return parsed->iso();
}

bool holdsIso(core::db::Database &archive, const std::string &iso)
{
    core::db::Statement query =
        archive.prepare("SELECT 1 FROM EstrazioniLotto WHERE DataEstrazione = ?");
    query.bind(1, std::string_view{iso});
    return query.step();
}

// Runs `write` inside one transaction once the date is known to be real; the
// transaction rolls back unless the write reports success.
template <typename Write>
RisultatoScrittura inTransaction(core::db::Database &archive, std::string_view date, Write write)
{
    const auto iso = isoOf(date);
    if (!iso)
        return esito(EsitoScrittura::DataNonValida, std::string(date));
    try {
        core::db::Transaction transaction(archive);
        const RisultatoScrittura result = write(*iso);
        if (result.riuscita())
            transaction.commit();
        return result;
    } catch (const core::db::DbError &error) {
        return esito(EsitoScrittura::ErroreDatabase, databaseWriteCause(error));
    }
}

bool senzaNumeri(const Ruote &wheels)
{
    for (const std::string &wheel : wheels)
        if (!ruotaVuota(wheel))
            return false;
    return true;
}

} // namespace

bool ruotaVuota(std::string_view wheel)
{
    return wheel.find_first_not_of("-0 ") == std::string_view::npos;
}

RisultatoScrittura aggiungiEstrazione(core::db::Database &archive,
                                      const ArchiveTextFile::Draw &draw,
                                      const ArchiveDatabase::Stamp &stamp)
{
    if (senzaNumeri(draw.wheels))
        return esito(EsitoScrittura::EstrazioneVuota, draw.date);
    return inTransaction(archive, draw.date, [&](const std::string &iso) {
        if (holdsIso(archive, iso))
            return esito(EsitoScrittura::DataGiaPresente, draw.date);
        // One more draw than the program loads would lock the player out of
        // the archive at the next start: the draw is not written.
        if (ArchiveDatabase::contents(archive).draws >= core::ArchivioEstrazioni::MaxEstrazioni)
            return esito(EsitoScrittura::ArchivioPieno, draw.date);
        core::db::Statement insert = archive.prepare(insertDrawSql());
        bindDraw(insert, iso, draw.wheels, stamp);
        insert.step();
        return esito(EsitoScrittura::Riuscita);
    });
}

RisultatoScrittura correggiEstrazione(core::db::Database &archive, std::string_view date,
                                      const Ruote &wheels, const ArchiveDatabase::Stamp &stamp)
{
    if (senzaNumeri(wheels))
        return esito(EsitoScrittura::EstrazioneVuota, std::string(date));
    return inTransaction(archive, date, [&](const std::string &iso) {
        if (!holdsIso(archive, iso))
            return esito(EsitoScrittura::DataNonTrovata, std::string(date));
        core::db::Statement update = archive.prepare(updateDrawSql());
        bindDraw(update, iso, wheels, stamp);
        update.step();
        return esito(EsitoScrittura::Riuscita);
    });
}

RisultatoScrittura eliminaEstrazione(core::db::Database &archive, std::string_view date)
{
    return inTransaction(archive, date, [&](const std::string &iso) {
        if (!holdsIso(archive, iso))
            return esito(EsitoScrittura::DataNonTrovata, std::string(date));
        core::db::Statement remove =
            archive.prepare("DELETE FROM EstrazioniLotto WHERE DataEstrazione = ?");
        remove.bind(1, std::string_view{iso});
        remove.step();
        return esito(EsitoScrittura::Riuscita);
    });
}

} // namespace archive
