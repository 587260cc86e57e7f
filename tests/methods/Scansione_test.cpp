// The case scan frame: the recording rules, the standard tests and the tests a
// method leaves out, the order of the rows, the in-play mark and the progress.
#include "ArchivioMetodi.h"

namespace {

enum { BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ };

// One draw with the worked example of a method, under a changed selection.
struct Selezionata
{
    const char *nome;
    int metodo;
    std::vector<std::pair<int, std::array<int, 5>>> ruote;
    void (*cambia)(methods::ParametriMetodi &);
    std::size_t righe;
};

class TestStandard : public testing::TestWithParam<Selezionata>
{
};

TEST_P(TestStandard, GivesTheExpectedRows)
{
    const Selezionata &s = GetParam();
    ArchivioDiProva a(1);
    for (const auto &[w, numeri] : s.ruote)
        a.ruota(1, w, numeri);
    methods::ParametriMetodi p = tuttoSelezionato(1);
    s.cambia(p);
    EXPECT_EQ(eseguiEntrambi(s.metodo, a.archivio(), p).casi.size(), s.righe);
}

void togli12(methods::ParametriMetodi &p)
{
    p.numeriSelezionati[12] = false;
}
void togliR1Posizione2(methods::ParametriMetodi &p)
{
    p.posizioniR1[2] = false;
}
void togliR2Posizione1(methods::ParametriMetodi &p)
{
    p.posizioniR2[1] = false;
}
void togliR2Posizione4(methods::ParametriMetodi &p)
{
    p.posizioniR2[4] = false;
}
void togliNumeriSecondaRuota(methods::ParametriMetodi &p)
{
    for (int n : {14, 44, 35, 55, 40, 90})
        p.numeriSelezionati[static_cast<std::size_t>(n)] = false;
}
void togliCagliari(methods::ParametriMetodi &p)
{
    p.ruoteSelezionate[CA] = false;
}
void togliNapoli(methods::ParametriMetodi &p)
{
    p.ruoteSelezionate[NA] = false;
}
void nulla(methods::ParametriMetodi &) {}

INSTANTIATE_TEST_SUITE_P(
    Frame, TestStandard,
    testing::Values(Selezionata{"M01_NumberNotChosen",
                                1,
                                {{BA, {10, 12, 0, 0, 0}}, {CA, {12, 10, 0, 0, 0}}},
                                &togli12,
                                0},
                    Selezionata{"M01_PositionR1Excluded",
                                1,
                                {{BA, {10, 12, 0, 0, 0}}, {CA, {0, 0, 12, 10, 0}}},
                                &togliR1Posizione2,
                                0},
                    Selezionata{"M01_PositionR2Excluded",
                                1,
                                {{BA, {10, 12, 0, 0, 0}}, {CA, {0, 0, 12, 10, 0}}},
                                &togliR2Posizione4,
                                0},
                    Selezionata{"M02_UnchosenR2NumbersCount",
                                2,
                                {{BA, {1, 31, 0, 0, 0}}, {CA, {14, 44, 0, 0, 0}}},
                                &togliNumeriSecondaRuota,
                                1},
                    Selezionata{"M02_ExcludedR2PositionCounts",
                                2,
                                {{BA, {1, 31, 0, 0, 0}}, {CA, {14, 44, 0, 0, 0}}},
                                &togliR2Posizione1,
                                1},
                    Selezionata{"M07_NinetyNotChosen",
                                7,
                                {{BA, {37, 53, 0, 0, 0}}, {CA, {0, 90, 0, 0, 0}}},
                                &togliNumeriSecondaRuota,
                                0},
                    Selezionata{"M11_UnchosenR2NumbersCount",
                                11,
                                {{BA, {20, 70, 0, 0, 0}}, {CA, {35, 55, 0, 0, 0}}},
                                &togliNumeriSecondaRuota,
                                1},
                    Selezionata{"M06_CagliariNotChosen",
                                6,
                                {{BA, {10, 22, 0, 0, 0}}, {CA, {40, 52, 0, 0, 0}}},
                                &togliCagliari,
                                0},
                    Selezionata{"M13_ExcludedR2PositionCounts",
                                13,
                                {{BA, {12, 40, 0, 0, 0}}, {NA, {0, 0, 0, 40, 12}}},
                                &togliR2Posizione4,
                                1},
                    Selezionata{"M13_PartnerWheelNotChosen",
                                13,
                                {{BA, {12, 40, 0, 0, 0}}, {NA, {12, 40, 0, 0, 0}}},
                                &togliNapoli,
                                0},
                    Selezionata{"M01_SameAmboOnTwoWheels",
                                1,
                                {{FI, {10, 12, 0, 0, 0}}, {GE, {0, 12, 0, 10, 0}}},
                                &nulla,
                                1}),
    [](const testing::TestParamInfo<Selezionata> &riga) { return std::string(riga.param.nome); });

// "Every case": several rows of one draw in scan order (position pairs
// ascending); "once per draw" drops such a draw.
TEST(Frame, EveryCaseInScanOrder)
{
    ArchivioDiProva a(2);
    a.ruota(1, BA, {10, 22, 5, 0, 0}).ruota(1, CA, {40, 52, 35, 0, 0});
    a.ruota(2, BA, {1, 45, 0, 0, 0}).ruota(2, CA, {50, 6, 0, 0, 0});
    const methods::RisultatoMetodo r = eseguiEntrambi(6, a.archivio(), tuttoSelezionato(2));
    ASSERT_EQ(r.casi.size(), 4u);
    const std::array<std::array<int, 3>, 4> attese{
        {{1, 10, 22}, {1, 10, 5}, {1, 22, 5}, {2, 1, 45}}};
    for (std::size_t i = 0; i < attese.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.casi[i].estrazione, attese[i][0]);
        EXPECT_EQ(r.casi[i].numeri[0], attese[i][1]);
        EXPECT_EQ(r.casi[i].numeri[1], attese[i][2]);
    }
}

// Method 07 records every case: two wheels answering one pair of Bari give two
// rows of the draw, each with its wheel pair's code and its own check.
TEST(Frame, Method07TwoWheelsAnsweringTheSamePair)
{
    ArchivioDiProva a(2);
    a.ruota(1, BA, {37, 53, 0, 0, 0}).ruota(1, CA, {0, 90, 0, 0, 0}).ruota(1, FI, {90, 0, 0, 0, 0});
    a.ruota(2, FI, {0, 0, 73, 90, 0});
    const methods::RisultatoMetodo r = eseguiEntrambi(7, a.archivio(), tuttoSelezionato(1));
    ASSERT_EQ(r.casi.size(), 2u);
    EXPECT_EQ(r.casi[0].ruota2, CA);
    EXPECT_EQ(r.casi[0].abbinamenti, (std::array<std::int16_t, 3>{82, 8, 0}));
    EXPECT_EQ(r.casi[0].esito.colpoAmbata, 0);
    EXPECT_EQ(r.casi[1].ruota2, FI);
    EXPECT_EQ(r.casi[1].abbinamenti, (std::array<std::int16_t, 3>{73, 35, 0}));
    EXPECT_EQ(r.casi[1].esito.colpoAmbata, 1);
    EXPECT_EQ(r.casi[1].esito.ambi, 1);
}

// Forecast values that no case of the pattern reaches, worked from the
// numbers alone: method 02 with a total of 45 (two pairs of one triplet always
// add up to an even total), method 10 with A = 45 (its distance sums are even
// unless two numbers repeat) and code 292 of method 06 for A = 2.
struct SoloPrevisione
{
    const char *nome;
    int metodo;
    methods::NumeriCaso numeri;
    int ambata;
    std::array<std::int16_t, 3> abbinamenti;
};

class RigaCaso : public testing::TestWithParam<SoloPrevisione>
{
};

TEST_P(RigaCaso, TheForecastFromTheNumbers)
{
    const SoloPrevisione &s = GetParam();
    ArchivioDiProva a(1);
    const methods::CasoMetodo c = methods::rigaCaso(methods::metodo(s.metodo), tabelleMetodi(),
                                                    a.archivio(), 1, {BA, CA, s.numeri});
    EXPECT_EQ(c.ambata, s.ambata);
    EXPECT_EQ(c.abbinamenti, s.abbinamenti);
}

INSTANTIATE_TEST_SUITE_P(
    Frame, RigaCaso,
    testing::Values(SoloPrevisione{"M02_Total45", 2, {1, 31, 2, 11}, 90, {90, 30, 60}},
                    SoloPrevisione{"M10_Ambata45", 10, {1, 44, 2, 4}, 45, {90, 54, 46}},
                    SoloPrevisione{"M06_Code292OfTwo", 6, {1, 38, 10, 48}, 2, {90, 88, 63}}),
    [](const testing::TestParamInfo<SoloPrevisione> &riga) {
        return std::string(riga.param.nome);
    });

// Method 03 finds its first block (Milano, Palermo, Torino first) before its
// second in a draw; each row is followed by its own check.
TEST(Frame, Method03FirstBlockBeforeBlockTwo)
{
    ArchivioDiProva a(3);
    a.ruota(1, VE, {30, 5, 0, 0, 0}).ruota(1, TO, {35, 0, 0, 0, 0});
    a.ruota(1, MI, {10, 12, 0, 0, 0}).ruota(1, NA, {0, 22, 0, 0, 0});
    a.ruota(2, MI, {22, 0, 0, 0, 0});
    const methods::RisultatoMetodo r = eseguiEntrambi(3, a.archivio(), tuttoSelezionato(1));
    ASSERT_EQ(r.casi.size(), 2u);
    EXPECT_EQ(r.casi[0].ruota1, MI);
    EXPECT_EQ(r.casi[1].ruota1, VE);
    EXPECT_EQ(r.casi[1].ruota2, TO);
    EXPECT_EQ(r.casi[0].esito.colpoAmbata, 1);
    EXPECT_EQ(r.casi[1].esito.colpoAmbata, 0);
}

TEST(Frame, InPlayFromTheLastColpiDrawsOfTheRange)
{
    ArchivioDiProva a(30);
    for (int d : {5, 15, 16, 25})
        a.ruota(d, BA, {10, 12, 0, 0, 0}).ruota(d, CA, {12, 10, 0, 0, 0});
    methods::ParametriMetodi p = tuttoSelezionato(25);
    p.colpi = 10;
    const methods::RisultatoMetodo r = eseguiEntrambi(1, a.archivio(), p);
    ASSERT_EQ(r.casi.size(), 4u);
    EXPECT_FALSE(r.casi[0].inGioco); // draw 5
    EXPECT_FALSE(r.casi[1].inGioco); // draw 15, its window ends at 25
    EXPECT_TRUE(r.casi[2].inGioco);  // draw 16
    EXPECT_TRUE(r.casi[3].inGioco);
}

TEST(Frame, ProgressAtMultiplesOfTen)
{
    ArchivioDiProva a(40);
    methods::ParametriMetodi p = tuttoSelezionato(33);
    p.estrazioneInizio = 7;
    for (const MotoreMetodi &m : motoriMetodi()) {
        SCOPED_TRACE(m.nome);
        std::vector<std::pair<int, int>> visti;
        m.esegui(1, a.archivio(), tabelleMetodi(), p,
                 [&](int v, int max) { visti.emplace_back(v, max); });
        EXPECT_EQ(visti, (std::vector<std::pair<int, int>>{{10, 33}, {20, 33}, {30, 33}}));
    }
}

TEST(Frame, ARangePastTheArchiveIsLimited)
{
    ArchivioDiProva a(3);
    a.ruota(3, BA, {10, 12, 0, 0, 0}).ruota(3, CA, {12, 10, 0, 0, 0});
    methods::ParametriMetodi p = tuttoSelezionato(500);
    p.estrazioneInizio = -4;
    const methods::RisultatoMetodo r = eseguiEntrambi(1, a.archivio(), p);
    ASSERT_EQ(r.casi.size(), 1u);
    EXPECT_EQ(r.casi[0].data, a.archivio().data(3));
    EXPECT_TRUE(r.casi[0].inGioco);
}

} // namespace
