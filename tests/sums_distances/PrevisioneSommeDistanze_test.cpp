/*
 * Checks how four numbers become a forecast: their six sums, the ambata and up to four partners.
 * The worked examples run through both engines under both ambata rules, so one quartet serves four
 * runs. Two further tests call the builders directly on a bare case, without store or scan, and
 * the last one holds the fast builder against the plain one.
 */
#include "MotoreSommeDistanze.h"

#include "core/Selezione.h"
#include "sums_distances/PrevisioneSommeDistanze.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace sums_distances;

namespace {

// The flag separates a partner added from outside the six sums from one that is among them: in
// Somma90 the 1 carries it, while 45 under "Triplo sommativo" does not.
struct Partner
{
    int numero;
    bool aggiunto;
};

struct EsempioPrevisione
{
    const char *nome;
    bool somma;
    int valore;
    std::array<int, 5> ruota1; // wheel 0, or the only wheel of an "Uguali" case
    std::array<int, 5> ruota2; // wheel 1; all zero for a one-wheel case
    std::array<int, 4> ordinati;
    // A sum above 90 loses 90. For 5 20 61 76 the O sums are 5+76 and 20+61, both 81; V1 is 61+76
    // = 137, so 47; V2 is 5+20 = 25; D1 is 5+61 = 66; D2 is 20+76 = 96, so 6.
    std::array<int, 6> somme; // O1 O2 V1 V2 D1 D2
    // SC is a sum that occurs twice, TS the total of the four numbers brought into 1..90:
    // 5+20+61+76 = 162 gives 72, and 180 gives 90.
    int sc, ts;
    std::vector<Partner> sommaComune;     // partners under "Somma comune" (ambata SC)
    // The order counts: single sums ascending, then the one that fills up. In Somma90 only 43 and
    // 47 are single, so the 45 occurring twice comes after them.
    std::vector<Partner> triploSommativo; // partners under "Triplo sommativo" (ambata TS)
};

const EsempioPrevisione Esempi[] = {
    {"Distance15",
     false,
     15,
     {5, 20},
     {61, 76},
     {5, 20, 61, 76},
     {81, 81, 47, 25, 66, 6},
     81,
     72,
     {{6, false}, {25, false}, {47, false}, {66, false}},
     {{6, false}, {25, false}, {47, false}, {66, false}}},
    // Two sums occur twice: SC is the smaller; the added partner wraps past 90.
    {"Somma90",
     true,
     90,
     {1, 89},
     {44, 46},
     {1, 44, 46, 89},
     {90, 90, 45, 45, 47, 43},
     45,
     90,
     {{43, false}, {47, false}, {90, false}, {1, true}},
     {{43, false}, {47, false}, {45, false}}},
    // TS itself occurs once and is skipped; three other single sums, so the
    // sum occurring twice is not added.
    {"TotalAmongTheSums",
     false,
     8,
     {19, 27},
     {71, 79},
     {19, 27, 71, 79},
     {8, 8, 60, 46, 90, 16},
     8,
     16,
     {{16, false}, {46, false}, {60, false}, {90, false}},
     {{46, false}, {60, false}, {90, false}}},
    {"Sum50OnOneWheel",
     true,
     50,
     {10, 20, 40, 30, 0},
     {},
     {10, 20, 30, 40},
     {50, 50, 70, 30, 40, 60},
     50,
     10,
     {{30, false}, {40, false}, {60, false}, {70, false}},
     {{30, false}, {40, false}, {60, false}, {70, false}}},
};

class EsempiPrevisione : public ::testing::TestWithParam<EsempioPrevisione>
{
};

void confrontaPartner(const CasoSommeDistanze &c, const std::vector<Partner> &attesi)
{
    // A wrong count leaves only this helper; the calling test goes on with the next rule or
    // engine.
    ASSERT_EQ(c.numeroAbbinamenti, static_cast<int>(attesi.size()));
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "A" << i + 1);
        EXPECT_EQ(c.abbinamenti[i].numero, attesi[i].numero);
        EXPECT_EQ(c.abbinamenti[i].aggiunto, attesi[i].aggiunto);
    }
    for (std::size_t i = attesi.size(); i < c.abbinamenti.size(); ++i)
        EXPECT_EQ(c.abbinamenti[i].numero, 0) << "empty partner cell " << i + 1;
}

TEST_P(EsempiPrevisione, OneCaseWithItsSumsAmbataAndPartnersUnderBothRules)
{
    const EsempioPrevisione &e = GetParam();
    // An empty list fills with zeros, so a first number of 0 marks the one-wheel example. Wheel 1
    // is still written, with five zeros.
    const bool unaRuota = e.ruota2[0] == 0;
    ArchivioDiProva prova(1);
    prova.ruota(1, 0, e.ruota1).ruota(1, 1, e.ruota2);
    for (const Motore &m : motori()) {
        for (const bool ts : {false, true}) {
            SCOPED_TRACE(::testing::Message() << m.nome << (ts ? " triplo" : " comune"));
            ParametriSommeDistanze p = parametriAperti(1);
            p.modoSomma = e.somma;
            p.modoDistanza = !e.somma;
            p.valoreSommaDistanza = e.valore;
            p.triploSommativo = ts;
            p.tipoRuote = unaRuota ? core::Selezione::RuoteUguali : core::Selezione::RuoteLibere;
            const RisultatoSommeDistanze r = m.esegui(prova.archivio(), tabelle(), p, {});
            // The single case must be certain before casi[0] is read.
            ASSERT_EQ(r.casi.size(), 1u);
            const CasoSommeDistanze &c = r.casi[0];
            EXPECT_EQ(c.valore, e.valore);
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_EQ(c.ordinati[i], e.ordinati[i]) << "s" << i + 1;
            for (std::size_t i = 0; i < 6; ++i)
                EXPECT_EQ(c.somme[i], e.somme[i]) << "sum " << i;
            EXPECT_EQ(c.sommaComune, e.sc);
            EXPECT_EQ(c.totale, e.ts);
            EXPECT_EQ(c.triploSommativo, ts);
            EXPECT_EQ(c.ambata, ts ? e.ts : e.sc);
            confrontaPartner(c, ts ? e.triploSommativo : e.sommaComune);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, EsempiPrevisione, ::testing::ValuesIn(Esempi), NomeCaso{});

TEST(Previsione, AddedPartnerJoinsTheSumSetWithCountThree)
{
    // The quartet of Somma90, set by hand. The 1 is not among its sums and shows up by the count 3
    // alone, while 90 occurs twice, 43 once and 2 not at all.
    CasoSommeDistanze c;
    c.e1 = 1, c.e2 = 89, c.e3 = 44, c.e4 = 46;
    costruisciPrevisione(c, false);
    EXPECT_EQ(c.conteggioSomme[1], 3);
    EXPECT_EQ(c.conteggioSomme[90], 2);
    EXPECT_EQ(c.conteggioSomme[43], 1);
    EXPECT_EQ(c.conteggioSomme[2], 0);
}

// The fast builder works on the distinct sums; the plain one scans 1..90. On
// random quartets, repeated numbers included, they must agree field by field.
TEST(Previsione, FastBuilderAgreesWithTheScanOfOneToNinety)
{
    // The fixed seed repeats the same quartets on every run, so a failure can be reproduced.
    std::mt19937 random(2027);
    std::uniform_int_distribution<int> numero(1, 90);
    for (int i = 0; i < 200000; ++i) {
        CasoSommeDistanze veloce;
        veloce.e1 = static_cast<std::int16_t>(numero(random));
        veloce.e2 = static_cast<std::int16_t>(numero(random));
        // Every seventh quartet repeats its first number. As 7 is odd, these fall on both rules: i
        // = 0 is "comune", i = 7 is "triplo".
        veloce.e3 = static_cast<std::int16_t>(i % 7 == 0 ? veloce.e1 : numero(random));
        veloce.e4 = static_cast<std::int16_t>(numero(random));
        // Copied before either builder runs, so that both start from the same untouched quartet.
        CasoSommeDistanze piano = veloce;
        const bool ts = i % 2 == 1;
        costruisciPrevisione(veloce, ts);
        costruisciPrevisioneRiferimento(piano, ts);
        ASSERT_EQ(veloce, piano) << veloce.e1 << " " << veloce.e2 << " " << veloce.e3 << " "
                                 << veloce.e4 << (ts ? " triplo" : " comune");
    }
}

} // namespace
