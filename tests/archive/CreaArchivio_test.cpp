#include "ArchiveFixtures.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include <sys/wait.h>

namespace {

struct ToolRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string slurp(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the tool in `folder`, with the given password in the environment.
ToolRun runTool(const TempFolder &folder, const std::string &arguments, const std::string &password)
{
    const std::string command = "cd '" + folder.path().string() + "' && VORDANETTO_DB_PASSWORD='" +
                                password + "' '" CREA_ARCHIVIO "' " + arguments +
                                " >stdout.log 2>stderr.log";
    const int status = std::system(command.c_str());
    ToolRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = slurp(folder / "stdout.log");
    run.err = slurp(folder / "stderr.log");
    std::filesystem::remove(folder / "stdout.log");
    std::filesystem::remove(folder / "stderr.log");
    return run;
}

const std::string GoodText = archiveLine("07/01/1939", sampleWheels(1)) + "\r\n" +
                             archiveLine("14/01/1939", sampleWheels(2)) + "\r\n";
const std::string BadText = archiveLine("07/01/1939", sampleWheels(1)) + "\r\n" +
                            archiveLine("30/02/1939", sampleWheels(2)) + "\r\n";

} // namespace

TEST(CreaArchivio, ExitCodesMessagesAndWhatIsWritten)
{
    struct Row
    {
        const char *name;
        std::string arguments;
        bool archiveBefore;
        int exitCode;
        const char *stdoutPiece;
        const char *stderrPiece;
        bool archiveAfter;
    };
    const Row rows[] = {
        {"good file", "buono.txt A.mdb", false, 0, "2 estrazioni", "", true},
        {"bad line", "cattivo.txt A.mdb", false, 1, "", "cattivo.txt: riga 2: data non valida",
         false},
        {"missing text file", "manca.txt A.mdb", false, 1, "", "manca.txt: ", false},
        {"empty text file", "vuoto.txt A.mdb", false, 1, "", "vuoto.txt: nessuna estrazione",
         false},
        {"archive exists", "buono.txt A.mdb", true, 1, "", "esiste già", true},
        {"archive exists, overwrite", "--sovrascrivi buono.txt A.mdb", true, 0, "2 estrazioni", "",
         true},
        {"no arguments", "", false, 2, "", "uso: crea-archivio", false},
        {"one argument", "buono.txt", false, 2, "", "uso: crea-archivio", false},
        {"unknown option", "--forza buono.txt A.mdb", false, 2, "", "uso: crea-archivio", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder("crea-archivio");
        folder.write("buono.txt", GoodText);
        folder.write("cattivo.txt", BadText);
        folder.write("vuoto.txt", "");
        if (row.archiveBefore)
            folder.write("A.mdb", "");
        const ToolRun run = runTool(folder, row.arguments, "");
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
        EXPECT_NE(run.out.find(row.stdoutPiece), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(row.stderrPiece), std::string::npos) << run.err;
        EXPECT_EQ(std::filesystem::exists(folder / "A.mdb"), row.archiveAfter);
        EXPECT_EQ(folder.entries().size(), 3U + (row.archiveAfter ? 1U : 0U));
    }
}

TEST(CreaArchivio, PasswordFromTheEnvironmentKeysTheFile)
{
    TempFolder folder("crea-archivio-chiave");
    folder.write("buono.txt", GoodText);
    const ToolRun run = runTool(folder, "buono.txt A.mdb", "segreta");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("segreta"), std::string::npos);
    const std::string path = (folder / "A.mdb").string();
    EXPECT_THROW(db::Database::open(path, "", db::Database::Mode::ReadOnly), db::DbError);
    EXPECT_NO_THROW(db::Database::open(path, "segreta", db::Database::Mode::ReadOnly));
}
