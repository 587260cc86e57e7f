#include "ArchivioDbDiProva.h"
#include "RealArchive.h"
#include "archive/Esportazioni.h"
#include "archive/SiteAddress.h"
#include "archive/StoreRebuild.h"
#include "core/ArchivioEstrazioni.h"
#include "core/Selezione.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace archive;

namespace {

std::string bytesOf(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int int16At(const std::string &bytes, std::size_t at)
{
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                     static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Six draws of 2023 and 2005; draw 2 has no Cagliari numbers, draw 7 the
// Nazionale numbers 5, 12, 33, 47 and 90, only draws 2 and 7 any Nazionale.
std::unique_ptr<core::ArchivioEstrazioni> archivioNoto()
{
    std::vector<archive::ArchiveTextFile::Draw> draws;
    int seed = 0;
    for (const char *date : {"04/01/2005", "06/01/2005", "11/01/2005", "28/02/2023", "02/03/2023",
                             "09/03/2023", "12/03/2023"})
        draws.push_back(estrazioneProva(date, ++seed, false));
    draws[1].wheels[1].clear();
    draws[1].wheels[10] = "01-02-03-04-05";
    draws[6].wheels[0] = "23-05-90-01-44";
    draws[6].wheels[10] = "05-12-33-47-90";
    auto store = std::make_unique<core::ArchivioEstrazioni>();
    riempiArchivio(draws, *store);
    return store;
}

std::string classicDigits(const core::ArchivioEstrazioni &store, int d)
{
    std::string digits;
    for (int w = 0; w < 10; ++w)
        for (int p = 1; p <= 5; ++p)
            digits +=
                (store.numero(d, w, p) < 10 ? "0" : "") + std::to_string(store.numero(d, w, p));
    return digits;
}

// The bytes of a text written as hexadecimal pairs, blanks between them.
std::string fromHex(const char *pairs)
{
    std::string bytes;
    for (const char *c = pairs; *c;) {
        if (*c == ' ') {
            ++c;
            continue;
        }
        bytes += static_cast<char>(std::stoi(std::string(c, 2), nullptr, 16));
        c += 2;
    }
    return bytes;
}

// 64-bit FNV-1a, to pin the whole content of a large file in one number.
std::uint64_t fnv1a(const std::string &bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return hash;
}

// Draws of known numbers, each with the bytes the three formats hold for it,
// worked out by hand from the formats rather than by the writers.
struct DrawGolden
{
    const char *date;
    std::array<const char *, 11> wheels; // "" for a wheel not drawn
    const char *head;                    // Dati.iii bytes 0-5: day, month, year
    const char *digits;                  // the ten classic wheels
    const char *ordinals;                // Dati.iii bytes 106-109
    const char *dati32Tail;              // year, month, day and the two ordinals
    const char *nazionale;               // the line without CR LF, or "" for none
};

const DrawGolden Goldens[] = {
    {"07/01/1939",
     {"58-22-47-49-69", "", "27-57-81-43-61", "", "40-38-57-67-07", "85-44-48-88-55",
      "73-80-39-38-57", "73-24-04-39-22", "19-43-10-31-27", "09-43-61-14-75", ""},
     "07 00 01 00 27 00",
     "58224749690000000000275781436100000000004038576707854448885573803938577324043922194310312709"
     "43611475",
     "01 00 01 00",
     "3901070101",
     ""},
    {"10/06/1961",
     {"01-02-03-04-05", "06-07-08-09-10", "11-12-13-14-15", "16-17-18-19-20", "21-22-23-24-25",
      "26-27-28-29-30", "31-32-33-34-35", "99-36-37-38-39", "40-41-42-43-44", "45-46-47-48-49", ""},
     "0a 00 06 00 3d 00",
     "01020304050607080910111213141516171819202122232425262728293031323334359936373839404142434445"
     "46474849",
     "01 00 01 00",
     "6106100101",
     ""},
    {"04/01/2005",
     {"90-89-88-87-86", "85-84-83-82-81", "80-79-78-77-76", "75-74-73-72-71", "70-69-68-67-66",
      "65-64-63-62-61", "60-59-58-57-56", "55-54-53-52-51", "50-49-48-47-46", "45-44-43-42-41",
      "40-39-38-37-36"},
     "04 00 01 00 05 00",
     "90898887868584838281807978777675747372717069686766656463626160595857565554535251504948474645"
     "44434241",
     "01 00 01 00",
     "0501040101",
     "00003-4039383736"},
    {"12/03/2023",
     {"23-05-90-01-44", "02-03-04-06-07", "08-09-10-11-12", "13-14-15-16-17", "18-19-20-21-22",
      "24-25-26-27-28", "29-30-31-32-33", "34-35-36-37-38", "39-40-41-42-43", "45-46-47-48-49",
      "05-12-33-47-90"},
     "0c 00 03 00 17 00",
     "23059001440203040607080910111213141516171819202122242526272829303132333435363738394041424345"
     "46474849",
     "01 00 01 00",
     "2303120101",
     "00004-0512334790"},
    {"14/03/2023",
     {"10-20-30-40-50", "11-21-31-41-51", "12-22-32-42-52", "13-23-33-43-53", "14-24-34-44-54",
      "15-25-35-45-55", "16-26-36-46-56", "17-27-37-47-57", "18-28-38-48-58", "19-29-39-49-59",
      "99-12-33-47-90"},
     "0e 00 03 00 17 00",
     "10203040501121314151122232425213233343531424344454152535455516263646561727374757182838485819"
     "29394959",
     "02 00 02 00",
     "2303140202",
     ""},
    {"16/03/2023",
     {"60-70-80-90-01", "61-71-81-02-03", "62-72-82-04-05", "63-73-83-06-07", "64-74-84-08-09",
      "65-75-85-10-11", "66-76-86-12-13", "67-77-87-14-15", "68-78-88-16-17", "69-79-89-18-19",
      "12-99-01-02-03"},
     "10 00 03 00 17 00",
     "60708090016171810203627282040563738306076474840809657585101166768612136777871415687888161769"
     "79891819",
     "03 00 03 00",
     "2303160303",
     "00006-1299010203"},
    // A hundred years after the second draw: the same date fields.
    {"10/06/2061",
     {"01-02-03-04-05", "06-07-08-09-10", "11-12-13-14-15", "16-17-18-19-20", "21-22-23-24-25",
      "26-27-28-29-30", "31-32-33-34-35", "99-36-37-38-39", "40-41-42-43-44", "45-46-47-48-49",
      "01-02-03-04-05"},
     "0a 00 06 00 3d 00",
     "01020304050607080910111213141516171819202122232425262728293031323334359936373839404142434445"
     "46474849",
     "01 00 01 00",
     "6106100101",
     "00007-0102030405"},
};

} // namespace

// The draws go through the archive database and the rebuild, as an export
// after a change of the archive reads them.
TEST(Esportazioni, GoldenBytesOfKnownDrawsInTheThreeFormats)
{
    std::vector<archive::ArchiveTextFile::Draw> draws;
    for (const DrawGolden &g : Goldens) {
        archive::ArchiveTextFile::Draw draw{g.date, {}};
        for (std::size_t w = 0; w < 11; ++w)
            draw.wheels[w] = g.wheels[w];
        draws.push_back(draw);
    }
    ArchivioDbDiProva archive("exports-golden", draws);
    core::db::Database database = archive.apri(core::db::Database::Mode::ReadOnly);
    core::ArchivioEstrazioni store;
    core::Selezione range;
    ASSERT_TRUE(archive::CaricaArchivioExNovo(database, store, range).riuscito());

    std::string iii;
    std::string dati32;
    std::string nazionale;
    for (std::size_t i = 0; i < std::size(Goldens); ++i) {
        const DrawGolden &g = Goldens[i];
        SCOPED_TRACE(g.date);
        const int d = static_cast<int>(i) + 1;
        const std::string record = fromHex(g.head) + g.digits + fromHex(g.ordinals);
        ASSERT_EQ(record.size(), 110U);
        EXPECT_EQ(archive::recordDatiIii(store, d), record);
        const std::string line = std::string("\"") + g.digits + g.dati32Tail + "\"\r\n";
        EXPECT_EQ(archive::rigaDati32(store, d), line);
        const std::string nazionaleLine = *g.nazionale ? std::string(g.nazionale) + "\r\n" : "";
        EXPECT_EQ(archive::rigaNazionale(store, d).value_or(""), nazionaleLine);
        iii += record;
        dati32 += line;
        nazionale += nazionaleLine;
    }
    EXPECT_EQ(archive::contenutoEsportazione(store, archive::Formato::DatiIii), iii);
    EXPECT_EQ(archive::contenutoEsportazione(store, archive::Formato::Dati32), dati32);
    EXPECT_EQ(archive::contenutoEsportazione(store, archive::Formato::Nazionale), nazionale);
}

TEST(Esportazioni, DatiIiiRecordOfAKnownDraw)
{
    const auto store = archivioNoto();
    const std::string record = archive::recordDatiIii(*store, 7);
    ASSERT_EQ(record.size(), 110U);
    EXPECT_EQ(record.substr(0, 6), std::string("\x0C\x00\x03\x00\x17\x00", 6));
    EXPECT_EQ(record.substr(6, 10), "2305900144");
    EXPECT_EQ(record.substr(6, 100), classicDigits(*store, 7));
    EXPECT_EQ(int16At(record, 106), 3);                          // third draw of March
    EXPECT_EQ(int16At(record, 108), 4);                          // fourth of 2023
    EXPECT_EQ(int16At(archive::recordDatiIii(*store, 1), 4), 5); // 2005: the year field 5
    EXPECT_EQ(archive::recordDatiIii(*store, 2).substr(16, 10), "0000000000"); // no Cagliari
}

TEST(Esportazioni, Dati32LineOfAKnownDrawAndAtYearOrdinal100)
{
    const auto store = archivioNoto();
    EXPECT_EQ(archive::rigaDati32(*store, 7),
              "\"" + classicDigits(*store, 7) + "230312" + "0304" + "\"\r\n");

    core::ArchivioEstrazioni synthetic;
    riempiArchivio(archivioSintetico(120), synthetic);
    ASSERT_EQ(synthetic.data(100), "16/04/1700");
    const std::string line = archive::rigaDati32(synthetic, 100);
    EXPECT_EQ(line, "\"" + classicDigits(synthetic, 100) + "000416" + "16" + "100" + "\"\r\n");
    EXPECT_EQ(line.size(), 2U + 111U + 2U);
    EXPECT_EQ(archive::rigaDati32(synthetic, 99).size(), 2U + 110U + 2U);
}

TEST(Esportazioni, NazionaleLinesOnlyForDrawsWithNazionale)
{
    const auto store = archivioNoto();
    EXPECT_EQ(archive::rigaNazionale(*store, 7), "00007-0512334790\r\n");
    EXPECT_FALSE(archive::rigaNazionale(*store, 1).has_value());
    EXPECT_EQ(archive::contenutoEsportazione(*store, archive::Formato::Nazionale),
              "00002-0102030405\r\n00007-0512334790\r\n");

    core::ArchivioEstrazioni without;
    riempiArchivio(
        {estrazioneProva("07/01/1939", 1, false), estrazioneProva("14/01/1939", 2, false)},
        without);
    EXPECT_EQ(archive::contenutoEsportazione(without, archive::Formato::Nazionale), "");
}

TEST(Esportazioni, WholeFilesHoldEveryDrawInOrderAndReportProgress)
{
    const auto store = archivioNoto();
    const std::string iii = archive::contenutoEsportazione(*store, archive::Formato::DatiIii);
    ASSERT_EQ(iii.size(), 110U * 7);
    for (int d = 1; d <= 7; ++d)
        EXPECT_EQ(iii.substr(static_cast<std::size_t>(d - 1) * 110, 110),
                  archive::recordDatiIii(*store, d));

    core::ArchivioEstrazioni synthetic;
    riempiArchivio(archivioSintetico(35), synthetic);
    std::vector<int> progress;
    archive::contenutoEsportazione(synthetic, archive::Formato::Dati32,
                                   [&](int d) { progress.push_back(d); });
    EXPECT_EQ(progress, (std::vector<int>{10, 20, 30}));
}

TEST(Esportazioni, ReplacingAFileLeavesExactlyTheNewBytesOrTheOldFileWhole)
{
    TempFolder folder("exports");
    const auto target = folder / "Dati.iii";
    const std::string longer(110 * 9, 'x');
    ASSERT_EQ(archive::scriviSostituendo(target, longer), archive::EsitoFile::Scritto);
    EXPECT_EQ(bytesOf(target), longer);

    const std::string shorter(110 * 2, 'y');
    ASSERT_EQ(archive::scriviSostituendo(target, shorter), archive::EsitoFile::Scritto);
    EXPECT_EQ(bytesOf(target), shorter); // no records of the longer file behind

    // A scratch file that cannot be created: the export fails, the old file stays.
    std::filesystem::path blocked = target;
    blocked += ".scrittura-" + std::to_string(static_cast<long>(::getpid()));
    std::filesystem::create_directory(blocked);
    EXPECT_EQ(archive::scriviSostituendo(target, longer), archive::EsitoFile::ErroreScrittura);
    EXPECT_EQ(bytesOf(target), shorter);

    EXPECT_EQ(archive::scriviSostituendo(folder / "RDMS3" / "DATI32.III", shorter),
              archive::EsitoFile::CartellaMancante);
    EXPECT_FALSE(std::filesystem::exists(folder / "RDMS3"));
}

// The archive in use and the program database, and their journals, are
// never an export's target, whatever path leads to them.
TEST(Esportazioni, TheArchiveAndTheProgramDatabaseAreNeverATarget)
{
    TempFolder folder("export-targets");
    std::filesystem::create_directory(folder / "sub");
    const std::filesystem::path archive = folder.write("ArchivioLotto.mdb", "archive");
    const std::filesystem::path program = folder.write("DbVordanetto2027.mdb", "program");
    std::filesystem::create_symlink(archive, folder / "link.txt");
    std::filesystem::create_directory_symlink(folder.path(), folder / "sub" / "up");
    std::filesystem::create_hard_link(program, folder / "hard.txt");
    // An archive setting that names a link: the engine's journals go beside the real file.
    const std::filesystem::path real = folder.write("real.mdb", "linked archive");
    std::filesystem::create_symlink(real, folder / "link.mdb");
    const std::vector<std::filesystem::path> kept = {archive, program, folder / "link.mdb"};
    struct Case
    {
        std::filesystem::path target;
        bool refused;
    };
    const Case cases[] = {
        {archive, true},
        {program, true},
        {folder / "sub" / ".." / "ArchivioLotto.mdb", true},
        {folder / "link.txt", true},
        {folder / "sub" / "up" / "DbVordanetto2027.mdb", true},
        {folder / "hard.txt", true},
        {folder / "ArchivioLotto.mdb-journal", true},
        {folder / "sub" / "up" / "ArchivioLotto.mdb-wal", true},
        {folder / "DbVordanetto2027.mdb-shm", true},
        {real, true},
        {folder / "real.mdb-journal", true},
        {folder / "sub" / "up" / "real.mdb-wal", true},
        {folder / "link.mdb-journal", true},
        {folder / "Nazionale.txt", false},
        {folder / "ArchivioLotto.mdb.txt", false},
        {folder / "sub" / "ArchivioLotto.mdb", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(archive::destinazioneProtetta(c.target, kept), c.refused) << c.target;
}

TEST(Esportazioni, TheRealArchiveExportedAndReadBack)
{
    const auto store = archivioReale();
    if (!store)
        GTEST_SKIP() << "real archive absent";
    const int n = store->numeroEstrazioni();
    const std::string iii = archive::contenutoEsportazione(*store, archive::Formato::DatiIii);
    ASSERT_EQ(iii.size(), 110U * static_cast<std::size_t>(n));
    const std::string first = iii.substr(0, 110);
    const std::string last = iii.substr(iii.size() - 110);
    const auto dayMonthYear = [](const std::string &record) {
        char text[32];
        std::snprintf(text, sizeof text, "%02d/%02d/%02d", int16At(record, 0), int16At(record, 2),
                      int16At(record, 4));
        return std::string(text);
    };
    EXPECT_EQ(dayMonthYear(first), store->data(1).substr(0, 6) + store->data(1).substr(8));
    EXPECT_EQ(dayMonthYear(last), store->data(n).substr(0, 6) + store->data(n).substr(8));
    EXPECT_EQ(last.substr(6, 100), classicDigits(*store, n));
    EXPECT_EQ(int16At(last, 108), store->progressivoAnno(n));

    const std::string dati32 = archive::contenutoEsportazione(*store, archive::Formato::Dati32);
    EXPECT_EQ(std::count(dati32.begin(), dati32.end(), '\n'), n);
    EXPECT_EQ(dati32.substr(0, 1 + 100), "\"" + classicDigits(*store, 1));

    int withNazionale = 0;
    for (int d = 1; d <= n; ++d)
        withNazionale += store->numero(d, 10, 1) >= 1 && store->numero(d, 10, 1) <= 90 ? 1 : 0;
    const std::string nazionale =
        archive::contenutoEsportazione(*store, archive::Formato::Nazionale);
    EXPECT_GT(withNazionale, 0);
    EXPECT_EQ(nazionale.size(), 18U * static_cast<std::size_t>(withNazionale));
}

// Sizes and digests of the three files of the real archive, worked out
// independently of these writers; any byte out of place changes a digest.
TEST(Esportazioni, TheRealArchiveExportsAreByteForByteTheKnownFiles)
{
    const auto store = archivioReale();
    if (!store)
        GTEST_SKIP() << "real archive absent";
    ASSERT_EQ(store->numeroEstrazioni(), 7359);
    struct Case
    {
        archive::Formato format;
        const char *name;
        std::size_t size;
        std::uint64_t digest;
    };
    const Case cases[] = {
        {archive::Formato::DatiIii, "Dati.iii", 809490U, 0x77a08ca48f29ae4fULL},
        // 5,996 lines of 110 characters and 1,363 of 111, quotes and CR LF each.
        {archive::Formato::Dati32, "DATI32.III", 840289U, 0x1189e14828aef428ULL},
        {archive::Formato::Nazionale, "Nazionale", 62334U, 0x60174e0306416539ULL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = archive::contenutoEsportazione(*store, c.format);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(fnv1a(bytes), c.digest);
    }
}

TEST(IndirizzoSito, OnlyHttpAndHttpsAddressesPass)
{
    struct Case
    {
        const char *address;
        bool accepted;
    };
    const Case cases[] = {
        {"http://www.example.it", true},
        {"https://www.example.it/archivio/", true},
        {"HTTP://Example.IT:8080/a?b=c", true},
        {"", false},
        {"www.example.it", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.it", false},
        {"http://", false},
        {"http:///path", false},
        {"http://exa mple.it", false},
        {"http://example.it\n", false},
        {" http://example.it", false},
        {"mailto:a@example.it", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(archive::indirizzoWeb(c.address), c.accepted);
    }
}

TEST(IndirizzoSito, TheDownloadAddressGetsTheFilePathWhenTheSettingHasNone)
{
    const std::string path(archive::PercorsoFileAggiornamento);
    EXPECT_EQ(archive::indirizzoAggiornamento("http://127.0.0.1:8080"),
              "http://127.0.0.1:8080" + path);
    EXPECT_EQ(archive::indirizzoAggiornamento("https://example.it/"), "https://example.it" + path);
    EXPECT_EQ(archive::indirizzoAggiornamento("http://example.it/altro.txt"),
              "http://example.it/altro.txt");
    // A query or a fragment stays after the path it qualifies.
    EXPECT_EQ(archive::indirizzoAggiornamento("http://example.it?anno=2026"),
              "http://example.it" + path + "?anno=2026");
    EXPECT_EQ(archive::indirizzoAggiornamento("https://example.it/#ultime"),
              "https://example.it" + path + "#ultime");
    EXPECT_EQ(archive::indirizzoAggiornamento("http://example.it/altro.txt?anno=2026"),
              "http://example.it/altro.txt?anno=2026");
    EXPECT_EQ(archive::indirizzoAggiornamento(""), "");
    EXPECT_EQ(archive::indirizzoAggiornamento("file:///tmp/x.txt"), "");
}
