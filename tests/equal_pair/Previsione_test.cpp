/*
 * Checks how the two numbers of an ambo and a rule give the ambata and its partners. A table fixes
 * chosen results for both functions, previsione from the two numbers and previsioneRiferimento
 * from the four numbers as the two wheels show them. An exhaustive test then compares the two
 * functions over all ordered pairs from 1 to 90.
 */
#include "StoriaDiProva.h"

#include "equal_pair/PrevisioneAmboUguale.h"

#include <gtest/gtest.h>

using namespace equal_pair;

namespace {

struct RigaPrevisione
{
    const char *nome;
    int e1, e2;
    equal_pair::RegolaAmbata regola;
    std::array<int, 3> distinte; // 0 where there are fewer
    // a2 is 0 where there is no second partner, and ambata is 0 where the rule finds none.
    int ambata, a1, a2;
};

class Previsioni : public ::testing::TestWithParam<RigaPrevisione>
{
};

TEST_P(Previsioni, AmbataAndPartners)
{
    const RigaPrevisione &r = GetParam();
    // The ambo as both wheels show it, and the second wheel the other way round.
    for (const equal_pair::Previsione &p :
         {equal_pair::previsione(r.e1, r.e2, r.regola),
          equal_pair::previsioneRiferimento(r.e1, r.e2, r.e1, r.e2, r.regola),
          equal_pair::previsioneRiferimento(r.e1, r.e2, r.e2, r.e1, r.regola)}) {
        EXPECT_EQ(p.distinte[0], r.distinte[0]);
        EXPECT_EQ(p.distinte[1], r.distinte[1]);
        EXPECT_EQ(p.distinte[2], r.distinte[2]);
        EXPECT_EQ(p.ambata, r.ambata);
        EXPECT_EQ(p.abbinamento1, r.a1);
        EXPECT_EQ(p.abbinamento2, r.a2);
    }
}

using R = equal_pair::RegolaAmbata;
// The distinct sums are those of the two numbers and their doubles, less 90 when above it, in
// ascending order: 80 and 85 give 160, 165 and 170, so 70, 75 and 80. The partners are the two
// lowest; one that equals the ambata goes up by one, as 30 becomes 31 when 10 + 20 is the ambata.
// SommaMaggioreQuadratura takes the third sum, and 1 and 46 have none because 92 comes round to 2,
// so their ambata is 0.
INSTANTIATE_TEST_SUITE_P(
    AmboUguale, Previsioni,
    ::testing::Values(
        RigaPrevisione{
            "SommaMaggiore_10_20", 10, 20, R::SommaMaggioreQuadratura, {20, 30, 40}, 40, 20, 30},
        RigaPrevisione{"Somma_10_20_SecondRaised", 10, 20, R::Somma, {20, 30, 40}, 30, 20, 31},
        RigaPrevisione{"NumeroMaggiore_10_20_FirstRaised",
                       10,
                       20,
                       R::NumeroMaggiore,
                       {20, 30, 40},
                       20,
                       21,
                       30},
        RigaPrevisione{"NumeroMinore_10_20", 20, 10, R::NumeroMinore, {20, 30, 40}, 10, 20, 30},
        RigaPrevisione{"SommaMaggiore_80_85_Above90",
                       80,
                       85,
                       R::SommaMaggioreQuadratura,
                       {70, 75, 80},
                       80,
                       70,
                       75},
        // 2 x 60 = 120 comes round to 30, below the 70 of 10 + 60.
        RigaPrevisione{"SommaMaggiore_10_60_TwiceAbove90",
                       60,
                       10,
                       R::SommaMaggioreQuadratura,
                       {20, 30, 70},
                       70,
                       20,
                       30},
        RigaPrevisione{
            "SommaMaggiore_1_46_dueSomme", 1, 46, R::SommaMaggioreQuadratura, {2, 47, 0}, 0, 2, 47},
        RigaPrevisione{"Media_10_21", 10, 21, R::Media, {20, 31, 42}, 15, 20, 31},
        RigaPrevisione{"Differenza_85_4", 85, 4, R::Differenza, {8, 80, 89}, 81, 8, 80},
        RigaPrevisione{"Somma_45_90_Ninety", 45, 90, R::Somma, {45, 90, 0}, 45, 46, 90},
        // A wheel that repeats a number: one distinct sum, no second partner.
        RigaPrevisione{
            "NumeroRipetuto_unaSomma", 10, 10, R::NumeroMaggiore, {20, 0, 0}, 10, 20, 0}),
    NomeCaso{});

// The closed form of the fast engine against the sort-and-count of the plain
// one, for every ambo and every rule.
TEST(Previsioni, EveryAmboAndEveryRuleAsTheReference)
{
    for (int r = 0; r < equal_pair::NumeroRegole; ++r) {
        for (int a = 1; a <= 90; ++a) {
            for (int b = 1; b <= 90; ++b) {
                const auto regola = static_cast<equal_pair::RegolaAmbata>(r);
                const equal_pair::Previsione p = equal_pair::previsione(a, b, regola);
                // The pairs include a equal to b, which leaves one distinct sum. ASSERT stops at
                // the first mismatch instead of reporting one for each of the 8100 pairs of a
                // rule.
                ASSERT_EQ(p, equal_pair::previsioneRiferimento(a, b, b, a, regola))
                    << a << "-" << b << " rule " << r;
                ASSERT_NE(p.ambata, p.abbinamento1);
                ASSERT_NE(p.ambata, p.abbinamento2);
                // Raising a partner by one could land it on the other partner; this is checked
                // where a second distinct sum exists.
                if (p.numeroDistinte > 1) {
                    ASSERT_NE(p.abbinamento1, p.abbinamento2);
                }
            }
        }
    }
}

} // namespace
