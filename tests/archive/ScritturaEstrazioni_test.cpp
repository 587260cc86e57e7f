/*
 * Applies single saves, corrections and deletes to test archives and checks both the outcome
 * reported and the draws read back, then reloads changed archives into memory. The writes go
 * through aggiungiEstrazione, correggiEstrazione and eliminaEstrazione on an open connection;
 * CaricaArchivioExNovo then reads that connection into a core::ArchivioEstrazioni and fits the
 * range of a core::Selezione to the new count. A refused write must leave the stored draws alone,
 * and a failed reload must leave both store and range as they were. Draws cross the interface with
 * dates as dd/mm/yyyy, while the table holds them as yyyy-mm-dd.
 */
#include "ArchivioDbDiProva.h"
#include "RealArchive.h"
#include "archive/ScritturaEstrazioni.h"
#include "archive/StoreRebuild.h"
#include "core/ArchivioEstrazioni.h"
#include "core/Selezione.h"
#include "core/db/Statement.h"

#include <gtest/gtest.h>

using namespace archive;

namespace {

// The gaps between the dates are used below: the 4th is free for a new draw, the 6th and the 8th
// are dates not held. The first draw is built with false, and the reload test relies on its wheel
// 10 coming back as zeros.
std::vector<archive::ArchiveTextFile::Draw> treEstrazioni()
{
    return {estrazioneProva("03/01/2023", 1, false), estrazioneProva("05/01/2023", 2),
            estrazioneProva("07/01/2023", 3)};
}

} // namespace

TEST(ScritturaEstrazioni, EachWriteChangesOnlyItsDraw)
{
    const archive::ArchiveTextFile::Draw nuova = estrazioneProva("04/01/2023", 9);
    archive::Ruote corrette = sampleWheels(8);
    // One empty wheel among filled ones is allowed: the correction that uses these wheels is
    // expected to succeed.
    corrette[10].clear();

    // The list in after is the whole archive expected, in date order. For a refusal it equals the
    // three starting draws, so a write that reports an error but still changes a row fails the
    // case.
    struct Case
    {
        const char *name;
        std::function<archive::RisultatoScrittura(core::db::Database &)> write;
        archive::EsitoScrittura esito;
        std::vector<archive::ArchiveTextFile::Draw> after;
    };
    const auto three = treEstrazioni();
    const std::vector<Case> cases = {
        {"save a missing draw between two",
         [&](core::db::Database &a) { return archive::aggiungiEstrazione(a, nuova, StampProva); },
         archive::EsitoScrittura::Riuscita,
         {three[0], nuova, three[1], three[2]}},
        {"save a date already held",
         [&](core::db::Database &a) {
             // Built with 9 where the stored draw was built with 2, so that an overwrite would
             // show in the comparison.
             return archive::aggiungiEstrazione(a, estrazioneProva("05/01/2023", 9), StampProva);
         },
         archive::EsitoScrittura::DataGiaPresente, three},
        {"save under a date that is not real",
         [&](core::db::Database &a) {
             // Has the right form but names a day that does not exist, so a check of the pattern
             // alone would let it through.
             return archive::aggiungiEstrazione(a, estrazioneProva("31/02/2023", 9), StampProva);
         },
         archive::EsitoScrittura::DataNonValida, three},
        {"correct keeps the date",
         [&](core::db::Database &a) {
             // Takes wheels and not a draw, so a correction has no way to move a draw to another
             // date.
             return archive::correggiEstrazione(a, "05/01/2023", corrette, StampProva);
         },
         archive::EsitoScrittura::Riuscita,
         {three[0], {"05/01/2023", corrette}, three[2]}},
        {"correct a date not held",
         [&](core::db::Database &a) {
             return archive::correggiEstrazione(a, "06/01/2023", corrette, StampProva);
         },
         archive::EsitoScrittura::DataNonTrovata, three},
        {"correct a date typed without leading zeros",
         [&](core::db::Database &a) {
             // Names the same day as a stored draw, yet the outcome is an invalid date and not a
             // missing one: the written form is checked before any search can matter.
             return archive::correggiEstrazione(a, "5/1/2023", corrette, StampProva);
         },
         archive::EsitoScrittura::DataNonValida, three},
        {"save eleven empty wheels, as the boxes give them",
         [&](core::db::Database &a) {
             archive::ArchiveTextFile::Draw vuota{"04/01/2023", {}};
             // The dashes count as nothing drawn, so a draw made up of them alone is refused as
             // empty, although its strings are not.
             vuota.wheels.fill("----");
             return archive::aggiungiEstrazione(a, vuota, StampProva);
         },
         archive::EsitoScrittura::EstrazioneVuota, three},
        {"correct into eleven wheels of nothing or zeros",
         [&](core::db::Database &a) {
             archive::Ruote vuote;
             // Mixes zeros, dashes and wheels left unset; each form counts as nothing drawn, in a
             // correction as in a save.
             vuote[3] = "00-00-00-00-00";
             vuote[5] = "----";
             return archive::correggiEstrazione(a, "05/01/2023", vuote, StampProva);
         },
         archive::EsitoScrittura::EstrazioneVuota, three},
        {"correct into one wheel drawn, as the oldest draws are",
         [&](core::db::Database &a) {
             archive::Ruote soloBari;
             // One wheel with numbers is enough to make the draw acceptable. The expected list
             // keeps the dashes of wheel 10 just as they were passed.
             soloBari[0] = "01-02-03-04-05";
             soloBari[10] = "----";
             return archive::correggiEstrazione(a, "05/01/2023", soloBari, StampProva);
         },
         archive::EsitoScrittura::Riuscita,
         {three[0],
          {"05/01/2023", {"01-02-03-04-05", "", "", "", "", "", "", "", "", "", "----"}},
          three[2]}},
        {"delete the newest draw",
         [&](core::db::Database &a) { return archive::eliminaEstrazione(a, "07/01/2023"); },
         archive::EsitoScrittura::Riuscita,
         {three[0], three[1]}},
        {"delete a date not held",
         [&](core::db::Database &a) { return archive::eliminaEstrazione(a, "08/01/2023"); },
         archive::EsitoScrittura::DataNonTrovata, three},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new archive for each case keeps one write from being the starting point of the next,
        // so cases can be added or reordered freely.
        ArchivioDbDiProva archive("edits", three);
        {
            // The inner block closes this connection before the archive is read back.
            core::db::Database database = archive.apri();
            EXPECT_EQ(c.write(database).esito, c.esito);
        }
        EXPECT_TRUE(stesseEstrazioni(archive.estrazioni(), c.after));
    }
}

TEST(ScritturaEstrazioni, StampsTheRowWritten)
{
    ArchivioDbDiProva archive("stamp", treEstrazioni());
    core::db::Database database = archive.apri();
    // Differs from StampProva in both date and time, so a row that kept its old stamp can be told
    // from one written again.
    const archive::ArchiveDatabase::Stamp later{"2027-02-03", "04:05:06"};
    ASSERT_TRUE(
        archive::correggiEstrazione(database, "05/01/2023", sampleWheels(7), later).riuscita());
    // Goes to the table itself because the lists of draws compared elsewhere carry only date and
    // wheels. The dates are stored year first, so ordering them as text is ordering them by day.
    core::db::Statement row = database.prepare(
        "SELECT DataEstrazione, datareg, orareg FROM EstrazioniLotto ORDER BY DataEstrazione");
    std::vector<std::string> stamps;
    while (row.step())
        stamps.push_back(row.columnText(0) + " " + row.columnText(1) + " " + row.columnText(2));
    // Only the middle row carries the later stamp; a correction that stamped its neighbours too
    // would fail here.
    EXPECT_EQ(stamps, (std::vector<std::string>{"2023-01-03 2027-01-02 10:20:30",
                                                "2023-01-05 2027-02-03 04:05:06",
                                                "2023-01-07 2027-01-02 10:20:30"}));
}

// Each refusal of the database names its cause in the user's words.
void expectRefusedWithCause(core::db::Database &database, const std::string &cause)
{
    // All three would succeed on the draws of treEstrazioni(), where the 4th is free and the 5th
    // is held, so the refusal can only come from the state of the database. Callers must therefore
    // pass a connection opened on those draws.
    const archive::RisultatoScrittura results[] = {
        archive::aggiungiEstrazione(database, estrazioneProva("04/01/2023", 9), StampProva),
        archive::correggiEstrazione(database, "05/01/2023", sampleWheels(9), StampProva),
        archive::eliminaEstrazione(database, "05/01/2023"),
    };
    for (const archive::RisultatoScrittura &result : results) {
        EXPECT_EQ(result.esito, archive::EsitoScrittura::ErroreDatabase);
        // Looks for the cause as a part of the message, so the words around it may change without
        // breaking the test.
        EXPECT_NE(result.dettaglio.find(cause), std::string::npos) << result.dettaglio;
    }
}

TEST(ScritturaEstrazioni, ARefusedWriteIsReportedAndStoresNothing)
{
    ArchivioDbDiProva archive("read-only", treEstrazioni());
    {
        core::db::Database database = archive.apri(core::db::Database::Mode::ReadOnly);
        expectRefusedWithCause(database, "in sola lettura");
    }
    EXPECT_TRUE(stesseEstrazioni(archive.estrazioni(), treEstrazioni()));
}

// Another program put a new archive under the name of the one opened: a
// write would go to the old file, which nobody reads any more.
TEST(ScritturaEstrazioni, AnArchiveReplacedSinceItWasOpenedTakesNoWrite)
{
    ArchivioDbDiProva archive("replaced", treEstrazioni());
    ArchivioDbDiProva other("replacement", {estrazioneProva("10/01/2023", 4)});
    core::db::Database database = archive.apri();
    // Renaming over an existing path gives the name to the new file, while the open connection
    // still holds the old one. The connection itself notices nothing, so the write has to compare
    // the two to refuse.
    std::filesystem::rename(other.path(), archive.path());
    expectRefusedWithCause(database, "sostituito o spostato da un altro programma");
    // Reads the draw of the replacement: the path now leads there, and none of the three attempts
    // has reached it.
    EXPECT_TRUE(stesseEstrazioni(archive.estrazioni(), {estrazioneProva("10/01/2023", 4)}));
}

// An archive holding as many draws as the program loads takes no more by
// hand: one more would keep the program from loading it at the next start.
TEST(ScritturaEstrazioni, AFullArchiveTakesNoNewDraw)
{
    const ArchivioDbDiProva full("pieno",
                                 archivioSintetico(core::ArchivioEstrazioni::MaxEstrazioni));
    core::db::Database database = full.apri();
    const auto result =
        archive::aggiungiEstrazione(database, estrazioneProva("01/01/2030", 9), StampProva);
    EXPECT_EQ(result.esito, archive::EsitoScrittura::ArchivioPieno);
    // The archive stands exactly at the limit. The correction below replaces a row and adds none,
    // so the limit does not apply to it.
    EXPECT_EQ(full.estrazioni().size(), std::size_t(core::ArchivioEstrazioni::MaxEstrazioni));
    // A correction still goes through.
    EXPECT_TRUE(archive::correggiEstrazione(database, full.estrazioni().back().date,
                                            estrazioneProva("01/01/2030", 9).wheels, StampProva)
                    .riuscita());
}

TEST(RicostruzioneArchivio, FollowsTheArchiveAndKeepsTheRangeWithinIt)
{
    struct Case
    {
        const char *name;
        std::function<void(core::db::Database &)> change;
        int inizio, fine; // the range before
        // The count n is also the last draw's number and so the new end of the range. Deleting the
        // newest of three gives n = 2, and a start of 3 comes back to 2. Deleting the oldest also
        // gives 2, but there a start of 2 still fits and stays, although it now points to the draw
        // that was number 3.
        int n, inizioDopo;
    };
    const std::vector<Case> cases = {
        {"a draw added moves the end to it",
         [](core::db::Database &a) {
             archive::aggiungiEstrazione(a, estrazioneProva("09/01/2023", 5), StampProva);
         },
         1, 2, 4, 1},
        {"the newest deleted: the end follows and a start past it comes back",
         [](core::db::Database &a) { archive::eliminaEstrazione(a, "07/01/2023"); }, 3, 3, 2, 2},
        {"a start within the range stays",
         [](core::db::Database &a) { archive::eliminaEstrazione(a, "03/01/2023"); }, 2, 3, 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ArchivioDbDiProva archive("rebuild", treEstrazioni());
        core::db::Database database = archive.apri();
        c.change(database);
        core::ArchivioEstrazioni store;
        core::Selezione range;
        // Set by hand as if left by an earlier load; the reload must correct the range it is given
        // and not start from a fresh one.
        range.EstrazioneInizio = c.inizio;
        range.EstrazioneFine = c.fine;
        ASSERT_TRUE(archive::CaricaArchivioExNovo(database, store, range).riuscito());
        EXPECT_EQ(store.numeroEstrazioni(), c.n);
        EXPECT_EQ(store.ultimaEstrazione(), c.n);
        EXPECT_EQ(store.numeroIndici(), c.n);
        EXPECT_EQ(range.EstrazioneFine, c.n);
        EXPECT_EQ(range.EstrazioneInizio, c.inizioDopo);
    }
}

TEST(RicostruzioneArchivio, ReadsTheNewDrawAndAnEmptyNazionaleAsZeros)
{
    ArchivioDbDiProva archive("rebuild-read", treEstrazioni());
    core::db::Database database = archive.apri();
    archive::ArchiveTextFile::Draw nuova = estrazioneProva("31/01/2023", 4, false);
    // The largest number stands first, so a load that sorted the wheel would put it in position 5
    // and fail the two checks on this wheel.
    nuova.wheels[2] = "99-01-02-03-04";
    ASSERT_TRUE(archive::aggiungiEstrazione(database, nuova, StampProva).riuscita());
    ASSERT_TRUE(archive::aggiungiEstrazione(database, estrazioneProva("01/02/2023", 6), StampProva)
                    .riuscita());
    core::ArchivioEstrazioni store;
    core::Selezione range;
    ASSERT_TRUE(archive::CaricaArchivioExNovo(database, store, range).riuscito());
    ASSERT_EQ(store.numeroEstrazioni(), 5);
    EXPECT_EQ(store.data(4), "31/01/2023");
    // The arguments are draw, wheel and position; draws and positions count from 1, wheels from 0.
    EXPECT_EQ(store.numero(4, 2, 1), 99);
    EXPECT_EQ(store.numero(4, 2, 5), 4);
    // Draw 1 is the one built with false in treEstrazioni().
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(store.numero(1, 10, p), 0);
    // January holds the 3rd, 5th, 7th and 31st, so the 31st is its fourth draw. The draw of 1
    // February starts the month again at 1, while the count of the year goes on to 5.
    EXPECT_EQ(store.progressivoMese(4), 4);
    EXPECT_EQ(store.progressivoMese(5), 1);
    EXPECT_EQ(store.progressivoAnno(5), 5);
}

TEST(RicostruzioneArchivio, AFailedReadLeavesStoreAndRangeAsTheyWere)
{
    ArchivioDbDiProva archive("rebuild-fail", treEstrazioni());
    core::db::Database database = archive.apri();
    core::ArchivioEstrazioni store;
    core::Selezione range;
    ASSERT_TRUE(archive::CaricaArchivioExNovo(database, store, range).riuscito());
    // Moves the start away from where the first load left it, so that a failed load that reset the
    // range would be seen.
    range.EstrazioneInizio = 2;
    // With the view gone and the table renamed, a load finds nothing under either name and fails
    // before it has read a row.
    database.execute("DROP VIEW Query_AAMMGG");
    database.execute("ALTER TABLE EstrazioniLotto RENAME TO Altro");

    EXPECT_FALSE(archive::CaricaArchivioExNovo(database, store, range).riuscito());
    EXPECT_EQ(store.numeroEstrazioni(), 3);
    EXPECT_EQ(store.data(3), "07/01/2023");
    EXPECT_EQ(range.EstrazioneInizio, 2);
    EXPECT_EQ(range.EstrazioneFine, 3);
}

// A read that fails after some rows have been read, on a date that passes
// the table's form but is not a real day: the store keeps every draw it had.
TEST(RicostruzioneArchivio, AFailureHalfWayThroughTheRowsLeavesTheStoreWhole)
{
    ArchivioDbDiProva archive("rebuild-halfway", treEstrazioni());
    core::db::Database database = archive.apri();
    core::ArchivioEstrazioni store;
    core::Selezione range;
    ASSERT_TRUE(archive::CaricaArchivioExNovo(database, store, range).riuscito());
    // A full copy, since the loop at the end compares every number and not just the dates.
    const core::ArchivioEstrazioni before = store;
    // Adds a draw in the middle so that a half-done load would show: draw 2 would become the 4th
    // of January in place of the 5th.
    ASSERT_TRUE(archive::aggiungiEstrazione(database, estrazioneProva("04/01/2023", 9), StampProva)
                    .riuscita());
    // In date order the impossible day comes last, behind 2023-01-05, so three good rows stand
    // before the one that fails.
    database.execute("UPDATE EstrazioniLotto SET DataEstrazione = '2023-02-31' "
                     "WHERE DataEstrazione = '2023-01-07'");

    EXPECT_FALSE(archive::CaricaArchivioExNovo(database, store, range).riuscito());
    EXPECT_EQ(store.numeroEstrazioni(), 3);
    EXPECT_EQ(range.EstrazioneFine, 3);
    for (int d = 1; d <= 3; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(store.data(d), before.data(d));
        for (int w = 0; w < core::ArchivioEstrazioni::Ruote; ++w)
            for (int p = 1; p <= core::ArchivioEstrazioni::Posizioni; ++p)
                EXPECT_EQ(store.numero(d, w, p), before.numero(d, w, p));
    }
}

TEST(RicostruzioneArchivio, AnArchiveWithoutDrawsGivesAnEmptyStore)
{
    ArchivioDbDiProva archive("rebuild-empty", {estrazioneProva("03/01/2023", 1)});
    core::db::Database database = archive.apri();
    // Emptied by a delete and not created empty, so the table is there and merely has no rows.
    ASSERT_TRUE(archive::eliminaEstrazione(database, "03/01/2023").riuscita());
    core::ArchivioEstrazioni store;
    core::Selezione range;
    ASSERT_TRUE(archive::CaricaArchivioExNovo(database, store, range).riuscito());
    EXPECT_EQ(store.numeroEstrazioni(), 0);
    EXPECT_EQ(range.EstrazioneFine, 0);
    // The start does not fall below 1 even when the end is 0, so an empty archive gives a range
    // whose start lies after its end.
    EXPECT_EQ(range.EstrazioneInizio, 1);
}

TEST(RicostruzioneArchivio, MovesTheProgressBarEveryFiftyDraws)
{
    // Chosen on either side of the step: 49 draws never reach it, while 120 pass it twice and end
    // with 20 draws that report nothing.
    for (const int draws : {49, 120}) {
        SCOPED_TRACE(draws);
        ArchivioDbDiProva archive("rebuild-progress", archivioSintetico(draws));
        core::db::Database database = archive.apri();
        std::vector<int> maxima;
        std::vector<int> values;
        core::ArchivioEstrazioni store;
        core::Selezione range;
        archive::CaricaArchivioExNovo(
            database, store, range,
            {[&](int m) { maxima.push_back(m); }, [&](int v) { values.push_back(v); }});
        // The maximum is set once, to one more than the draws: 50 for 49 draws and 121 for 120.
        EXPECT_EQ(maxima, std::vector<int>{draws + 1});
        EXPECT_EQ(values, draws == 49 ? std::vector<int>{} : (std::vector<int>{50, 100}));
    }
}
