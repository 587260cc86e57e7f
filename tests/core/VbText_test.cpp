#include "core/VbText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(VbText, LeadingNumber)
{
    const std::pair<const char *, double> cases[] = {
        {"05", 5}, {"90", 90}, {"5-", 5},     {" 7", 7},       {"", 0},  {"-3", -3},
        {"+4", 4}, {"ab", 0},  {"1.5x", 1.5}, {"  12abc", 12}, {"-", 0}, {"7 8", 7}};
    for (auto [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_DOUBLE_EQ(core::vbtext::leadingNumber(text), expected);
    }
    EXPECT_FALSE(core::vbtext::hasLeadingNumber("x1"));
    EXPECT_TRUE(core::vbtext::hasLeadingNumber(" 0"));
}

TEST(VbText, RoundingAndSixteenBitConversion)
{
    EXPECT_EQ(core::vbtext::roundHalfEven(2.5), 2);
    EXPECT_EQ(core::vbtext::roundHalfEven(3.5), 4);
    EXPECT_EQ(core::vbtext::roundHalfEven(-2.5), -2);
    EXPECT_EQ(core::vbtext::roundHalfEven(2.6), 3);
    EXPECT_EQ(core::vbtext::toInt16("32767"), 32767);
    EXPECT_FALSE(core::vbtext::toInt16("32768").has_value());
    EXPECT_FALSE(core::vbtext::toInt16("abc").has_value());
    EXPECT_EQ(core::vbtext::toInt16(" 12 "), 12);
    EXPECT_EQ(core::vbtext::toInt16("-4"), -4);
    EXPECT_EQ(core::vbtext::toInt16("2.5"), 2);
    for (const char *bad : {"10 colpi", "", " ", "-", "1-2", "12abc", "1.2.3"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(core::vbtext::toInt16(bad).has_value());
    }
}

TEST(VbText, RoundingSaturatesWhereNoWholeNumberFits)
{
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    const std::pair<double, std::int64_t> cases[] = {
        {1e20, most},
        {-1e20, least},
        {std::numeric_limits<double>::infinity(), most},
        {-std::numeric_limits<double>::infinity(), least},
        {std::nan(""), 0},
        {9.3e18, most},
        {-0x1p63, least},
        {0x1p62, std::int64_t{1} << 62},
    };
    for (auto [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(core::vbtext::roundHalfEven(value), expected);
    }
}

TEST(VbText, Formats)
{
    EXPECT_EQ(core::vbtext::twoDigits(5), "05");
    EXPECT_EQ(core::vbtext::twoDigits(90), "90");
    // Both ends of the two-digit range, and the values beyond it on either side.
    const std::pair<int, const char *> twoDigitCases[] = {
        {0, "00"},    {9, "09"},  {10, "10"},   {99, "99"},
        {100, "100"}, {-1, "-1"}, {-12, "-12"}, {std::numeric_limits<int>::min(), "-2147483648"}};
    for (auto [value, text] : twoDigitCases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(core::vbtext::twoDigits(value), text);
    }
    EXPECT_EQ(core::vbtext::numberOrEmpty(0), "");
    EXPECT_EQ(core::vbtext::numberOrEmpty(7), "7");
    EXPECT_EQ(core::vbtext::numberOrEmpty(-3), "-3");
    const std::pair<double, const char *> percents[] = {
        {0.0, ",00"},      {25.0, "25,00"},    {75.0, "75,00"}, {0.5, ",50"},
        {100.0, "100,00"}, {33.3333, "33,33"}, {3.125, "3,13"}, {0.125, ",13"},
        {-3.125, "-3,13"}, {66.6667, "66,67"}};
    for (auto [value, text] : percents) {
        SCOPED_TRACE(value);
        EXPECT_EQ(core::vbtext::percentText(value), text);
    }
    EXPECT_EQ(core::vbtext::percentText(25.0, '.'), "25.00");
}

} // namespace
