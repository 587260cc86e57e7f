#include "ArchiveFixtures.h"
#include "ArchivioDbDiProva.h"
#include "ToolRun.h"
#include "archive/ArchiveDatabase.h"
#include "archive/ArchiveRecovery.h"
#include "core/db/Database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

const archive::ArchiveDatabase::Stamp Stamp{"2026-08-02", "21:15:00"};

std::vector<archive::ArchiveTextFile::Draw> draws(int count)
{
    std::vector<archive::ArchiveTextFile::Draw> result;
    for (int n = 1; n <= count; ++n) {
        archive::ArchiveTextFile::Draw draw;
        draw.date = (n < 10 ? "0" : "") + std::to_string(n) + "/01/1939";
        draw.wheels = sampleWheels(n);
        result.push_back(draw);
    }
    return result;
}

std::vector<archive::ArchiveTextFile::Draw> readBack(const std::filesystem::path &path)
{
    core::db::Database database =
        core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadOnly);
    return archive::ArchiveDatabase::readDraws(database);
}

std::set<std::string> entriesOf(const TempFolder &folder)
{
    const std::vector<std::string> names = folder.entries();
    return {names.begin(), names.end()};
}

} // namespace

// The program in the middle of a hand edit holds the archive with its journal
// open: a copy made then would miss the edit, and the edit would be committed
// into a file about to be replaced. Nothing is copied or replaced.
TEST(ArchiveRecovery, AnArchiveInTheMiddleOfAnotherWriteIsNeitherCopiedNorReplaced)
{
    TempFolder folder("recovery-held");
    const auto path = folder / "Archivio.mdb";
    const std::vector<archive::ArchiveTextFile::Draw> all = draws(3);
    archive::ArchiveDatabase::create(path, "", {all[0]}, archive::ArchiveDatabase::Overwrite::No,
                                     Stamp);
    core::db::Database program =
        core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadWrite);
    program.execute("BEGIN IMMEDIATE");
    archive::ArchiveDatabase::insertDraws(program, {all[1]}, Stamp);
    const std::string journal = fileText(path.string() + "-journal");
    ASSERT_FALSE(journal.empty());
    const std::string file = fileText(path);

    try {
        archive::ArchiveDatabase::create(path, "", all,
                                         archive::ArchiveDatabase::Overwrite::KeepingCopy, Stamp);
        FAIL() << "an archive in the middle of a write was replaced";
    } catch (const std::runtime_error &error) {
        EXPECT_EQ(std::string(error.what()), path.string() +
                                                 ": il file è bloccato da un altro programma; "
                                                 "nessun file è stato sostituito");
    }
    EXPECT_EQ(entriesOf(folder), (std::set<std::string>{"Archivio.mdb", "Archivio.mdb-journal"}));
    EXPECT_TRUE(fileText(path) == file);
    EXPECT_TRUE(fileText(path.string() + "-journal") == journal);

    program.execute("COMMIT");
    EXPECT_TRUE(stesseEstrazioni(readBack(path), {all[0], all[1]})) << "the edit is kept";
}

// A file that cannot be opened is moved aside with its journals; at no moment
// is either name, the original or the copy, there without them, so a run
// killed halfway leaves no journal that the next run takes for an orphan.
TEST(ArchiveRecovery, AFileMovedAsideIsNeverWithoutItsJournal)
{
    TempFolder folder("recovery-move");
    const auto path = folder / "Archivio.mdb";
    folder.write("Archivio.mdb", std::string(4096, 'x'));
    // A journal starting with a zero byte holds nothing to roll back: the
    // engine's open leaves it as it is.
    const std::string journal("\0giornale", 9);
    folder.write("Archivio.mdb-journal", journal);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(),
                                  IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO),
              0);

    const auto former = archive::ArchiveRecovery::keepFormer(path, "", [] {});
    ASSERT_TRUE(former.has_value());
    EXPECT_NE(former->unreadable, "");
    const std::string copy = former->copy.filename().string();

    std::set<std::string> present = {"Archivio.mdb", "Archivio.mdb-journal"};
    alignas(inotify_event) char buffer[8192];
    int events = 0;
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (char *at = buffer; at < buffer + n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            at += sizeof(inotify_event) + event->len;
            const std::string name = event->name;
            if (event->mask & (IN_CREATE | IN_MOVED_TO))
                present.insert(name);
            else
                present.erase(name);
            ++events;
            SCOPED_TRACE("after event " + std::to_string(events) + " on " + name);
            for (const std::string &database : {std::string("Archivio.mdb"), copy})
                EXPECT_TRUE(!present.contains(database) || present.contains(database + "-journal"))
                    << database;
        }
    ::close(watch);
    EXPECT_GT(events, 0);
    EXPECT_EQ(present, (std::set<std::string>{copy, copy + "-journal"}));
    EXPECT_EQ(entriesOf(folder), present);
    EXPECT_TRUE(fileText(former->copy.string() + "-journal") == journal);
}
