// The outcome statistics of a run, "IN GIOCO" with its convergences, the report
// lines and the list of hits of a case.
#include "ArchivioMetodi.h"

#include "methods/ConvergenzeMetodi.h"
#include "methods/ElencoSfaldamenti.h"
#include "methods/InGioco.h"
#include "methods/ReportInGioco.h"
#include "methods/StatisticheMetodo.h"

namespace {

using namespace methods;
using S = StatisticheMetodo;

enum { BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ };

CasoMetodo caso(bool positivo, bool inGioco, int ambate = 0, int ambi = 0)
{
    CasoMetodo c;
    c.esito.positivo = positivo;
    c.esito.ambate = ambate;
    c.esito.ambi = ambi;
    c.inGioco = inGioco;
    return c;
}

TEST(Statistiche, CorsaVerificataAMano)
{
    std::vector<CasoMetodo> casi{caso(true, false, 2, 1), caso(true, true, 0, 3),
                                 caso(false, false), caso(false, true), caso(false, false)};
    casi[0].esito.quartina2 = 1;
    casi[1].esito.ambiTutte = 4;
    const S s = calcolaStatistiche(casi);
    const std::array<int, 14> attesi{0, 5, 4, 1, 2, 2, 2, 2, 1, 4, 1, 0, 0, 4};
    EXPECT_EQ(s.contatori, attesi);
    EXPECT_DOUBLE_EQ(*s.percentuali[S::Positive], 50.0);
    EXPECT_DOUBLE_EQ(*s.percentuali[S::Negative], 50.0);
    EXPECT_DOUBLE_EQ(*s.percentuali[S::AmbiSecchiTotali], 100.0);
    EXPECT_DOUBLE_EQ(*s.percentuali[S::TerniInSerie], 0.0);
    for (int r :
         {S::Totali, S::Valide, S::InCorsoDaSfaldare, S::InCorsoTotali, S::AmbateComplessive})
        EXPECT_FALSE(s.percentuali[static_cast<std::size_t>(r)].has_value()) << r;
}

TEST(Statistiche, AllInPlayNonePositiveGiveZeroValidAndNoPercentages)
{
    const S s = calcolaStatistiche({caso(false, true), caso(false, true), caso(false, true)});
    EXPECT_EQ(s.contatori[S::Totali], 3);
    EXPECT_EQ(s.contatori[S::InCorsoDaSfaldare], 3);
    EXPECT_EQ(s.contatori[S::InCorsoTotali], 3);
    EXPECT_EQ(s.contatori[S::Valide], 0);
    for (const auto &p : s.percentuali)
        EXPECT_FALSE(p.has_value());
}

TEST(Statistiche, FirstOutcome)
{
    struct Riga
    {
        std::array<int, 4> colpi;
        PrimoEsito atteso;
    };
    for (const Riga &r : {Riga{{3, 0, 5, 3}, {true, false, false, true}},
                          Riga{{0, 0, 5, 2}, {false, false, false, true}}, Riga{{0, 0, 0, 0}, {}},
                          Riga{{1, 1, 1, 1}, {true, true, true, true}}}) {
        EsitoCaso e;
        e.colpoAmbata = r.colpi[0];
        e.colpoAmbi = r.colpi[1];
        e.colpoQuartina = r.colpi[2];
        e.colpoTutte = r.colpi[3];
        EXPECT_EQ(primoEsito(e), r.atteso);
    }
}

TEST(InGioco, FewerDrawsThanColpiStartAtOne)
{
    ArchivioDiProva a(4);
    a.ruota(2, BA, {10, 12, 0, 0, 0}).ruota(2, CA, {12, 10, 0, 0, 0});
    const RisultatoInGioco r = eseguiInGioco(a.archivio(), tabelleMetodi(), tuttoSelezionato(4));
    EXPECT_EQ(r.inizio, 1);
    EXPECT_EQ(r.fine, 4);
    ASSERT_FALSE(r.casi.empty());
    EXPECT_EQ(r.casi.front().metodo, 1);
    EXPECT_TRUE(r.casi.front().inGioco);
}

TEST(InGioco, FineAlzataAllInizio)
{
    ArchivioDiProva a(30);
    const RisultatoInGioco r = eseguiInGioco(a.archivio(), tabelleMetodi(), tuttoSelezionato(5));
    EXPECT_EQ(r.inizio, 20);
    EXPECT_EQ(r.fine, 20);
}

TEST(InGioco, ArchivioReale_MetodiInOrdineESegniInGioco)
{
    const auto archivio = archivioReale();
    if (!archivio)
        GTEST_SKIP() << "real archive not present";
    const int n = archivio->numeroEstrazioni();
    const RisultatoInGioco r = eseguiInGioco(*archivio, tabelleMetodi(), tuttoSelezionato(n));
    EXPECT_EQ(r.inizio, n - 10);
    ASSERT_FALSE(r.casi.empty());
    int metodoPrima = 0, estrazionePrima = 0;
    for (const CasoMetodo &c : r.casi) {
        ASSERT_GE(c.metodo, metodoPrima);
        ASSERT_LE(c.metodo, 13);
        if (c.metodo == metodoPrima) {
            ASSERT_GE(c.estrazione, estrazionePrima);
        }
        metodoPrima = c.metodo;
        estrazionePrima = c.estrazione;
        EXPECT_EQ(c.inGioco, c.estrazione >= n - 10 + 1);
    }
}

CasoMetodo previsione(int ambata, std::array<std::int16_t, 3> abbinamenti, int r1, int r2)
{
    CasoMetodo c;
    c.ambata = static_cast<std::int16_t>(ambata);
    c.abbinamenti = abbinamenti;
    c.ruota1 = r1;
    c.ruota2 = r2;
    return c;
}

TEST(Convergenze, AmbateAndAmbi)
{
    const std::vector<CasoMetodo> casi{previsione(12, {40, 57, 81}, BA, CA),
                                       previsione(40, {12, 0, 3}, BA, NA),
                                       previsione(12, {5, 6, 7}, FI, GE)};
    const ConvergenzeMetodi c = calcolaConvergenze(casi);
    EXPECT_EQ(c.ambate[12][BA], 1);
    EXPECT_EQ(c.ambate[12][11], 4);
    EXPECT_EQ(c.ambate[40][11], 2);
    // Order: by "Tutte", ties by the wheels from Nazionale down, then number.
    EXPECT_EQ(std::vector<int>(c.ordine.begin(), c.ordine.begin() + 3),
              (std::vector<int>{12, 40, 1}));
    EXPECT_EQ(c.massimi[BA], 1);
    EXPECT_EQ(c.numeriMassimi[BA], (std::vector<int>{12, 40})); // a tie: both listed
    EXPECT_EQ(c.massimi[PA], 0);
    EXPECT_TRUE(c.numeriMassimi[PA].empty());
    ASSERT_FALSE(c.ambi[11].empty());
    EXPECT_EQ(c.ambi[11].front(), (ConvergenzeMetodi::Ambo{12, 40, 4}));
    EXPECT_EQ(c.ambi[BA].front(), (ConvergenzeMetodi::Ambo{12, 40, 2}));
    // Equal counts in ascending order of the ambo.
    EXPECT_EQ(c.ambi[BA][1], (ConvergenzeMetodi::Ambo{3, 40, 1}));
    EXPECT_EQ(c.ambi[BA][2], (ConvergenzeMetodi::Ambo{12, 57, 1}));
    EXPECT_EQ(casiConAmbata(casi, 12), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(casiConAmbo(casi, 40, 12), (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(casiConAmbo(casi, 0, 0).empty());
}

TEST(Report, RowsOfOneCase)
{
    CasoMetodo c = previsione(7, {40, 5, 0}, BA, NZ);
    c.metodo = 12;
    c.estrazione = 7350;
    c.data = "01/02/2026";
    c.esito.positivo = true;
    const auto voci = vociElencoMetodi();
    const std::vector<RigaReportMetodi> r = reportInGioco({c}, voci, 7359, 10);
    const std::vector<RigaReportMetodi> attese{
        {"7350  12 La mitica somma 90 2 del 01/02/2026  Colpo 9  di 10", true, true},
        {"   Ambata BA NZ    07"},
        {"   Ambo   BA NZ    07-40"},
        {"   Ambo   BA NZ    07-05"},
        {"   Ambo   BA NZ    07 40 05 "},
        {""}};
    EXPECT_EQ(r, attese);
}

TEST(Elenco, AmbataOnBothWheelsGivesTwoRowsOfTypeOne)
{
    ArchivioDiProva a(12);
    a.ruota(4, BA, {0, 10, 0, 0, 0}).ruota(4, CA, {0, 0, 10, 0, 0});
    CasoMetodo c = previsione(10, {20, 30, 40}, BA, CA);
    c.estrazione = 1;
    for (OrigineElenco o : {OrigineElenco::Dettaglio, OrigineElenco::InGioco}) {
        const auto r = elencoSfaldamenti(a.archivio(), c, 10, {}, o);
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].ruota, BA);
        EXPECT_TRUE(r[0].evidenziati[1]);
        EXPECT_EQ(r[1].ruota, CA);
        EXPECT_TRUE(r[1].evidenziati[2]);
        for (const Sfaldamento &s : r) {
            EXPECT_EQ(s.tipo, Sfaldamento::Tipo::Ambata);
            EXPECT_EQ(s.colpo, 3);
        }
    }
}

TEST(Elenco, AmbiOfTheQuartinaAndOfAllInOrderWithTheirOrigin)
{
    ArchivioDiProva a(12);
    a.ruota(2, BA, {10, 20, 30, 0, 0}).ruota(3, CA, {0, 40, 10, 0, 0});
    CasoMetodo c = previsione(10, {20, 30, 40}, BA, CA);
    c.estrazione = 1;
    OpzioniVerifica o;
    o.ambata = false;
    using T = Sfaldamento::Tipo;
    auto tipi = [](const std::vector<Sfaldamento> &r) {
        std::string t;
        for (const Sfaldamento &s : r)
            t += static_cast<char>(s.tipo);
        return t;
    };
    // From the detail grid, by draw: draw 2 (two ambi, the quartina, two on all
    // wheels), then draw 3.
    const auto dettaglio = elencoSfaldamenti(a.archivio(), c, 10, o, OrigineElenco::Dettaglio);
    EXPECT_EQ(tipi(dettaglio), "224TT2"
                               "4T");
    EXPECT_EQ(dettaglio[2].evidenziati, (std::array<bool, 5>{true, true, true, false, false}));
    EXPECT_EQ(dettaglio[2].tipo, T::Quartina);
    // From the cases in play: every test but all wheels, in test order.
    const auto inGioco = elencoSfaldamenti(a.archivio(), c, 10, o, OrigineElenco::InGioco);
    EXPECT_EQ(tipi(inGioco), "1"
                             "1"
                             "2"
                             "2"
                             "2"
                             "4"
                             "4");
}

} // namespace
