/*
 * Checks what the compact view and the chronology report once triplets have been chosen. The tests
 * build a small archive, let the laboratory search it, choose triplets with scegli and then pass
 * the laboratory to vistaCompatta; cronologiaTerzine takes a case and the triplets directly. The
 * range end is given both to the choice and to the view, and the colpi both to the search and to
 * the view, so the two can differ, which several tests use.
 */
#include "ArchivioTerzine.h"

#include "triplets/CronologiaTerzine.h"
#include "triplets/LaboratorioTerzine.h"
#include "triplets/RicercaCasiBase.h"
#include "triplets/TestiTerzine.h"
#include "triplets/VistaCompatta.h"

#include <gtest/gtest.h>

#include <vector>

using namespace triplets;

namespace {

TEST(VistaCompatta, EveryOutcomeOfTheFirstWinningColpoInChoiceOrder)
{
    ArchivioTerzine prova(20);
    prova.caso(1);
    // Colpo 2: slot 1 an ambo and slot 2 an ambo on the first wheel, slot 2 a
    // terno on the second; colpo 3 would add more but is not looked at.
    prova.ruota(3, 0, {1, 2, 5, 17, 0}).ruota(3, 1, {88, 5, 17, 0, 0});
    prova.ruota(4, 0, {1, 2, 3, 0, 0});
    LaboratorioTerzine lab = laboratorio(prova, 20, 10);
    lab.scegli(prova.archivio(), {1, 2, 3}, 20);
    lab.scegli(prova.archivio(), {5, 17, 88}, 20);
    const VistaCompatta v = vistaCompatta(lab, prova.archivio(), 20, 10);
    const EsitoCompatto &e = v.esiti[0];
    // Outcomes follow the order of the choices, and inside one outcome the numbers keep the order
    // they were drawn in, as 88-5-17 shows on the second wheel.
    EXPECT_EQ(testoEsiti(e.esitiPrima), "1-2 5-17");
    EXPECT_EQ(e.ambiPrima, 2);
    EXPECT_EQ(e.terniPrima, 0);
    EXPECT_EQ(testoEsiti(e.esitiSeconda), "88-5-17");
    EXPECT_EQ(e.ambiSeconda, 0);
    EXPECT_EQ(e.terniSeconda, 1);
    EXPECT_EQ(e.colpo, 2);
    // The terno on the second wheel is counted only among the terni, so the ambi stay at the two
    // of the first wheel.
    EXPECT_EQ(v.figura(AmbiTotali), 2);
    EXPECT_EQ(v.figura(Terni), 1);
}

struct RigaRiepilogoAtteso
{
    const char *nome;
    int fine;                // the range end at the choice
    int colpi;               // colpi at the view; the search had 10
    std::vector<int> figure; // Totali .. Terni
    bool percentuali;
    bool tuttePositive;
};

// Four cases at 1, 11, 21, 31 (colpi 10); the first two win 1-2 in their first colpo.
TEST(VistaCompatta, SummaryWithCasesInPlayAndGuardedDivisions)
{
    // A case is in play from fine - colpi + 1 on. With 30 and 10 that is 21, so 21 and 31 are in
    // play; with 70 it is 61 and none is; with 30 and 5 it is 26 and only 31 is left. With the
    // range ending at 1, the wins at draws 2 and 12 lie beyond it and do not count.
    const std::vector<RigaRiepilogoAtteso> righe = {
        {"due valide positive, due in gioco", 30, 10, {4, 2, 2, 2, 0, 1, 1, 2, 0}, true, true},
        {"due negative", 70, 10, {4, 4, 0, 2, 2, 1, 1, 2, 0}, true, false},
        {"tutte in gioco", 1, 10, {4, 0, 4, 0, 0, 0, 0, 0, 0}, false, false},
        // The walk from the last case passes the positive case at 11: it stays positive.
        {"positiva oltre la soglia del gioco", 20, 10, {4, 2, 2, 2, 0, 1, 1, 2, 0}, true, true},
        // Colpi lowered after the search: only the case at 31 is still in play.
        {"colpi cambiati dopo la ricerca", 30, 5, {4, 3, 1, 2, 1, 1, 1, 2, 0}, true, false},
    };
    for (const RigaRiepilogoAtteso &riga : righe) {
        SCOPED_TRACE(riga.nome);
        ArchivioTerzine prova(80);
        for (const int d : {1, 11, 21, 31})
            prova.caso(d);
        prova.ruota(2, 0, {1, 2, 0, 0, 0}).ruota(12, 1, {1, 2, 0, 0, 0});
        LaboratorioTerzine lab = laboratorio(prova, 80, 10);
        ASSERT_EQ(lab.casi(), 4);
        lab.scegli(prova.archivio(), {1, 2, 3}, riga.fine);
        const VistaCompatta v = vistaCompatta(lab, prova.archivio(), riga.fine, riga.colpi);
        std::vector<int> figure;
        for (int r = Totali; r <= Terni; ++r)
            figure.push_back(v.figure[static_cast<std::size_t>(r)]);
        EXPECT_EQ(figure, riga.figure);
        // The percentages and the bar are shares of the valid cases, so they have no value when
        // all four are in play and the divisor would be 0.
        EXPECT_EQ(v.percentuali[Positive].has_value(), riga.percentuali);
        EXPECT_EQ(v.barraPositive.has_value(), riga.percentuali);
        EXPECT_EQ(v.tuttePositive, riga.tuttePositive);
    }
}

TEST(VistaCompatta, TheOutcomeWindowIsTheSearchsWindow)
{
    ArchivioTerzine prova(30);
    prova.caso(1);
    prova.ruota(9, 1, {0, 2, 0, 1, 0}); // colpo 8 of the search's 10
    LaboratorioTerzine lab = laboratorio(prova, 30, 10);
    lab.scegli(prova.archivio(), {1, 2, 3}, 30);
    // The view gets 5 colpi, but the win at colpo 8 is still found because the outcomes use the 10
    // of the search.
    const VistaCompatta v = vistaCompatta(lab, prova.archivio(), 30, 5);
    EXPECT_EQ(v.esiti[0].colpo, 8);
    EXPECT_EQ(testoEsiti(v.esiti[0].esitiSeconda), "2-1");
    EXPECT_EQ(v.esiti[0].ambiSeconda, 1);
    EXPECT_EQ(v.figura(Positive), 1);
}

TEST(VistaCompatta, PercentagesOfTheValidOnesEvenAboveAHundred)
{
    ArchivioTerzine prova(30);
    prova.caso(1);
    prova.caso(11);
    prova.ruota(2, 0, {1, 2, 0, 0, 0}).ruota(2, 1, {1, 3, 0, 0, 0});
    LaboratorioTerzine lab = laboratorio(prova, 30, 10);
    lab.scegli(prova.archivio(), {1, 2, 3}, 30);
    lab.scegli(prova.archivio(), {1, 2, 4}, 30);
    const VistaCompatta v = vistaCompatta(lab, prova.archivio(), 30, 10);
    EXPECT_EQ(v.figura(Valide), 2);
    EXPECT_DOUBLE_EQ(v.percentuali[Positive].value(), 50.0);
    EXPECT_DOUBLE_EQ(v.percentuali[Negative].value(), 50.0);
    EXPECT_EQ(testoEsiti(v.esiti[0].esitiPrima), "1-2 1-2");
    // 1-2 wins for both triplets on the first wheel and 1-3 for one on the second: 3 ambi over 2
    // valid cases is 150 percent.
    EXPECT_DOUBLE_EQ(v.percentuali[AmbiTotali].value(), 150.0);
    EXPECT_TRUE(v.esiti[1].esitiPrima.empty()); // not covered: no outcome
}

TEST(CronologiaTerzine, EveryTripletOnEveryWheelUpToTheLastDraw)
{
    ArchivioTerzine prova(6);
    prova.caso(1);
    prova.ruota(3, 0, {1, 2, 7, 8, 0}).ruota(3, 1, {1, 2, 3, 0, 0});
    const LaboratorioTerzine lab = laboratorio(prova, 6, 10);
    const std::array<Terzina, 5> terzine{Terzina{1, 2, 3}, Terzina{7, 8, 9}};
    const std::vector<RigaCronologiaTerzine> righe =
        cronologiaTerzine(prova.archivio(), lab.caso(0), terzine, 10);
    // Rows go by wheel and then by triplet: wheel 0 gives one row for 1-2 and one for 7-8, wheel 1
    // one row for 1-2-3. The three slots left empty add nothing, and the list stops at draw 6
    // although 10 colpi are asked.
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ((std::vector<int>{righe[0].colpo, righe[0].ruota, righe[0].conteggio}),
              (std::vector<int>{2, 0, 2}));
    EXPECT_EQ((std::vector<int>{righe[1].colpo, righe[1].ruota, righe[1].conteggio}),
              (std::vector<int>{2, 0, 2}));
    // The flags follow the five drawn positions, and 7 and 8 are in the third and fourth.
    EXPECT_EQ((righe[1].dellaTerzina), (std::array<bool, 5>{false, false, true, true, false}));
    EXPECT_EQ((std::vector<int>{righe[2].ruota, righe[2].conteggio}), (std::vector<int>{1, 3}));
    // A case at the newest draw has no draw to list.
    CasoBase ultimo = lab.caso(0);
    ultimo.estrazione = 6;
    EXPECT_TRUE(cronologiaTerzine(prova.archivio(), ultimo, terzine, 10).empty());
}

} // namespace
