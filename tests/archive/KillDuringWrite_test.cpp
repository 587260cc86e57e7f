/*
 * Forks a child process that writes to a test archive and dies by SIGKILL, then has the parent
 * reopen the file and compare its draws with the lists from before and after the change. The child
 * is killed either from within, by an SQLite callback that arm() installs on its own connection,
 * or from outside, by the parent after a pause. The parent reaps the child with waitFor() before
 * it reads, since until then the child may still be writing. The last test first times an
 * undisturbed update and spreads its kills over twice that length.
 */
#include "ArchivioDbDiProva.h"
#include "ArchivioSuDisco.h"
#include "RealArchive.h"
#include "archive/ControlloAggiornamenti.h"
#include "archive/ScritturaEstrazioni.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace archive;

namespace {

// Dated after the last draw of prima(), 10/01/2023, so conNuova() can append it and still be in
// date order.
const archive::ArchiveTextFile::Draw Nuova = estrazioneProva("12/01/2023", 9);

std::vector<archive::ArchiveTextFile::Draw> prima()
{
    return {estrazioneProva("03/01/2023", 1, false), estrazioneProva("05/01/2023", 2),
            estrazioneProva("07/01/2023", 3), estrazioneProva("10/01/2023", 4)};
}

std::vector<archive::ArchiveTextFile::Draw> conNuova()
{
    auto draws = prima();
    draws.push_back(Nuova);
    return draws;
}

// Where the child kills itself: inside a statement of the write, once the
// row has changed in the open transaction, or as the commit begins.
enum class Punto { Nessuno, PrimaIstruzione, SecondaIstruzione, RigaCambiata, Commit };

// Both counters change only in the child, whose memory is its own after the fork, so every case
// starts again from 0.
int steps = 0;
int stepToKill = 0;
// With stepToKill at 2, the first call makes steps 1 and returns 0, which lets SQLite go on; the
// second call kills. SIGKILL cannot be caught, so no destructor and no rollback runs.
int killAtStep(void *)
{
    if (++steps == stepToKill)
        std::raise(SIGKILL);
    return 0;
}
// SQLite calls this before the commit is carried out, so the transaction is still undecided when
// the process dies.
int killOnCommit(void *)
{
    std::raise(SIGKILL);
    return 0;
}
void killOnRowChange(void *, int, const char *, const char *, sqlite3_int64)
{
    std::raise(SIGKILL);
}

// The callbacks belong to one connection, so this has to run after the open and before the first
// write.
void arm(sqlite3 *handle, Punto point)
{
    switch (point) {
    case Punto::Nessuno:
        break;
    case Punto::PrimaIstruzione:
    case Punto::SecondaIstruzione:
        stepToKill = point == Punto::PrimaIstruzione ? 1 : 2;
        sqlite3_progress_handler(handle, 1, killAtStep, nullptr);
        break;
    case Punto::RigaCambiata:
        sqlite3_update_hook(handle, killOnRowChange, nullptr);
        break;
    case Punto::Commit:
        sqlite3_commit_hook(handle, killOnCommit, nullptr);
        break;
    }
}

enum class Scrittura { Salva, Elimina, Alterna };

// The child's work: one save or delete, or saves and deletes of the same draw
// for ever. It never returns.
[[noreturn]] void child(const std::filesystem::path &path, Scrittura write, Punto point)
{
    // Opened here, after the fork, because an SQLite connection must not be carried across one.
    core::db::Database database =
        core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadWrite);
    arm(database.handle(), point);
    // Becomes the exit status. The write stands left of "&& ok" so that it still runs after an
    // earlier failure.
    bool ok = true;
    do {
        if (write != Scrittura::Elimina)
            ok = archive::aggiungiEstrazione(database, Nuova, StampProva).riuscita() && ok;
        // Alterna passes both tests, so each turn saves the draw and then deletes it, which frees
        // the date for the next save.
        if (write != Scrittura::Salva)
            ok = archive::eliminaEstrazione(database, Nuova.date).riuscita() && ok;
    } while (write == Scrittura::Alterna);
    ::_exit(ok ? 0 : 1);
}

// After the child's end the archive opens, passes the engine's own check and
// holds the draws of before or after the change, never anything between. It
// is opened for writing, as the program opens it, so that a write cut short
// is rolled back from its journal.
void expectBeforeOrAfter(const ArchivioDbDiProva &archive)
{
    const ArchivioSuDisco disk = leggiArchivioSuDisco(archive.path());
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(disk.integro()) << disk.controllo;
    const auto &draws = disk.estrazioni;
    EXPECT_TRUE(stesseEstrazioni(draws, prima()) || stesseEstrazioni(draws, conNuova()))
        << draws.size() << " draws";
}

int waitFor(pid_t pid)
{
    // Holds the raw status of waitpid, to be taken apart with WIFSIGNALED, WTERMSIG or
    // WEXITSTATUS.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

} // namespace

TEST(ScritturaInterrotta, AKillInsideASaveOrADeleteLeavesTheArchiveBefore)
{
    struct Case
    {
        const char *name;
        Scrittura write;
        Punto point;
    };
    const Case cases[] = {
        {"save, first statement", Scrittura::Salva, Punto::PrimaIstruzione},
        {"save, second statement", Scrittura::Salva, Punto::SecondaIstruzione},
        {"save, row inserted", Scrittura::Salva, Punto::RigaCambiata},
        {"save, commit", Scrittura::Salva, Punto::Commit},
        {"delete, first statement", Scrittura::Elimina, Punto::PrimaIstruzione},
        {"delete, second statement", Scrittura::Elimina, Punto::SecondaIstruzione},
        {"delete, row deleted", Scrittura::Elimina, Punto::RigaCambiata},
        {"delete, commit", Scrittura::Elimina, Punto::Commit},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A delete needs the draw to be there and a save needs its date free, so that each case
        // has a row to change.
        const auto before = c.write == Scrittura::Salva ? prima() : conNuova();
        ArchivioDbDiProva archive("kill", before);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            child(archive.path(), c.write, c.point);
        const int status = waitFor(pid);
        // A normal exit would mean that the callback never fired and the case had shown nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        expectBeforeOrAfter(archive);
        // Stricter than the helper: every point in the table comes before the commit is done, so
        // only the old list will do.
        EXPECT_TRUE(stesseEstrazioni(archive.estrazioni(), before));
    }
}

TEST(ScritturaInterrotta, AKillAtAnyMomentOfRepeatedSavesAndDeletes)
{
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        ArchivioDbDiProva archive("kill-loop", prima());
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            child(archive.path(), Scrittura::Alterna, Punto::Nessuno);
        // Waits from 3,000 us in round 0 to 21,700 us in round 11, so the kills fall at different
        // turns of the endless loop.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + 1700 * round));
        ::kill(pid, SIGKILL);
        const int status = waitFor(pid);
        EXPECT_TRUE(WIFSIGNALED(status));
        expectBeforeOrAfter(archive);
    }
}

namespace {

// The child's update: the draws of `file` checked against the archive, the
// missing ones added and the differing ones corrected, in one transaction.
[[noreturn]] void aggiorna(const std::filesystem::path &path,
                           const std::vector<archive::ArchiveTextFile::Draw> &file)
{
    core::db::Database database =
        core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadWrite);
    const auto check = archive::ControllaEstrazioniMancanti(database, file);
    const bool ok = archive::applicaAggiornamento(database, check.righe, true, StampProva).riuscito;
    ::_exit(ok ? 0 : 1);
}

} // namespace

TEST(ScritturaInterrotta, AKillAtAnyMomentOfAnUpdateLeavesTheArchiveBeforeOrAfter)
{
    const std::vector<archive::ArchiveTextFile::Draw> before = archivioSintetico(1500);
    // The same history grown by 1,000 draws, with every 50th older draw corrected.
    std::vector<archive::ArchiveTextFile::Draw> after = archivioSintetico(2500);
    // Touches indexes 0, 50 and so on up to 1450, which makes 30 corrections beside the additions.
    for (std::size_t d = 0; d < before.size(); d += 50)
        after[d].wheels[0] = "01-02-03-04-05";

    // Times fork, open, check, write and exit together, the same path that the killed children
    // take, so the pauses below are on the same scale.
    const auto timed = [&](ArchivioDbDiProva &archive) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0)
            aggiorna(archive.path(), after);
        EXPECT_EQ(WEXITSTATUS(waitFor(pid)), 0);
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    };
    long whole = 0;
    {
        ArchivioDbDiProva archive("kill-update", before);
        whole = timed(archive);
        ASSERT_TRUE(stesseEstrazioni(leggiArchivioSuDisco(archive.path()).estrazioni, after));
    }
    // One moment in each slice of twice the update's length, the first at once.
    constexpr int Rounds = 24;
    // If the whole update took 120,000 us, a slice would be 10,000 us and round 5 would kill
    // between 50,000 and 60,000 us.
    const long slice = 2 * whole / Rounds;
    // The fixed seed repeats the same random sequence; the moments still follow the measured
    // length.
    std::mt19937 random(9);
    std::uniform_int_distribution<long> jitter(0, slice);
    int updated = 0;
    for (int round = 0; round < Rounds; ++round) {
        const long at = round == 0 ? 0 : slice * round + jitter(random);
        SCOPED_TRACE("killed after " + std::to_string(at) + " us");
        ArchivioDbDiProva archive("kill-update", before);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            aggiorna(archive.path(), after);
        std::this_thread::sleep_for(std::chrono::microseconds(at));
        ::kill(pid, SIGKILL);
        // The status is not tested, since in late rounds the child may have ended by itself. Until
        // it is reaped here its pid cannot pass to another process, so the kill above cannot hit a
        // stranger.
        waitFor(pid);
        const ArchivioSuDisco found = leggiArchivioSuDisco(archive.path());
        ASSERT_EQ(found.controllo, "ok");
        const bool isAfter = stesseEstrazioni(found.estrazioni, after);
        EXPECT_TRUE(isAfter || stesseEstrazioni(found.estrazioni, before))
            << found.estrazioni.size() << " draws";
        updated += isAfter;
    }
    // Both outcomes must occur, or the kills all fell on one side of the commit.
    EXPECT_GT(updated, 0);
    EXPECT_LT(updated, Rounds);
}
