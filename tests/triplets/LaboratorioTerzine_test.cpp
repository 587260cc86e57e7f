/*
 * Follows the lab from a base case search to the chosen triplets: each scegli records the wins of
 * one triplet in every case, and the texts, covered cases and next count are then read back. Wins
 * are addressed by case first and by choice second, both from 0. The order matters, since a case
 * won by a choice is left out of the following presenze.
 */
#include "ArchivioTerzine.h"

#include "triplets/LaboratorioTerzine.h"
#include "triplets/RicercaCasiBase.h"
#include "triplets/TestiTerzine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace triplets;

namespace {

TEST(LaboratorioTerzine, AmboOnTheFirstAndTheSecondWheelInTheFirstColpo)
{
    ArchivioTerzine prova(20);
    prova.caso(1);
    prova.ruota(2, 0, {12, 0, 34, 0, 0}).ruota(2, 1, {34, 56, 0, 0, 0});
    LaboratorioTerzine lab = laboratorio(prova, 20, 10);
    ASSERT_EQ(lab.casi(), 1);
    ASSERT_TRUE(lab.scegli(prova.archivio(), {12, 34, 56}, 20));
    EXPECT_EQ(testoTerzina(lab.terzine()[0]), "12-34-56");
    // Each wheel gives its own pair, Bari first, and both fall in draw 2, so they share one colpo:
    // 2 - 1 = 1.
    EXPECT_EQ(testoVincita(lab.vincita(0, 0)), "12-34 34-56");
    EXPECT_EQ(testoColpi(lab.colpi(0)), " 1");
    EXPECT_TRUE(lab.coperto(0));
    EXPECT_TRUE(lab.vinto(0));
    EXPECT_EQ(lab.presenze().massimo, 0); // the only case is covered
}

TEST(LaboratorioTerzine, TextsOfTheChoicesAndTheColpi)
{
    ArchivioTerzine prova(20);
    prova.caso(1);
    prova.ruota(4, 0, {56, 12, 0, 34, 0}).ruota(6, 1, {5, 0, 17, 0, 0});
    LaboratorioTerzine lab = laboratorio(prova, 20, 10);
    lab.scegli(prova.archivio(), {12, 34, 56}, 20);
    lab.scegli(prova.archivio(), {5, 17, 88}, 20);
    EXPECT_EQ(testoTerzina(lab.terzine()[1]), "05-17-88");
    EXPECT_EQ(testoVincita(lab.vincita(0, 0)), "56-12-34"); // a terno in position order
    EXPECT_EQ(testoVincita(lab.vincita(0, 1)), "05-17");
    // Colpi count from the case's draw: 4 - 1 = 3 and 6 - 1 = 5. The second triplet gets its win
    // although the first already covered the case.
    EXPECT_EQ(testoColpi(lab.colpi(0)), " 3 5");
}

TEST(LaboratorioTerzine, AWinAfterTheRangeEndDoesNotCoverTheCase)
{
    ArchivioTerzine prova(30);
    prova.caso(1);
    prova.caso(11);
    prova.ruota(3, 0, {1, 2, 0, 0, 0});  // case 1 wins in range
    prova.ruota(18, 1, {1, 2, 0, 0, 0}); // case 2 wins after the range end 15
    // The search ends at draw 11 but the choice below at 15. The second window, 12..21, contains
    // draw 18, which is past the choice's end.
    LaboratorioTerzine lab = laboratorio(prova, 11, 10);
    ASSERT_EQ(lab.casi(), 2);
    lab.scegli(prova.archivio(), {1, 2, 3}, 15);
    EXPECT_TRUE(lab.vinto(0));
    EXPECT_TRUE(lab.coperto(0));
    EXPECT_FALSE(lab.vinto(1));
    EXPECT_FALSE(lab.coperto(1));
    EXPECT_EQ(testoVincita(lab.vincita(1, 0)), "");
    EXPECT_EQ(lab.vinte(0), 1);
    // The case shown as not won is still offered by the next count.
    EXPECT_EQ(lab.presenze().presenza(1, 2, 3), 1);
}

TEST(LaboratorioTerzine, PercentageOfTheWinsOverTheSearchsCases)
{
    ArchivioTerzine prova(200);
    for (int i = 0; i < 12; ++i) {
        // Cases ten draws apart with ten colpi have windows 2..11, 12..21 and so on, so each
        // winning draw belongs to a single case.
        prova.caso(1 + 10 * i);
        if (i < 3)
            prova.ruota(2 + 10 * i, 1, {7, 8, 0, 0, 0});
    }
    LaboratorioTerzine lab = laboratorio(prova, 200, 10);
    ASSERT_EQ(lab.casi(), 12);
    EXPECT_EQ(lab.vinte(0), 0);
    lab.scegli(prova.archivio(), {7, 8, 9}, 200);
    EXPECT_EQ(lab.vinte(0), 3);
    EXPECT_DOUBLE_EQ(lab.percentualeVinte(0).value(), 25.0);
    // A lab without a search has no cases to divide by, so it gives no percentage and refuses a
    // choice.
    EXPECT_FALSE(LaboratorioTerzine().percentualeVinte(0).has_value());
    EXPECT_FALSE(LaboratorioTerzine().scegli(prova.archivio(), {7, 8, 9}, 200));
}

TEST(LaboratorioTerzine, TheSameTripletTwiceAndTheSixthChoiceChangeNothing)
{
    ArchivioTerzine prova(20);
    prova.caso(1);
    prova.ruota(5, 0, {1, 2, 0, 0, 0});
    LaboratorioTerzine lab = laboratorio(prova, 20, 10);
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(lab.scegli(prova.archivio(), {1, 2, 3}, 20));
    EXPECT_EQ(testoColpi(lab.colpi(0)), " 4 4 4 4 4");
    // Five choices fill the lab; the sixth returns false and displaces none of them.
    EXPECT_FALSE(lab.scegli(prova.archivio(), {40, 41, 42}, 20));
    EXPECT_EQ(lab.scelte(), 5);
    EXPECT_EQ(lab.terzine()[4], (Terzina{1, 2, 3}));
}

} // namespace
