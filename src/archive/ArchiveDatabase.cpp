#include "archive/ArchiveDatabase.h"

#include "core/DateText.h"
#include "core/WheelNames.h"
#include "core/db/Database.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"

#include <ctime>
#include <stdexcept>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// "To" (Torino) is an SQL keyword: every wheel name is written quoted.
std::string wheelColumns()
{
    std::string columns;
    for (const std::string_view name : CampiRuote)
        columns += ", \"" + std::string(name) + "\"";
    return columns;
}

void removeDatabaseFile(const fs::path &path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
    fs::remove(path.string() + "-journal", ignored);
}

} // namespace

ArchiveDatabase::Stamp ArchiveDatabase::Stamp::now()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[16];
    char time[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    return Stamp{date, time};
}

void ArchiveDatabase::createSchema(db::Database &database)
{
    std::string table = "CREATE TABLE EstrazioniLotto ("
                        "DataEstrazione TEXT NOT NULL PRIMARY KEY "
                        "CHECK (DataEstrazione GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]')";
    for (const std::string_view name : CampiRuote)
        table += ", \"" + std::string(name) + "\" TEXT";
    table += ", datareg TEXT, orareg TEXT)";
    database.execute(table);
    database.execute("CREATE VIEW Query_AAMMGG AS SELECT "
                     "CAST(strftime('%Y', DataEstrazione) AS INTEGER) AS A, "
                     "CAST(strftime('%m', DataEstrazione) AS INTEGER) AS M, "
                     "CAST(strftime('%d', DataEstrazione) AS INTEGER) AS G, "
                     "DataEstrazione FROM EstrazioniLotto");
}

void ArchiveDatabase::insertDraws(db::Database &database,
                                  const std::vector<ArchiveTextFile::Draw> &draws,
                                  const Stamp &stamp)
{
    db::Statement insert =
        database.prepare("INSERT INTO EstrazioniLotto (DataEstrazione" + wheelColumns() +
                         ", datareg, orareg) VALUES "
                         "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const ArchiveTextFile::Draw &draw : draws) {
        const auto date = leggiDataTesto(draw.date);
        if (!date)
            throw std::runtime_error(database.path() + ": data non valida (" + draw.date + ")");
        const std::string iso = date->iso();
        insert.bind(1, std::string_view{iso});
        for (int w = 0; w < ArchiveTextFile::Wheels; ++w)
            insert.bind(2 + w, std::string_view{draw.wheels[static_cast<std::size_t>(w)]});
        insert.bind(13, std::string_view{stamp.date}).bind(14, std::string_view{stamp.time});
        insert.step();
        insert.reset();
    }
}

std::vector<ArchiveTextFile::Draw> ArchiveDatabase::readDraws(db::Database &database)
{
    db::Statement query = database.prepare("SELECT DataEstrazione" + wheelColumns() +
                                           " FROM EstrazioniLotto ORDER BY DataEstrazione");
    std::vector<ArchiveTextFile::Draw> draws;
    while (query.step()) {
        const std::string stored = query.columnText(0);
        const auto date = leggiDataIso(stored);
        if (!date)
            throw std::runtime_error(database.path() + ": data non valida (" + stored + ")");
        ArchiveTextFile::Draw draw;
        draw.date = date->testo();
        for (int w = 0; w < ArchiveTextFile::Wheels; ++w)
            draw.wheels[static_cast<std::size_t>(w)] = query.columnText(1 + w);
        draws.push_back(std::move(draw));
    }
    return draws;
}

void ArchiveDatabase::create(const fs::path &path, const std::string &password,
                             const std::vector<ArchiveTextFile::Draw> &draws, Overwrite overwrite,
                             const Stamp &stamp)
{
    const auto refuseExisting = [&] {
        if (overwrite == Overwrite::No && fs::exists(path))
            throw std::runtime_error(path.string() + ": il file esiste già");
    };
    refuseExisting();
    if (draws.empty())
        throw std::runtime_error(path.string() + ": nessuna estrazione da scrivere");

    const fs::path scratch =
        path.string() + ".creazione-" + std::to_string(static_cast<long>(::getpid()));
    removeDatabaseFile(scratch);
    try {
        {
            db::Database database =
                db::Database::open(scratch.string(), password, db::Database::Mode::ReadWriteCreate);
            db::Transaction transaction(database);
            createSchema(database);
            insertDraws(database, draws, stamp);
            transaction.commit();
        } // closed here, so that the file is complete before it takes its name
        refuseExisting();
        fs::rename(scratch, path);
    } catch (...) {
        removeDatabaseFile(scratch);
        throw;
    }
}
