#include "ArchivioSpia.h"
#include "Confronto.h"

#include "spy_numbers/ClassificaRuote.h"
#include "spy_numbers/ClassificaRuoteRiferimento.h"
#include "spy_numbers/GruppoRuote.h"

#include <gtest/gtest.h>

using namespace spy_numbers;

namespace {

TEST(GruppiRuote, AllWheelsGiveElevenFiftyFiveHundredSixtyFiveAndThreeHundredThirty)
{
    std::array<bool, 11> tutte;
    tutte.fill(true);
    const std::array<std::size_t, 5> attesi{0, 11, 55, 165, 330};
    for (int g = 1; g <= 4; ++g)
        EXPECT_EQ(gruppiRuote(tutte, g).size(), attesi[static_cast<std::size_t>(g)]) << g;
    const std::vector<GruppoRuote> coppie = gruppiRuote(tutte, 2);
    EXPECT_EQ(coppie.front(), (GruppoRuote{2, {0, 1}}));
    EXPECT_EQ(coppie[9], (GruppoRuote{2, {0, 10}}));
    EXPECT_EQ(coppie[10], (GruppoRuote{2, {1, 2}}));
    EXPECT_EQ(coppie.back(), (GruppoRuote{2, {9, 10}}));
}

TEST(GruppiRuote, DisabledWheelsAndTooFewWheelsGiveNoGroup)
{
    std::array<bool, 11> alcune{};
    alcune[3] = alcune[7] = true;
    EXPECT_EQ(gruppiRuote(alcune, 2), (std::vector<GruppoRuote>{{2, {3, 7}}}));
    EXPECT_TRUE(gruppiRuote(alcune, 3).empty());
    EXPECT_TRUE(gruppiRuote({}, 1).empty());
}

TEST(GruppoDaSigle, AscendingOnceEachSkippingEmptyCells)
{
    EXPECT_EQ(gruppoDaSigle({"VE", "", "BA", "VE"}), (GruppoRuote{2, {0, 9}}));
    EXPECT_EQ(gruppoDaSigle({"", "", ""}).quante, 0);
}

// Spy 7 on Bari at draws 2 and 10; verification number 40. After draw 2, 40
// comes on Cagliari and Firenze at draw 3 and on Cagliari again at draw 5.
// After draw 10 it comes on Firenze at draw 11.
ArchivioDiProva storiaDelGruppo()
{
    ArchivioDiProva a(20);
    a.ruota(2, 0, {7, 1, 2, 3, 4}).ruota(10, 0, {7, 1, 2, 3, 4});
    a.ruota(3, 1, {40, 1, 2, 3, 4}).ruota(3, 2, {1, 40, 2, 3, 4});
    a.ruota(5, 1, {1, 2, 40, 3, 4});
    a.ruota(11, 2, {1, 2, 3, 4, 40});
    return a;
}

TEST(ClassificaRuote, EsitiCanExceedCCOnGroupsAndInteroPeriodoCountsLaterDraws)
{
    const ArchivioDiProva a = storiaDelGruppo();
    ParametriSpia p = parametri(20, {7}, {40});
    p.ruoteVerifica = {};
    p.ruoteVerifica[1] = p.ruoteVerifica[2] = true;
    struct Riga
    {
        bool interoPeriodo;
        int dimensione;
        std::vector<RigaClassifica> attese;
    };
    const std::vector<Riga> righe{
        {false, 1, {{1, 1, {1, {1}}}, {2, 2, {1, {2}}}}},
        {true, 1, {{1, 2, {1, {1}}}, {2, 3, {1, {2}}}}},
        {false, 2, {{2, 3, {2, {1, 2}}}}},
        {true, 2, {{2, 5, {2, {1, 2}}}}},
    };
    for (const Riga &r : righe) {
        SCOPED_TRACE(testing::Message()
                     << "intero " << r.interoPeriodo << " gruppi di " << r.dimensione);
        p.interoPeriodo = r.interoPeriodo;
        EXPECT_EQ(classificaRuote(a.archivio(), p, r.dimensione), r.attese);
        EXPECT_EQ(classificaRuoteRiferimento(a.archivio(), p, r.dimensione), r.attese);
    }
}

// Spy 7 on Bari at draws 5, 10 ... 25; every other wheel and draw holds the
// verification number 40, so every watched draw succeeds on every wheel.
TEST(ClassificaRuote, EveryGroupOfTheElevenWheelsIsListedAndInteroPeriodoCanPassPresenze)
{
    ArchivioDiProva a(30);
    for (int d = 1; d <= 30; ++d)
        for (int w = 0; w < 11; ++w)
            a.ruota(d, w, {40, 1, 2, 3, 4});
    for (int d = 5; d <= 25; d += 5)
        a.ruota(d, 0, {7, 1, 2, 3, 4});
    ParametriSpia p = parametri(30, {7}, {40});
    p.presenze = 5;
    p.colpi = 3;
    struct Riga
    {
        int dimensione;
        std::size_t gruppi;
        GruppoRuote ultimo;
    };
    for (const Riga &r : {Riga{1, 11, {1, {10}}}, Riga{2, 55, {2, {9, 10}}},
                          Riga{3, 165, {3, {8, 9, 10}}}, Riga{4, 330, {4, {7, 8, 9, 10}}}})
        for (bool interoPeriodo : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "gruppi di " << r.dimensione << " intero " << interoPeriodo);
            p.interoPeriodo = interoPeriodo;
            // Five cases; without "Intero periodo" one draw per case, with it all three.
            const int esiti = 5 * r.dimensione * (interoPeriodo ? 3 : 1);
            for (const auto &motore : {&classificaRuote, &classificaRuoteRiferimento}) {
                const std::vector<RigaClassifica> righe = motore(a.archivio(), p, r.dimensione);
                ASSERT_EQ(righe.size(), r.gruppi);
                EXPECT_EQ(righe.back().gruppo, r.ultimo);
                for (const RigaClassifica &riga : righe) {
                    ASSERT_EQ(riga.cc, 5);
                    ASSERT_EQ(riga.esiti, esiti);
                }
            }
        }
}

TEST(ClassificaRuote, WithoutVerificationNumbersOrWithSorteAbovePositionsEveryCountIsZero)
{
    const ArchivioDiProva a = storiaDelGruppo();
    for (int caso = 0; caso < 2; ++caso) {
        ParametriSpia p = parametri(20, {7}, {40});
        if (caso == 0) {
            p.numeriVerifica = {};
        } else {
            p.sorte = 2;
            p.posizioniVerifica = {false, true, false, false, false, false};
        }
        for (const RigaClassifica &r : classificaRuote(a.archivio(), p, 3))
            EXPECT_EQ(r.cc + r.esiti, 0);
    }
}

TEST(OrdinaClassifica, SingleWheelsOnEsitiGroupsOnCCEqualKeysInWheelOrder)
{
    std::vector<RigaClassifica> righe{
        {1, 5, {1, {0}}}, {3, 2, {1, {1}}}, {3, 5, {1, {2}}}, {2, 7, {1, {3}}}};
    std::vector<RigaClassifica> perEsiti = righe;
    ordinaClassifica(perEsiti, 1);
    EXPECT_EQ(perEsiti[0].gruppo.ruote[0], 3);
    EXPECT_EQ(perEsiti[1].gruppo.ruote[0], 0);
    EXPECT_EQ(perEsiti[2].gruppo.ruote[0], 2);
    ordinaClassifica(righe, 2);
    EXPECT_EQ(righe[0].gruppo.ruote[0], 1);
    EXPECT_EQ(righe[1].gruppo.ruote[0], 2);
    EXPECT_EQ(righe[3].gruppo.ruote[0], 0);
}

TEST(ClassificaRuote, FastEqualsPlainLoopsOnRandomArchives)
{
    for (unsigned seme : {1u, 2u, 3u}) {
        const auto store = archivioCasuale(600, seme);
        for (const SelezioneCasuale &s : selezioniCasuali(600, 12, seme))
            for (int g = 1; g <= 4; ++g) {
                SCOPED_TRACE(testing::Message() << "seme " << seme << " " << s.nome << " g " << g);
                ASSERT_EQ(classificaRuote(*store, s.parametri, g),
                          classificaRuoteRiferimento(*store, s.parametri, g));
            }
    }
}

TEST(ClassificaRuote, FastEqualsPlainLoopsOnTheRealArchive)
{
    const auto store = archivioReale();
    if (!store)
        GTEST_SKIP() << "real archive absent";
    std::vector<SelezioneCasuale> selezioni = selezioniCasuali(store->numeroEstrazioni(), 6, 77);
    selezioni.push_back({"predefinita", parametriPredefiniti(store->numeroEstrazioni())});
    for (const SelezioneCasuale &s : selezioni)
        for (int g = 1; g <= 4; ++g) {
            SCOPED_TRACE(testing::Message() << s.nome << " g " << g);
            ASSERT_EQ(classificaRuote(*store, s.parametri, g),
                      classificaRuoteRiferimento(*store, s.parametri, g));
        }
}

} // namespace
