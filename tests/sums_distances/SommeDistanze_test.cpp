#include "MotoreSommeDistanze.h"
#include "RealArchive.h"

#include "core/Selezione.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

using namespace sums_distances;

namespace {

// A case by its place: wheels and positions, in the order the loops give.
using Posto = std::tuple<int, int, int, int, int, int, int>; // d, w1, w2, p1, p2, p3, p4

std::vector<Posto> posti(const RisultatoSommeDistanze &r)
{
    std::vector<Posto> out;
    for (const CasoSommeDistanze &c : r.casi)
        out.emplace_back(c.estrazione, c.ruota1, c.ruota2, c.p1, c.p2, c.p3, c.p4);
    return out;
}

TEST(Scansione, RowsComeByDrawThenWheelsThenPositions)
{
    ArchivioDiProva prova(2);
    prova
        .ruota(1, 0, {5, 20, 35, 0, 0})   // ambi (1,2) and (2,3) at distance 15
        .ruota(1, 1, {61, 76, 0, 0, 0})   // (1,2)
        .ruota(1, 3, {0, 0, 0, 41, 56})   // (4,5)
        .ruota(2, 2, {10, 0, 25, 0, 0})   // (1,3)
        .ruota(2, 10, {0, 80, 0, 65, 0}); // (2,4)
    const std::vector<Posto> attesi{{1, 0, 1, 1, 2, 1, 2}, {1, 0, 1, 2, 3, 1, 2},
                                    {1, 0, 3, 1, 2, 4, 5}, {1, 0, 3, 2, 3, 4, 5},
                                    {1, 1, 3, 1, 2, 4, 5}, {2, 2, 10, 1, 3, 2, 4}};
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        const auto r = m.esegui(prova.archivio(), tabelle(), parametriAperti(2), {});
        EXPECT_EQ(r.esito, EsitoScansione::Completata);
        EXPECT_EQ(posti(r), attesi);
    }
}

struct CasoCondiviso
{
    const char *nome;
    bool consenti;
    std::size_t casi;
};

class NumeroCondiviso : public ::testing::TestWithParam<CasoCondiviso>
{
};

// Two wheels drew the same number 20: the candidate that uses it on both
// wheels stands only when the box allows repeated numbers.
TEST_P(NumeroCondiviso, SharedNumberNeedsTheBox)
{
    ArchivioDiProva prova(1);
    prova.ruota(1, 0, {5, 20, 0, 0, 0}).ruota(1, 1, {20, 35, 0, 0, 0});
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        ParametriSommeDistanze p = parametriAperti(1);
        p.consentiRipetizione = GetParam().consenti;
        const auto r = m.esegui(prova.archivio(), tabelle(), p, {});
        ASSERT_EQ(r.casi.size(), GetParam().casi);
        if (!r.casi.empty()) {
            EXPECT_EQ(r.casi[0].ordinati, (std::array<std::int16_t, 4>{5, 20, 20, 35}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Box, NumeroCondiviso,
                         ::testing::Values(CasoCondiviso{"Off", false, 0},
                                           CasoCondiviso{"On", true, 1}),
                         NomeCaso{});

struct CasoRuote
{
    const char *nome;
    int tipo;
    std::vector<std::pair<int, int>> coppie;
};

std::vector<std::pair<int, int>> tutteLeCoppie()
{
    std::vector<std::pair<int, int>> out;
    for (int a = 0; a <= 9; ++a)
        for (int b = a + 1; b <= 10; ++b)
            out.emplace_back(a, b);
    return out;
}

class RelazioneRuote : public ::testing::TestWithParam<CasoRuote>
{
};

// Every wheel holds one ambo at distance 15 and no number twice across wheels:
// the wheel relation alone decides which pairs of wheels give a case.
TEST_P(RelazioneRuote, OnlyRelatedWheelsGiveCases)
{
    ArchivioDiProva prova(1);
    for (int w = 0; w < 11; ++w)
        prova.ruota(1, w, {1 + 4 * w, 16 + 4 * w, 0, 0, 0});
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        ParametriSommeDistanze p = parametriAperti(1);
        p.tipoRuote = GetParam().tipo;
        const auto r = m.esegui(prova.archivio(), tabelle(), p, {});
        std::vector<std::pair<int, int>> trovate;
        for (const auto &c : r.casi)
            trovate.emplace_back(c.ruota1, c.ruota2);
        EXPECT_EQ(trovate, GetParam().coppie);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Relations, RelazioneRuote,
    ::testing::Values(CasoRuote{"Libere", core::Selezione::RuoteLibere, tutteLeCoppie()},
                      CasoRuote{"InvalidEntry", core::Selezione::RuoteNonValide, tutteLeCoppie()},
                      CasoRuote{"Diametrali",
                                core::Selezione::RuoteDiametrali,
                                {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}}},
                      CasoRuote{"Adiacenti",
                                core::Selezione::RuoteAdiacenti,
                                {{0, 1},
                                 {0, 9},
                                 {1, 2},
                                 {2, 3},
                                 {3, 4},
                                 {4, 5},
                                 {5, 6},
                                 {6, 7},
                                 {7, 8},
                                 {8, 9},
                                 {9, 10}}},
                      CasoRuote{"Gemelle",
                                core::Selezione::RuoteGemelle,
                                {{0, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}}},
                      // Two numbers a wheel make no pair of disjoint ambi on one wheel.
                      CasoRuote{"Uguali", core::Selezione::RuoteUguali, {}}),
    NomeCaso{});

struct CasoPosizioni
{
    const char *nome;
    int tipo;
    int p1, p2, p3, p4;
    bool registrato;
};

class RelazionePosizioni : public ::testing::TestWithParam<CasoPosizioni>
{
};

TEST_P(RelazionePosizioni, TwoWheelCaseKeptOnlyWhenPositionsRelate)
{
    const CasoPosizioni &c = GetParam();
    std::array<int, 5> r1{}, r2{};
    r1[static_cast<std::size_t>(c.p1 - 1)] = 5;
    r1[static_cast<std::size_t>(c.p2 - 1)] = 20;
    r2[static_cast<std::size_t>(c.p3 - 1)] = 61;
    r2[static_cast<std::size_t>(c.p4 - 1)] = 76;
    ArchivioDiProva prova(1);
    prova.ruota(1, 0, r1).ruota(1, 1, r2);
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        ParametriSommeDistanze p = parametriAperti(1);
        p.tipoPosizioni = c.tipo;
        const auto r = m.esegui(prova.archivio(), tabelle(), p, {});
        EXPECT_EQ(r.casi.size(), c.registrato ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Relations, RelazionePosizioni,
    ::testing::Values(
        CasoPosizioni{"Libere", core::Selezione::PosizioniLibere, 1, 3, 2, 5, true},
        CasoPosizioni{"InvalidEntry", core::Selezione::PosizioniNonValide, 1, 3, 2, 5, true},
        CasoPosizioni{"AdiacentiYes", core::Selezione::PosizioniAdiacenti, 1, 2, 4, 5, true},
        CasoPosizioni{"AdiacentiNot", core::Selezione::PosizioniAdiacenti, 1, 2, 3, 5, false},
        CasoPosizioni{"IsotopeYes", core::Selezione::PosizioniIsotope, 2, 4, 2, 4, true},
        CasoPosizioni{"IsotopeNot", core::Selezione::PosizioniIsotope, 2, 4, 2, 5, false}),
    NomeCaso{});

struct CasoUnaRuota
{
    const char *nome;
    int tipoPosizioni;
    std::array<bool, 6> r1;
    std::vector<Posto> attesi;
};

class UnaRuota : public ::testing::TestWithParam<CasoUnaRuota>
{
};

// One wheel 1, 31, 46, 16, 61: ambi at distance 15 are (1,4), (2,3), (2,4) and
// (3,5). The couple (1,4)+(2,3) is tried once, in that order.
TEST_P(UnaRuota, DisjointAmbiOfOneWheelLowerFirstPositionFirst)
{
    ArchivioDiProva prova(1);
    prova.ruota(1, 6, {1, 31, 46, 16, 61});
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        ParametriSommeDistanze p = parametriAperti(1);
        p.tipoRuote = core::Selezione::RuoteUguali;
        p.tipoPosizioni = GetParam().tipoPosizioni;
        p.posizioniR1 = GetParam().r1;
        const auto r = m.esegui(prova.archivio(), tabelle(), p, {});
        EXPECT_TRUE(r.unaRuota);
        EXPECT_EQ(posti(r), GetParam().attesi);
    }
}

constexpr std::array<bool, 6> Tutte{false, true, true, true, true, true};

INSTANTIATE_TEST_SUITE_P(
    EqualWheels, UnaRuota,
    ::testing::Values(
        CasoUnaRuota{"Libere",
                     core::Selezione::PosizioniLibere,
                     Tutte,
                     {{1, 6, 6, 1, 4, 2, 3}, {1, 6, 6, 1, 4, 3, 5}, {1, 6, 6, 2, 4, 3, 5}}},
        // The first ambo must fit the first positions' choice, the second the other.
        CasoUnaRuota{"FirstPairFromR1",
                     core::Selezione::PosizioniLibere,
                     {false, false, true, true, true, true},
                     {{1, 6, 6, 2, 4, 3, 5}}},
        CasoUnaRuota{"Isotope", core::Selezione::PosizioniIsotope, Tutte, {}}),
    NomeCaso{});

TEST(Scansione, OneWheelAdjacentKeepsOnlyConsecutiveAmbi)
{
    ArchivioDiProva prova(1);
    prova.ruota(1, 10, {1, 16, 31, 46, 61}); // (1,2) (2,3) (3,4) (4,5) at distance 15
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        ParametriSommeDistanze p = parametriAperti(1);
        p.tipoRuote = core::Selezione::RuoteUguali;
        p.tipoPosizioni = core::Selezione::PosizioniAdiacenti;
        const auto r = m.esegui(prova.archivio(), tabelle(), p, {});
        EXPECT_EQ(posti(r),
                  (std::vector<Posto>{
                      {1, 10, 10, 1, 2, 3, 4}, {1, 10, 10, 1, 2, 4, 5}, {1, 10, 10, 2, 3, 4, 5}}));
    }
}

struct CasoFermata
{
    const char *nome;
    bool somma, distanza;
    int valore;
    EsitoScansione esito;
    std::vector<int> avanzamenti; // the draws at which progress was reported
};

class Fermata : public ::testing::TestWithParam<CasoFermata>
{
};

// Draws 1..25 each hold a case at sum 25 and none at any distance.
TEST_P(Fermata, TargetsThatCannotMatchFindNothing)
{
    ArchivioDiProva prova(25);
    for (int d = 1; d <= 25; ++d)
        prova.ruota(d, 0, {5, 20, 0, 0, 0}).ruota(d, 1, {61, 54, 0, 0, 0});
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        ParametriSommeDistanze p = parametriAperti(25);
        p.modoSomma = GetParam().somma;
        p.modoDistanza = GetParam().distanza;
        p.valoreSommaDistanza = GetParam().valore;
        std::vector<int> avanzamenti;
        const auto r = m.esegui(prova.archivio(), tabelle(), p, [&](int value, int max) {
            EXPECT_EQ(max, 25);
            avanzamenti.push_back(value);
        });
        EXPECT_EQ(r.esito, GetParam().esito);
        EXPECT_TRUE(r.casi.empty());
        EXPECT_EQ(avanzamenti, GetParam().avanzamenti);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Fermata,
    ::testing::Values(
        CasoFermata{"Distance46", false, true, 46, EsitoScansione::DistanzaOltre45, {}},
        CasoFermata{"NoMode", false, false, 15, EsitoScansione::NessunaModalita, {}},
        CasoFermata{"Sum91", true, false, 91, EsitoScansione::Completata, {10, 20}},
        CasoFermata{"TargetZero", false, true, 0, EsitoScansione::Completata, {10, 20}},
        CasoFermata{"NoCase", false, true, 16, EsitoScansione::Completata, {10, 20}}),
    NomeCaso{});

// The wheel relation is the same code in both engines, so only a figure of
// the real archive shows a fault in it: "Uguali", shared numbers allowed,
// distance 15, everything selected, the whole history.
TEST(Scansione, OneWheelRunOnTheRealArchive)
{
    const auto archivio = archivioReale();
    if (!archivio)
        GTEST_SKIP() << "real archive not present";
    ParametriSommeDistanze p = parametriAperti(archivio->numeroEstrazioni());
    p.tipoRuote = core::Selezione::RuoteUguali;
    p.consentiRipetizione = true;
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        EXPECT_EQ(m.esegui(*archivio, tabelle(), p, {}).casi.size(), 557u);
    }
}

TEST(Scansione, EmptyWheelsAndPlaceholdersNeverCount)
{
    ArchivioDiProva prova(1);
    // Zeros and the archive's 99 on every other position, and on a second
    // wheel: no pair of them may show a target, whatever the selection says.
    prova.ruota(1, 0, {0, 0, 99, 99, 0}).ruota(1, 1, {0, 0, 0, 99, 99});
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        for (int valore : {0, 45, 90}) {
            ParametriSommeDistanze p = parametriAperti(1);
            p.numeriSelezionati.fill(true);
            p.modoSomma = true;
            p.consentiRipetizione = true;
            p.valoreSommaDistanza = valore;
            EXPECT_TRUE(m.esegui(prova.archivio(), tabelle(), p, {}).casi.empty()) << valore;
        }
    }
}

TEST(Scansione, UnselectedNumberDropsItsAmbi)
{
    ArchivioDiProva prova(1);
    prova.ruota(1, 0, {5, 20, 0, 0, 0}).ruota(1, 1, {61, 76, 0, 0, 0});
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        ParametriSommeDistanze p = parametriAperti(1);
        p.numeriSelezionati[76] = false;
        EXPECT_TRUE(m.esegui(prova.archivio(), tabelle(), p, {}).casi.empty());
        p = parametriAperti(1);
        p.ruoteSelezionate[1] = false;
        EXPECT_TRUE(m.esegui(prova.archivio(), tabelle(), p, {}).casi.empty());
        p = parametriAperti(1);
        p.posizioniR2[2] = false;
        EXPECT_TRUE(m.esegui(prova.archivio(), tabelle(), p, {}).casi.empty());
    }
}

} // namespace

namespace {

TEST(Parametri, CopiedFromTheSelectionAndMadeSafeOnce)
{
    core::Selezione s;
    s.EstrazioneInizio = 7;
    s.EstrazioneFine = 70;
    s.NumeriSelezionati.fill(true); // 0 and 91..99 included, as a careless caller might
    s.RuoteSelezionate[3] = true;
    s.PosizioniR1 = {true, true, false, true, false, false};
    s.PosizioniR2 = {true, false, true, false, false, true};
    s.Colpi = 12;
    s.TipoRuote = core::Selezione::RuoteGemelle;
    s.TipoPosizioni = core::Selezione::PosizioniIsotope;
    s.ModoSomma = true;
    s.ModoDistanza = false;
    s.ValoreSommaDistanza = 77;
    s.TriploSommativo = true;
    const ParametriSommeDistanze copiati = daSelezione(s, true);
    EXPECT_EQ(copiati.numeriSelezionati, s.NumeriSelezionati);
    const ParametriSommeDistanze p = normalizza(copiati);
    EXPECT_EQ(p.estrazioneInizio, 7);
    EXPECT_EQ(p.estrazioneFine, 70);
    EXPECT_FALSE(p.numeriSelezionati[0]);
    EXPECT_TRUE(p.numeriSelezionati[1]);
    EXPECT_TRUE(p.numeriSelezionati[90]);
    EXPECT_FALSE(p.numeriSelezionati[91]);
    EXPECT_FALSE(p.numeriSelezionati[99]);
    EXPECT_EQ(p.ruoteSelezionate, s.RuoteSelezionate);
    EXPECT_EQ(p.posizioniR1, (std::array<bool, 6>{false, true, false, true, false, false}));
    EXPECT_EQ(p.posizioniR2, (std::array<bool, 6>{false, false, true, false, false, true}));
    EXPECT_EQ(p.colpi, 12);
    EXPECT_EQ(p.tipoRuote, core::Selezione::RuoteGemelle);
    EXPECT_EQ(p.tipoPosizioni, core::Selezione::PosizioniIsotope);
    EXPECT_TRUE(p.modoSomma);
    EXPECT_FALSE(p.modoDistanza);
    EXPECT_EQ(p.valoreSommaDistanza, 77);
    EXPECT_TRUE(p.triploSommativo);
    EXPECT_TRUE(p.consentiRipetizione);
    EXPECT_FALSE(p.unaRuota());
}

// A range that starts before the first draw and ends past the newest reads as
// the whole store; one that lies beyond it finds nothing.
TEST(Parametri, RangeIsBroughtInsideTheStore)
{
    ArchivioDiProva prova(3);
    prova.ruota(1, 0, {5, 20, 0, 0, 0}).ruota(1, 1, {61, 76, 0, 0, 0});
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        ParametriSommeDistanze p = parametriAperti(50);
        p.estrazioneInizio = -4;
        auto r = m.esegui(prova.archivio(), tabelle(), p, {});
        EXPECT_EQ(r.estrazioneFine, 3);
        EXPECT_EQ(r.casi.size(), 1u);
        p.estrazioneInizio = 10;
        r = m.esegui(prova.archivio(), tabelle(), p, {});
        EXPECT_TRUE(r.casi.empty());
    }
}

} // namespace
