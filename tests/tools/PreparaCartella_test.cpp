#include "ArchiveFixtures.h"
#include "ToolRun.h"
#include "archive/ArchiveDatabase.h"
#include "archive/ScritturaEstrazioni.h"
#include "core/BloccoCartella.h"
#include "core/Installazione.h"
#include "core/ParametriProgramma.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// An archive the player chose in the program stays the one in use, and one
// in the folder that nothing points at any more is put back in use.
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
    fs::remove(scelto);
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
