#include "ArchiveFixtures.h"
#include "ArchivioDbDiProva.h"
#include "archive/ArchiveDatabase.h"
#include "archive/ArchiveTextFile.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Recordset.h"
#include "core/db/Statement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using core::db::Database;

namespace {

const archive::ArchiveDatabase::Stamp Stamp{"2026-08-02", "21:15:00"};

// Three draws of the oldest kind, Nazionale not drawn, and one with Cagliari missing.
std::string smallArchiveText()
{
    std::array<std::string, 11> third = sampleWheels(3);
    third[1] = "";
    return archiveLine("07/01/1939", sampleWheels(1)) + "\r\n" +
           archiveLine("14/01/1939", sampleWheels(2)) + "\r\n" + archiveLine("01/08/2026", third) +
           "\r\n";
}

std::vector<archive::ArchiveTextFile::Draw> smallArchive()
{
    TempFolder folder("small-archive");
    const archive::ArchiveTextFile::Result parsed =
        archive::ArchiveTextFile::read(folder.write("archivio.txt", smallArchiveText()));
    EXPECT_TRUE(parsed.ok());
    return parsed.draws;
}

std::vector<archive::ArchiveTextFile::Draw> readBack(const std::filesystem::path &path,
                                                     const std::string &password = "")
{
    core::db::Database database =
        core::db::Database::open(path.string(), password, core::db::Database::Mode::ReadOnly);
    return archive::ArchiveDatabase::readDraws(database);
}

} // namespace

TEST(ArchiveDatabase, TextFileRoundTripsPlainAndKeyed)
{
    const std::vector<archive::ArchiveTextFile::Draw> draws = smallArchive();
    ASSERT_EQ(draws.size(), 3U);
    for (const std::string password : {"", "pa'ss;word"}) {
        SCOPED_TRACE(password);
        TempFolder folder("round-trip");
        const auto path = folder / "Archivio.mdb";
        archive::ArchiveDatabase::create(path, password, draws,
                                         archive::ArchiveDatabase::Overwrite::No, Stamp);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"Archivio.mdb"});
        EXPECT_TRUE(stesseEstrazioni(readBack(path, password), draws));
        if (!password.empty()) {
            EXPECT_THROW(
                core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadOnly),
                core::db::DbError);
        }
    }
}

TEST(ArchiveDatabase, StoresIsoDatesWheelTextsAndTheStamp)
{
    TempFolder folder("stored");
    const auto path = folder / "Archivio.mdb";
    archive::ArchiveDatabase::create(path, "", smallArchive(),
                                     archive::ArchiveDatabase::Overwrite::No, Stamp);
    core::db::Database database =
        core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadOnly);

    EXPECT_EQ(database.columnNames("EstrazioniLotto"),
              (std::vector<std::string>{"DataEstrazione", "Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa",
                                        "Ro", "To", "Ve", "Nz", "datareg", "orareg"}));
    core::db::Statement rows = database.prepare(
        "SELECT DataEstrazione, Ba, Ca, \"To\", Nz, datareg, orareg FROM EstrazioniLotto "
        "ORDER BY DataEstrazione");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.columnText(0), "1939-01-07");
    EXPECT_EQ(rows.columnText(1), sampleWheels(1)[0]);
    EXPECT_EQ(rows.columnText(3), sampleWheels(1)[8]);
    EXPECT_FALSE(rows.isNull(4));
    EXPECT_EQ(rows.columnText(4), sampleWheels(1)[10]);
    EXPECT_EQ(rows.columnText(5), "2026-08-02");
    EXPECT_EQ(rows.columnText(6), "21:15:00");
    ASSERT_TRUE(rows.step());
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.columnText(0), "2026-08-01");
    EXPECT_FALSE(rows.isNull(2));
    EXPECT_EQ(rows.columnText(2), ""); // a wheel not drawn is empty text

    // The archive management reaches a draw by its key.
    core::db::Recordset rs(database, "EstrazioniLotto");
    rs.setIndex("primarykey");
    ASSERT_TRUE(rs.seek("=", {core::db::Value{std::string("1939-01-14")}}));
    EXPECT_EQ(rs.field("to"), core::db::Value{sampleWheels(2)[8]});
}

TEST(ArchiveDatabase, CalendarViewGivesYearMonthDay)
{
    TempFolder folder("calendar");
    const auto path = folder / "Archivio.mdb";
    archive::ArchiveDatabase::create(path, "", smallArchive(),
                                     archive::ArchiveDatabase::Overwrite::No, Stamp);
    core::db::Database database =
        core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadOnly);
    EXPECT_EQ(database.columnNames("Query_AAMMGG"),
              (std::vector<std::string>{"A", "M", "G", "DataEstrazione"}));
    core::db::Statement view = database.prepare(
        "SELECT A, M, G, DataEstrazione FROM Query_AAMMGG WHERE A = ? ORDER BY M, G");
    view.bind(1, std::int64_t{1939});
    for (const std::int64_t day : {7, 14}) {
        ASSERT_TRUE(view.step());
        EXPECT_EQ(view.columnValue(0), core::db::Value{std::int64_t{1939}});
        EXPECT_EQ(view.columnValue(1), core::db::Value{std::int64_t{1}});
        EXPECT_EQ(view.columnValue(2), core::db::Value{day});
    }
    EXPECT_FALSE(view.step());
}

TEST(ArchiveDatabase, TableRefusesADateNotInIsoForm)
{
    TempFolder folder("iso");
    const auto path = folder / "Archivio.mdb";
    archive::ArchiveDatabase::create(path, "", smallArchive(),
                                     archive::ArchiveDatabase::Overwrite::No, Stamp);
    core::db::Database database =
        core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadWrite);
    for (const char *date : {"02/08/2026", "2026-8-2", ""}) {
        SCOPED_TRACE(date);
        core::db::Statement insert =
            database.prepare("INSERT INTO EstrazioniLotto (DataEstrazione) VALUES (?)");
        EXPECT_THROW(insert.bind(1, std::string_view{date}).step(), core::db::DbError);
    }
}

TEST(ArchiveDatabase, FailureLeavesTheTargetAsItWas)
{
    const std::vector<archive::ArchiveTextFile::Draw> good = smallArchive();
    std::vector<archive::ArchiveTextFile::Draw> duplicate = good;
    duplicate.push_back(good[1]);
    std::vector<archive::ArchiveTextFile::Draw> badDate = good;
    badDate.back().date = "31/02/2027"; // the failure comes after rows were written

    struct Row
    {
        const char *name;
        bool formerArchive;
        std::vector<archive::ArchiveTextFile::Draw> draws;
        archive::ArchiveDatabase::Overwrite overwrite;
    };
    const Row rows[] = {
        {"duplicate date, new file", false, duplicate, archive::ArchiveDatabase::Overwrite::No},
        {"bad date, new file", false, badDate, archive::ArchiveDatabase::Overwrite::No},
        {"no draws", false, {}, archive::ArchiveDatabase::Overwrite::No},
        {"existing file without overwrite", true, good, archive::ArchiveDatabase::Overwrite::No},
        {"duplicate date over a former archive", true, duplicate,
         archive::ArchiveDatabase::Overwrite::Yes},
        {"bad date over a former archive", true, badDate, archive::ArchiveDatabase::Overwrite::Yes},
        {"bad date over a former archive kept in a copy", true, badDate,
         archive::ArchiveDatabase::Overwrite::KeepingCopy},
    };
    const std::vector<archive::ArchiveTextFile::Draw> former(good.begin(), good.begin() + 1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder("failure");
        const auto path = folder / "Archivio.mdb";
        if (row.formerArchive)
            archive::ArchiveDatabase::create(path, "", former,
                                             archive::ArchiveDatabase::Overwrite::No, Stamp);
        EXPECT_THROW(archive::ArchiveDatabase::create(path, "", row.draws, row.overwrite, Stamp),
                     std::runtime_error);
        if (row.formerArchive) {
            EXPECT_EQ(folder.entries(), std::vector<std::string>{"Archivio.mdb"});
            EXPECT_TRUE(stesseEstrazioni(readBack(path), former));
        } else {
            EXPECT_TRUE(folder.entries().empty());
        }
    }
}

TEST(ArchiveDatabase, ReplacingKeepsTheFormerArchiveInACopyNamedWithTheDateAndTime)
{
    const std::vector<archive::ArchiveTextFile::Draw> good = smallArchive();
    TempFolder folder("keeping-copy");
    const auto path = folder / "Archivio.mdb";
    EXPECT_FALSE(archive::ArchiveDatabase::create(
        path, "", {good[0]}, archive::ArchiveDatabase::Overwrite::KeepingCopy, Stamp))
        << "a new archive replaces nothing";
    std::vector<std::filesystem::path> copies;
    for (int run = 0; run < 2; ++run) {
        const auto former = archive::ArchiveDatabase::create(
            path, "", good, archive::ArchiveDatabase::Overwrite::KeepingCopy, Stamp);
        ASSERT_TRUE(former.has_value());
        EXPECT_EQ(former->unreadable, "");
        const std::filesystem::path &copy = former->copy;
        EXPECT_EQ(copy.parent_path(), folder.path());
        EXPECT_TRUE(copy.filename().string().starts_with("Archivio-")) << copy;
        EXPECT_EQ(copy.extension(), ".mdb");
        copies.push_back(copy);
    }
    EXPECT_NE(copies[0], copies[1]) << "a second copy within the same second has a name of its own";
    EXPECT_TRUE(stesseEstrazioni(readBack(copies[0]), {good[0]}));
    EXPECT_TRUE(stesseEstrazioni(readBack(copies[1]), good));
    EXPECT_TRUE(stesseEstrazioni(readBack(path), good));
    EXPECT_EQ(folder.entries().size(), 3U);
}

TEST(ArchiveDatabase, OverwriteReplacesTheFormerArchive)
{
    const std::vector<archive::ArchiveTextFile::Draw> good = smallArchive();
    TempFolder folder("overwrite");
    const auto path = folder / "Archivio.mdb";
    archive::ArchiveDatabase::create(path, "vecchia", {good[0]},
                                     archive::ArchiveDatabase::Overwrite::No, Stamp);
    archive::ArchiveDatabase::create(path, "", good, archive::ArchiveDatabase::Overwrite::Yes,
                                     Stamp);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"Archivio.mdb"});
    EXPECT_TRUE(stesseEstrazioni(readBack(path), good));
}

TEST(ArchiveDatabase, ScratchFilesOfKilledRunsOfTheSameTargetAreRemoved)
{
    // No process can have an id this high (the kernel's limit is 2^22).
    const std::string gone = "2000000000";
    const std::string alive = "1"; // init never ends
    struct Row
    {
        std::string name;
        bool removed;
    };
    const Row rows[] = {
        {"Archivio.mdb.creazione-" + gone, true},
        {"Archivio.mdb.creazione-" + gone + "-journal", true},
        {"Archivio.mdb.copia-" + gone, true},
        {"Archivio.mdb.copia-" + gone + "-journal", true},
        {"Archivio.mdb.copia-" + alive, false},
        {"Archivio.mdb.copia-" + gone + "x", false},
        {"Archivio.mdb.creazione-" + alive, false},
        {"Altro.mdb.creazione-" + gone, false},
        {"Archivio.mdb.creazione-abc", false},
        {"Archivio.mdb.creazione--5", false},
        {"Archivio.mdb.creazione-", false},
        {"XArchivio.mdb.creazione-" + gone, false},
    };
    TempFolder folder("stale");
    for (const Row &row : rows)
        folder.write(row.name, "resti");
    archive::ArchiveDatabase::create(folder / "Archivio.mdb", "", smallArchive(),
                                     archive::ArchiveDatabase::Overwrite::No, Stamp);
    const std::vector<std::string> left = folder.entries();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(std::find(left.begin(), left.end(), row.name) == left.end(), row.removed);
    }
    EXPECT_TRUE(stesseEstrazioni(readBack(folder / "Archivio.mdb"), smallArchive()));
}

TEST(ArchiveDatabase, MessagesNameTheTargetNeverTheScratchFile)
{
    std::vector<archive::ArchiveTextFile::Draw> badDate = smallArchive();
    badDate.back().date = "31/02/2027"; // refused while the scratch file is being filled
    TempFolder folder("messages");
    const auto path = folder / "Archivio.mdb";
    try {
        archive::ArchiveDatabase::create(path, "", badDate, archive::ArchiveDatabase::Overwrite::No,
                                         Stamp);
        FAIL() << "a bad date was written";
    } catch (const std::runtime_error &error) {
        const std::string message = error.what();
        EXPECT_EQ(message, path.string() + ": data non valida (31/02/2027)");
    }
}

TEST(ArchiveDatabase, RealArchiveRoundTrips)
{
    const std::filesystem::path full = VORDANETTO_SHARED_DATA "/archivio-1939-2026.txt";
    if (!std::filesystem::exists(full))
        GTEST_SKIP() << full << " is absent";
    const archive::ArchiveTextFile::Result parsed = archive::ArchiveTextFile::read(full);
    ASSERT_TRUE(parsed.ok());
    TempFolder folder("real");
    const auto path = folder / "Archivio.mdb";
    archive::ArchiveDatabase::create(path, "chiave", parsed.draws,
                                     archive::ArchiveDatabase::Overwrite::No, Stamp);
    EXPECT_TRUE(stesseEstrazioni(readBack(path, "chiave"), parsed.draws));
}
