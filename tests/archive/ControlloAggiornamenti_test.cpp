/*
 * Puts an archive update through its three steps: a text is read into draws or refused with one
 * error, the draws are compared with a database and given a state, and the resulting rows are
 * applied to that database. The rows of the second step go unchanged into the third, so an apply
 * test has to run the check first. Those tests start from a known list of draws and read the
 * archive back to see what was written. The reading step also depends on the local clock, which
 * one test holds still.
 */
#include "ArchivioDbDiProva.h"
#include "RealArchive.h"
#include "StoriaAggiornamenti.h"
#include "archive/ControlloAggiornamenti.h"
#include "archive/LocalTimeNow.h"
#include "archive/RigheAggiornamento.h"

#include <gtest/gtest.h>

using namespace archive;

namespace {

// The date and wheels go into the text as they are, which is how a test can hand the reader an
// impossible date such as 31/02/2023 or a number such as 91.
std::string lineOf(const archive::ArchiveTextFile::Draw &draw)
{
    return archiveLine(draw.date, draw.wheels);
}

} // namespace

TEST(FileAggiornamento, EveryLineIsCheckedAndOneBadLineRefusesTheFile)
{
    const std::string good = lineOf(estrazioneProva("05/01/2023", 2));
    const std::string second = lineOf(estrazioneProva("07/01/2023", 3));
    std::string upper = second;
    // Two characters replace two, so the line keeps its length and differs from the sound one in
    // nothing but these letters.
    upper.replace(176, 2, "PR");
    struct Case
    {
        const char *name;
        std::string text;
        int badLine; // 0: accepted
        // Must be 0 for a refused file, even when its first line is sound: no partial list of
        // draws may come out.
        std::size_t draws;
    };
    const std::vector<Case> cases = {
        {"two sound lines, an extra line end", good + "\r\n" + second + "\r\n\r\n", 0, 2},
        {"LF line ends, no final line end", good + "\n" + second, 0, 2},
        {"a blank line between draws vanishes", good + "\r\n   \r\n" + second, 0, 2},
        {"leading blanks are skipped", "  " + good + "\r\n", 0, 1},
        {"byte order mark", "\xEF\xBB\xBF" + good, 0, 1},
        {"the archive's 99",
         lineOf(conRuota(estrazioneProva("05/01/2023", 2), 3, "99-01-02-03-04")), 0, 1},
        {"a short second line", good + "\r\n" + second.substr(0, 100), 2, 0},
        {"PR in capitals", good + "\r\n" + upper, 2, 0},
        {"a date that is not real", lineOf(estrazioneProva("31/02/2023", 1)), 1, 0},
        {"a number out of range",
         good + "\n" + lineOf(conRuota(estrazioneProva("07/01/2023", 3), 4, "01-02-03-04-91")), 2,
         0},
        {"a number twice", lineOf(conRuota(estrazioneProva("07/01/2023", 3), 0, "01-02-03-04-01")),
         1, 0},
        {"a date twice", good + "\r\n" + good, 2, 0},
        {"eleven blank wheels", good + "\r\n" + archiveLine("07/01/2023", {}), 2, 0},
        {"a wheel of tabs",
         good + "\r\n" +
             lineOf(conRuota(estrazioneProva("07/01/2023", 3), 2, std::string(14, '\t'))),
         2, 0},
        {"a date far in the future", lineOf(estrazioneProva("31/12/9999", 3)), 1, 0},
        {"byte order mark, bad second line", "\xEF\xBB\xBF" + good + "\r\n" + upper, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const archive::FileAggiornamento file = archive::leggiFileAggiornamento(c.text);
        EXPECT_EQ(file.ok(), c.badLine == 0);
        // The error is read through a pointer-like member that is filled on refusal, so an
        // accepted file must not reach these checks.
        if (!file.ok()) {
            EXPECT_EQ(file.errore->line, c.badLine) << file.errore->message();
            // Searching backwards from position 0 can match nowhere but at the start, so this
            // tests a prefix: for badLine 2 the message has to begin with "riga 2: ".
            EXPECT_EQ(file.errore->message().rfind("riga " + std::to_string(c.badLine) + ": ", 0),
                      0U)
                << "a refusal names its line and cause: " << file.errore->message();
        }
        EXPECT_EQ(file.estrazioni.size(), c.draws);
    }
}

TEST(FileAggiornamento, ATextWithoutDrawsIsRefused)
{
    // Empty text, a bare line end and lines of blanks and tabs all come to the same thing, a file
    // with no draw. That must be an error and not a success with an empty list.
    for (const std::string text : {"", "\r\n", "  \r\n\t\r\n"}) {
        const archive::FileAggiornamento file = archive::leggiFileAggiornamento(text);
        ASSERT_FALSE(file.ok());
        // The whole message is compared: no line is at fault here, so no "riga" prefix comes
        // before it.
        EXPECT_EQ(file.errore->message(), "il file non contiene estrazioni");
    }
}

// The machine's clock stands at `day` for the life of this object.
class OrologioFermo
{
public:
    OrologioFermo(int day, int month, int year, int hour)
    {
        std::tm at{};
        at.tm_mday = day;
        // std::tm counts months from 0 and years from 1900, so 4 January 2027 is stored as month 0
        // and year 127.
        at.tm_mon = month - 1;
        at.tm_year = year - 1900;
        at.tm_hour = hour;
        // The time is captured by value because the function is called after this constructor has
        // returned, when the local variable is gone.
        archive::setLocalClock([at] { return at; });
    }
    // Handing over an empty function takes the fixed day away again. As a destructor it also runs
    // when an ASSERT leaves the test early, so the day does not leak into later tests.
    ~OrologioFermo() { archive::setLocalClock({}); }
    // A copy would clear the clock when it died, while the first object was still meant to hold
    // it.
    OrologioFermo(const OrologioFermo &) = delete;
    OrologioFermo &operator=(const OrologioFermo &) = delete;
};

// No draw is later than today: a line of today passes, one of tomorrow does
// not, at any hour of the day and across the end of a month and of a year.
TEST(FileAggiornamento, TodayPassesTomorrowIsRefused)
{
    struct Case
    {
        int day, month, year, hour;
        const char *today;
        const char *tomorrow;
    };
    const Case cases[] = {
        {4, 1, 2027, 0, "04/01/2027", "05/01/2027"},
        {31, 1, 2026, 23, "31/01/2026", "01/02/2026"},
        {31, 12, 2026, 12, "31/12/2026", "01/01/2027"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.today);
        // The object needs a name: an unnamed temporary would be destroyed at the end of this
        // statement, and the lines below would run with the clock already released.
        const OrologioFermo clock(c.day, c.month, c.year, c.hour);
        EXPECT_TRUE(archive::leggiFileAggiornamento(lineOf(estrazioneProva(c.today, 1))).ok());
        const archive::FileAggiornamento later =
            archive::leggiFileAggiornamento(lineOf(estrazioneProva(c.tomorrow, 1)));
        ASSERT_FALSE(later.ok());
        EXPECT_EQ(later.errore->line, 1);
        // The reader of whole archive texts has to refuse the same line, so that both ways in keep
        // one rule about future dates.
        EXPECT_FALSE(archive::ArchiveTextFile::parse(lineOf(estrazioneProva(c.tomorrow, 1))).ok());
    }
}

TEST(FileAggiornamento, AnHtmlPageIsRefusedWhole)
{
    // The page holds a sound draw between its tags. Finding a usable line inside must not be
    // enough to accept the text.
    const std::string page = "<!DOCTYPE html>\r\n<html><body>" +
                             lineOf(estrazioneProva("05/01/2023", 2)) + "</body></html>\r\n";
    // The second text hides the tag behind an empty line and leading blanks, and has the draw on a
    // line of its own, so a look at the first characters alone would miss it.
    for (const std::string &text :
         {page, "\r\n  <html>\r\n" + lineOf(estrazioneProva("05/01/2023", 2))}) {
        const archive::FileAggiornamento file = archive::leggiFileAggiornamento(text);
        ASSERT_FALSE(file.ok());
        EXPECT_TRUE(file.estrazioni.empty());
        EXPECT_NE(file.errore->reason.find("HTML"), std::string::npos);
    }
}

TEST(ControlloAggiornamenti, StatesOfTheDrawsOfTheFile)
{
    ArchivioDbDiProva archive("check", archivioBase());
    core::db::Database database = archive.apri();
    const auto base = archivioBase();
    // The draws are out of date order on purpose: 07/01 comes last, after 14/01. The results below
    // can therefore be told apart from a list sorted by date.
    const std::vector<archive::ArchiveTextFile::Draw> file = {
        base[0],                                // equal, blank Nazionale
        conRuota(base[1], 4, "01-02-03-04-05"), // ten wheels equal
        estrazioneProva("12/01/2023", 5),       // missing
        base[3],                                // equal
        estrazioneProva("14/01/2023", 6),       // missing
        conRuota(base[2], 10, ""),              // Nazionale blank in the file only
    };
    std::vector<int> progress;
    int maximum = 0;
    // The two callbacks report progress: the first gets the number of draws to check, the second
    // the position reached.
    const archive::EsitoControllo check = archive::ControllaEstrazioniMancanti(
        database, file, {[&](int m) { maximum = m; }, [&](int v) { progress.push_back(v); }});
    ASSERT_EQ(check.righe.size(), 6U);
    const archive::StatoRiga expected[] = {
        archive::StatoRiga::Uguale, archive::StatoRiga::Diversa,  archive::StatoRiga::Mancante,
        archive::StatoRiga::Uguale, archive::StatoRiga::Mancante, archive::StatoRiga::Diversa};
    // Row i of the check belongs to draw i of the file, whatever the dates. Callers rely on this
    // to match the two lists by index.
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(check.righe[i].stato, expected[i]);
        EXPECT_EQ(check.righe[i].estrazione.date, file[i].date);
    }
    // Counts the draws that differ, here those at 1 and 5. The two missing draws are not errors.
    EXPECT_EQ(check.errori, 2);
    // One flag for each of the eleven wheels, true where file and archive agree. Changing wheel 4
    // alone leaves ten true.
    const auto &tenEqual = check.righe[1].ruotaUguale;
    EXPECT_EQ(std::count(tenEqual.begin(), tenEqual.end(), true), 10);
    EXPECT_FALSE(tenEqual[4]);
    EXPECT_FALSE(check.righe[5].ruotaUguale[10]);
    EXPECT_EQ(maximum, 6);
    // The position is reported as a zero-based index, so with six draws the last value is 5 and
    // the maximum of 6 is not reached.
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // The lines run from the end of the file to its start: draws 5, 4, 2 and 1. Draws 0 and 3 are
    // equal and give no line.
    EXPECT_EQ(archive::righeControllo(check),
              (std::vector<std::string>{
                  "Errori Estrazione del 07/01/2023", "Manca estrazione del: 14/01/2023",
                  "Manca estrazione del: 12/01/2023", "Errori Estrazione del 05/01/2023"}));
}

// An archive written by another program may hold a wheel not drawn as Null
// rather than as empty text: both stand for the same blank field of the file.
TEST(ControlloAggiornamenti, ANullWheelInTheArchiveIsABlankField)
{
    ArchivioDbDiProva archive("check-null", archivioBase());
    core::db::Database database = archive.apri();
    // The archive keeps dates as year-month-day, unlike the day/month/year of the file. The two
    // columns set to Null are wheels 10 and 1 of a draw, as the expected differences below show.
    database.execute("UPDATE EstrazioniLotto SET Nz = NULL, Ca = NULL "
                     "WHERE DataEstrazione IN ('2023-01-05', '2023-01-07')");
    const auto base = archivioBase();
    struct Case
    {
        const char *name;
        archive::ArchiveTextFile::Draw draw;
        archive::StatoRiga stato;
        std::vector<int> different;
    };
    // Blanks the same two wheels that are Null in the archive for 05/01, so the draw must count as
    // equal.
    archive::ArchiveTextFile::Draw blank = conRuota(conRuota(base[1], 10, ""), 1, "");
    const std::vector<Case> cases = {
        {"blank in the file", blank, archive::StatoRiga::Uguale, {}},
        {"numbers in the file", base[2], archive::StatoRiga::Diversa, {1, 10}},
    };
    std::vector<archive::ArchiveTextFile::Draw> file;
    for (const Case &c : cases)
        file.push_back(c.draw);
    const archive::EsitoControllo check = archive::ControllaEstrazioniMancanti(database, file);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(check.righe[i].stato, cases[i].stato);
        // Gathers the positions of the unequal wheels, so a failure shows which wheel was
        // misjudged and not just that one was.
        std::vector<int> different;
        for (int w = 0; w < 11; ++w)
            if (!check.righe[i].ruotaUguale[static_cast<std::size_t>(w)])
                different.push_back(w);
        EXPECT_EQ(different, cases[i].different);
    }

    // The correction writes the file's numbers over the Null fields, and
    // leaves the draw whose blanks were equal as it was.
    ASSERT_TRUE(archive::applicaAggiornamento(database, check.righe, true, StampProva).riuscito);
    const auto after = archive.estrazioni();
    // Holds whether the fields stayed Null or became empty text, as long as reading the archive
    // back gives an empty wheel for both.
    EXPECT_EQ(after[1].wheels, blank.wheels);
    EXPECT_EQ(after[2].wheels, base[2].wheels);
}

TEST(ControlloAggiornamenti, OnlyMissingDrawsAreListedInReverseThenNoAnomaly)
{
    ArchivioDbDiProva archive("check-missing", archivioBase());
    core::db::Database database = archive.apri();
    // Without callbacks the check runs all the same, so progress reporting is optional.
    const archive::EsitoControllo check = archive::ControllaEstrazioniMancanti(
        database, {estrazioneProva("12/01/2023", 5), estrazioneProva("14/01/2023", 6)});
    // The closing line depends on differing draws alone: it appears although two draws are
    // missing, because none of those found in the archive differs.
    EXPECT_EQ(archive::righeControllo(check),
              (std::vector<std::string>{"Manca estrazione del: 14/01/2023",
                                        "Manca estrazione del: 12/01/2023",
                                        "Nessuna anomalia rilevata"}));
}

TEST(Aggiornamento, AddsMissingDrawsAndCorrectsDifferingOnesOnlyWhenAsked)
{
    const auto base = archivioBase();
    // Two draws differ from the base, three are missing and one is equal, mixed so that
    // corrections and additions alternate. The order of the events can then be checked.
    const std::vector<archive::ArchiveTextFile::Draw> file = {
        conRuota(base[0], 2, "01-02-03-04-05"), estrazioneProva("12/01/2023", 5),
        estrazioneProva("14/01/2023", 6),       conRuota(base[2], 9, "06-07-08-09-10"),
        estrazioneProva("17/01/2023", 7),       base[3]};
    for (const bool correggi : {false, true}) {
        SCOPED_TRACE(correggi ? "correcting" : "adding only");
        // Built inside the loop, so the correcting run starts from the base again and not from
        // what the first run wrote.
        ArchivioDbDiProva archive("update", base);
        core::db::Database database = archive.apri();
        const archive::EsitoControllo check = archive::ControllaEstrazioniMancanti(database, file);
        const archive::EsitoAggiornamento update =
            archive::applicaAggiornamento(database, check.righe, correggi, StampProva);
        ASSERT_TRUE(update.riuscito) << update.dettaglio;
        // Stays 3 in both runs: corrected draws are not counted as added.
        EXPECT_EQ(update.aggiunte, 3);

        std::vector<std::string> lines = {
            "Aggiunta estrazione del12/01/2023", "Aggiunta estrazione del14/01/2023",
            "Aggiunta estrazione del17/01/2023", "aggiunti N° 3 record"};
        if (correggi) {
            // Events follow the order of the file. After this first insertion the list is 03, 12,
            // 14, 17 and the total, so position 3 puts the correction of 07/01 between 14/01 and
            // 17/01, where the file has it.
            lines.insert(lines.begin(), "Modificata estrazione del03/01/2023");
            lines.insert(lines.begin() + 3, "Modificata estrazione del07/01/2023");
        }
        EXPECT_EQ(archive::righeAggiornamento(update), lines);

        // The four base draws come first, the first and third replaced when correcting, then the
        // three additions.
        std::vector<archive::ArchiveTextFile::Draw> after = {correggi ? file[0] : base[0],
                                                             base[1],
                                                             correggi ? file[3] : base[2],
                                                             base[3],
                                                             file[1],
                                                             file[2],
                                                             file[4]};
        EXPECT_TRUE(stesseEstrazioni(archive.estrazioni(), after));
    }
}

TEST(Aggiornamento, SkipsADrawEnteredSinceTheCheckAndChangesNothingWithNoMarks)
{
    ArchivioDbDiProva archive("update-skip", archivioBase());
    core::db::Database database = archive.apri();
    const archive::ArchiveTextFile::Draw missing = estrazioneProva("12/01/2023", 5);
    const archive::EsitoControllo check = archive::ControllaEstrazioniMancanti(database, {missing});
    archive::ArchiveTextFile::Draw byHand = estrazioneProva("12/01/2023", 8);
    // The draw enters the archive after the check, so the row still says it is missing. Its wheels
    // differ from the file's, which shows whose numbers survive.
    archive::ArchiveDatabase::insertDraws(database, {byHand}, StampProva);

    // Corrections are allowed here, yet the outdated row must neither fail on the existing date
    // nor overwrite the numbers entered by hand.
    const archive::EsitoAggiornamento update =
        archive::applicaAggiornamento(database, check.righe, true, StampProva);
    EXPECT_TRUE(update.riuscito);
    EXPECT_EQ(update.aggiunte, 0);
    // With nothing added, not even the line with the count appears.
    EXPECT_TRUE(archive::righeAggiornamento(update).empty());
    EXPECT_EQ(archive.estrazioni().back().wheels, byHand.wheels);

    const archive::EsitoAggiornamento nothing =
        archive::applicaAggiornamento(database, {}, true, StampProva);
    EXPECT_TRUE(nothing.riuscito);
    EXPECT_TRUE(nothing.eventi.empty());
}

TEST(Aggiornamento, ARefusedDrawLeavesTheArchiveAsBefore)
{
    ArchivioDbDiProva archive("update-refused", archivioBase());
    core::db::Database database = archive.apri();
    // In SQLite, ABORT undoes the failing statement but leaves an open transaction and its earlier
    // changes in place. The archive can match the base afterwards only if the update itself rolls
    // back.
    database.execute("CREATE TRIGGER refuse BEFORE INSERT ON EstrazioniLotto "
                     "WHEN NEW.DataEstrazione = '2023-01-14' BEGIN SELECT RAISE(ABORT, 'no'); END");
    const auto base = archivioBase();
    // The refused draw is third of four: a correction and an addition come before it in the file,
    // and they must disappear too.
    const archive::EsitoControllo check = archive::ControllaEstrazioniMancanti(
        database, {conRuota(base[0], 2, "01-02-03-04-05"), estrazioneProva("12/01/2023", 5),
                   estrazioneProva("14/01/2023", 6), estrazioneProva("17/01/2023", 7)});
    const archive::EsitoAggiornamento update =
        archive::applicaAggiornamento(database, check.righe, true, StampProva);
    EXPECT_FALSE(update.riuscito);
    // The report is emptied along with the writes, so it does not announce additions that were
    // rolled back.
    EXPECT_EQ(update.aggiunte, 0);
    EXPECT_TRUE(update.eventi.empty());
    EXPECT_TRUE(stesseEstrazioni(archive.estrazioni(), base));
}

// A correction mends numbers: a wheel left blank in the file keeps what the
// archive holds, and a draw that then equals the archive's is not rewritten.
TEST(Aggiornamento, ACorrectionNeverEmptiesAWheelThatHoldsNumbers)
{
    const auto base = archivioBase();
    ArchivioDbDiProva archive("update-blank", base);
    core::db::Database database = archive.apri();
    // Mixes both kinds of difference: wheel 0 is blank and must be kept from the archive, wheel 4
    // has new numbers and must be written.
    const archive::ArchiveTextFile::Draw mended =
        conRuota(conRuota(base[1], 0, ""), 4, "01-02-03-04-05");
    const archive::ArchiveTextFile::Draw blanksOnly = conRuota(conRuota(base[2], 3, ""), 10, "");
    const archive::EsitoControllo check =
        archive::ControllaEstrazioniMancanti(database, {mended, blanksOnly});
    // The check still counts the draw whose blanks are its sole difference. Leaving it alone is
    // decided when the rows are applied.
    ASSERT_EQ(check.errori, 2);

    const archive::EsitoAggiornamento update =
        archive::applicaAggiornamento(database, check.righe, true, StampProva);
    ASSERT_TRUE(update.riuscito) << update.dettaglio;
    EXPECT_EQ(archive::righeAggiornamento(update),
              std::vector<std::string>{"Modificata estrazione del05/01/2023"});
    const auto after = archive.estrazioni();
    // The draw of 05/01 has its old wheel 0 together with the new wheel 4, a mix found in neither
    // the file nor the base.
    EXPECT_TRUE(stesseEstrazioni(
        after, {base[0], conRuota(base[1], 4, "01-02-03-04-05"), base[2], base[3]}));
}

// The program loads at most 9,999 draws: an update that would go past them
// writes nothing and says how many draws it would make.
TEST(Aggiornamento, AnUpdatePastTheDrawsTheProgramLoadsIsRefusedWhole)
{
    const auto history = archivioSintetico(10000);
    // Holds 9,997 of the 10,000 draws; the last three are kept back as new ones.
    const std::vector<archive::ArchiveTextFile::Draw> held(history.begin(), history.end() - 3);
    struct Row
    {
        const char *name;
        std::size_t newDraws;
        bool accepted;
    };
    // 9,997 and 2 make 9,999, which just fits; 9,997 and 3 make 10,000 and are refused.
    const Row rows[] = {{"up to 9999", 2, true}, {"one past", 3, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ArchivioDbDiProva archive("update-full", held);
        core::db::Database database = archive.apri();
        // The file opens with a draw the archive already has. It must not count towards the total:
        // with 2 new draws the file has 3, and adding its full length to 9,997 would wrongly give
        // 10,000.
        std::vector<archive::ArchiveTextFile::Draw> file = {held.back()};
        file.insert(file.end(), history.end() - 3,
                    history.end() - 3 + static_cast<std::ptrdiff_t>(row.newDraws));
        const archive::EsitoControllo check = archive::ControllaEstrazioniMancanti(database, file);
        const archive::EsitoAggiornamento update =
            archive::applicaAggiornamento(database, check.righe, true, StampProva);
        EXPECT_EQ(update.riuscito, row.accepted) << update.dettaglio;
        if (row.accepted) {
            EXPECT_EQ(archive.estrazioni().size(), 9999U);
            continue;
        }
        // The message has to give both figures, the total the update would reach and the limit.
        EXPECT_NE(update.dettaglio.find("10000 estrazioni"), std::string::npos) << update.dettaglio;
        EXPECT_NE(update.dettaglio.find("9999"), std::string::npos) << update.dettaglio;
        EXPECT_TRUE(update.eventi.empty());
        EXPECT_TRUE(stesseEstrazioni(archive.estrazioni(), held));
    }
}
