/*
 * Checks the numbering of triplets and pairs and the count of cases in which a triplet wins at
 * least a pair. The counting tests fill a small archive with cases and later draws, pass it to
 * conta, and read the maximum, the histogram and single counts from the result. Entry n of the
 * histogram is the number of triplets won in exactly n cases, so its last index is the maximum.
 */
#include "ArchivioTerzine.h"

#include "triplets/AmbiUsciti.h"
#include "triplets/PresenzeTerzine.h"
#include "triplets/PresenzeTerzineRiferimento.h"
#include "triplets/RicercaCasiBase.h"
#include "triplets/RicercaCasiBaseRiferimento.h"

#include <gtest/gtest.h>

#include <vector>

using namespace triplets;

namespace {

// The fast and the plain count over one search's cases; they must agree.
PresenzeTerzine conta(const ArchivioTerzine &prova, const ParametriTerzine &p,
                      const std::vector<bool> &coperti = {})
{
    const RisultatoRicerca r = ricercaCasiBase(prova.archivio(), tabelleCoppie(), p);
    const RicercaRiferimento piana =
        ricercaCasiBaseRiferimento(prova.archivio(), tabelleCoppie(), p);
    PresenzeTerzine veloce = contaPresenze(r.ambi, coperti);
    EXPECT_EQ(veloce, contaPresenzeRiferimento(piana.ambi, coperti));
    return veloce;
}

TEST(PresenzeTerzine, IndicesOfTheTripletsAndThePairs)
{
    EXPECT_EQ(indiceTerzina(1, 2, 3), 0);
    EXPECT_EQ(indiceTerzina(1, 2, 4), 1);
    // With 1-2 fixed the third number runs from 3 to 90, which takes indexes 0 to 87, so 1-3-4
    // follows at 88.
    EXPECT_EQ(indiceTerzina(1, 3, 4), 88);
    EXPECT_EQ(indiceTerzina(88, 89, 90), NumeroTerzine - 1);
    EXPECT_EQ(indiceAmbo(1, 2), 0);
    EXPECT_EQ(indiceAmbo(90, 89), NumeroAmbi - 1);
    EXPECT_EQ(indiceAmbo(2, 3), 89);
}

TEST(PresenzeTerzine, ACaseWithFiveNumbersPerWheelGives860Triplets)
{
    ArchivioTerzine prova(3);
    prova.caso(1);
    prova.ruota(2, 0, {1, 2, 3, 4, 5}).ruota(2, 1, {6, 7, 8, 9, 10});
    const PresenzeTerzine p = conta(prova, parametriTerzine(1, 1));
    EXPECT_EQ(p.massimo, 1);
    // Five numbers give 10 pairs with any of 85 others, 850, plus 10 triplets inside the five:
    // 860. No triplet holds a pair from both wheels, so the two wheels add up to 1720.
    EXPECT_EQ(p.istogramma, (std::vector<std::int32_t>{NumeroTerzine - 1720, 1720}));
    EXPECT_EQ(p.presenza(1, 2, 90), 1);
    EXPECT_EQ(p.presenza(1, 6, 90), 0);
    const std::vector<Terzina> lista = terzineConPresenza(p, 1);
    ASSERT_EQ(lista.size(), 1720u);
    EXPECT_EQ(lista.front(), (Terzina{1, 2, 3}));
    EXPECT_EQ(lista.back(), (Terzina{9, 10, 90}));
}

TEST(PresenzeTerzine, ACountNotReachedHasNoTriplets)
{
    // Three cases whose windows all hold 1-2 on their first wheel, the last one 7-8 too.
    ArchivioTerzine prova(40);
    for (const int d : {1, 11, 21}) {
        prova.caso(d);
        prova.ruota(d + 1, 0, {1, 2, 0, 0, 0});
    }
    prova.ruota(22, 0, {1, 2, 0, 7, 8});
    const PresenzeTerzine p = conta(prova, parametriTerzine(40, 5));
    EXPECT_EQ(p.massimo, 3);
    ASSERT_EQ(p.istogramma.size(), 4u);
    EXPECT_EQ(p.istogramma[3], 88); // 1-2 with any third number
    EXPECT_EQ(p.istogramma[2], 0);
    // Two of 1, 2, 7, 8 but not both 1 and 2: five ambi with any of 86 others, and 1-7-8, 2-7-8.
    EXPECT_EQ(p.istogramma[1], 5 * 86 + 2);
    EXPECT_EQ(p.presenza(1, 7, 8), 1);
    // A triplet counts once per case: the third window holds 1-2, 1-7 and 2-7 but adds only one.
    EXPECT_EQ(p.presenza(1, 2, 7), 3);
}

TEST(PresenzeTerzine, CoveredCasesOrCasesWithoutLaterDrawsDoNotCount)
{
    ArchivioTerzine prova(12);
    prova.caso(1);
    prova.ruota(2, 0, {1, 2, 3, 4, 5});
    prova.caso(12); // the newest draw: its window holds no draw yet
    const ParametriTerzine p = parametriTerzine(12, 10);
    const PresenzeTerzine aperti = conta(prova, p);
    EXPECT_EQ(aperti.massimo, 1);
    const PresenzeTerzine tutti = conta(prova, p, {true, true});
    EXPECT_EQ(tutti.massimo, 0);
    // The first case is covered and the second has no draw after it, so every triplet stays at 0
    // and the histogram has one entry.
    EXPECT_EQ(tutti.istogramma, (std::vector<std::int32_t>{NumeroTerzine}));
}

} // namespace
