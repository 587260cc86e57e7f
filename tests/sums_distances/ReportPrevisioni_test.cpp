/*
 * Checks the text report of the forecasts in play: the block of eight lines written for one
 * forecast, the joining of several blocks in order, and the print title with its wheel letters.
 */
#include "MotoreSommeDistanze.h"
#include "PrevisioniDiProva.h"

#include "sums_distances/ReportPrevisioni.h"

#include <gtest/gtest.h>

using namespace sums_distances;

namespace {

struct Blocco
{
    const char *nome;
    std::initializer_list<int> partner;
    std::array<const char *, RigheBloccoReport> righe;
};

const Blocco Blocchi[] = {
    {"FourPartners",
     {12, 23, 34, 45},
     {"812   del 02/01/2003  Colpo 3  di 10", "   Ambata BA NA    07", "   Ambo   BA NA    07-12",
      "   Ambo   BA NA    07-23", "   Ambo   BA NA    07-34", "   Ambo   BA NA    07-45",
      "   Ambo   BA NA    07 12 23 34 45", ""}},
    {"EmptyPartnerReadsZero",
     {12, 23},
     {"812   del 02/01/2003  Colpo 3  di 10", "   Ambata BA NA    07", "   Ambo   BA NA    07-12",
      "   Ambo   BA NA    07-23", "   Ambo   BA NA    07-00", "   Ambo   BA NA    07-00",
      "   Ambo   BA NA    07 12 23 00 00", ""}},
};

class BlocchiReport : public ::testing::TestWithParam<Blocco>
{
};

TEST_P(BlocchiReport, EightLinesPerForecast)
{
    const Blocco &b = GetParam();
    // The colpo in the head line comes from the newest draw passed in: 815 - 812 = 3.
    const auto righe = bloccoReport(previsione(812, 0, 5, 7, b.partner), 815, 10);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(righe[i].testo, b.righe[i]);
        // Only the first of the eight lines is marked as a heading; the last one is an empty
        // spacer.
        EXPECT_EQ(righe[i].intestazione, i == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BlocchiReport, ::testing::ValuesIn(Blocchi), NomeCaso{});

TEST(ReportPrevisioni, BlocksFollowTheForecastsInOrder)
{
    // No forecasts give no lines at all, not an empty block.
    EXPECT_TRUE(reportPrevisioni({}, 815, 10).empty());
    const auto righe =
        reportPrevisioni({previsione(806, 7, 7, 33, {1}), previsione(814, 1, 2, 9, {})}, 815, 10);
    // With eight lines to a block, index 8 opens the second block and index 14 is its seventh
    // line, the full set, where four missing partners read 00.
    ASSERT_EQ(righe.size(), 2u * RigheBloccoReport);
    EXPECT_EQ(righe[0].testo, "806   del 02/01/2003  Colpo 9  di 10");
    EXPECT_EQ(righe[1].testo, "   Ambata RO RO    33");
    EXPECT_EQ(righe[8].testo, "814   del 02/01/2003  Colpo 1  di 10");
    EXPECT_EQ(righe[14].testo, "   Ambo   CA FI    09 00 00 00 00");
}

TEST(ReportPrevisioni, PrintTitleNamesTheEnabledWheels)
{
    std::array<bool, 11> ruote{};
    // Each wheel keeps its place in the string and a disabled one turns into an asterisk. The
    // position matters because N stands at both index 5 and index 10.
    ruote.fill(true);
    EXPECT_EQ(bandiereRuote(ruote), "BCFGMNPRTVN");
    ruote.fill(false);
    ruote[0] = ruote[5] = ruote[10] = true;
    EXPECT_EQ(bandiereRuote(ruote), "B****N****N");
    EXPECT_EQ(titoloPrevisioni("7412 30/12/2026", "Libere", ruote),
              "Previsioni in corso alla data del 7412 30/12/2026   Filtro ruote: Libere,  "
              "abilitate:   B****N****N");
}

} // namespace
