/*
 * Checks the search for forecasts still in play: a sweep over all sum targets, then one over all
 * distance targets, restricted to cases of the last colpi draws that have not won yet. Most tests
 * plant the same case at chosen draws of a thirty-draw store and look at which ones survive, with
 * what colpo and what texts. The last test compares the whole result on the real archive with a
 * plain scan, target by target.
 */
#include "MotoreSommeDistanze.h"
#include "PrevisioniDiProva.h"
#include "RealArchive.h"

#include "core/Selezione.h"
#include "sums_distances/ColoriEsito.h"
#include "sums_distances/PrevisioniInCorso.h"

#include <gtest/gtest.h>

using namespace sums_distances;

namespace {

// Thirty draws with 10 colpi: the forecasts in play come from draws 21..30.
// A case is Bari 1-89 with Cagliari 44-46 (sum 90 and distance 2 alike, both
// giving ambata 45 with 43 47 90 and the added 1); every other cell is empty.
struct Trenta
{
    ArchivioDiProva prova{30};
    ParametriSommeDistanze p = parametriAperti(30);

    Trenta() { p.colpi = 10; }
    // Plants the case at draw d and returns the fixture, so that calls can be chained.
    Trenta &caso(int d)
    {
        prova.ruota(d, 0, {1, 89, 0, 0, 0}).ruota(d, 1, {44, 46, 0, 0, 0});
        return *this;
    }
    // The two flags choose the sweeps; p keeps the mode that parametriAperti gave it.
    PrevisioniInCorso esegui(bool somme = true, bool distanze = true) const
    {
        return previsioniInCorso(prova.archivio(), tabelle(), p, somme, distanze);
    }
};

struct Spazzata
{
    const char *nome;
    bool somme, distanze;
    std::vector<std::pair<bool, int>> attesi; // (sum sweep, target) of each forecast
    // The last target of the last sweep switched on, whether or not it found a case: distance 45,
    // or sum 90 when the sums run alone. It is empty when no sweep runs.
    std::optional<PrevisioniInCorso::Bersaglio> finale;
};

class Spazzate : public ::testing::TestWithParam<Spazzata>
{
};

TEST_P(Spazzate, SumsBeforeDistancesTargetsAscending)
{
    const Spazzata &s = GetParam();
    Trenta t;
    // The window starts at 30 - 10 + 1 = 21, so draw 20 falls just outside and two cases per
    // target remain. Draw 30 does not win the case of draw 21: it brings only the 1 of its
    // forecast.
    t.caso(30).caso(21).caso(20);
    const PrevisioniInCorso r = t.esegui(s.somme, s.distanze);
    // This holds for the row "Neither" too: a run without any sweep still counts as carried out.
    ASSERT_TRUE(r.eseguita);
    EXPECT_EQ(r.intervallo.inizio, 21);
    EXPECT_EQ(r.intervallo.fine, 30);
    EXPECT_EQ(r.bersaglioFinale(), s.finale);
    ASSERT_EQ(r.conteggio(), static_cast<int>(s.attesi.size()));
    ASSERT_EQ(r.sintetico.size(), s.attesi.size());
    for (std::size_t i = 0; i < s.attesi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.previsioni[i].somma, s.attesi[i].first);
        EXPECT_EQ(r.previsioni[i].valore, s.attesi[i].second);
    }
}

const Spazzata Spazzate_[] = {
    {"Both", true, true, {{true, 90}, {true, 90}, {false, 2}, {false, 2}}, {{false, 45}}},
    {"SumsOnly", true, false, {{true, 90}, {true, 90}}, {{true, 90}}},
    {"DistancesOnly", false, true, {{false, 2}, {false, 2}}, {{false, 45}}},
    {"Neither", false, false, {}, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Boxes, Spazzate, ::testing::ValuesIn(Spazzate_), NomeCaso{});

TEST(PrevisioniInCorso, ColpoRunsFromZeroAtTheNewestDrawToColpiLessOne)
{
    Trenta t;
    t.caso(21).caso(30);
    const PrevisioniInCorso r = t.esegui(true, false);
    ASSERT_EQ(r.conteggio(), 2);
    // The colpo is the newest draw less the case's draw: 30 - 21 = 9 and 30 - 30 = 0. The older
    // case comes first.
    EXPECT_EQ(r.sintetico[0][6], "9 di 10");
    EXPECT_EQ(r.sintetico[1][6], "0 di 10");
    const RigaSintetica atteso{
        "", "21/01/2000", "BA CA", "45", "45-43  45-47  45-90  45-01", "45-43-47-90-01", "9 di 10"};
    EXPECT_EQ(r.sintetico[0], atteso);
    // The forecast keeps the detail row's cells but no head cell.
    const PrevisioneInGioco &p = r.previsioni[0];
    EXPECT_EQ(p.celle[1].testo, "21");
    EXPECT_EQ(p.celle[0], CellaDettaglio{});
    for (int c = 25; c <= 29; ++c)
        EXPECT_EQ(p.celle[static_cast<std::size_t>(c)].sfondo, core::vbcolour::rgb(255, 150, 150))
            << c;
}

TEST(PrevisioniInCorso, EndBeforeTheNewestDrawStillChecksUpToIt)
{
    // A case at draw 21 whose ambata comes out at draw 28: won, although the
    // selection's range ended at draw 22.
    Trenta t;
    t.caso(21).caso(25);
    // This is colpo 7 for the case of draw 21 and colpo 3 for that of draw 25, both within the 10
    // colpi, so both are won.
    t.prova.ruota(28, 1, {45, 0, 0, 0, 0});
    t.p.estrazioneFine = 22;
    const PrevisioniInCorso r = t.esegui(true, false);
    EXPECT_EQ(r.intervallo.fine, 30);
    ASSERT_EQ(r.conteggio(), 0);
}

TEST(PrevisioniInCorso, WonCasesAreNotInPlay)
{
    Trenta t;
    t.caso(24).caso(26);
    // The pair wins without the ambata, and it is the only thing that closes the case of draw 26.
    t.prova.ruota(27, 0, {0, 0, 43, 47, 0}); // two sum-set numbers after draw 26 and 24
    // This lies before draw 26, so it counts for the older case alone.
    t.prova.ruota(25, 1, {45, 0, 0, 0, 0});  // the ambata after draw 24
    EXPECT_EQ(t.esegui().conteggio(), 0);
}

TEST(PrevisioniInCorso, FewerDrawsThanColpiRunsNothing)
{
    ArchivioDiProva prova{5};
    prova.ruota(5, 0, {1, 89, 0, 0, 0}).ruota(5, 1, {44, 46, 0, 0, 0});
    ParametriSommeDistanze p = parametriAperti(5);
    p.colpi = 10;
    const PrevisioniInCorso r = previsioniInCorso(prova.archivio(), tabelle(), p, true, true);
    // The flag tells a run that did not take place from one that found nothing. Five draws cannot
    // hold ten colpi, and zero colpi below are refused as well.
    EXPECT_FALSE(r.eseguita);
    EXPECT_EQ(r.conteggio(), 0);
    EXPECT_TRUE(r.sintetico.empty());
    p.colpi = 0;
    EXPECT_FALSE(previsioniInCorso(prova.archivio(), tabelle(), p, true, true).eseguita);
}

TEST(PrevisioniInCorso, EqualWheelsRunTheOneWheelScan)
{
    Trenta t;
    // Four numbers split into two ambi in three ways. 1-89 with 44-46 gives sum 90 and distance 2;
    // 1-44 with 46-89 gives sum 45 and distance 43; 1-46 with 44-89 gives distance 45 but the
    // unequal sums 47 and 43. That makes five forecasts from one draw.
    t.prova.ruota(28, 5, {1, 89, 44, 46, 0});
    t.p.tipoRuote = core::Selezione::RuoteUguali;
    // Naples 1 89 44 46: sums 45 and 90, distances 2, 43 and 45 on its disjoint ambi.
    const PrevisioniInCorso r = t.esegui();
    const std::vector<std::pair<bool, int>> attesi{
        {true, 45}, {true, 90}, {false, 2}, {false, 43}, {false, 45}};
    ASSERT_EQ(r.conteggio(), 5);
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(r.previsioni[i].unaRuota);
        EXPECT_EQ(std::pair(r.previsioni[i].somma, r.previsioni[i].valore), attesi[i]);
        EXPECT_EQ(r.sintetico[i][2], "NA NA");
        EXPECT_EQ(r.sintetico[i][6], "2 di 10");
    }
}

struct Sintetica
{
    const char *nome;
    int ambata;
    std::initializer_list<int> partner;
    RigaSintetica attesa;
};

class RigheSintetiche : public ::testing::TestWithParam<Sintetica>
{
};

TEST_P(RigheSintetiche, TextsOfTheShortRow)
{
    const Sintetica &s = GetParam();
    // The ambata stands as a plain 7 in its own cell but as 07 in the pairs and in the full set.
    EXPECT_EQ(rigaSintetica(previsione(812, 0, 5, s.ambata, s.partner, 3), 10), s.attesa);
}

const Sintetica Sintetiche[] = {
    {"FourPartners",
     7,
     {12, 23, 34, 45},
     {"", "02/01/2003", "BA NA", "7", "07-12  07-23  07-34  07-45", "07-12-23-34-45", "3 di 10"}},
    {"EmptyPartnerEndsInABareDash",
     7,
     {12, 23, 34},
     {"", "02/01/2003", "BA NA", "7", "07-12  07-23  07-34  07-", "07-12-23-34-", "3 di 10"}},
};
INSTANTIATE_TEST_SUITE_P(Rows, RigheSintetiche, ::testing::ValuesIn(Sintetiche), NomeCaso{});

TEST(PrevisioniInCorso, RealArchiveGathersTheOpenCasesOfEveryTarget)
{
    auto archivio = std::make_unique<core::ArchivioEstrazioni>();
    if (!caricaArchivioReale(*archivio))
        GTEST_SKIP() << "real archive not present";
    const int n = archivio->numeroEstrazioni();
    // The range ends 300 draws before the newest one, so the result can match the oracle only if
    // the search sets its own window.
    ParametriSommeDistanze p = parametriAperti(n - 300);
    p.estrazioneInizio = 1000;
    p.colpi = 9;
    const PrevisioniInCorso r = previsioniInCorso(*archivio, tabelle(), p, true, true);
    // Without a forecast the comparison below would prove nothing.
    ASSERT_GT(r.conteggio(), 0);

    // The oracle: the plain scan of each target over the last colpi draws,
    // keeping its cases not won.
    p.estrazioneInizio = n - p.colpi + 1;
    // With n = 1000 and 9 colpi the oracle scans draws 992 to 1000, which is exactly nine draws.
    p.estrazioneFine = n;
    std::vector<CasoSommeDistanze> attesi;
    // Sums before distances and targets ascending, as in the search, because the lists are
    // compared index by index.
    for (const bool somma : {true, false})
        for (int t = 1; t <= (somma ? 90 : 45); ++t) {
            p.modoSomma = somma;
            p.modoDistanza = !somma;
            p.valoreSommaDistanza = t;
            for (const CasoSommeDistanze &c :
                 rilevaCasiRiferimento(*archivio, tabelle(), p, {}).casi)
                if (!c.positivo())
                    attesi.push_back(c);
        }
    ASSERT_EQ(r.previsioni.size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        SCOPED_TRACE(i);
        const PrevisioneInGioco &f = r.previsioni[i];
        EXPECT_EQ(f.caso, attesi[i]);
        EXPECT_GE(f.colpo, 0);
        EXPECT_LT(f.colpo, p.colpi);
    }
}

} // namespace
