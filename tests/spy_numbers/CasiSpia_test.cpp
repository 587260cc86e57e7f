#include "ArchivioSpia.h"

#include "spy_numbers/CasiSpia.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace spy_numbers;

namespace {

constexpr int BA = 0;
constexpr int CA = 1;
constexpr int MI = 4;

std::vector<int> estrazioni(const std::vector<CasoSpia> &casi)
{
    std::vector<int> d;
    for (const CasoSpia &c : casi)
        d.push_back(c.estrazione);
    return d;
}

// Spy number 7 on Bari at draws 5, 12, 20 and 30 of 30; 30 is the newest.
ArchivioDiProva storiaDelSette()
{
    ArchivioDiProva a(30);
    for (int d : {5, 12, 20, 30})
        a.ruota(d, BA, {7, 21, 33, 45, 60});
    a.ruota(18, MI, {7, 1, 2, 3, 4}); // another wheel: never a case
    return a;
}

TEST(RilevazioneCasistiche, CountsBackFromTheChosenDrawWhichIsCaseOne)
{
    const ArchivioDiProva a = storiaDelSette();
    ParametriSpia p = parametri(30, {7});
    p.presenze = 3;
    const std::vector<CasoSpia> casi = rilevazioneCasistiche(a.archivio(), p);
    EXPECT_EQ(estrazioni(casi), (std::vector<int>{30, 20, 12}));
    EXPECT_EQ(casi[0].spie, (std::array<std::int16_t, 5>{7, 0, 0, 0, 0}));
    EXPECT_EQ(rilevazioneEstrazioneIniziale(a.archivio(), p), 12);
    EXPECT_EQ(estrazioni(casiInAvanti(a.archivio(), p, 12)), (std::vector<int>{12, 20, 30}));
}

TEST(RilevazioneCasistiche, FewerCasesThanPresenzeListsEveryCaseAndStartsAtOne)
{
    const ArchivioDiProva a = storiaDelSette();
    ParametriSpia p = parametri(25, {7});
    p.presenze = 12;
    EXPECT_EQ(estrazioni(rilevazioneCasistiche(a.archivio(), p)), (std::vector<int>{20, 12, 5}));
    EXPECT_EQ(rilevazioneEstrazioneIniziale(a.archivio(), p), 1);
    EXPECT_EQ(estrazioni(casiInAvanti(a.archivio(), p, 1)), (std::vector<int>{5, 12, 20}));
}

TEST(RilevazioneCasistiche, DefaultPresenzeKeepsTheTwelveNewestCasesAndStartsAtTheTwelfth)
{
    // Spy 7 on Bari at draws 3, 6 ... 42: fourteen cases before the chosen draw 45.
    ArchivioDiProva a(50);
    for (int d = 3; d <= 42; d += 3)
        a.ruota(d, BA, {60, 61, 7, 62, 63});
    const ParametriSpia p = parametri(45, {7});
    ASSERT_EQ(p.presenze, 12);
    std::vector<int> attese;
    for (int d = 42; d >= 9; d -= 3)
        attese.push_back(d);
    EXPECT_EQ(estrazioni(rilevazioneCasistiche(a.archivio(), p)), attese);
    EXPECT_EQ(rilevazioneEstrazioneIniziale(a.archivio(), p), 9);
    const std::vector<CasoSpia> avanti = casiInAvanti(a.archivio(), p, 9);
    EXPECT_EQ(estrazioni(avanti), std::vector<int>(attese.rbegin(), attese.rend()));
    EXPECT_EQ(avanti.front().spie, (std::array<std::int16_t, 5>{0, 0, 7, 0, 0}));
}

TEST(RilevazioneCasistiche, ChosenDrawPastTheStoreReadsOnlyLoadedDraws)
{
    const ArchivioDiProva a = storiaDelSette();
    ParametriSpia p = parametri(9999, {7});
    p.presenze = 2;
    EXPECT_EQ(estrazioni(rilevazioneCasistiche(a.archivio(), p)), (std::vector<int>{30, 20}));
}

// The whole real archive with the window's opening settings and spy 90 on
// Bari: the twelve newest cases, the window start at the oldest of them, and
// the same cases scanned forward from there.
TEST(RilevazioneCasistiche, RealArchiveSpyNinetyOnBariGivesTwelveCasesFrom7077To7345)
{
    const auto store = archivioReale();
    if (!store)
        GTEST_SKIP() << "real archive absent";
    const ParametriSpia p = parametri(store->numeroEstrazioni(), {90});
    const std::vector<int> casi = estrazioni(rilevazioneCasistiche(*store, p));
    ASSERT_EQ(casi.size(), 12u);
    EXPECT_EQ(casi.front(), 7345);
    EXPECT_EQ(casi.back(), 7077);
    EXPECT_EQ(rilevazioneEstrazioneIniziale(*store, p), 7077);
    EXPECT_EQ(estrazioni(casiInAvanti(*store, p, 7077)),
              std::vector<int>(casi.rbegin(), casi.rend()));
}

struct RigaTestCaso
{
    std::string nome;
    std::array<int, 5> ruota;
    std::vector<int> spie;
    std::vector<int> posizioniRilevazione;
    int quantita;
    bool caso;
    std::array<std::int16_t, 5> trovate;
};

class TestDelCaso : public testing::TestWithParam<RigaTestCaso>
{
};

TEST_P(TestDelCaso, CountsSpyNumbersInDetectionPositions)
{
    const RigaTestCaso &r = GetParam();
    ArchivioDiProva a(3);
    a.ruota(2, CA, r.ruota);
    ParametriSpia p = parametri(3, {});
    p.ruotaRilevazione = CA;
    for (int n : r.spie)
        p.numeriSpia[static_cast<std::size_t>(n)] = true;
    p.posizioniRilevazione = {};
    for (int pos : r.posizioniRilevazione)
        p.posizioniRilevazione[static_cast<std::size_t>(pos)] = true;
    p.quantita = r.quantita;
    EXPECT_EQ(eCaso(a.archivio(), p, 2), r.caso);
    EXPECT_EQ(casoDi(a.archivio(), p, 2).spie, r.trovate);
    EXPECT_FALSE(eCaso(a.archivio(), p, 1)) << "a draw without numbers is never a case";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestDelCaso,
    testing::Values(
        RigaTestCaso{
            "OneSpyNumber", {1, 2, 3, 4, 5}, {3}, {1, 2, 3, 4, 5}, 1, true, {0, 0, 3, 0, 0}},
        RigaTestCaso{"SpyOutsideDetectionPositions",
                     {1, 2, 3, 4, 5},
                     {3},
                     {1, 2, 4, 5},
                     1,
                     false,
                     {0, 0, 0, 0, 0}},
        RigaTestCaso{"Quantita3WithTwoPositions",
                     {7, 8, 9, 4, 5},
                     {7, 8, 9},
                     {1, 2},
                     3,
                     false,
                     {7, 8, 0, 0, 0}},
        RigaTestCaso{"Quantita3Reached",
                     {7, 8, 9, 4, 5},
                     {7, 8, 9},
                     {1, 2, 3, 4, 5},
                     3,
                     true,
                     {7, 8, 9, 0, 0}},
        RigaTestCaso{"Quantita2ShortByOne",
                     {7, 1, 2, 4, 5},
                     {7, 8},
                     {1, 2, 3, 4, 5},
                     2,
                     false,
                     {7, 0, 0, 0, 0}},
        RigaTestCaso{
            "EmptyWheel", {0, 0, 0, 0, 0}, {1, 2, 3}, {1, 2, 3, 4, 5}, 1, false, {0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<RigaTestCaso> &i) { return i.param.nome; });

// What the verification of one case returns: (draw, wheel, hits) in order.
struct Atteso
{
    int estrazione;
    int ruota;
    int colpi;
    friend bool operator==(const Atteso &, const Atteso &) = default;
};

struct RigaVerifica
{
    std::string nome;
    int caso;
    int scelta;
    std::function<void(ParametriSpia &)> regola;
    std::vector<Atteso> attesi;
};

// Twenty draws. Verification numbers 40 and 41. Draw 6: 40 on Bari and
// Cagliari; draw 8: 40 and 41 on Bari; draw 16: 40 on Bari; draw 20, the
// newest: 41 on Cagliari.
ArchivioDiProva storiaDaVerificare()
{
    ArchivioDiProva a(20);
    a.ruota(6, BA, {40, 1, 2, 3, 4}).ruota(6, CA, {5, 6, 40, 7, 8});
    a.ruota(8, BA, {9, 41, 10, 40, 11});
    a.ruota(16, BA, {12, 13, 14, 15, 40});
    a.ruota(20, CA, {16, 17, 18, 19, 41});
    return a;
}

class VerificaDelCaso : public testing::TestWithParam<RigaVerifica>
{
};

TEST_P(VerificaDelCaso, WatchesTheDrawsAfterTheCase)
{
    const RigaVerifica &r = GetParam();
    const ArchivioDiProva a = storiaDaVerificare();
    ParametriSpia p = parametri(r.scelta, {}, {40, 41});
    if (r.regola)
        r.regola(p);
    GruppoRuote g{2, {BA, CA}};
    std::vector<Atteso> trovati;
    for (const Successo &s : verificaCaso(a.archivio(), p, r.caso, g)) {
        trovati.push_back({s.estrazione, s.ruota, s.colpi});
        EXPECT_EQ(s.colpo, s.estrazione - r.caso);
    }
    EXPECT_EQ(trovati, r.attesi);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, VerificaDelCaso,
    testing::Values(
        RigaVerifica{"FirstDrawSucceedsOnTwoWheelsAndEndsTheWatch",
                     5,
                     20,
                     nullptr,
                     {{6, BA, 1}, {6, CA, 1}}},
        RigaVerifica{"InteroPeriodoCountsEverySuccess",
                     5,
                     20,
                     [](ParametriSpia &p) { p.interoPeriodo = true; },
                     {{6, BA, 1}, {6, CA, 1}, {8, BA, 2}, {16, BA, 1}}},
        RigaVerifica{
            "Sorte2SkipsSingleHits", 5, 20, [](ParametriSpia &p) { p.sorte = 2; }, {{8, BA, 2}}},
        RigaVerifica{"Sorte3WithTwoPositionsNeverSucceeds",
                     5,
                     20,
                     [](ParametriSpia &p) {
                         p.sorte = 3;
                         p.posizioniVerifica = {false, true, true, false, false, false};
                     },
                     {}},
        RigaVerifica{"OnlyVerificationPositionsHit",
                     7,
                     20,
                     [](ParametriSpia &p) {
                         p.posizioniVerifica = {false, false, false, true, false, true};
                     },
                     {{16, BA, 1}}},
        RigaVerifica{"CaseNearTheNewestDrawIsWatchedToItOnly", 17, 20, nullptr, {{20, CA, 1}}},
        RigaVerifica{"CaseOnTheNewestDrawHasNoWatchedDraw", 20, 20, nullptr, {}},
        RigaVerifica{"StopVerificaEndsAtTheChosenDraw",
                     14,
                     15,
                     [](ParametriSpia &p) { p.stopVerifica = true; },
                     {}},
        RigaVerifica{
            "WithoutStopVerificaTheWatchPassesTheChosenDraw", 14, 15, nullptr, {{16, BA, 1}}},
        RigaVerifica{"ColpiLimitTheWatch", 9, 20, [](ParametriSpia &p) { p.colpi = 6; }, {}}),
    [](const testing::TestParamInfo<RigaVerifica> &i) { return i.param.nome; });

TEST(UltimaOsservata, NeverPastTheNewestNorThePickedDrawWithStop)
{
    const ArchivioDiProva a = storiaDaVerificare();
    ParametriSpia p = parametri(12, {});
    EXPECT_EQ(ultimaOsservata(a.archivio(), p, 5), 17);
    EXPECT_EQ(ultimaOsservata(a.archivio(), p, 17), 20) << "a case at N - 3 watches three draws";
    p.stopVerifica = true;
    EXPECT_EQ(ultimaOsservata(a.archivio(), p, 5), 12);
    EXPECT_EQ(ultimaOsservata(a.archivio(), p, 12), 12) << "the chosen draw has nothing after it";
}

} // namespace
