#include "ArchivioSpia.h"
#include "Confronto.h"

#include "spy_numbers/ClassificaRuote.h"
#include "spy_numbers/RicercaMigliori.h"
#include "spy_numbers/VerificaCasistiche.h"

#include <gtest/gtest.h>

using namespace spy_numbers;

namespace {

EsitoVerifica verifica(const core::ArchivioEstrazioni &a, const ParametriSpia &p,
                       const GruppoRuote &g)
{
    return verificaCasistiche(a, p, rilevazioneEstrazioneIniziale(a, p), g);
}

// The detail of a ranked row agrees with the ranking as long as the
// selection is unchanged: Positivi is the row's CC, Esiti its Esiti.
TEST(VerificaCasistiche, DetailOfEveryRankedRowAgreesWithItsRanking)
{
    const auto store = archivioReale();
    const auto casuale = archivioCasuale(800, 4);
    const core::ArchivioEstrazioni &a = store ? *store : *casuale;
    std::vector<SelezioneCasuale> selezioni = selezioniCasuali(a.numeroEstrazioni(), 4, 9);
    selezioni.push_back({"predefinita", parametriPredefiniti(a.numeroEstrazioni())});
    for (const SelezioneCasuale &s : selezioni)
        for (int g = 1; g <= 4; ++g)
            for (const RigaClassifica &riga : classificaRuote(a, s.parametri, g)) {
                SCOPED_TRACE(testing::Message() << s.nome << " g " << g);
                const EsitoVerifica e = verifica(a, s.parametri, riga.gruppo);
                ASSERT_EQ(e.positivi, riga.cc);
                ASSERT_EQ(e.esiti, riga.esiti);
                ASSERT_EQ(e.positivi + e.negativi, static_cast<int>(e.casi.size()));
            }
}

// With Sorte 1 a search row's detail finds as many positive cases as its CC.
TEST(VerificaCasistiche, DetailOfSearchRowsWithSorteOneFindsTheirCC)
{
    const auto store = archivioReale();
    const auto casuale = archivioCasuale(800, 6);
    const core::ArchivioEstrazioni &a = store ? *store : *casuale;
    ParametriSpia p = parametriPredefiniti(a.numeroEstrazioni() - 3);
    const std::vector<CasoSpia> casi = rilevazioneCasistiche(a, p);
    for (const MembroRicerca &m : MembriRicerca) {
        const RisultatoRicerca r = ricercaMigliori(a, p, casi, m.ricerca);
        for (std::size_t i = 0; i < r.righe.size(); i += 97) {
            const RigaMigliore &riga = r.righe[i];
            SCOPED_TRACE(testing::Message() << m.didascalia << " riga " << i);
            ParametriSpia q = p;
            q.numeriVerifica = {};
            q.numeriVerifica[static_cast<std::size_t>(riga.n1)] = true;
            q.numeriVerifica[static_cast<std::size_t>(riga.n2)] = riga.n2 != 0;
            ASSERT_EQ(verifica(a, q, riga.gruppo).positivi, riga.cc);
        }
    }
}

// Spy 7 on Bari at draws 3 and 9 of 14; verification numbers 40 and 41.
// After draw 3: 40 and 41 on Cagliari at draw 4; after draw 9: 40 on Bari
// and Cagliari at draw 10.
ArchivioDiProva storiaVerifica()
{
    ArchivioDiProva a(14);
    a.ruota(3, 0, {7, 11, 12, 13, 14}).ruota(9, 0, {15, 16, 7, 17, 18});
    a.ruota(4, 1, {40, 20, 41, 21, 22});
    a.ruota(10, 0, {40, 30, 31, 32, 33}).ruota(10, 1, {34, 35, 36, 37, 40});
    return a;
}

TEST(VerificaCasistiche, FewerCasesThanPresenzeListsEveryCaseOldestFirst)
{
    const ArchivioDiProva a = storiaVerifica();
    const ParametriSpia p = parametri(14, {7}, {40, 41});
    const EsitoVerifica e = verifica(a.archivio(), p, {2, {0, 1}});
    ASSERT_EQ(e.casi.size(), 2u);
    EXPECT_EQ(e.casi[0].estrazione, 3);
    EXPECT_EQ(e.casi[0].numeri, (std::array<std::int16_t, 5>{7, 11, 12, 13, 14}));
    EXPECT_EQ(e.casi[0].spia, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(e.casi[1].spia, (std::array<bool, 5>{false, false, true, false, false}));
    ASSERT_EQ(e.casi[0].successi.size(), 1u);
    EXPECT_EQ(e.casi[0].successi[0], (Successo{4, 1, 1, 2, {40, 0, 41, 0, 0}}));
    ASSERT_EQ(e.casi[1].successi.size(), 2u) << "two wheels of the same draw";
    EXPECT_EQ(e.esiti, 3);
    EXPECT_EQ(e.positivi, 2);
    EXPECT_EQ(e.negativi, 0);
    EXPECT_EQ(e.perSorte, (std::array<int, 6>{0, 2, 1, 0, 0, 0}));
}

TEST(VerificaCasistiche, SorteTwoWithOneNumberLeavesEveryCaseNegative)
{
    const ArchivioDiProva a = storiaVerifica();
    ParametriSpia p = parametri(14, {7}, {40});
    p.sorte = 2;
    const EsitoVerifica e = verifica(a.archivio(), p, {2, {0, 1}});
    EXPECT_EQ(e.negativi, 2);
    EXPECT_EQ(e.positivi + e.esiti, 0);
    EXPECT_EQ(e.perSorte, (std::array<int, 6>{}));
}

TEST(VerificaCasistiche, APlayWithoutWheelsListsEveryCaseAsNegative)
{
    const ArchivioDiProva a = storiaVerifica();
    const EsitoVerifica e = verifica(a.archivio(), parametri(14, {7}, {40, 41}), {});
    EXPECT_EQ(e.casi.size(), 2u);
    EXPECT_EQ(e.negativi, 2);
}

TEST(Abbinamenti, TheOtherNumbersOfEachSuccessWheelAreCounted)
{
    ArchivioDiProva a(6);
    a.ruota(2, 3, {40, 41, 50, 51, 52});
    a.ruota(3, 3, {40, 41, 42, 43, 44});
    a.ruota(4, 3, {50, 60, 70, 80, 41});
    a.ruota(5, 3, {90, 41, 1, 2, 89});
    a.ruota(6, 3, {99, 41, 0, 2, 3});
    struct Riga
    {
        const char *nome;
        std::vector<Successo> successi;
        std::vector<int> compagni; // numbers counted, each once per success
    };
    const std::vector<Riga> righe{
        {"two hits give three companions", {{2, 3, 1, 2, {40, 41, 0, 0, 0}}}, {50, 51, 52}},
        {"five hits give none", {{3, 3, 1, 5, {40, 41, 42, 43, 44}}}, {}},
        {"a verification number outside the hits is a companion",
         {{4, 3, 1, 1, {0, 0, 0, 0, 41}}},
         {50, 60, 70, 80}},
        {"the highest number is a companion like any other",
         {{5, 3, 1, 1, {0, 41, 0, 0, 0}}},
         {1, 2, 89, 90}},
        {"the archive's placeholder 99 and an undrawn 0 are no numbers",
         {{6, 3, 1, 1, {0, 41, 0, 0, 0}}},
         {2, 3}},
    };
    for (const Riga &r : righe) {
        SCOPED_TRACE(r.nome);
        std::array<int, 91> attesi{};
        for (int n : r.compagni)
            attesi[static_cast<std::size_t>(n)] = 1;
        EXPECT_EQ(abbinamenti(a.archivio(), r.successi), attesi);
    }
    // Two successes on the same wheel and draw count that draw twice.
    const Successo s{2, 3, 1, 2, {40, 41, 0, 0, 0}};
    EXPECT_EQ(abbinamenti(a.archivio(), {s, s})[50], 2);
}

TEST(Abbinamenti, OrderIsMostFrequentFirstEqualCountsInNumberOrder)
{
    std::array<int, 91> conteggi{};
    conteggi[30] = 2;
    conteggi[5] = 1;
    conteggi[80] = 2;
    const std::vector<int> ordine = ordineAbbinamenti(conteggi);
    ASSERT_EQ(ordine.size(), 90u);
    EXPECT_EQ((std::vector<int>(ordine.begin(), ordine.begin() + 5)),
              (std::vector<int>{30, 80, 5, 1, 2}));
}

} // namespace
