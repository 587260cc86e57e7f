#include "ArchiveFixtures.h"
#include "ToolRun.h"
#include "core/BloccoCartella.h"
#include "core/IniPredefinito.h"
#include "core/Installazione.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace fs = std::filesystem;

// What the folder preparation does to a program folder before anything else:
// its lock, and its settings file.

namespace {

ToolRun installa(const TempFolder &cartella, const std::string &arguments)
{
    return runTool(cartella.path(), "VORDANETTO_DB_PASSWORD='' VORDANETTO_CARTELLA=''",
                   INSTALLA_VORDANETTO, arguments);
}

std::set<std::string> nomi(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

// A lock that cannot be taken stops the preparation before it writes
// anything: no database, no help file, no settings file.
TEST(CartellaProgramma, ALockThatCannotBeTakenStopsItTouchingNothing)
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
        const TempFolder cartella("cartella-blocco");
        const fs::path folder = cartella / "programma";
        fs::create_directories(folder);
        row.prepare(folder / core::NomeFileBlocco);
        const ToolRun run = installa(cartella, "programma --testo manca.txt --ricrea");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(std::string("programma/") + core::NomeFileBlocco), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find(row.cause), std::string::npos) << run.err;
        EXPECT_EQ(nomi(folder), std::set<std::string>{core::NomeFileBlocco});
    }
}

// A new program folder gets its settings file with every key there and
// empty; one already there, or anything under its name, is left as it is.
TEST(CartellaProgramma, WritesTheSettingsFileOnlyWhereThereIsNone)
{
    const TempFolder cartella("cartella-ini");
    const fs::path ini = cartella / "programma" / core::NomeFileIni;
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
    std::set<std::string> folder = nomi(ini.parent_path());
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
