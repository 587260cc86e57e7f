#include "ArchiveFixtures.h"
#include "core/BloccoCartella.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using core::BloccoCartella;

TEST(BloccoCartella, OneHoldAtATimeAndReleasedWithIt)
{
    TempFolder folder("blocco");
    std::optional<BloccoCartella> first(BloccoCartella::prendi(folder.path()));
    EXPECT_EQ(first->esito(), BloccoCartella::Esito::Preso);
    EXPECT_EQ(BloccoCartella::prendi(folder.path()).esito(), BloccoCartella::Esito::GiaAperto);
    TempFolder other("blocco-altra");
    EXPECT_EQ(BloccoCartella::prendi(other.path()).esito(), BloccoCartella::Esito::Preso)
        << "another folder is free";
    BloccoCartella moved = std::move(*first);
    first.reset();
    EXPECT_EQ(BloccoCartella::prendi(folder.path()).esito(), BloccoCartella::Esito::GiaAperto)
        << "the hold moves with the object";
    moved = BloccoCartella::prendi(other.path());
    EXPECT_EQ(BloccoCartella::prendi(folder.path()).esito(), BloccoCartella::Esito::Preso);
    EXPECT_EQ(BloccoCartella::prendi(folder / "manca").esito(),
              BloccoCartella::Esito::NonDisponibile);
}

// Another process holds the folder while it lives; killed, it leaves the
// folder free, with nothing to clean up by hand.
TEST(BloccoCartella, AKilledProcessLeavesTheFolderFree)
{
    TempFolder folder("blocco-processo");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const BloccoCartella hold = BloccoCartella::prendi(folder.path());
        const char taken = hold.esito() == BloccoCartella::Esito::Preso ? 'y' : 'n';
        if (::write(ready[1], &taken, 1) != 1)
            std::_Exit(1);
        ::pause(); // until killed
        std::_Exit(0);
    }
    ::close(ready[1]);
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(taken, 'y');
    EXPECT_EQ(BloccoCartella::prendi(folder.path()).esito(), BloccoCartella::Esito::GiaAperto);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(BloccoCartella::prendi(folder.path()).esito(), BloccoCartella::Esito::Preso);
}

// Whatever stands under the lock file's name that is not a plain file of the
// folder stops the start, with its cause, and is left as it was: a symlink is
// never followed, so a dangling one creates nothing where it points.
TEST(BloccoCartella, ALockFileThatIsNotAFileOfTheFolderIsRefusedWithItsCause)
{
    namespace fs = std::filesystem;
    struct Row
    {
        const char *name;
        std::function<void(const TempFolder &)> prepare;
        const char *cause;
    };
    const fs::path lock = core::NomeFileBlocco;
    const Row rows[] = {
        {"a directory", [&](const TempFolder &f) { fs::create_directory(f / lock); },
         "è una cartella"},
        {"a symlink to a directory",
         [&](const TempFolder &f) {
             fs::create_directory(f / "altrove");
             fs::create_directory_symlink(f / "altrove", f / lock);
         },
         "collegamento simbolico"},
        {"a dangling symlink",
         [&](const TempFolder &f) { fs::create_symlink(f / "manca.lock", f / lock); },
         "collegamento simbolico"},
        {"a symlink to a file elsewhere",
         [&](const TempFolder &f) {
             f.write("altro.lock", "");
             fs::create_symlink(f / "altro.lock", f / lock);
         },
         "collegamento simbolico"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const TempFolder folder("blocco-strano");
        row.prepare(folder);
        std::vector<std::string> before = folder.entries();
        const BloccoCartella hold = BloccoCartella::prendi(folder.path());
        EXPECT_EQ(hold.esito(), BloccoCartella::Esito::NonDisponibile);
        EXPECT_NE(hold.causa().find(row.cause), std::string::npos) << hold.causa();
        std::vector<std::string> after = folder.entries();
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << "nothing is created";
        const std::string text = core::testoBloccoNonDisponibile(folder.path(), hold.causa());
        EXPECT_NE(text.find((folder / lock).string()), std::string::npos) << text;
        EXPECT_NE(text.find(row.cause), std::string::npos) << text;
    }
}

// The program starts the browser, and the browser outlives it: the folder is
// free again as soon as the program has ended, whatever it started.
TEST(BloccoCartella, AProcessStartedByTheHolderDoesNotKeepTheFolder)
{
    TempFolder folder("blocco-figlio");
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const BloccoCartella hold = BloccoCartella::prendi(folder.path());
        pid_t viewer = -1;
        char sleep[] = "sleep";
        char seconds[] = "60";
        char *argv[] = {sleep, seconds, nullptr};
        if (hold.esito() != BloccoCartella::Esito::Preso ||
            ::posix_spawnp(&viewer, "sleep", nullptr, nullptr, argv, environ) != 0)
            viewer = -1;
        if (::write(channel[1], &viewer, sizeof viewer) != sizeof viewer)
            std::_Exit(1);
        std::_Exit(0); // the holder ends; the viewer it started goes on
    }
    ::close(channel[1]);
    pid_t viewer = -1;
    ASSERT_EQ(::read(channel[0], &viewer, sizeof viewer), static_cast<ssize_t>(sizeof viewer));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(holder, &status, 0);
    ASSERT_GT(viewer, 0) << "the holder took the folder and started its child";
    EXPECT_EQ(::kill(viewer, 0), 0) << "the child still runs";
    EXPECT_EQ(BloccoCartella::prendi(folder.path()).esito(), BloccoCartella::Esito::Preso);
    ::kill(viewer, SIGKILL);
}

// A folder the user cannot write is opened to look at the draws: the start
// is told so, held when the lock file was already there, and writes nothing.
TEST(BloccoCartella, AFolderThatCannotBeWrittenOpensToReadOnly)
{
    namespace fs = std::filesystem;
    struct Case
    {
        const char *name;
        bool lockFileThere;
        fs::perms lockFilePerms;
    };
    const fs::perms readWrite =
        fs::perms::all & ~fs::perms::others_exec & ~fs::perms::group_exec & ~fs::perms::owner_exec;
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const Case &c :
         {Case{"no lock file", false, readWrite}, Case{"lock file there", true, readWrite},
          Case{"lock file there, read-only", true, readOnly}}) {
        SCOPED_TRACE(c.name);
        const bool lockFileThere = c.lockFileThere;
        const TempFolder folder("blocco-lettura");
        if (lockFileThere) {
            folder.write(core::NomeFileBlocco, "");
            fs::permissions(folder / core::NomeFileBlocco, c.lockFilePerms);
        }
        fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                           fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The super-user writes everywhere: the check runs as nobody.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                std::_Exit(1);
            const BloccoCartella hold = BloccoCartella::prendi(folder.path());
            const char answer[2] = {
                static_cast<char>('0' + static_cast<int>(hold.esito())),
                static_cast<char>('0' +
                                  static_cast<int>(BloccoCartella::prendi(folder.path()).esito()))};
            if (::write(channel[1], answer, 2) != 2)
                std::_Exit(1);
            std::_Exit(0);
        }
        ::close(channel[1]);
        char answer[2] = {};
        const ssize_t got = ::read(channel[0], answer, 2);
        ::close(channel[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        fs::permissions(folder.path(), fs::perms::owner_all);
        ASSERT_EQ(got, 2);
        const auto esito = [](char cifra) {
            return static_cast<BloccoCartella::Esito>(cifra - '0');
        };
        EXPECT_EQ(esito(answer[0]), BloccoCartella::Esito::SolaLettura);
        EXPECT_EQ(esito(answer[1]), lockFileThere ? BloccoCartella::Esito::GiaAperto
                                                  : BloccoCartella::Esito::SolaLettura)
            << "held when the lock file could be opened";
        EXPECT_EQ(fs::exists(folder / core::NomeFileBlocco), lockFileThere);
    }
}
