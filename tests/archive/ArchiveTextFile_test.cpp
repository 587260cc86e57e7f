#include "ArchiveFixtures.h"
#include "archive/ArchiveTextFile.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

const std::string Good1 = archiveLine("07/01/1939", sampleWheels(1));
const std::string Good3 = archiveLine("21/01/1939", sampleWheels(3));

std::string withWheel(int wheel, const std::string &field)
{
    std::array<std::string, 11> wheels = sampleWheels(2);
    wheels[static_cast<std::size_t>(wheel)] = field;
    return archiveLine("14/01/1939", wheels);
}

// Two days after today on this machine, dd/mm/yyyy: later than today even
// when midnight passes while the test runs.
std::string dayAfterTomorrow()
{
    using namespace std::chrono;
    const year_month_day day{sys_days{days{archive::ArchiveTextFile::oggi().giorniDal1970() + 2}}};
    return core::DataEstrazione{static_cast<int>(unsigned{day.day()}),
                                static_cast<int>(unsigned{day.month()}), int{day.year()}}
        .testo();
}

struct BadLine
{
    const char *name;
    std::string text; // the whole file
    int line;
    const char *reason; // a piece of the reason
};

void PrintTo(const BadLine &row, std::ostream *out)
{
    *out << row.name;
}

class StrictReadingRejects : public ::testing::TestWithParam<BadLine>
{
};

} // namespace

TEST_P(StrictReadingRejects, TheFirstBadLine)
{
    const BadLine &row = GetParam();
    const archive::ArchiveTextFile::Result result = archive::ArchiveTextFile::parse(row.text);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.draws.empty());
    EXPECT_EQ(result.error->line, row.line);
    EXPECT_NE(result.error->reason.find(row.reason), std::string::npos) << result.error->reason;
    EXPECT_EQ(result.error->message().rfind("riga " + std::to_string(row.line) + ": ", 0), 0U);
}

// Each file has good lines around one bad line 2, unless the case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Lines, StrictReadingRejects,
    ::testing::Values(
        BadLine{"Short", Good1 + "\r\n" + withWheel(0, "01-02-03-04-05").substr(1) + "\r\n" + Good3,
                2, "lunga 177 caratteri"},
        BadLine{"Long", Good1 + "\r\n" + " " + withWheel(0, "01-02-03-04-05") + "\r\n" + Good3, 2,
                "lunga 179 caratteri"},
        BadLine{"NoPr", Good1 + "\n" + withWheel(0, "01-02-03-04-05").substr(0, 176) + "px\n", 2,
                "\"pr\""},
        BadLine{"UpperCasePr", Good1 + "\n" + withWheel(0, "01-02-03-04-05").substr(0, 176) + "PR",
                2, "\"pr\""},
        BadLine{"ThirtyFirstOfFebruary", archiveLine("31/02/2020", sampleWheels(1)), 1,
                "data non valida (31/02/2020)"},
        BadLine{"1900IsNotLeap", archiveLine("29/02/1900", sampleWheels(1)), 1, "data non valida"},
        BadLine{"DayZero", archiveLine("00/01/2000", sampleWheels(1)), 1, "data non valida"},
        BadLine{"MonthThirteen", archiveLine("01/13/2000", sampleWheels(1)), 1, "data non valida"},
        BadLine{"IsoDate", archiveLine("2000-01-07", sampleWheels(1)), 1, "data non valida"},
        BadLine{"LetterInDate", archiveLine("0a/01/2000", sampleWheels(1)), 1, "data non valida"},
        BadLine{"EscapeSequenceInDate", archiveLine("\x1b[2J1/1939", sampleWheels(1)), 1,
                "data non valida (\\x1b[2J1/1939)"},
        BadLine{"NulInDate", archiveLine(std::string("01/0\0/1939", 10), sampleWheels(1)), 1,
                "data non valida (01/0\\x00/1939)"},
        BadLine{"ByteOrderMark", "\xEF\xBB\xBF" + Good1, 1, "BOM dell'UTF-8 (EF BB BF)"},
        BadLine{"LittleEndianUtf16Mark", "\xFF\xFE" + Good1, 1, "BOM dell'UTF-16"},
        BadLine{"BellInNumber", Good1 + "\n" + withWheel(3, "05-1\a-33-41-90"), 2,
                "ruota di Genova: carattere non valido '\\x07'"},
        BadLine{"LetterInNumber", Good1 + "\n" + withWheel(3, "05-1a-33-41-90"), 2,
                "ruota di Genova: carattere non valido 'a'"},
        BadLine{"Sign", Good1 + "\n" + withWheel(0, "+5-12-33-41-90"), 2,
                "ruota di Bari: carattere non valido '+'"},
        BadLine{"NinetyOne", Good1 + "\n" + withWheel(10, "05-12-33-41-91"), 2,
                "ruota di Nazionale: numero 91 fuori da 01-90"},
        BadLine{"Zero", Good1 + "\n" + withWheel(1, "00-12-33-41-90"), 2,
                "ruota di Cagliari: numero 00 fuori da 01-90"},
        BadLine{"Repeated", Good1 + "\n" + withWheel(9, "05-12-33-12-90"), 2,
                "ruota di Venezia: numero 12 ripetuto"},
        BadLine{"WrongSeparator", Good1 + "\n" + withWheel(7, "05-12/33-41-90"), 2,
                "ruota di Roma: separatore '/'"},
        BadLine{"PartlyBlank", Good1 + "\n" + withWheel(8, "05-12-33      "), 2,
                "ruota di Torino: campo in parte vuoto"},
        BadLine{"SingleDigit", Good1 + "\n" + withWheel(4, " 5-12-33-41-90"), 2,
                "ruota di Milano: campo in parte vuoto"},
        BadLine{"TabsForAWheel", Good1 + "\n" + withWheel(5, std::string(14, '\t')), 2,
                "ruota di Napoli: carattere non valido '\\x09'"},
        BadLine{"TabAmongNumbers", Good1 + "\n" + withWheel(5, "05-12\t33-41-90"), 2,
                "ruota di Napoli: separatore '\\x09'"},
        BadLine{"NoWheelDrawn", Good1 + "\n" + archiveLine("14/01/1939", {}) + "\n" + Good3, 2,
                "tutte le undici ruote sono vuote"},
        BadLine{"FarFuture", Good1 + "\n" + archiveLine("31/12/9999", sampleWheels(2)), 2,
                "data 31/12/9999 successiva a oggi"},
        BadLine{"DayAfterTomorrow", archiveLine(dayAfterTomorrow(), sampleWheels(2)), 1,
                "successiva a oggi"},
        BadLine{"OneCharacter", Good1 + "\nx\n" + Good3, 2, "lunga 1 carattere invece di 178"},
        BadLine{"BlankLineBetweenDraws", Good1 + "\r\n\r\n" + Good3, 2, "riga vuota"},
        BadLine{"SameDateTwice", Good1 + "\n" + Good1, 2, "non successiva"},
        BadLine{"EarlierDate", Good1 + "\n" + Good3 + "\n" + withWheel(0, "01-02-03-04-05"), 3,
                "data 14/01/1939 non successiva a 21/01/1939"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(ArchiveTextFile, AcceptsEveryLineEndAndTrailingBlankLines)
{
    const std::string middle = withWheel(10, "");
    struct Row
    {
        const char *name;
        std::string text;
    };
    const Row rows[] = {
        {"CR LF", Good1 + "\r\n" + middle + "\r\n" + Good3 + "\r\n"},
        {"LF", Good1 + "\n" + middle + "\n" + Good3 + "\n"},
        {"no final line end", Good1 + "\r\n" + middle + "\r\n" + Good3},
        {"blank lines at the end", Good1 + "\r\n" + middle + "\r\n" + Good3 + "\r\n\r\n   \r\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const archive::ArchiveTextFile::Result result = archive::ArchiveTextFile::parse(row.text);
        ASSERT_TRUE(result.ok()) << result.error->message();
        ASSERT_EQ(result.draws.size(), 3U);
        EXPECT_EQ(result.draws[0].date, "07/01/1939");
        EXPECT_EQ(result.draws[0].wheels, sampleWheels(1));
        EXPECT_EQ(result.draws[1].date, "14/01/1939");
        EXPECT_EQ(result.draws[1].wheels[0], sampleWheels(2)[0]);
        EXPECT_EQ(result.draws[1].wheels[10], ""); // Nazionale not drawn
        EXPECT_EQ(result.draws[2].date, "21/01/1939");
    }
}

// The oldest draws lack wheels: one drawn wheel is enough, and today is a
// date a draw can have.
TEST(ArchiveTextFile, LeapDaysTodayAndDrawsWithOneWheel)
{
    std::array<std::string, 11> bariOnly;
    bariOnly[0] = "01-02-03-04-05";
    const std::string text = archiveLine("29/02/2000", sampleWheels(1)) + "\n" +
                             archiveLine("29/02/2004", bariOnly) + "\n" +
                             archiveLine(archive::ArchiveTextFile::oggi().testo(), bariOnly);
    const archive::ArchiveTextFile::Result result = archive::ArchiveTextFile::parse(text);
    ASSERT_TRUE(result.ok()) << result.error->message();
    ASSERT_EQ(result.draws.size(), 3U);
    EXPECT_EQ(result.draws[1].wheels, bariOnly);
}

TEST(ArchiveTextFile, EmptyTextHoldsNoDraw)
{
    for (const std::string text : {"", "\r\n", "\n\n"}) {
        const archive::ArchiveTextFile::Result result = archive::ArchiveTextFile::parse(text);
        EXPECT_TRUE(result.ok());
        EXPECT_TRUE(result.draws.empty());
    }
}

TEST(ArchiveTextFile, UpdateFormatTestLooksAtTheFirstLineOnly)
{
    const std::string good = withWheel(0, "01-02-03-04-05");
    struct Row
    {
        const char *name;
        std::string text;
        bool passes;
    };
    const Row rows[] = {
        {"178 characters and pr", good + "\r\n", true},
        {"later lines short", good + "\r\ncorta\r\n", true},
        {"no line end", good, true},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + good + "\r\n", true},
        {"PR in capitals", good.substr(0, 176) + "PR\r\n", false},
        {"177 characters", good.substr(1) + "\r\n", false},
        {"leading blank", " " + good + "\r\n", false},
        {"good line second", "\r\n" + good + "\r\n", false},
        {"empty", "", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(archive::ArchiveTextFile::firstLineHasFormat(row.text), row.passes);
        if (const auto fault = archive::ArchiveTextFile::firstLineFault(row.text)) {
            EXPECT_EQ(fault->message().rfind("riga 1: ", 0), 0U) << fault->message();
        }
    }
    EXPECT_EQ(archive::ArchiveTextFile::firstLineFault(good.substr(1))->message(),
              "riga 1: lunga 177 caratteri invece di 178");
}

TEST(ArchiveTextFile, LenientReadingCutsLinesAsTheyStand)
{
    const std::string text = "  " + archiveLine("31/02/2020", sampleWheels(1)) +
                             "\r\n" +                       // bad date
                             "\r\n" +                       // dropped
                             Good1.substr(0, 39) + "\r\n" + // short: Bari whole, Cagliari cut
                             "    \r\n";                    // dropped
    const archive::ArchiveTextFile::Result result =
        archive::ArchiveTextFile::parse(text, archive::ArchiveTextFile::Mode::Lenient);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.draws.size(), 2U);
    EXPECT_EQ(result.draws[0].date, "31/02/2020");
    EXPECT_EQ(result.draws[0].wheels, sampleWheels(1));
    EXPECT_EQ(result.draws[1].date, "07/01/1939");
    EXPECT_EQ(result.draws[1].wheels[0], sampleWheels(1)[0]);
    EXPECT_EQ(result.draws[1].wheels[1], sampleWheels(1)[1].substr(0, 13));
    EXPECT_EQ(result.draws[1].wheels[2], "");
}

TEST(ArchiveTextFile, AFileThatCannotBeReadIsAnErrorWithoutLine)
{
    TempFolder folder("unreadable");
    std::filesystem::create_directory(folder / "cartella.txt");
    const std::pair<std::filesystem::path, const char *> cases[] = {
        {"/nonexistent/folder/archivio.txt", "impossibile aprire il file: il file o la cartella "
                                             "non esiste"},
        {folder / "cartella.txt", "è una cartella, non un file"},
        {"/proc/self/mem", "impossibile leggere il file: "},
    };
    for (const auto &[path, reason] : cases) {
        SCOPED_TRACE(path);
        const archive::ArchiveTextFile::Result result = archive::ArchiveTextFile::read(path);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error->line, 0);
        EXPECT_EQ(result.error->message(), result.error->reason);
        EXPECT_EQ(result.error->reason.rfind(reason, 0), 0U) << result.error->reason;
    }
}

TEST(ArchiveTextFile, RealArchiveReadsWhole)
{
    const std::filesystem::path full = VORDANETTO_SHARED_DATA "/archivio-1939-2026.txt";
    const std::filesystem::path last = VORDANETTO_SHARED_DATA "/ultime-100.txt";
    if (!std::filesystem::exists(full))
        GTEST_SKIP() << full << " is absent";
    const archive::ArchiveTextFile::Result result = archive::ArchiveTextFile::read(full);
    ASSERT_TRUE(result.ok()) << result.error->message();
    ASSERT_EQ(result.draws.size(), 7359U);
    EXPECT_EQ(result.draws.front().date, "07/01/1939");
    EXPECT_EQ(result.draws.front().wheels[0], "58-22-47-49-69");
    EXPECT_EQ(result.draws.front().wheels[10], "");
    EXPECT_EQ(result.draws.back().date, "01/08/2026");
    EXPECT_EQ(result.draws.back().wheels[0], "46-54-36-47-01");

    if (!std::filesystem::exists(last))
        return;
    // The update file holds the same last draws, and reads the same either way.
    for (const auto mode :
         {archive::ArchiveTextFile::Mode::Strict, archive::ArchiveTextFile::Mode::Lenient}) {
        const archive::ArchiveTextFile::Result tail = archive::ArchiveTextFile::read(last, mode);
        ASSERT_TRUE(tail.ok()) << tail.error->message();
        ASSERT_EQ(tail.draws.size(), 100U);
        for (std::size_t i = 0; i < 100; ++i) {
            const auto &expected = result.draws[result.draws.size() - 100 + i];
            EXPECT_EQ(tail.draws[i].date, expected.date);
            EXPECT_EQ(tail.draws[i].wheels, expected.wheels);
        }
    }
}
