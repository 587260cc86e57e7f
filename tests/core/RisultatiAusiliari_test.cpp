#include "core/RisultatiAusiliari.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(Fuori90, BringsValuesOntoTheCircle)
{
    const std::pair<std::int64_t, int> cases[] = {{1, 1},    {89, 89},  {90, 90}, {91, 1},
                                                  {135, 45}, {180, 90}, {181, 1}, {270, 90},
                                                  {0, 90},   {-5, -5},  {-90, 90}};
    core::RisultatiAusiliari kept;
    for (auto [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(core::Fuori90(value, &kept), expected);
        EXPECT_EQ(kept.ValoreFuori90, expected);
    }
}

TEST(Fuori90, RoundsHalvesToEvenAndReadsTexts)
{
    EXPECT_EQ(core::Fuori90(2.5), 2);
    EXPECT_EQ(core::Fuori90(3.5), 4);
    EXPECT_EQ(core::Fuori90(90.4), 90);
    core::RisultatiAusiliari kept;
    EXPECT_EQ(core::Fuori90(std::string_view{"100"}, &kept), 10);
    EXPECT_EQ(kept.ValoreFuori90, 10);
    EXPECT_FALSE(core::Fuori90(std::string_view{"abc"}, &kept).has_value());
    EXPECT_EQ(kept.ValoreFuori90, 10) << "a failed call keeps the former value";
}

TEST(Fuori90, ValuesBeyondEveryWholeTypeStillLandOnTheCircle)
{
    const std::pair<double, int> cases[] = {
        {1e20, 10},                                    // 10^20 = 90 k + 10
        {-1e20, -10},                                  // the remainder keeps the sign
        {std::numeric_limits<double>::infinity(), 90}, // no place on the circle: read as 0
        {-std::numeric_limits<double>::infinity(), 90},
        {std::nan(""), 90},
    };
    for (auto [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(core::Fuori90(value), expected);
    }
    core::RisultatiAusiliari kept;
    EXPECT_EQ(core::Fuori90(std::string_view{"100000000000000000000"}, &kept), 10);
    const std::string tooLong(400, '9'); // reads as infinity
    EXPECT_FALSE(core::Fuori90(std::string_view{tooLong}, &kept).has_value());
    EXPECT_EQ(kept.ValoreFuori90, 10);
}

struct DoppioniRow
{
    const char *name;
    std::vector<int> before;
    std::vector<int> after;
};

class EliminaDoppioniTest : public ::testing::TestWithParam<DoppioniRow>
{
};

TEST_P(EliminaDoppioniTest, LaterRepeatsMoveUpToTheNextFreeNumber)
{
    const DoppioniRow &row = GetParam();
    core::NumeriPrevisione list{};
    list[0] = static_cast<std::int16_t>(row.before.size());
    for (std::size_t i = 0; i < row.before.size(); ++i)
        list[i + 1] = static_cast<std::int16_t>(row.before[i]);
    core::EliminaDoppioni(list);
    EXPECT_EQ(list[0], static_cast<std::int16_t>(row.before.size()));
    std::vector<int> got(list.begin() + 1, list.begin() + 1 + static_cast<long>(row.after.size()));
    EXPECT_EQ(got, row.after);
}

INSTANTIATE_TEST_SUITE_P(Examples, EliminaDoppioniTest,
                         ::testing::Values(DoppioniRow{"Triple", {10, 10, 10}, {10, 11, 12}},
                                           DoppioniRow{"WrapAt91", {90, 90, 1}, {90, 1, 2}},
                                           DoppioniRow{"TwoPairs", {7, 8, 7, 8}, {7, 8, 9, 10}},
                                           DoppioniRow{"SkipsTaken", {20, 21, 20}, {20, 21, 22}},
                                           DoppioniRow{"PassesOverTwo", {1, 2, 1}, {1, 2, 3}},
                                           DoppioniRow{"Distinct", {5, 6, 40}, {5, 6, 40}},
                                           DoppioniRow{"TenNineties",
                                                       {90, 90, 90, 90, 90, 90, 90, 90, 90, 90},
                                                       {90, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           DoppioniRow{"RepeatedZero", {0, 0}, {0, 1}},
                                           DoppioniRow{"Single", {44}, {44}}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(EliminaDoppioni, CountZeroChangesNothing)
{
    core::NumeriPrevisione list{0, 5, 5};
    core::EliminaDoppioni(list);
    EXPECT_EQ(list[1], 5);
    EXPECT_EQ(list[2], 5);
}

TEST(IndiceRuota, FirstTwoLettersInAnyCase)
{
    core::RisultatiAusiliari kept;
    EXPECT_EQ(core::IndiceRuota("xx", kept), 0) << "before any wheel is found the result reads 0";
    EXPECT_FALSE(kept.RuotaTrovata.has_value());
    const std::pair<const char *, int> cases[] = {{"BA", 0},        {"Bari", 0}, {"bari", 0},
                                                  {"NZ", 10},       {"nz", 10},  {"Napoli", 5},
                                                  {"Nazionale", 5}, {"VE", 9},   {"Torino", 8}};
    for (auto [code, wheel] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(core::IndiceRuota(code, kept), wheel);
        EXPECT_EQ(kept.RuotaTrovata, wheel);
    }
    for (const char *none : {"TU", "V", "", "Zz"}) {
        SCOPED_TRACE(none);
        EXPECT_EQ(core::IndiceRuota(none, kept), 8) << "no match returns the wheel found last";
    }
}

} // namespace
