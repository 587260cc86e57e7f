// The forecast check of a case, on both engines: the four tests, their counts
// and first colpi, the stop at the first hit, the ambata counters, and the
// draws past the newest one.
#include "ArchivioMetodi.h"

#include "methods/MaschereMetodi.h"
#include "methods/Verifica.h"
#include "methods/VerificaRiferimento.h"

#include <tuple>

namespace {

using methods::CasoMetodo;
using methods::EsitiAmbata;
using methods::EsitoCaso;
using methods::OpzioniVerifica;

enum { BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ };

// A case of draw 1 on Bari and Cagliari: ambata 10, abbinamenti 20, 30, 40.
methods::CasoMetodo casoDiProva(int estrazione = 1,
                                std::array<std::int16_t, 3> abbinamenti = {20, 30, 40})
{
    methods::CasoMetodo c;
    c.metodo = 1;
    c.estrazione = estrazione;
    c.ruota1 = BA;
    c.ruota2 = CA;
    c.ambata = 10;
    c.abbinamenti = abbinamenti;
    return c;
}

struct Controllo
{
    methods::EsitoCaso esito;
    methods::EsitiAmbata esiti;
};

// The check of `caso` on both engines; they must agree.
Controllo controlla(const core::ArchivioEstrazioni &archivio, const methods::ParametriMetodi &p,
                    methods::CasoMetodo caso)
{
    Controllo veloce, riferimento;
    methods::CasoMetodo c1 = caso, c2 = caso;
    const methods::MaschereMetodi maschere(archivio);
    methods::verificaCaso(archivio, maschere, p, c1, veloce.esiti);
    methods::verificaCasoRiferimento(archivio, p, c2, riferimento.esiti);
    EXPECT_EQ(c1.esito, c2.esito);
    EXPECT_EQ(veloce.esiti, riferimento.esiti);
    return {c1.esito, veloce.esiti};
}

methods::EsitoCaso esito(std::array<int, 4> colpi, std::array<int, 6> conte)
{
    methods::EsitoCaso e;
    e.colpoAmbata = colpi[0];
    e.colpoAmbi = colpi[1];
    e.colpoQuartina = colpi[2];
    e.colpoTutte = colpi[3];
    e.ambate = conte[0];
    e.ambi = conte[1];
    e.quartina2 = conte[2];
    e.quartina3 = conte[3];
    e.quartina4 = conte[4];
    e.ambiTutte = conte[5];
    e.positivo = colpi != std::array<int, 4>{};
    return e;
}

methods::OpzioniVerifica soloStop()
{
    methods::OpzioniVerifica o;
    o.stopPrimoEsito = true;
    return o;
}

methods::OpzioniVerifica nessunTest()
{
    methods::OpzioniVerifica o;
    o.ambata = o.treAmbi = o.quartina = o.treAmbiATutte = false;
    return o;
}

struct Prova
{
    const char *nome;
    std::vector<std::tuple<int, int, std::array<int, 5>>> estrazioni; // draw, wheel, numbers
    methods::OpzioniVerifica opzioni;
    std::array<std::int16_t, 3> abbinamenti;
    methods::EsitoCaso atteso;
};

class VerificaCaso : public testing::TestWithParam<Prova>
{
};

TEST_P(VerificaCaso, GivesTheExpectedOutcome)
{
    const Prova &t = GetParam();
    ArchivioDiProva a(12);
    for (const auto &[d, w, numeri] : t.estrazioni)
        a.ruota(d, w, numeri);
    methods::ParametriMetodi p = tuttoSelezionato(12);
    p.verifica = t.opzioni;
    EXPECT_EQ(controlla(a.archivio(), p, casoDiProva(1, t.abbinamenti)).esito, t.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerificaCaso,
    testing::Values(
        Prova{"AmbataSamePositionOfTheTwoWheels",
              {{3, BA, {0, 10, 0, 0, 0}}, {3, CA, {0, 10, 0, 0, 0}}},
              {},
              {20, 30, 40},
              esito({2, 0, 0, 0}, {1, 0, 0, 0, 0, 0})},
        Prova{"AmbataInPositions2And4",
              {{3, BA, {0, 10, 0, 0, 0}}, {3, CA, {0, 0, 0, 10, 0}}},
              {},
              {20, 30, 40},
              esito({2, 0, 0, 0}, {2, 0, 0, 0, 0, 0})},
        Prova{"ThreeNumbersOfTheQuartinaOnOneWheel",
              {{4, BA, {10, 20, 30, 0, 0}}},
              {},
              {20, 30, 40},
              esito({3, 3, 3, 3}, {1, 2, 0, 1, 0, 2})},
        Prova{"AmboOnAnotherWheelOnlyWithTutte",
              {{5, GE, {0, 40, 0, 10, 0}}},
              {},
              {20, 30, 40},
              esito({0, 0, 0, 4}, {0, 0, 0, 0, 0, 1})},
        Prova{"NazionaleExcluded",
              {{5, NZ, {0, 40, 0, 10, 0}}},
              {},
              {20, 30, 40},
              esito({0, 0, 0, 0}, {0, 0, 0, 0, 0, 0})},
        Prova{"NazionaleIncluded",
              {{5, NZ, {0, 40, 0, 10, 0}}},
              [] {
                  methods::OpzioniVerifica o;
                  o.includeNazionale = true;
                  return o;
              }(),
              {20, 30, 40},
              esito({0, 0, 0, 4}, {0, 0, 0, 0, 0, 1})},
        Prova{"PartnerZeroOutsideTheSets",
              {{2, BA, {10, 0, 0, 0, 0}}},
              {},
              {20, 0, 0},
              esito({1, 0, 0, 0}, {1, 0, 0, 0, 0, 0})},
        Prova{"WithoutStop_EveryColpo",
              {{3, BA, {10, 0, 0, 0, 0}}, {5, CA, {10, 20, 0, 0, 0}}, {7, BA, {10, 30, 0, 0, 0}}},
              {},
              {20, 30, 40},
              esito({2, 4, 4, 4}, {3, 2, 2, 0, 0, 2})},
        // Each test ends at its own first hit: the ambata's hit in colpo 2 does
        // not cut the ambo test short before its hit in colpo 4.
        Prova{"Stop_EveryTestAtItsFirstOutcome",
              {{3, BA, {10, 0, 0, 0, 0}}, {5, CA, {10, 20, 0, 0, 0}}, {7, BA, {10, 30, 0, 0, 0}}},
              soloStop(),
              {20, 30, 40},
              esito({2, 4, 4, 4}, {1, 1, 1, 0, 0, 1})},
        Prova{"NoTestNoOutcome",
              {{3, BA, {10, 20, 30, 40, 0}}},
              nessunTest(),
              {20, 30, 40},
              methods::EsitoCaso{}},
        Prova{"PastTheColpiDoesNotCount",
              {{12, BA, {10, 20, 0, 0, 0}}},
              {},
              {20, 30, 40},
              methods::EsitoCaso{}}),
    [](const testing::TestParamInfo<Prova> &riga) { return std::string(riga.param.nome); });

TEST(VerificaCaso, AmbataCountersPerWheelAndPosition)
{
    ArchivioDiProva a(12);
    a.ruota(3, BA, {0, 10, 0, 0, 0}).ruota(3, CA, {0, 10, 0, 0, 0});
    a.ruota(6, CA, {0, 0, 0, 10, 0});
    const Controllo c = controlla(a.archivio(), tuttoSelezionato(12), casoDiProva());
    methods::EsitiAmbata atteso;
    atteso.prima[2] = 1;
    atteso.seconda[2] = 1;
    atteso.seconda[4] = 1;
    atteso.ruote[BA][2] = 1;
    atteso.ruote[CA][2] = 1;
    atteso.ruote[CA][4] = 1;
    EXPECT_EQ(c.esiti, atteso);
    EXPECT_EQ(c.esito.ambate, 2);
}

// A case among the last draws of a full store: the window runs past the newest
// draw and past the store's room; those draws hold no numbers.
TEST(VerificaCaso, AWindowPastTheLastDrawOfTheStore)
{
    ArchivioDiProva a(core::ArchivioEstrazioni::MaxEstrazioni);
    const int n = core::ArchivioEstrazioni::MaxEstrazioni;
    a.ruota(n, BA, {10, 20, 0, 0, 0});
    methods::ParametriMetodi p = tuttoSelezionato(n);
    p.colpi = 50;
    const Controllo c = controlla(a.archivio(), p, casoDiProva(n - 2));
    EXPECT_EQ(c.esito.colpoAmbata, 2);
    EXPECT_EQ(c.esito.ambi, 1);
    EXPECT_TRUE(c.esito.positivo);
}

// A range that ends before the newest draw: the draws after it are real.
TEST(VerificaCaso, DrawsAfterTheRangeEndCount)
{
    ArchivioDiProva a(12);
    a.ruota(1, BA, {10, 12, 0, 0, 0}).ruota(1, CA, {12, 10, 0, 0, 0});
    a.ruota(8, BA, {89, 0, 0, 0, 0});
    methods::ParametriMetodi p = tuttoSelezionato(3);
    const methods::RisultatoMetodo r = eseguiEntrambi(1, a.archivio(), p);
    ASSERT_EQ(r.casi.size(), 1u);
    EXPECT_EQ(r.casi[0].esito.colpoAmbata, 7);
    EXPECT_TRUE(r.casi[0].esito.positivo);
    EXPECT_TRUE(r.casi[0].inGioco);
}

} // namespace
