#include "archive/EntryBoxes.h"
#include "core/LeggiRuota.h"

#include <gtest/gtest.h>

using namespace archive;

TEST(CaselleEstrazione, FilterKeepsOnlyOneOrTwoDigitsUpTo90Or99)
{
    struct Case
    {
        const char *typed;
        const char *kept;
    };
    const Case cases[] = {
        {"9", "9"},   {"95", ""}, {"90", "90"}, {"99", "99"}, {"91", ""},   {"98", ""},
        {"a", ""},    {"a5", ""}, {" 5", ""},   {"5 ", ""},   {"-5", ""},   {"125", ""},
        {"12 5", ""}, {"", ""},   {"0", "0"},   {"00", "00"}, {"07", "07"}, {"+5", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        EXPECT_EQ(archive::filtraCasella(c.typed), c.kept);
    }
}

TEST(CaselleEstrazione, LostFocusShowsTwoDigits)
{
    EXPECT_EQ(archive::formattaCasella("7"), "07");
    EXPECT_EQ(archive::formattaCasella("45"), "45");
    EXPECT_EQ(archive::formattaCasella(""), "");
}

TEST(CaselleEstrazione, KeysMoveWithinTheGridAndWrap)
{
    struct Case
    {
        int from;
        archive::Tasto key;
        int to;
    };
    const Case cases[] = {
        {1, archive::Tasto::Destra, 2},   {5, archive::Tasto::Destra, 1},
        {10, archive::Tasto::Destra, 6},  {6, archive::Tasto::Sinistra, 10},
        {2, archive::Tasto::Sinistra, 1}, {51, archive::Tasto::Sinistra, 55},
        {3, archive::Tasto::Su, 53},      {8, archive::Tasto::Su, 3},
        {53, archive::Tasto::Giu, 3},     {48, archive::Tasto::Giu, 53},
        {7, archive::Tasto::Invio, 8},    {55, archive::Tasto::Invio, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        EXPECT_EQ(archive::casellaSeguente(c.from, c.key), c.to);
    }
}

TEST(CaselleEstrazione, PasteReadsRunsOfDigitsInBoxOrder)
{
    std::string fifty;
    for (int i = 1; i <= 50; ++i)
        fifty += std::to_string(i) + (i % 5 ? "-" : "\r\n");
    const archive::TestiCaselle boxes = archive::caselleIncollate(fifty);
    EXPECT_EQ(boxes[0], "01");
    EXPECT_EQ(boxes[49], "50");
    for (int k = 51; k <= 55; ++k)
        EXPECT_EQ(boxes[static_cast<std::size_t>(k - 1)], "00");

    const archive::TestiCaselle separated = archive::caselleIncollate("12 5");
    EXPECT_EQ(separated[0], "12");
    EXPECT_EQ(separated[1], "05");
    const archive::TestiCaselle joined = archive::caselleIncollate("125 7 93 99");
    EXPECT_EQ(joined[0], ""); // more than two digits
    EXPECT_EQ(joined[1], "07");
    EXPECT_EQ(joined[2], ""); // above 90
    EXPECT_EQ(joined[3], "99");
    EXPECT_EQ(joined[4], "00");
}

TEST(CaselleEstrazione, PasteTakesTheDecimalValueOfARun)
{
    struct Case
    {
        const char *pasted;
        const char *box;
    };
    const Case cases[] = {
        {"007", "07"}, {"099", "99"}, {"0090", "90"}, {"125", ""},    {"5", "05"},
        {"0", "00"},   {"000", "00"}, {"091", ""},    {"0099", "99"}, {"00125", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.pasted + "\"");
        EXPECT_EQ(archive::caselleIncollate(c.pasted)[0], c.box);
    }
}

TEST(CaselleEstrazione, PasteOfAnyTextNeverOverflowsTheBoxes)
{
    std::string many;
    for (int i = 0; i < 200; ++i)
        many += "12 ";
    many += std::string(5000, '9');
    const archive::TestiCaselle boxes = archive::caselleIncollate(many);
    for (const std::string &box : boxes)
        EXPECT_EQ(box, "12");
    EXPECT_EQ(archive::caselleIncollate(std::string(5000, '9'))[0], "");
    EXPECT_EQ(archive::caselleIncollate("")[54], "00");
}

TEST(CaselleEstrazione, WheelTextKeepsEveryNumberAtItsPosition)
{
    archive::TestiCaselle boxes;
    const char *bari[] = {"05", "17", "33", "62", "90"};
    for (int p = 0; p < 5; ++p)
        boxes[static_cast<std::size_t>(p)] = bari[p];
    const char *cagliari[] = {"5", "", "99", "62", "90"};
    for (int p = 0; p < 5; ++p)
        boxes[static_cast<std::size_t>(5 + p)] = cagliari[p];
    for (int p = 0; p < 5; ++p)
        boxes[static_cast<std::size_t>(50 + p)] = "00";

    EXPECT_EQ(archive::testoRuota(boxes, 0), "05-17-33-62-90");
    EXPECT_EQ(archive::testoRuota(boxes, 1), "05-00-99-62-90"); // 99 stays at position 3
    EXPECT_EQ(archive::testoRuota(boxes, 10), "");              // browsing's "00": still not drawn
}

// Empty boxes leave nothing between their dashes where no later number needs
// its place; whatever is stored reads back as the boxes' numbers.
TEST(CaselleEstrazione, EmptyBoxesLeaveNothingBetweenTheirDashes)
{
    struct Case
    {
        std::array<const char *, 5> boxes;
        const char *field;
        std::array<std::int16_t, 5> read;
    };
    const Case cases[] = {
        {{"", "", "", "", ""}, "----", {0, 0, 0, 0, 0}},
        {{"12", "34", "", "", ""}, "12-34---", {12, 34, 0, 0, 0}},
        {{"12", "34", "56", "78", ""}, "12-34-56-78-", {12, 34, 56, 78, 0}},
        {{"", "", "", "", "7"}, "00-00-00-00-07", {0, 0, 0, 0, 7}},
        {{"12", "", "56", "", ""}, "12-00-56--", {12, 0, 56, 0, 0}},
        {{"00", "00", "", "", ""}, "00-00---", {0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        archive::TestiCaselle boxes;
        for (int p = 0; p < 5; ++p)
            boxes[static_cast<std::size_t>(15 + p)] = c.boxes[static_cast<std::size_t>(p)];
        const std::string field = archive::testoRuota(boxes, 3);
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(core::leggiRuota(field), c.read);
    }
}
