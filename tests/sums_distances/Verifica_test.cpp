#include "MotoreSommeDistanze.h"

#include "core/Selezione.h"
#include "sums_distances/ColoriEsito.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sums_distances;

namespace {

enum class Schema {
    // Distance 15: 5-20 on Bari, 61-76 on Cagliari. Somma comune: ambata 81,
    // partners 6 25 47 66; Triplo sommativo: ambata 72. Sum set 6 25 47 66 81.
    Distanza15,
    // Sum 90: 1-89 on Bari, 44-46 on Cagliari. Somma comune: ambata 45,
    // partners 43 47 90 and the added 1. Sum set 1 43 45 47 90.
    Somma90,
    // Sum 50 on Bari alone: 10 20 40 30. Ambata 50, partners 30 40 60 70.
    Somma50UnaRuota,
};

struct Seguito
{
    int d, w;
    std::array<int, 5> numeri;
};

struct CasoVerifica
{
    const char *nome;
    Schema schema = Schema::Distanza15;
    bool ts = false;
    int colpi = 10;
    int estrazioni = 12; // draws in the store
    int fine = 12;       // range end of the run
    int dCaso = 1;
    std::vector<Seguito> seguiti = {};
    // What the check must record.
    int colpoAmbata = 0;
    Uscita uscita = Uscita::Nessuna;
    int pos1 = 0, pos2 = 0;
    std::array<Uscita, 4> partner{};
    std::vector<int> cinquina1 = {}, cinquina2 = {};
    int colpoCinquina = 0;
    int colpiVerificati = 10;
    bool inGioco = false;
};

constexpr Uscita N = Uscita::Nessuna, P = Uscita::PrimaRuota, S = Uscita::SecondaRuota,
                 E = Uscita::Entrambe;

const CasoVerifica Casi[] = {
    {.nome = "NessunaUscita", .colpi = 5, .colpiVerificati = 5},
    {.nome = "AmbataSullaPrima",
     .seguiti = {{3, 0, {81, 1, 2, 3, 4}}},
     .colpoAmbata = 2,
     .uscita = P,
     .pos1 = 1},
    {.nome = "AmbataSullaSeconda",
     .seguiti = {{2, 1, {11, 12, 13, 14, 81}}},
     .colpoAmbata = 1,
     .uscita = S,
     .pos2 = 5},
    // Position 2 on the second wheel comes before position 4 on the first.
    {.nome = "AmbataSuEntrambeNellaStessaEstrazione",
     .seguiti = {{2, 0, {11, 12, 13, 81, 14}}, {2, 1, {31, 81, 32, 33, 34}}},
     .colpoAmbata = 1,
     .uscita = E,
     .pos1 = 4,
     .pos2 = 2},
    // A partner is marked on the wheel of the hit only; 81 and 6 together on
    // Bari also end the check.
    {.nome = "PartnerSoloSullaRuotaDellUscita",
     .seguiti = {{4, 0, {81, 6, 1, 2, 3}}, {4, 1, {25, 1, 2, 3, 4}}},
     .colpoAmbata = 3,
     .uscita = P,
     .pos1 = 1,
     .partner = {P, N, N, N},
     .cinquina1 = {81, 6},
     .colpoCinquina = 3},
    {.nome = "PartnerSuEntrambe",
     .seguiti = {{2, 0, {81, 1, 2, 3, 6}}, {2, 1, {6, 81, 2, 3, 4}}},
     .colpoAmbata = 1,
     .uscita = E,
     .pos1 = 1,
     .pos2 = 2,
     .partner = {E, N, N, N},
     .cinquina1 = {81, 6},
     .cinquina2 = {6, 81},
     .colpoCinquina = 1},
    {.nome = "AmbataAlTerzoCinquinaSecondaAlQuinto",
     .seguiti = {{4, 0, {81, 1, 2, 3, 4}}, {6, 1, {1, 47, 2, 66, 3}}},
     .colpoAmbata = 3,
     .uscita = P,
     .pos1 = 1,
     .cinquina2 = {47, 66},
     .colpoCinquina = 5},
    {.nome = "CinquinaSuEntrambeLeRuote",
     .seguiti = {{2, 0, {6, 25, 1, 2, 3}}, {2, 1, {47, 1, 66, 25, 6}}},
     .cinquina1 = {6, 25},
     .cinquina2 = {47, 66, 25, 6},
     .colpoCinquina = 1},
    // The total 72 is no sum: it comes out with 81 without ending the check.
    {.nome = "TriploAmbataFuoriDallInsieme",
     .ts = true,
     .seguiti = {{2, 0, {72, 81, 1, 2, 3}}, {3, 0, {81, 6, 1, 2, 3}}},
     .colpoAmbata = 1,
     .uscita = P,
     .pos1 = 1,
     .cinquina1 = {81, 6},
     .colpoCinquina = 2},
    // The sum that occurs twice and the added partner count towards the
    // cinquina but are never marked as partners' hits.
    {.nome = "PartnerDoppioEAggiuntoMaiSegnati",
     .schema = Schema::Somma90,
     .seguiti = {{2, 0, {45, 90, 1, 43, 0}}, {2, 1, {47, 0, 0, 0, 0}}},
     .colpoAmbata = 1,
     .uscita = P,
     .pos1 = 1,
     .partner = {P, N, N, N},
     .cinquina1 = {45, 90, 1, 43},
     .colpoCinquina = 1},
    {.nome = "EstrazioneVuotaContaComeColpo",
     .colpi = 2,
     .seguiti = {{3, 0, {81, 1, 2, 3, 4}}},
     .colpoAmbata = 2,
     .uscita = P,
     .pos1 = 1,
     .colpiVerificati = 2},
    // A case on the range end has nothing to check and stays in play.
    {.nome = "CasoSullUltimaDelRange",
     .estrazioni = 8,
     .fine = 5,
     .dCaso = 5,
     .seguiti = {{6, 0, {81, 6, 1, 2, 3}}},
     .colpiVerificati = 0,
     .inGioco = true},
    // Three draws left before the range end: later draws exist but are not read.
    {.nome = "FinestraFermataAllaFineDelRange",
     .estrazioni = 8,
     .fine = 4,
     .seguiti = {{6, 0, {81, 6, 1, 2, 3}}},
     .colpiVerificati = 3,
     .inGioco = true},
    // A range end past the newest draw reads as the newest draw.
    {.nome = "FineOltreLUltimaEstrazione",
     .estrazioni = 8,
     .fine = 100,
     .seguiti = {{8, 1, {81, 1, 2, 3, 4}}},
     .colpoAmbata = 7,
     .uscita = S,
     .pos2 = 1,
     .colpiVerificati = 7},
    // With 3 colpi and range end 8 the first draw still open is 6.
    {.nome = "ApertoDallaSoglia",
     .colpi = 3,
     .estrazioni = 8,
     .fine = 8,
     .dCaso = 6,
     .colpiVerificati = 2,
     .inGioco = true},
    {.nome = "ChiusoPrimaDellaSoglia",
     .colpi = 3,
     .estrazioni = 8,
     .fine = 8,
     .dCaso = 5,
     .colpiVerificati = 3},
    {.nome = "PositivoNegliUltimiNonInGioco",
     .colpi = 3,
     .estrazioni = 8,
     .fine = 8,
     .dCaso = 7,
     .seguiti = {{8, 0, {81, 1, 2, 3, 4}}},
     .colpoAmbata = 1,
     .uscita = P,
     .pos1 = 1,
     .colpiVerificati = 1},
    {.nome = "PositivoSoloPerCinquina",
     .colpi = 3,
     .estrazioni = 8,
     .fine = 8,
     .dCaso = 7,
     .seguiti = {{8, 1, {6, 25, 1, 2, 3}}},
     .cinquina2 = {6, 25},
     .colpoCinquina = 1,
     .colpiVerificati = 1},
    // One wheel: the ambata and a partner together end the check at once; the
    // hit position is not kept and other wheels are never read.
    {.nome = "UnaRuotaAmbataEPartnerInsieme",
     .schema = Schema::Somma50UnaRuota,
     .seguiti = {{2, 1, {50, 60, 1, 2, 3}}, {3, 0, {1, 60, 50, 2, 3}}},
     .colpoAmbata = 2,
     .uscita = P,
     .partner = {N, N, P, N},
     .cinquina1 = {60, 50},
     .colpoCinquina = 2},
    {.nome = "UnaRuotaFinestraFermataAllaFineDelRange",
     .schema = Schema::Somma50UnaRuota,
     .estrazioni = 8,
     .fine = 4,
     .seguiti = {{6, 0, {50, 60, 1, 2, 3}}},
     .colpiVerificati = 3,
     .inGioco = true},
};

class Verifica : public ::testing::TestWithParam<CasoVerifica>
{
};

std::vector<int> numeri(const CinquinaRuota &c)
{
    return {c.numeri.begin(), c.numeri.begin() + c.quanti};
}

TEST_P(Verifica, OutcomeOfTheForecastOverTheFollowingColpi)
{
    const CasoVerifica &v = GetParam();
    ArchivioDiProva prova(v.estrazioni);
    ParametriSommeDistanze p = parametriAperti(v.fine);
    p.estrazioneInizio = v.dCaso;
    p.colpi = v.colpi;
    p.triploSommativo = v.ts;
    switch (v.schema) {
    case Schema::Distanza15:
        prova.ruota(v.dCaso, 0, {5, 20, 0, 0, 0}).ruota(v.dCaso, 1, {61, 76, 0, 0, 0});
        break;
    case Schema::Somma90:
        prova.ruota(v.dCaso, 0, {1, 89, 0, 0, 0}).ruota(v.dCaso, 1, {44, 46, 0, 0, 0});
        p.modoSomma = true;
        p.modoDistanza = false;
        p.valoreSommaDistanza = 90;
        break;
    case Schema::Somma50UnaRuota:
        prova.ruota(v.dCaso, 0, {10, 20, 40, 30, 0});
        p.modoSomma = true;
        p.modoDistanza = false;
        p.valoreSommaDistanza = 50;
        p.tipoRuote = core::Selezione::RuoteUguali;
        break;
    }
    for (const Seguito &s : v.seguiti)
        prova.ruota(s.d, s.w, s.numeri);
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        const auto r = m.esegui(prova.archivio(), tabelle(), p, {});
        ASSERT_FALSE(r.casi.empty());
        const CasoSommeDistanze &c = r.casi[0];
        ASSERT_EQ(c.estrazione, v.dCaso);
        EXPECT_EQ(c.colpoAmbata, v.colpoAmbata);
        EXPECT_EQ(c.uscitaAmbata, v.uscita);
        EXPECT_EQ(c.posizioneAmbata1, v.pos1);
        EXPECT_EQ(c.posizioneAmbata2, v.pos2);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(c.abbinamenti[i].uscita, v.partner[i]) << "partner " << i + 1;
        EXPECT_EQ(numeri(c.cinquina1), v.cinquina1);
        EXPECT_EQ(numeri(c.cinquina2), v.cinquina2);
        EXPECT_EQ(c.colpoCinquina, v.colpoCinquina);
        EXPECT_EQ(c.colpiVerificati, v.colpiVerificati);
        EXPECT_EQ(c.inGioco, v.inGioco);
        EXPECT_EQ(c.positivo(), v.colpoAmbata > 0 || v.colpoCinquina > 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Verifica, ::testing::ValuesIn(Casi), NomeCaso{});

TEST(ColoriEsito, OutcomesMapToTheGridColours)
{
    EXPECT_EQ(coloreUscita(Uscita::PrimaRuota), core::vbcolour::Colour{0xFF00});
    EXPECT_EQ(coloreUscita(Uscita::SecondaRuota), core::vbcolour::Colour{0xFFFF});
    EXPECT_EQ(coloreUscita(Uscita::Entrambe), core::vbcolour::rgb(255, 120, 120));
    EXPECT_FALSE(coloreUscita(Uscita::Nessuna).has_value());

    CasoSommeDistanze c;
    EXPECT_FALSE(coloreTesta(c).has_value());
    c.inGioco = true;
    EXPECT_EQ(coloreTesta(c), core::vbcolour::Colour{0xFF});
    c.inGioco = false;
    c.colpoCinquina = 4;
    EXPECT_EQ(coloreTesta(c), core::vbcolour::Colour{0xFF0000});
}

} // namespace
