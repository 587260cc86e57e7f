/*
 * Checks which draws become cases and what the search records about them. The tests place numbers
 * on chosen wheels and positions of a small archive, set the parameters and run cerca, which fails
 * when the two searches differ on the cases, the number found or the number in play. Wheels count
 * from 0 and positions from 1, and a 0 in a row stands for a place left without a number.
 */
#include "ArchivioTerzine.h"

#include "core/Selezione.h"
#include "triplets/RicercaCasiBase.h"
#include "triplets/RicercaCasiBaseRiferimento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace triplets;

namespace {

std::vector<int> estrazioni(const RisultatoRicerca &r)
{
    std::vector<int> out;
    for (const CasoBase &c : r.casi)
        out.push_back(c.estrazione);
    return out;
}

// Both searches, which must agree on every case.
RisultatoRicerca cerca(const ArchivioTerzine &prova, const ParametriTerzine &p)
{
    // EXPECT_EQ does not stop the test, so a disagreement is reported and the caller still checks
    // the fast result against its own expected values.
    RisultatoRicerca veloce = ricercaCasiBase(prova.archivio(), tabelleCoppie(), p);
    const RicercaRiferimento piana =
        ricercaCasiBaseRiferimento(prova.archivio(), tabelleCoppie(), p);
    EXPECT_EQ(veloce.casi, piana.risultato.casi);
    EXPECT_EQ(veloce.casiTrovati, piana.risultato.casiTrovati);
    EXPECT_EQ(veloce.inGioco, piana.risultato.inGioco);
    return veloce;
}

TEST(RicercaCasiBase, ACaseRecordsPairsPositionsAndWindow)
{
    ArchivioTerzine prova(20);
    prova.ruota(5, 2, {0, 7, 0, 22, 0}).ruota(5, 6, {61, 0, 76, 0, 0});
    const RisultatoRicerca r = cerca(prova, parametriTerzine(20, 4));
    ASSERT_EQ(r.casi.size(), 1u);
    const CasoBase &c = r.casi[0];
    EXPECT_EQ(c.estrazione, 5);
    EXPECT_EQ(c.fineFinestra, 9);
    // 7 and 22 sit in positions 2 and 4 of wheel 2, 61 and 76 in positions 1 and 3 of wheel 6.
    // Both pairs are 15 apart, which is the recorded value, and the window ends at 5 + 4 = 9.
    EXPECT_EQ((std::vector<int>{c.w1, c.p1, c.p2, c.a1, c.a2}), (std::vector<int>{2, 2, 4, 7, 22}));
    EXPECT_EQ((std::vector<int>{c.w2, c.p3, c.p4, c.b1, c.b2}),
              (std::vector<int>{6, 1, 3, 61, 76}));
    EXPECT_EQ(c.valore, 15);
    EXPECT_EQ(r.casiTrovati, 1);
}

TEST(RicercaCasiBase, CasesCloserThanColpiToAKeptCaseAreDropped)
{
    ArchivioTerzine prova(130);
    for (const int d : {100, 105, 110, 112})
        prova.caso(d);
    const RisultatoRicerca r = cerca(prova, parametriTerzine(130, 10));
    // 105 is only 5 draws after 100 and is dropped; 110 is exactly 10 after and stays; 112 is 2
    // after 110 and goes. The distance is taken from the last case kept, not from the last one
    // found.
    EXPECT_EQ(estrazioni(r), (std::vector<int>{100, 110}));
    // The number found is taken before the dropping, so it still includes 105 and 112.
    EXPECT_EQ(r.casiTrovati, 4);
    EXPECT_EQ(casiDistanziati(r.casi, 1).size(), 2u);
}

struct RigaCandidati
{
    const char *nome;
    std::vector<int> ruoteConAmbo; // wheels holding 10-25 in positions 1-2, one each
    std::size_t casi;
};

TEST(RicercaCasiBase, ADrawGivesACaseOnlyWithASingleCandidate)
{
    const std::vector<RigaCandidati> righe = {
        {"due ruote, un candidato", {0, 1}, 1},
        {"tre ruote, tre candidati", {0, 1, 2}, 0},
        {"una ruota, nessuna coppia", {4}, 0},
    };
    for (const RigaCandidati &riga : righe) {
        SCOPED_TRACE(riga.nome);
        ArchivioTerzine prova(30);
        int base = 0;
        for (const int w : riga.ruoteConAmbo) {
            // The wheels receive 1-16, 21-36 and 41-56 in turn: the distance is 15 on each and no
            // number is shared. Two wheels can be joined in one way, three in three ways, so only
            // the first row leaves a single candidate.
            prova.ruota(3, w, {base + 1, base + 16, 0, 0, 0});
            base += 20;
        }
        EXPECT_EQ(cerca(prova, parametriTerzine(30)).casi.size(), riga.casi);
    }
}

struct RigaRelazione
{
    const char *nome;
    std::array<int, 5> prima, seconda;
    int tipoPosizioni;
    bool numeriRipetuti;
    std::size_t casi;
};

TEST(RicercaCasiBase, PositionRelationsAndRepeatedNumbers)
{
    // All the pairs are 15 apart, so the distance is met in every row and only the position
    // relation or the shared number 25 decides the outcome.
    const std::vector<RigaRelazione> righe = {
        {"isotope 1-3 e 1-3",
         {10, 0, 25, 0, 0},
         {40, 0, 55, 0, 0},
         core::Selezione::PosizioniIsotope,
         false,
         1},
        {"isotope 1-3 e 2-3",
         {10, 0, 25, 0, 0},
         {0, 40, 55, 0, 0},
         core::Selezione::PosizioniIsotope,
         false,
         0},
        {"adiacenti 1-2 e 4-5",
         {10, 25, 0, 0, 0},
         {0, 0, 0, 40, 55},
         core::Selezione::PosizioniAdiacenti,
         false,
         1},
        {"adiacenti 1-3",
         {10, 0, 25, 0, 0},
         {0, 0, 0, 40, 55},
         core::Selezione::PosizioniAdiacenti,
         false,
         0},
        {"numero comune senza ripetuti",
         {10, 25, 0, 0, 0},
         {25, 40, 0, 0, 0},
         core::Selezione::PosizioniLibere,
         false,
         0},
        {"numero comune con ripetuti",
         {10, 25, 0, 0, 0},
         {25, 40, 0, 0, 0},
         core::Selezione::PosizioniLibere,
         true,
         1},
    };
    for (const RigaRelazione &riga : righe) {
        SCOPED_TRACE(riga.nome);
        ArchivioTerzine prova(30);
        prova.ruota(7, 3, riga.prima).ruota(7, 8, riga.seconda);
        ParametriTerzine p = parametriTerzine(30);
        p.tipoPosizioni = riga.tipoPosizioni;
        p.numeriRipetuti = riga.numeriRipetuti;
        EXPECT_EQ(cerca(prova, p).casi.size(), riga.casi);
    }
}

TEST(RicercaCasiBase, SumWithEqualWheelsAndDistanceAbove45)
{
    ArchivioTerzine prova(30);
    prova.ruota(7, 0, {10, 50, 0, 0, 0}).ruota(7, 5, {20, 40, 0, 0, 0}); // sum 60, distances 40, 20
    ParametriTerzine p = parametriTerzine(30);
    p.modoDistanza = false;
    p.modoSomma = true;
    p.valoreSommaDistanza = 60;
    const RisultatoRicerca somma = cerca(prova, p);
    ASSERT_EQ(somma.casi.size(), 1u);
    EXPECT_EQ(somma.casi[0].valore, 60);

    // The two pairs lie on wheels 0 and 5, so asking for equal wheels takes away the case just
    // found.
    p.tipoRuote = core::Selezione::RuoteUguali;
    EXPECT_TRUE(cerca(prova, p).casi.empty());

    // Starting again from the defaults brings back the distance mode, where 50 is refused with its
    // own outcome instead of an ordinary empty result.
    p = parametriTerzine(30);
    p.valoreSommaDistanza = 50;
    const RisultatoRicerca oltre = cerca(prova, p);
    EXPECT_EQ(oltre.esito, EsitoRicerca::DistanzaOltre45);
    EXPECT_TRUE(oltre.casi.empty());
}

TEST(RicercaCasiBase, InPlayFromTheLastDrawsOfTheArchive)
{
    // With 500 draws and 10 colpi the window of 491 would end at 501, past the newest draw, while
    // that of 490 ends exactly at 500 and is complete.
    for (const auto &[d, inGioco] : std::vector<std::pair<int, int>>{{491, 1}, {490, 0}}) {
        SCOPED_TRACE(d);
        ArchivioTerzine prova(500);
        prova.caso(d);
        // The range ends before the case's window: in play still counts from the newest draw.
        EXPECT_EQ(cerca(prova, parametriTerzine(495, 10)).inGioco, inGioco);
    }
}

TEST(RicercaCasiBase, TheWindowPastTheRangeEndRecordsThePairs)
{
    ArchivioTerzine prova(105);
    prova.caso(100);
    prova.ruota(103, 0, {12, 0, 34, 0, 0}).ruota(105, 1, {0, 5, 0, 0, 6});
    // The range stops at the case itself, yet the window goes on to the draws 103 and 105 and ends
    // with the archive at 105, short of the full 10 colpi.
    const RisultatoRicerca r = cerca(prova, parametriTerzine(100, 10));
    ASSERT_EQ(r.casi.size(), 1u);
    EXPECT_TRUE(r.ambi.uscito(12, 34, 0));
    EXPECT_TRUE(r.ambi.uscito(34, 12, 0));
    EXPECT_TRUE(r.ambi.uscito(5, 6, 0));
    EXPECT_FALSE(r.ambi.uscito(12, 5, 0));  // different wheels of one draw make no ambo
    EXPECT_FALSE(r.ambi.uscito(10, 25, 0)); // the case's own draw is not in its window
}

} // namespace
