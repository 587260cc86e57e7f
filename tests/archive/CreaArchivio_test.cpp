/*
 * Runs the crea-archivio program as a user would, in a folder made for the test, and judges it by
 * its exit code, its two output streams and the files it leaves. A test writes its input texts,
 * starts the tool with arguments and a password, then looks at the folder or opens the archive.
 * Since failures must leave no trace, the folder's entries are often compared as well as the
 * messages. The last tests run the tool twice on the same archive, to see what becomes of the
 * former one.
 */
#include "ArchiveFixtures.h"
#include "ArchivioDbDiProva.h"
#include "ArchivioSuDisco.h"
#include "RealArchive.h"
#include "ToolRun.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

namespace {

// Runs crea-archivio in `folder`, with the given password in the environment.
ToolRun runCreaArchivio(const TempFolder &folder, const std::string &arguments,
                        const std::string &password)
{
    // An empty password sets the variable to empty text and does not leave it out. The value
    // stands between single quotes, so a password used here must not contain one.
    return runTool(folder.path(), "VORDANETTO_DB_PASSWORD='" + password + "'", CREA_ARCHIVIO,
                   arguments);
}

const std::string GoodText = archiveLine("07/01/1939", sampleWheels(1)) + "\r\n" +
                             archiveLine("14/01/1939", sampleWheels(2)) + "\r\n";
const std::string BadText = archiveLine("07/01/1939", sampleWheels(1)) + "\r\n" +
                            archiveLine("30/02/1939", sampleWheels(2)) + "\r\n";

// `count` sound draws, one a day from 1 January 1939.
std::string draws(int count)
{
    using namespace std::chrono;
    std::string text;
    // Counting in days lets the calendar take care of month ends and leap years, so the dates are
    // real and do not repeat: i = 31 gives 01/02/1939.
    const sys_days first = year{1939} / January / 1;
    for (int i = 0; i < count; ++i) {
        const year_month_day day{first + days{i}};
        // Ten characters and the closing zero need 11 bytes, so 16 leave some room.
        char date[16];
        std::snprintf(date, sizeof date, "%02u/%02u/%04d", unsigned{day.day()},
                      unsigned{day.month()}, int{day.year()});
        text += archiveLine(date, sampleWheels(i)) + "\r\n";
    }
    return text;
}

// A set compares folders by their names, whatever order the listing has.
std::set<std::string> entriesOf(const TempFolder &folder)
{
    const std::vector<std::string> names = folder.entries();
    return {names.begin(), names.end()};
}

} // namespace

TEST(CreaArchivio, ExitCodesMessagesAndWhatIsWritten)
{
    struct Row
    {
        const char *name;
        std::string arguments;
        bool archiveBefore;
        int exitCode;
        // An empty piece is found in any text, so rows that leave this or the next field empty do
        // not check that stream.
        const char *stdoutPiece;
        const char *stderrPiece;
        bool archiveAfter;
    };
    // Code 1 stands for a fault in the input or target and 2 for wrong usage. In the usage rows no
    // archive may appear, even though buono.txt is sound.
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
        // An empty file is enough to make the target exist.
        if (row.archiveBefore)
            folder.write("A.mdb", "");
        const ToolRun run = runCreaArchivio(folder, row.arguments, "");
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
        EXPECT_NE(run.out.find(row.stdoutPiece), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(row.stderrPiece), std::string::npos) << run.err;
        EXPECT_EQ(std::filesystem::exists(folder / "A.mdb"), row.archiveAfter);
        // Three input texts, plus the archive if there is one. This also catches leftover working
        // files, and shows that overwriting an empty file leaves no copy: the total there is 4.
        EXPECT_EQ(folder.entries().size(), 3U + (row.archiveAfter ? 1U : 0U));
    }
}

TEST(CreaArchivio, PasswordFromTheEnvironmentKeysTheFile)
{
    TempFolder folder("crea-archivio-chiave");
    folder.write("buono.txt", GoodText);
    const ToolRun run = runCreaArchivio(folder, "buono.txt A.mdb", "segreta");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("segreta"), std::string::npos);
    const std::string path = (folder / "A.mdb").string();
    // Opening without the password has to fail, which shows that the file is keyed. A damaged file
    // would fail as well, so the next check opens it with the right password.
    EXPECT_THROW(core::db::Database::open(path, "", core::db::Database::Mode::ReadOnly),
                 core::db::DbError);
    EXPECT_NO_THROW(core::db::Database::open(path, "segreta", core::db::Database::Mode::ReadOnly));
}

// Faults of the input, of the target and of the file system: each one ends in
// a message in Italian that names the file concerned and shows no raw control
// byte, and leaves every file as it was.
TEST(CreaArchivio, FaultsAreExplainedAndTouchNothing)
{
    struct Row
    {
        const char *name;
        // Runs once buono.txt is in the folder, so it can make links to that file.
        std::function<void(const TempFolder &)> prepare;
        std::string arguments;
        int exitCode;
        std::vector<std::string> stderrPieces;
    };
    const auto nothing = [](const TempFolder &) {};
    // The returned function runs later, in the loop, when the argument is gone, so it keeps its
    // own copy of the date.
    const auto badDate = [](const std::string &date) {
        return [date](const TempFolder &folder) {
            folder.write("data.txt", GoodText + archiveLine(date, sampleWheels(3)) + "\r\n");
        };
    };
    // Both odd dates are ten bytes long, like a normal one, so the rest of the line stays in
    // place. The one with a NUL is built with an explicit length, since otherwise the text would
    // end at "01/0". /proc/self/mem is a Linux file that can be opened but whose first bytes
    // cannot be read, which makes the fault appear at the read and not at the open.
    const Row rows[] = {
        {"folder as input",
         [](const TempFolder &folder) { std::filesystem::create_directory(folder / "testi"); },
         "testi A.mdb",
         1,
         {"testi: ", "è una cartella"}},
        {"input that cannot be read",
         nothing,
         "/proc/self/mem A.mdb",
         1,
         {"/proc/self/mem: ", "impossibile leggere il file"}},
        {"missing input", nothing, "manca.txt A.mdb", 1, {"manca.txt: ", "non esiste"}},
        {"same file as input and output",
         nothing,
         "--sovrascrivi buono.txt buono.txt",
         1,
         {"buono.txt", "stesso file"}},
        {"same file by another name",
         nothing,
         "--sovrascrivi buono.txt ./buono.txt",
         1,
         {"stesso file"}},
        {"same file through a symbolic link",
         [](const TempFolder &folder) {
             std::filesystem::create_symlink(folder / "buono.txt", folder / "A.mdb");
         },
         "--sovrascrivi buono.txt A.mdb",
         1,
         {"stesso file"}},
        {"same file through a hard link",
         [](const TempFolder &folder) {
             // A hard link has a different path that does not resolve to the other name, so
             // comparing paths is not enough: the tool has to recognise the file itself.
             std::filesystem::create_hard_link(folder / "buono.txt", folder / "A.mdb");
         },
         "--sovrascrivi buono.txt A.mdb",
         1,
         {"stesso file"}},
        {"more draws than the program loads",
         [](const TempFolder &folder) { folder.write("molte.txt", draws(10000)); },
         "molte.txt A.mdb",
         1,
         {"molte.txt: ", "10000 estrazioni", "9999"}},
        {"escape sequence in a date",
         badDate("\x1b[2J1/1939"),
         "data.txt A.mdb",
         1,
         {"data.txt: riga 3: data non valida (\\x1b[2J1/1939)"}},
        {"NUL in a date",
         badDate(std::string("01/0\0/1939", 10)),
         "data.txt A.mdb",
         1,
         {"data non valida (01/0\\x00/1939)"}},
        {"byte-order mark",
         [](const TempFolder &folder) { folder.write("bom.txt", "\xEF\xBB\xBF" + GoodText); },
         "bom.txt A.mdb",
         1,
         {"bom.txt: riga 1: ", "BOM"}},
        {"target in a missing folder",
         nothing,
         "buono.txt manca/A.mdb",
         1,
         {"manca/A.mdb: ", "non esiste"}},
        {"target is a folder",
         [](const TempFolder &folder) { std::filesystem::create_directory(folder / "A.mdb"); },
         "--sovrascrivi buono.txt A.mdb",
         1,
         {"A.mdb: ", "cartella"}},
    };
    // Words from the system's and libraries' own error texts, which would show up if such a
    // message were passed on untranslated.
    const char *english[] = {"No such", "filesystem", "Is a directory", "cannot",
                             "unable",  "I/O error",  "exists"};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder("crea-archivio-guasti");
        folder.write("buono.txt", GoodText);
        row.prepare(folder);
        // Taken after the preparation, so the links and folders it made count as part of the
        // former state.
        const std::set<std::string> before = entriesOf(folder);
        const ToolRun run = runCreaArchivio(folder, row.arguments, "");
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
        for (const std::string &piece : row.stderrPieces)
            EXPECT_NE(run.err.find(piece), std::string::npos) << run.err;
        for (const char *word : english)
            EXPECT_EQ(run.err.find(word), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(".creazione"), std::string::npos) << run.err;
        // Accented letters are UTF-8 bytes above 0x7F, negative where char is signed. Without the
        // cast they would be taken for control bytes.
        for (const char c : run.err)
            EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << run.err;
        EXPECT_EQ(entriesOf(folder), before);
        // Matters most in the rows where the target is the input itself, since overwriting it
        // would destroy the user's text. Comparing inside EXPECT_TRUE keeps the whole text out of
        // a failure message.
        EXPECT_TRUE(fileText(folder / "buono.txt") == GoodText) << "the input was changed";
    }
}

TEST(CreaArchivio, AsManyDrawsAsTheProgramLoadsAreWritten)
{
    TempFolder folder("crea-archivio-limite");
    // The largest accepted size; the test above refuses one draw more.
    folder.write("molte.txt", draws(9999));
    const ToolRun run = runCreaArchivio(folder, "molte.txt A.mdb", "");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("9999 estrazioni"), std::string::npos) << run.out;
}

// Replacing an archive that holds draws is asked for by name, and the former
// archive stays in a copy beside it, which the tool names.
TEST(CreaArchivio, OverwritingKeepsTheFormerArchiveInACopy)
{
    TempFolder folder("crea-archivio-copia");
    folder.write("uno.txt", archiveLine("07/01/1939", sampleWheels(1)) + "\r\n");
    folder.write("buono.txt", GoodText);
    ASSERT_EQ(runCreaArchivio(folder, "uno.txt A.mdb", "").exitCode, 0);
    // Read before the second run, which replaces this file.
    const std::vector<archive::ArchiveTextFile::Draw> former =
        leggiArchivioSuDisco(folder / "A.mdb").estrazioni;
    ASSERT_EQ(former.size(), 1U);

    const ToolRun run = runCreaArchivio(folder, "--sovrascrivi buono.txt A.mdb", "");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> copies;
    // The new archive is not taken for a copy: "A.mdb" has a dot where a copy has a hyphen.
    for (const std::string &name : folder.entries())
        if (name.starts_with("A-") && name.ends_with(".mdb"))
            copies.push_back(name);
    ASSERT_EQ(copies.size(), 1U);
    // The date and time cannot be known beforehand, so the length alone is compared, 21 characters
    // in the model name.
    EXPECT_EQ(copies[0].size(), std::string("A-20261231-160000.mdb").size()) << copies[0];
    const ArchivioSuDisco copy = leggiArchivioSuDisco(folder / copies[0]);
    EXPECT_EQ(copy.controllo, "ok");
    ASSERT_EQ(copy.estrazioni.size(), 1U);
    EXPECT_EQ(copy.estrazioni[0].date, former[0].date);
    EXPECT_EQ(copy.estrazioni[0].wheels, former[0].wheels);
    EXPECT_NE(run.out.find("conservato in " + copies[0]), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("2 estrazioni"), std::string::npos) << run.out;
}

// The former file with a journal beside it: an archive whose write was cut
// short is rolled back and copied, keyed as it was; a file that cannot be
// opened moves aside as it is, with its journal. Either way the new archive
// has no journal of the former file beside it.
TEST(CreaArchivio, OverwritingAFileWithAJournalKeepsItWholeAndLeavesNoJournalBeside)
{
    const std::vector<archive::ArchiveTextFile::Draw> history = archivioSintetico(800);
    std::string historyText;
    for (const auto &draw : history)
        historyText += archiveLine(draw.date, draw.wheels) + "\r\n";
    struct Row
    {
        const char *name;
        std::string password;      // the former archive's
        std::string givenPassword; // the one the rebuild is given
    };
    const Row rows[] = {
        {"archive with a crash journal", "", ""},
        {"keyed archive with a crash journal", "segreta", "segreta"},
        {"keyed archive with a crash journal, no password given", "segreta", ""},
        {"keyed archive with a crash journal, another password given", "segreta", "altra"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // When the passwords differ, the tool cannot open the former file and has to move it aside
        // unread.
        const bool opens = row.password == row.givenPassword;
        TempFolder folder("crea-archivio-giornale");
        folder.write("storia.txt", historyText);
        folder.write("buono.txt", GoodText);
        ASSERT_EQ(runCreaArchivio(folder, "storia.txt A.mdb", row.password).exitCode, 0);
        // Needs the finished archive and its own password. From here on the file must not be
        // opened before the tool runs, since SQLite would roll the journal back and the case would
        // be gone.
        ASSERT_TRUE(lasciaGiornaleCaldo(folder / "A.mdb", row.password));
        // Raw bytes of both files, kept to prove later that a file which cannot be opened was
        // moved and not rewritten.
        const std::string formerFile = fileText(folder / "A.mdb");
        const std::string formerJournal = fileText(folder / "A.mdb-journal");
        ASSERT_TRUE(std::filesystem::exists(folder / "A.mdb-journal"));

        const ToolRun run =
            runCreaArchivio(folder, "--sovrascrivi buono.txt A.mdb", row.givenPassword);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The new archive takes the password given to this run, not the former one.
        const ArchivioSuDisco rebuilt = leggiArchivioSuDisco(folder / "A.mdb", row.givenPassword);
        EXPECT_EQ(rebuilt.controllo, "ok");
        EXPECT_EQ(rebuilt.estrazioni.size(), 2U);
        // SQLite finds a journal by the name of its database. One left here would be taken for the
        // new archive's and could write old pages into it.
        for (const char *side : {"-journal", "-wal", "-shm"})
            EXPECT_FALSE(std::filesystem::exists(folder.path().string() + "/A.mdb" + side)) << side;
        const std::vector<std::filesystem::path> copies = copieDatate(folder.path(), "A");
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_NE(run.out.find(copies[0].filename().string()), std::string::npos) << run.out;
        std::set<std::string> expected = {"A.mdb", "buono.txt", "storia.txt",
                                          copies[0].filename().string()};
        // The engine may roll the journal back before it finds the key wrong.
        if (!opens && std::filesystem::exists(copies[0].string() + "-journal"))
            expected.insert(copies[0].filename().string() + "-journal");
        EXPECT_EQ(entriesOf(folder), expected) << "a scratch file or a journal was left";
        if (opens) {
            EXPECT_NE(run.out.find("conservato in"), std::string::npos) << run.out;
        } else {
            EXPECT_NE(run.out.find("non si apriva (la password è errata"), std::string::npos)
                << run.out;
            // Bytes can be compared only if the journal came along. If the engine had already
            // rolled it back, the file's content has changed and the check of the draws below has
            // to do.
            if (std::filesystem::exists(copies[0].string() + "-journal")) {
                EXPECT_TRUE(fileText(copies[0]) == formerFile);
                EXPECT_TRUE(fileText(copies[0].string() + "-journal") == formerJournal);
            }
        }
        // The copy opens with the former password in all four rows. Where the journal moved with
        // it, this opening rolls it back, so the 800 draws must be complete in either case.
        const ArchivioSuDisco copy = leggiArchivioSuDisco(copies[0], row.password);
        EXPECT_EQ(copy.controllo, "ok");
        EXPECT_TRUE(stesseEstrazioni(copy.estrazioni, history)) << copy.estrazioni.size();
    }
}
