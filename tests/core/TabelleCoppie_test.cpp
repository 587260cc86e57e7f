#include "TabelleCoppie.h"

#include "core/TabelleCoppie.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct PairRow
{
    int a, b, sum, distance, difference;
};

class TabellaAmbiTest : public ::testing::TestWithParam<PairRow>
{
};

TEST_P(TabellaAmbiTest, ThreePlanesInBothOrders)
{
    const PairRow r = GetParam();
    for (auto [x, y] : {std::pair{r.a, r.b}, std::pair{r.b, r.a}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        EXPECT_EQ(tabelleCoppie().somma(x, y), r.sum);
        EXPECT_EQ(tabelleCoppie().distanza(x, y), r.distance);
        EXPECT_EQ(tabelleCoppie().differenza(x, y), r.difference);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, TabellaAmbiTest,
                         ::testing::Values(PairRow{1, 89, 90, 2, 88}, PairRow{10, 80, 90, 20, 70},
                                           PairRow{1, 46, 47, 45, 45}, PairRow{45, 45, 90, 45, 45},
                                           PairRow{30, 30, 60, 45, 45}, PairRow{0, 17, 0, 0, 0},
                                           PairRow{17, 99, 0, 0, 0}, PairRow{5, 20, 25, 15, 15},
                                           PairRow{61, 76, 47, 15, 15}, PairRow{1, 90, 1, 1, 89}));

TEST(TabellaAmbi, EveryPairOfTheNinetyAgreesWithTheFormula)
{
    for (int a = 1; a <= 90; ++a)
        for (int b = 1; b <= 90; ++b) {
            const int sum = (a + b) % 90 == 0 ? 90 : (a + b) % 90;
            const int diff = a == b ? 45 : std::abs(a - b);
            const int dist = diff > 45 ? 90 - diff : diff;
            ASSERT_EQ(tabelleCoppie().somma(a, b), sum) << a << "," << b;
            ASSERT_EQ(tabelleCoppie().distanza(a, b), dist) << a << "," << b;
            ASSERT_EQ(tabelleCoppie().differenza(a, b), diff) << a << "," << b;
        }
}

TEST(WheelRelations, TrueExactlyForTheListedPairs)
{
    const core::TabelleCoppie &t = tabelleCoppie();
    auto count = [](const auto &table) {
        int n = 0;
        for (const auto &row : table)
            for (bool b : row)
                n += b;
        return n;
    };
    EXPECT_EQ(count(t.RuoteDiametrali), 5);
    EXPECT_EQ(count(t.RuoteGemelle), 5);
    EXPECT_EQ(count(t.RuoteAdiacenti), 12); // ten neighbours, Bari-Venezia, and its mirror

    EXPECT_TRUE(t.RuoteAdiacenti[9][10]);
    EXPECT_TRUE(t.RuoteAdiacenti[0][9]);
    EXPECT_FALSE(t.RuoteAdiacenti[0][10]);
    EXPECT_FALSE(t.RuoteAdiacenti[5][7]);
    EXPECT_TRUE(t.RuoteDiametrali[2][7]);
    EXPECT_FALSE(t.RuoteDiametrali[7][2]);
    EXPECT_TRUE(t.RuoteDiametrali[0][5]);
    EXPECT_TRUE(t.RuoteGemelle[2][7]);
    EXPECT_TRUE(t.RuoteGemelle[1][8]);
    for (int w = 0; w <= 9; ++w) {
        EXPECT_FALSE(t.RuoteDiametrali[w][10]) << "Nazionale has no diametral wheel";
        EXPECT_FALSE(t.RuoteGemelle[w][10]) << "Nazionale has no twin wheel";
    }
    int both = 0;
    for (int a = 0; a < 11; ++a)
        for (int b = 0; b < 11; ++b)
            both += t.RuoteDiametrali[a][b] && t.RuoteGemelle[a][b];
    EXPECT_EQ(both, 1) << "only Firenze-Roma is both diametral and twin";
}

} // namespace
