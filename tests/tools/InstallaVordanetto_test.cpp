#include "ToolRun.h"
#include "core/BloccoCartella.h"
#include "core/IniPredefinito.h"
#include "core/Installazione.h"
#include "core/ParametriProgramma.h"
#include "core/db/Database.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>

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

// A lock that cannot be taken stops the preparation before it writes
// anything: no database, no help file, no settings file.
TEST(InstallaVordanetto, ALockThatCannotBeTakenStopsItTouchingNothing)
{
    struct Row
    {
        const char *name;
        std::function<void(const fs::path &)> prepare;
        const char *cause;
    };
    const Row rows[] = {
        {"a directory", [](const fs::path &lock) { fs::create_directory(lock); }, "è una cartella"},
        {"a dangling symlink",
         [](const fs::path &lock) { fs::create_symlink(lock.parent_path() / "manca", lock); },
         "collegamento simbolico"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Cartella cartella;
        const fs::path folder = cartella.database().parent_path();
        fs::create_directories(folder);
        row.prepare(folder / core::NomeFileBlocco);
        const ToolRun run = installa(cartella, "programma --testo manca.txt --ricrea");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(std::string("programma/") + core::NomeFileBlocco), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find(row.cause), std::string::npos) << run.err;
        EXPECT_EQ(cartella.entries(folder), std::set<std::string>{core::NomeFileBlocco});
    }
}

// A new program folder gets its settings file with every key there and
// empty; one already there, or anything under its name, is left as it is.
TEST(InstallaVordanetto, WritesTheSettingsFileOnlyWhereThereIsNone)
{
    const Cartella cartella;
    const fs::path ini = cartella.database().parent_path() / core::NomeFileIni;
    const ToolRun run = installa(cartella, "programma");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(std::string("Creato programma/") + core::NomeFileIni), std::string::npos)
        << run.out;
    const std::string text = fileText(ini);
    EXPECT_EQ(text, core::testoIniPredefinito());
    for (const auto &[section, key] :
         {std::pair{"Database", "Password"}, std::pair{"Aggiornamento", "Indirizzo"},
          std::pair{"Esportazioni", "CartellaRDMS3"}}) {
        SCOPED_TRACE(key);
        const std::string header = std::string("[") + section + "]\n";
        const auto at = text.find(header);
        ASSERT_NE(at, std::string::npos);
        const std::string line = std::string(key) + "=\n";
        const auto keyAt = text.find(line, at);
        ASSERT_NE(keyAt, std::string::npos) << "the key is there, empty, in its section";
        const auto commentAt = text.rfind("\n; ", keyAt);
        EXPECT_TRUE(commentAt != std::string::npos && commentAt > at)
            << "a comment line goes with the key";
        EXPECT_EQ(core::valoreIni(text, section, key), "");
    }
    std::set<std::string> folder = cartella.entries(ini.parent_path());
    folder.erase(core::NomeFileHelp);
    EXPECT_EQ(folder, (std::set<std::string>{core::NomeDatabaseProgramma, core::NomeFileBlocco,
                                             core::NomeFileIni}))
        << "no scratch file is left";

    std::ofstream(ini, std::ios::binary) << "[Database]\r\nPassword=\r\n; mio\r\n";
    const std::string mine = fileText(ini);
    ASSERT_EQ(installa(cartella, "programma").exitCode, 0);
    EXPECT_EQ(fileText(ini), mine) << "an existing file is never changed";

    fs::remove(ini);
    fs::create_symlink(ini.parent_path() / "altrove.ini", ini);
    const ToolRun dangling = installa(cartella, "programma");
    EXPECT_EQ(dangling.exitCode, 0) << dangling.err;
    EXPECT_TRUE(fs::is_symlink(ini));
    EXPECT_FALSE(fs::exists(ini.parent_path() / "altrove.ini")) << "nothing is written through it";
    EXPECT_FALSE(fs::exists(ini.string() + ".nuovo"));
}
