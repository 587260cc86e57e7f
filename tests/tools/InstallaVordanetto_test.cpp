#include "ArchivioSuDisco.h"
#include "RealArchive.h"
#include "ToolRun.h"
#include "archive/ArchiveDatabase.h"
#include "core/BloccoCartella.h"
#include "core/Installazione.h"
#include "core/ParametriProgramma.h"
#include "core/db/Database.h"
#include "core/db/Statement.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// A folder of its own for one run, removed with everything in it.
class Cartella
{
public:
    Cartella() { fs::create_directories(m_path); }
    ~Cartella() { fs::remove_all(m_path); }
    Cartella(const Cartella &) = delete;
    Cartella &operator=(const Cartella &) = delete;
    const fs::path &path() const { return m_path; }
    fs::path database() const { return m_path / "programma" / core::NomeDatabaseProgramma; }

    std::set<std::string> entries(const fs::path &folder) const
    {
        std::set<std::string> names;
        if (fs::exists(folder))
            for (const auto &entry : fs::directory_iterator(folder))
                names.insert(entry.path().filename().string());
        return names;
    }

private:
    fs::path m_path = fs::temp_directory_path() / ("installa-" + std::to_string(::getpid()));
};

ToolRun installa(const Cartella &cartella, const std::string &arguments)
{
    return runTool(cartella.path(), "VORDANETTO_DB_PASSWORD='' VORDANETTO_CARTELLA=''",
                   INSTALLA_VORDANETTO, arguments);
}

void schema(const fs::path &path, const char *sql)
{
    fs::create_directories(path.parent_path());
    core::db::Database database =
        core::db::Database::open(path.string(), "", core::db::Database::Mode::ReadWriteCreate);
    database.execute(sql);
}

} // namespace

TEST(InstallaVordanetto, ExitCodesMessagesAndTheDatabaseLeft)
{
    struct Row
    {
        const char *name;
        std::function<void(const Cartella &)> prepare;
        std::string arguments;
        int exitCode;
        const char *stdoutPiece;
        const char *stderrPiece;
        bool ready; // the program opens its settings afterwards
    };
    const auto nothing = [](const Cartella &) {};
    const Row rows[] = {
        {"new folder", nothing, "programma", 0, "Creato ", "", true},
        {"empty program database",
         [](const Cartella &c) {
             fs::create_directories(c.database().parent_path());
             std::ofstream(c.database(), std::ios::binary);
         },
         "programma", 0, "Completato ", "", true},
        {"database without the settings table",
         [](const Cartella &c) { schema(c.database(), "CREATE TABLE Altro (x)"); }, "programma", 0,
         "Completato ", "", true},
        {"settings table without Valore1",
         [](const Cartella &c) {
             schema(c.database(), "CREATE TABLE ParametriProgramma (Parametro, Valore2)");
         },
         "programma", 1, "", "Valore1", false},
        {"help", nothing, "--help", 0, "uso: installa-vordanetto", "", false},
        {"unknown option", nothing, "--forza", 2, "", "uso: installa-vordanetto", false},
        {"no arguments", nothing, "", 2, "", "uso: installa-vordanetto", false},
        {"archive recorded", nothing, "programma --archivio /archivi/lotto.mdb", 0, "Creato ", "",
         true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Cartella cartella;
        row.prepare(cartella);
        const ToolRun run = installa(cartella, row.arguments);
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
        EXPECT_NE(run.out.find(row.stdoutPiece), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(row.stderrPiece), std::string::npos) << run.err;
        if (row.exitCode == 1) {
            EXPECT_NE(run.err.find(std::string("programma/") + core::NomeDatabaseProgramma),
                      std::string::npos)
                << "a refusal names the file: " << run.err;
        }
        std::set<std::string> folder = cartella.entries(cartella.database().parent_path());
        folder.erase(core::NomeFileHelp);
        folder.erase(core::NomeFileBlocco);
        folder.erase(core::NomeFileIni);
        EXPECT_TRUE(folder.empty() || folder == std::set<std::string>{core::NomeDatabaseProgramma})
            << "no scratch file is left";
        if (!row.ready) {
            EXPECT_FALSE(fs::exists(cartella.path() / "--help"));
            continue;
        }
        core::db::Database database = core::db::Database::open(cartella.database().string(), "",
                                                               core::db::Database::Mode::ReadOnly);
        core::ParametriProgramma settings(database);
        EXPECT_EQ(settings.leggiNumero("EstrazioneIniziale"), 1);
        if (row.arguments.find("--archivio") != std::string::npos) {
            EXPECT_EQ(settings.leggi("PercorsoArchivio"), "/archivi/lotto.mdb");
        }
    }
}

// A program open on the folder keeps its archive: the installer does not
// change which archive is in use under it.
TEST(InstallaVordanetto, LeavesAFolderAProgramHasOpenAsItIs)
{
    const Cartella cartella;
    ASSERT_EQ(installa(cartella, "programma").exitCode, 0);
    const fs::path folder = cartella.database().parent_path();
    const std::string before = fileText(cartella.database());
    const core::BloccoCartella open = core::BloccoCartella::prendi(folder);
    ASSERT_EQ(open.esito(), core::BloccoCartella::Esito::Preso);
    const ToolRun run = installa(cartella, "programma --archivio /archivi/lotto.mdb");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("già aperto sulla cartella"), std::string::npos) << run.err;
    EXPECT_TRUE(fileText(cartella.database()) == before);
}

// A program database removed after a crash can leave its journal behind: the
// new database made in its place must not have it rolled into it.
TEST(InstallaVordanetto, ANewProgramDatabaseIsNotSpoiledByAJournalLeftBehind)
{
    const Cartella cartella;
    const fs::path folder = cartella.database().parent_path();
    fs::create_directories(folder);
    const fs::path other = cartella.path() / "altro.mdb";
    archive::ArchiveDatabase::create(other, "", archivioSintetico(800));
    ASSERT_TRUE(lasciaGiornaleCaldo(other));
    fs::rename(other.string() + "-journal", cartella.database().string() + "-journal");

    const ToolRun run = installa(cartella, "programma");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists(cartella.database().string() + "-journal"));
    core::db::Database database = core::db::Database::open(cartella.database().string(), "",
                                                           core::db::Database::Mode::ReadWrite);
    core::db::Statement check = database.prepare("PRAGMA integrity_check");
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.columnText(0), "ok");
    EXPECT_EQ(core::ParametriProgramma(database).leggiNumero("EstrazioneIniziale"), 1);
}
