#include "ArchiveFixtures.h"
#include "ArchivioDbDiProva.h"
#include "ArchivioSuDisco.h"
#include "RealArchive.h"
#include "ToolRun.h"
#include "archive/ArchiveDatabase.h"
#include "archive/ScritturaEstrazioni.h"
#include "core/BloccoCartella.h"
#include "core/Installazione.h"
#include "core/ParametriProgramma.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The folder preparation that ./run does before it opens the window, run as
// the user runs it, on a program folder of its own.
class PreparaCartella : public ::testing::Test
{
protected:
    ToolRun prepara(const std::string &arguments,
                    const std::string &password = "VORDANETTO_DB_PASSWORD=''")
    {
        return runTool(m_folder.path(),
                       password + " VORDANETTO_BIN='" +
                           fs::path(INSTALLA_VORDANETTO).parent_path().string() +
                           "' VORDANETTO_CARTELLA='" + programma().string() + "'",
                       PREPARA_CARTELLA, arguments);
    }

    // The preparation on a program folder that cannot be written into, its
    // files still writable. Run by an ordinary user: root writes anywhere.
    ToolRun preparaSolaLettura(const std::string &arguments)
    {
        fs::create_directories(programma());
        for (const auto &entry : fs::directory_iterator(programma()))
            fs::permissions(entry.path(), fs::perms(0666));
        fs::permissions(programma(), fs::perms(0555));
        const std::string user =
            ::geteuid() == 0 ? " setpriv --reuid=65534 --regid=65534 --clear-groups env" : "";
        ToolRun run = prepara(arguments, "VORDANETTO_DB_PASSWORD=''" + user);
        fs::permissions(programma(), fs::perms(0755));
        return run;
    }

    fs::path programma() const { return m_folder / "programma"; }
    fs::path archivio() const { return programma() / "ArchivioLotto.mdb"; }

    std::string archivioInUso() const
    {
        core::db::Database database =
            core::db::Database::open((programma() / core::NomeDatabaseProgramma).string(), "",
                                     core::db::Database::Mode::ReadOnly);
        return core::ParametriProgramma(database).leggi("PercorsoArchivio").value_or("");
    }

    static std::vector<std::string> date(const fs::path &path)
    {
        core::db::Database database =
            core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadOnly);
        std::vector<std::string> dates;
        for (const auto &draw : archive::ArchiveDatabase::readDraws(database))
            dates.push_back(draw.date);
        return dates;
    }

    static void elimina(const fs::path &path, const std::string &day)
    {
        core::db::Database database =
            core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadWrite);
        ASSERT_TRUE(archive::eliminaEstrazione(database, day).riuscita());
    }

    // The copies kept beside the archive: "ArchivioLotto-<date>-<time>.mdb".
    std::vector<fs::path> copie() const
    {
        std::vector<fs::path> found;
        for (const auto &entry : fs::directory_iterator(programma())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("ArchivioLotto-") && name.ends_with(".mdb"))
                found.push_back(entry.path());
        }
        return found;
    }

    // A text of `draws` as the archive text file holds them.
    std::string testoDi(const std::string &name,
                        const std::vector<archive::ArchiveTextFile::Draw> &draws) const
    {
        std::string text;
        for (const auto &draw : draws)
            text += archiveLine(draw.date, draw.wheels) + "\r\n";
        return m_folder.write(name, text).string();
    }

    // What the folder holds beside its archive under the archive's own name:
    // journals, scratch files.
    std::vector<std::string> restiDellArchivio() const
    {
        std::vector<std::string> found;
        for (const auto &entry : fs::directory_iterator(programma())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("ArchivioLotto.mdb") && name != "ArchivioLotto.mdb")
                found.push_back(name);
        }
        return found;
    }

    TempFolder m_folder{"prepara-cartella"};
    const std::string m_testo =
        m_folder
            .write("archivio.txt", archiveLine("07/01/1939", sampleWheels(1)) + "\r\n" +
                                       archiveLine("14/01/1939", sampleWheels(2)) + "\r\n" +
                                       archiveLine("21/01/1939", sampleWheels(3)) + "\r\n")
            .string();
    const std::vector<std::string> m_tutte = {"07/01/1939", "14/01/1939", "21/01/1939"};
};

} // namespace

TEST_F(PreparaCartella, AStartKeepsTheArchiveInUseAndOnlyTheExplicitRebuildReplacesIt)
{
    ToolRun run = prepara(m_testo);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("3 estrazioni, l'ultima del 21/01/1939"), std::string::npos) << run.out;
    EXPECT_EQ(archivioInUso(), archivio().string());
    EXPECT_EQ(date(archivio()), m_tutte);

    elimina(archivio(), "21/01/1939");
    run = prepara(m_testo);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string &piece :
         std::vector<std::string>{"Archivio in uso mantenuto: " + archivio().string(),
                                  "2 estrazioni, l'ultima del 14/01/1939", "--ricrea"})
        EXPECT_NE(run.out.find(piece), std::string::npos) << run.out;
    EXPECT_EQ(date(archivio()), std::vector<std::string>(m_tutte.begin(), m_tutte.begin() + 2))
        << "the deleted draw came back";
    EXPECT_TRUE(copie().empty());
    {
        // With the program open, keeping its archive is still a sound start.
        const core::BloccoCartella open = core::BloccoCartella::prendi(programma());
        run = prepara(m_testo);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("mantenuto"), std::string::npos) << run.out;
    }

    run = prepara("--ricrea " + m_testo);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(date(archivio()), m_tutte);
    const std::vector<fs::path> kept = copie();
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(date(kept[0]), std::vector<std::string>(m_tutte.begin(), m_tutte.begin() + 2));
    EXPECT_NE(run.out.find("conservato in " + kept[0].string()), std::string::npos) << run.out;
    EXPECT_EQ(archivioInUso(), archivio().string());
}

// An archive the player chose in the program stays the one in use; when it
// is missing, the start says so by name and does not point the setting
// elsewhere unless the rebuild is asked for. An archive in the folder that
// nothing points at any more is put back in use.
TEST_F(PreparaCartella, AnArchiveChosenElsewhereOrLeftInTheFolderIsKept)
{
    ASSERT_EQ(prepara(m_testo).exitCode, 0);
    const fs::path scelto = m_folder / "scelto.mdb";
    archive::ArchiveDatabase::create(scelto, "", {{"02/02/2002", sampleWheels(4)}});
    ASSERT_EQ(runTool(m_folder.path(), "VORDANETTO_DB_PASSWORD=''", INSTALLA_VORDANETTO,
                      "programma --archivio " + scelto.string())
                  .exitCode,
              0);
    ToolRun run = prepara(m_testo);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("1 estrazione, l'ultima del 02/02/2002"), std::string::npos) << run.out;
    EXPECT_EQ(archivioInUso(), scelto.string());

    elimina(archivio(), "07/01/1939");
    const std::string before = fileText(archivio());
    fs::remove(scelto);
    run = prepara(m_testo);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.err.find("L'archivio scelto, " + scelto.string() + ", non è stato trovato"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(archivioInUso(), scelto.string()) << "the setting stays the user's";
    EXPECT_TRUE(fileText(archivio()) == before);
    EXPECT_FALSE(fs::exists(scelto));

    run = prepara("--ricrea " + m_testo);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("L'archivio scelto, " + scelto.string() + ", non è stato trovato"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(archivioInUso(), archivio().string());
    EXPECT_EQ(date(archivio()), m_tutte);

    // A program database made anew records no archive: the folder's is taken up.
    elimina(archivio(), "07/01/1939");
    fs::remove(programma() / core::NomeDatabaseProgramma);
    run = prepara(m_testo);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("rimesso in uso"), std::string::npos) << run.out;
    EXPECT_EQ(archivioInUso(), archivio().string());
    EXPECT_EQ(date(archivio()).size(), 2U);
}

TEST_F(PreparaCartella, RefusalsTouchNothing)
{
    ASSERT_EQ(prepara(m_testo).exitCode, 0);
    elimina(archivio(), "07/01/1939");
    const std::string before = fileText(archivio());
    struct Row
    {
        const char *name;
        std::string arguments;
        int exitCode;
        const char *stderrPiece;
        bool programOpen;
    };
    const Row rows[] = {
        {"the program is open on the folder", "--ricrea " + m_testo, 1, "già aperto", true},
        {"a bad text", "--ricrea " + m_folder.write("cattivo.txt", "x\r\n").string(), 1,
         "cattivo.txt: riga 1: lunga 1 carattere", false},
        {"a missing text", "--ricrea manca.txt", 1, "manca.txt: ", false},
        {"rebuild without a text", "--ricrea", 2, "uso: ./run [--ricrea]", false},
        {"two texts", m_testo + " " + m_testo, 2, "uso: ./run", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<core::BloccoCartella> open;
        if (row.programOpen)
            open.emplace(core::BloccoCartella::prendi(programma()));
        const ToolRun run = prepara(row.arguments);
        EXPECT_EQ(run.exitCode, row.exitCode) << run.out;
        EXPECT_NE(run.err.find(row.stderrPiece), std::string::npos) << run.err;
        EXPECT_TRUE(fileText(archivio()) == before) << "the archive was changed";
        EXPECT_TRUE(copie().empty());
    }
}

// The archive gets the installation's password, wherever it is set, so that
// the program opens what the preparation built.
TEST_F(PreparaCartella, TheArchiveIsKeyedWithThePasswordOfTheInstallation)
{
    fs::create_directories(programma());
    std::ofstream(programma() / core::NomeFileIni) << "[Database]\nPassword=segreta\n";
    const ToolRun run = prepara(m_testo, "unset VORDANETTO_DB_PASSWORD;");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("segreta"), std::string::npos);
    for (const fs::path &file : {archivio(), programma() / core::NomeDatabaseProgramma}) {
        SCOPED_TRACE(file.string());
        EXPECT_THROW(
            core::db::Database::open(file.string(), "", core::db::Database::Mode::ReadOnly),
            core::db::DbError);
        EXPECT_NO_THROW(
            core::db::Database::open(file.string(), "segreta", core::db::Database::Mode::ReadOnly));
    }
}

// A program killed in the middle of a long write leaves a hot journal beside
// the archive. The rebuild from another text rolls it back first: the new
// archive is whole and holds the new text, the dated copy is whole and holds
// every draw of the archive as it was before the crash, keyed like it.
TEST_F(PreparaCartella, ARebuildOverACrashJournalLeavesBothArchivesWhole)
{
    const std::vector<archive::ArchiveTextFile::Draw> history = estrazioniRealiOSintetiche(3000);
    const std::string storia = testoDi("storia.txt", history);
    for (const std::string password : {"", "segreta"}) {
        SCOPED_TRACE("password '" + password + "'");
        fs::remove_all(programma());
        const std::string environment = "VORDANETTO_DB_PASSWORD='" + password + "'";
        ASSERT_EQ(prepara(storia, environment).exitCode, 0);
        ASSERT_TRUE(lasciaGiornaleCaldo(archivio(), password));
        ASSERT_TRUE(fs::exists(archivio().string() + "-journal"));
        {
            // The file alone, without its journal, is not the archive of before.
            const fs::path bare = m_folder / "nudo.mdb";
            fs::copy_file(archivio(), bare, fs::copy_options::overwrite_existing);
            const ArchivioSuDisco alone = leggiArchivioSuDisco(bare, password);
            EXPECT_FALSE(alone.integro() && stesseEstrazioni(alone.estrazioni, history))
                << "the killed write never reached the file";
            fs::remove(bare);
        }

        const ToolRun run = prepara("--ricrea " + m_testo, environment);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(restiDellArchivio().empty()) << restiDellArchivio().front();
        const ArchivioSuDisco rebuilt = leggiArchivioSuDisco(archivio(), password);
        EXPECT_EQ(rebuilt.controllo, "ok");
        EXPECT_EQ(rebuilt.estrazioni.size(), m_tutte.size());

        const std::vector<fs::path> kept = copie();
        ASSERT_EQ(kept.size(), 1U);
        EXPECT_NE(run.out.find("conservato in " + kept[0].string()), std::string::npos) << run.out;
        EXPECT_FALSE(fs::exists(kept[0].string() + "-journal"));
        const ArchivioSuDisco copy = leggiArchivioSuDisco(kept[0], password);
        EXPECT_EQ(copy.controllo, "ok");
        EXPECT_TRUE(stesseEstrazioni(copy.estrazioni, history)) << copy.estrazioni.size();
        if (!password.empty()) {
            EXPECT_FALSE(leggiArchivioSuDisco(kept[0]).integro()) << "the copy lost its key";
        }
    }
}

// After a crash the start finds the archive as the program finds it: the
// journal rolled back, the archive kept and described, no rebuild suggested
// for a fault that is not there.
TEST_F(PreparaCartella, AStartAfterACrashRollsTheJournalBackAndKeepsTheArchive)
{
    const std::vector<archive::ArchiveTextFile::Draw> history = archivioSintetico(800);
    ASSERT_EQ(prepara(testoDi("storia.txt", history)).exitCode, 0);
    ASSERT_TRUE(lasciaGiornaleCaldo(archivio()));
    const ToolRun run = prepara(m_testo);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Archivio in uso mantenuto: " + archivio().string() + " (800 " +
                           "estrazioni, l'ultima del " + history.back().date + ")"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("non si legge"), std::string::npos) << run.out;
    EXPECT_TRUE(restiDellArchivio().empty());
    EXPECT_TRUE(copie().empty());
    const ArchivioSuDisco after = leggiArchivioSuDisco(archivio());
    EXPECT_EQ(after.controllo, "ok");
    EXPECT_TRUE(stesseEstrazioni(after.estrazioni, history));
}

namespace {

// Starts installa-vordanetto on `folder` as ./run does for a rebuild, its
// output thrown away; returns the child's id.
pid_t avviaRicostruzione(const fs::path &folder, const std::string &text)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::setenv("VORDANETTO_DB_PASSWORD", "", 1);
        ::execl(INSTALLA_VORDANETTO, INSTALLA_VORDANETTO, folder.c_str(), "--testo", text.c_str(),
                "--ricrea", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    return pid;
}

int attendi(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

} // namespace

// kill -9 at any moment of a rebuild: the archive is the old one or the new
// one, never a mix; there is no copy or a whole one; the next start clears
// what the killed run left.
TEST_F(PreparaCartella, AKillAtAnyMomentOfARebuildLeavesTheOldOrTheNewArchive)
{
    const std::vector<archive::ArchiveTextFile::Draw> old = archivioSintetico(3000);
    const std::vector<archive::ArchiveTextFile::Draw> fresh = archivioSintetico(2500, 7);
    const std::string freshText = testoDi("nuovo.txt", fresh);
    ASSERT_EQ(prepara(testoDi("vecchio.txt", old)).exitCode, 0);
    const fs::path model = m_folder / "modello";
    fs::copy(programma(), model, fs::copy_options::recursive);

    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(WEXITSTATUS(attendi(avviaRicostruzione(programma(), freshText))), 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);

    // One moment in each slice of twice the run's length, the first at once.
    constexpr int Rounds = 30;
    const long slice = 2 * whole.count() / Rounds;
    std::mt19937 random(35);
    std::uniform_int_distribution<long> jitter(0, slice);
    int newOnes = 0;
    int withCopy = 0;
    for (int round = 0; round < Rounds; ++round) {
        fs::remove_all(programma());
        fs::copy(model, programma(), fs::copy_options::recursive);
        const long at = round == 0 ? 0 : slice * round + jitter(random);
        SCOPED_TRACE("killed after " + std::to_string(at) + " us");
        const pid_t pid = avviaRicostruzione(programma(), freshText);
        std::this_thread::sleep_for(std::chrono::microseconds(at));
        ::kill(pid, SIGKILL);
        attendi(pid);

        const ArchivioSuDisco archive = leggiArchivioSuDisco(archivio());
        ASSERT_EQ(archive.controllo, "ok");
        const bool isNew = stesseEstrazioni(archive.estrazioni, fresh);
        EXPECT_TRUE(isNew || stesseEstrazioni(archive.estrazioni, old))
            << archive.estrazioni.size() << " draws";
        newOnes += isNew;
        const std::vector<fs::path> kept = copie();
        ASSERT_LE(kept.size(), 1U);
        if (!kept.empty()) {
            ++withCopy;
            const ArchivioSuDisco copy = leggiArchivioSuDisco(kept[0]);
            EXPECT_EQ(copy.controllo, "ok") << kept[0];
            EXPECT_TRUE(stesseEstrazioni(copy.estrazioni, old)) << copy.estrazioni.size();
        }
        EXPECT_TRUE(!isNew || !kept.empty()) << "the old archive was replaced with no copy";

        const ToolRun next = prepara(m_testo);
        EXPECT_EQ(next.exitCode, 0) << next.err;
        EXPECT_TRUE(restiDellArchivio().empty()) << restiDellArchivio().front();
    }
    // The moments spread over the whole run, so both ends were met.
    EXPECT_GT(newOnes, 0);
    EXPECT_LT(newOnes, Rounds);
    EXPECT_GE(withCopy, newOnes);
}

// In a folder that cannot be written into, the refusal names the folder and
// its being read-only, whatever file the preparation met first, and touches
// nothing; a crash journal there is named as what keeps the archive closed.
TEST_F(PreparaCartella, AReadOnlyFolderIsNamedAsTheCause)
{
    {
        SCOPED_TRACE("empty folder");
        const ToolRun run = preparaSolaLettura(m_testo);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(programma().string() + ": la cartella è di sola lettura"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find(core::NomeFileHelp), std::string::npos) << run.err;
        EXPECT_TRUE(fs::is_empty(programma()));
    }
    const std::vector<archive::ArchiveTextFile::Draw> history = archivioSintetico(800);
    ASSERT_EQ(prepara(testoDi("storia.txt", history)).exitCode, 0);
    {
        SCOPED_TRACE("rebuild");
        const std::string before = fileText(archivio());
        const ToolRun run = preparaSolaLettura("--ricrea " + m_testo);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("è di sola lettura"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(programma().string()), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("non esiste"), std::string::npos) << run.err;
        EXPECT_TRUE(fileText(archivio()) == before);
        EXPECT_TRUE(copie().empty());
        EXPECT_TRUE(restiDellArchivio().empty());
    }
    {
        SCOPED_TRACE("crash journal");
        ASSERT_TRUE(lasciaGiornaleCaldo(archivio()));
        const ToolRun run = preparaSolaLettura(m_testo);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("una scrittura interrotta da annullare, ma la cartella " +
                               programma().string() + " è di sola lettura"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(run.out.find("--ricrea"), std::string::npos) << "a rebuild would fail the same";
        const ArchivioSuDisco after = leggiArchivioSuDisco(archivio());
        EXPECT_TRUE(stesseEstrazioni(after.estrazioni, history));
    }
}
