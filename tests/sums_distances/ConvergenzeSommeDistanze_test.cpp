/*
 * Checks how often forecast numbers and pairs converge on each wheel and on all wheels together,
 * and what a double click on the resulting tables selects. Hand-made forecasts go into
 * convergenze(); the tests then read its raw counts and the cell text and row counts built from
 * them. One test repeats the count on the real archive and compares totals instead of fixed
 * values. The drill-down cases share one forecast list and one table of clicks, whose expected
 * results are positions in that list.
 */
#include "MotoreSommeDistanze.h"
#include "PrevisioniDiProva.h"
#include "RealArchive.h"

#include "sums_distances/ConvergenzeSommeDistanze.h"
#include "sums_distances/PresentazioneConvergenze.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace sums_distances;

namespace {

// Indexes into the group arrays. The column depends on the table: w + 1 for ambate, since column 0
// holds the number, w for maxima, and 2 * w and 2 * w + 1 for pairs.
constexpr int BA = 0, CA = 1, NA = 5, RO = 7, TU = 11;

std::vector<PrevisioneInGioco> previsioni(std::initializer_list<PrevisioneInGioco> p)
{
    return p;
}

// Searches by number because the rows are sorted by total, so a number's position changes with the
// forecasts. The reference points into t and must not outlive it.
const RigaConvergenzaAmbata &riga(const ConvergenzeSommeDistanze &t, int numero)
{
    for (const RigaConvergenzaAmbata &r : t.ambate)
        if (r.numero == numero)
            return r;
    throw std::out_of_range("numero");
}

TEST(Convergenze, NoForecastShowsTheNumbersAlone)
{
    const ConvergenzeSommeDistanze t = convergenze({});
    EXPECT_TRUE(t.nessunaPrevisione);
    for (int n = 1; n <= 90; ++n) {
        EXPECT_EQ(cellaAmbate(t, n, 0), std::to_string(n));
        EXPECT_EQ(cellaAmbate(t, n, 12), "");
    }
    // One row remains even without forecasts, with blank cells; a wheel left out while others have
    // forecasts shows "0" instead.
    EXPECT_EQ(righeMassimi(t), 1);
    for (int c = 0; c < GruppiConvergenza; ++c)
        EXPECT_EQ(cellaMassimi(t, 1, c), "") << c;
    EXPECT_EQ(righeCoppie(t), 0);
}

TEST(Convergenze, AmbataCountsOnBothWheelsAndTwiceOnAOneWheelForecast)
{
    const ConvergenzeSommeDistanze t = convergenze(previsioni({
        previsione(10, BA, NA, 12, {40}), previsione(11, RO, RO, 12, {}),
        previsione(12, BA, CA, 0, {33}), // no ambata: counts nowhere
    }));
    const RigaConvergenzaAmbata &dodici = riga(t, 12);
    EXPECT_EQ(dodici.conteggi[BA], 1);
    EXPECT_EQ(dodici.conteggi[NA], 1);
    // A forecast adds one for its first wheel and one for its second, so RO with RO gives 2. TU
    // sums both forecasts: 2 + 2 = 4.
    EXPECT_EQ(dodici.conteggi[RO], 2);
    EXPECT_EQ(dodici.conteggi[TU], 4);
    EXPECT_EQ(riga(t, 33).conteggi, (std::array<int, GruppiConvergenza>{}));
    // Sorted by "Tutte": 12 first, then the zero totals in number order.
    EXPECT_EQ(cellaAmbate(t, 1, 0), "12");
    EXPECT_EQ(cellaAmbate(t, 1, 6), "1");
    EXPECT_EQ(cellaAmbate(t, 1, 13 - 1), "4");
    EXPECT_EQ(cellaAmbate(t, 2, 0), "1");
    EXPECT_EQ(cellaAmbate(t, 2, 1), "");
    // Moving 12 to the top shifts only 1 to 11 down by one row, so 90 keeps row 90.
    EXPECT_EQ(cellaAmbate(t, 90, 0), "90");
}

TEST(Convergenze, SharedMaximaListedAscendingAndUnusedWheelsShowZero)
{
    const ConvergenzeSommeDistanze t = convergenze(previsioni({
        previsione(10, BA, NA, 50, {1}),
        previsione(10, BA, CA, 7, {2}),
        previsione(11, CA, NA, 50, {3}),
        previsione(12, BA, RO, 7, {4}),
    }));
    EXPECT_EQ(t.massimi[BA], 2);
    // On BA, 7 is the ambata twice and 50 once, so only 7 is listed. On CA both occur once and
    // share the maximum.
    EXPECT_EQ(t.numeriMassimi[BA], (std::vector<int>{7}));
    EXPECT_EQ(t.massimi[NA], 2);
    EXPECT_EQ(t.numeriMassimi[NA], (std::vector<int>{50}));
    EXPECT_EQ(t.massimi[CA], 1);
    EXPECT_EQ(t.numeriMassimi[CA], (std::vector<int>{7, 50}));
    EXPECT_EQ(t.massimi[TU], 4);
    EXPECT_EQ(t.numeriMassimi[TU], (std::vector<int>{7, 50}));
    EXPECT_EQ(cellaMassimi(t, 1, 2), "0"); // Firenze: no forecast
    EXPECT_EQ(cellaMassimi(t, 2, 2), "");
    // One row of counts plus the longest list of tied numbers, here two: 1 + 2 = 3.
    EXPECT_EQ(righeMassimi(t), 3);
    EXPECT_EQ(cellaMassimi(t, 3, TU), "50");
    // Equal totals stand in number order.
    EXPECT_EQ(cellaAmbate(t, 1, 0), "7");
    EXPECT_EQ(cellaAmbate(t, 2, 0), "50");
}

TEST(Convergenze, PairCountedWhicheverNumberWasTheAmbata)
{
    const ConvergenzeSommeDistanze t = convergenze(previsioni({
        previsione(10, BA, NA, 12, {40, 5}),
        previsione(11, BA, CA, 40, {12}),
        previsione(12, RO, RO, 5, {9}),
    }));
    using Lista = std::vector<CoppiaConvergente>;
    // 12 with 40 and 40 with 12 are the same pair, stored with the smaller number first, hence 2
    // on BA.
    EXPECT_EQ(t.coppie[BA], (Lista{{12, 40, 2}, {5, 12, 1}}));
    EXPECT_EQ(t.coppie[NA], (Lista{{5, 12, 1}, {12, 40, 1}}));
    EXPECT_EQ(t.coppie[CA], (Lista{{12, 40, 1}}));
    EXPECT_EQ(t.coppie[RO], (Lista{{5, 9, 2}}));
    // Equal counts by first, then second number.
    EXPECT_EQ(t.coppie[TU], (Lista{{12, 40, 4}, {5, 9, 2}, {5, 12, 2}}));
    EXPECT_EQ(righeCoppie(t), 3);
    EXPECT_EQ(cellaCoppie(t, 1, 2 * TU), "4");
    EXPECT_EQ(cellaCoppie(t, 1, 2 * TU + 1), "12-40");
    EXPECT_EQ(cellaCoppie(t, 3, 2 * TU + 1), "05-12");
    // CA has a single pair, so its second row is blank although the table is three rows high for
    // TU.
    EXPECT_EQ(cellaCoppie(t, 2, 2 * CA + 1), "");
}

TEST(Convergenze, OddWheelsAreBanded)
{
    for (int c = 0; c < 2 * GruppiConvergenza; ++c) {
        const int w = c / 2;
        // TU has the odd index 11 but is expected without a band, so a plain parity check would
        // not match.
        EXPECT_EQ(colonnaFasciata(c), w == 1 || w == 3 || w == 5 || w == 7 || w == 9) << c;
    }
}

TEST(Convergenze, AllWheelsAddUpTheWheelsOnTheRealArchive)
{
    auto archivio = std::make_unique<core::ArchivioEstrazioni>();
    if (!caricaArchivioReale(*archivio))
        GTEST_SKIP() << "real archive not present";
    ParametriSommeDistanze p = parametriAperti(archivio->numeroEstrazioni());
    p.colpi = 15;
    const std::vector<PrevisioneInGioco> gioco =
        previsioniInCorso(*archivio, tabelle(), p, true, true).previsioni;
    const ConvergenzeSommeDistanze t = convergenze(gioco);
    int ambate = 0, abbinamenti = 0;
    for (const PrevisioneInGioco &f : gioco) {
        // The expected totals come straight from the forecasts: two wheel counts for each ambata,
        // and two for each of its pairings. Forecasts without an ambata add nothing.
        ambate += f.caso.ambata >= 1 ? 2 : 0;
        abbinamenti += f.caso.ambata >= 1 ? 2 * f.caso.numeroAbbinamenti : 0;
    }
    // Without this the sums below could agree as 0 == 0 and prove nothing.
    ASSERT_GT(ambate, 0);
    int tutte = 0;
    for (const RigaConvergenzaAmbata &r : t.ambate) {
        int ruote = 0;
        for (int w = 0; w < 11; ++w)
            ruote += r.conteggi[static_cast<std::size_t>(w)];
        EXPECT_EQ(r.conteggi[TU], ruote) << r.numero;
        tutte += ruote;
    }
    EXPECT_EQ(tutte, ambate);
    std::array<int, GruppiConvergenza> coppie{};
    for (int g = 0; g < GruppiConvergenza; ++g) {
        SCOPED_TRACE(g);
        const auto &lista = t.coppie[static_cast<std::size_t>(g)];
        for (std::size_t i = 0; i < lista.size(); ++i) {
            coppie[static_cast<std::size_t>(g)] += lista[i].conteggio;
            if (i > 0) {
                EXPECT_GE(lista[i - 1].conteggio, lista[i].conteggio);
            }
        }
    }
    EXPECT_EQ(coppie[TU], abbinamenti);
    // The range stops before TU, so this sums the eleven wheels alone; including TU would double
    // the result.
    EXPECT_EQ(std::accumulate(coppie.begin(), coppie.begin() + TU, 0), abbinamenti);
    // A pair found on any wheel is also in the TU list, which is therefore the longest and sets
    // the table height.
    EXPECT_EQ(righeCoppie(t), static_cast<int>(t.coppie[TU].size()));
}

// Forecasts shared by the drill-down cases.
const std::vector<PrevisioneInGioco> &insieme()
{
    static const std::vector<PrevisioneInGioco> p = previsioni({
        previsione(10, BA, NA, 12, {40, 5}), // 0
        previsione(11, BA, CA, 40, {12}),    // 1
        previsione(12, RO, RO, 12, {9}),     // 2
        previsione(13, CA, RO, 5, {40}),     // 3
    });
    return p;
}

// One double click and its outcome. Rows count from 1 below the header, which is row 0.
struct Clic
{
    const char *nome;
    enum Tabella { Ambate, Massimi, Coppie } tabella;
    int riga, colonna;
    Approfondimento atteso;
};

// Builds expected markers: the heading text and the groups to highlight. An empty string is still
// a heading, and compares unequal to an absent one.
Marcatori marcati(std::optional<std::string> testa, std::initializer_list<int> gruppi)
{
    Marcatori m;
    m.testa = std::move(testa);
    for (const int g : gruppi)
        m.verdi[static_cast<std::size_t>(g)] = true;
    return m;
}

using C = Approfondimento::Cornice;

// With these forecasts: "Tutte" 12 -> 4, 40 -> 2, 5 -> 2; row 1 of the table
// of maxima: BA 1 (12, 40), CA 1 (5, 40), NA 1 (12), RO 2 (12), TU 4 (12).
// Pairs on TU: 12-40 4, then 05-12, 05-40 and 09-12 with 2.
const Clic Clic_[] = {
    {"AmbateRowListsItsNumberWhateverTheColumn", Clic::Ambate, 1, 7, {true, {0, 2}, {}, C::Riga}},
    {"AmbateHeaderOnlyEmptiesTheList", Clic::Ambate, 0, 3, {true, {}, {}, C::Invariata}},
    {"MaximaListMarksEveryWheelItStandsOn",
     Clic::Massimi,
     2,
     0,
     {true, {0, 2}, marcati("12", {BA, NA, RO, TU}), C::Riga}},
    {"MaximaSecondNumberOfAList",
     Clic::Massimi,
     3,
     CA,
     {true, {1}, marcati("40", {BA, CA}), C::Riga}},
    {"MaximaRowHoldsCountsNotNumbers", Clic::Massimi, 1, RO, {true, {}, Marcatori{}, C::Riga}},
    {"MaximaEmptyCellMarksNothing", Clic::Massimi, 3, RO, {true, {}, Marcatori{}, C::Riga}},
    {"PairListsBothOrders",
     Clic::Coppie,
     1,
     2 * TU + 1,
     {true, {0, 1}, marcati("12-40", {BA, CA, NA, TU}), C::Cella}},
    {"PairCountColumnOnlyEmptiesTheList", Clic::Coppie, 1, 2 * TU, {true, {}, {}, C::Invariata}},
    {"PairHeaderChangesNothing", Clic::Coppie, 0, 1, {false, {}, {}, C::Invariata}},
    {"PairEmptyCellListsNothing", Clic::Coppie, 4, 1, {true, {}, marcati("", {}), C::Cella}},
};

class Approfondimenti : public ::testing::TestWithParam<Clic>
{
};

TEST_P(Approfondimenti, DoubleClickOnATable)
{
    const Clic &k = GetParam();
    const ConvergenzeSommeDistanze t = convergenze(insieme());
    // Only one of the three calls runs, chosen by the table clicked. The ambate call takes no
    // column, because the row alone identifies the number.
    Approfondimento a;
    switch (k.tabella) {
    case Clic::Ambate:
        a = approfondisciAmbata(t, insieme(), k.riga);
        break;
    case Clic::Massimi:
        a = approfondisciMassimo(t, insieme(), k.riga, k.colonna);
        break;
    case Clic::Coppie:
        a = approfondisciCoppia(t, insieme(), k.riga, k.colonna);
        break;
    }
    EXPECT_EQ(a.aggiornaElenco, k.atteso.aggiornaElenco);
    EXPECT_EQ(a.previsioni, k.atteso.previsioni);
    EXPECT_EQ(a.marcatori, k.atteso.marcatori);
    EXPECT_EQ(a.cornice, k.atteso.cornice);
}

// The test framework requires the generated case names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Clicks, Approfondimenti, ::testing::ValuesIn(Clic_), NomeCaso{});

} // namespace
