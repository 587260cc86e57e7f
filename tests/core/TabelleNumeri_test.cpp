#include "core/SigleRuote.h"
#include "core/TabelleNumeri.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TableRow
{
    const char *table;
    int number;
    int expected;
};

class TabelleNumeriTest : public ::testing::TestWithParam<TableRow>
{
protected:
    static core::TabelleNumeri built()
    {
        core::TabelleNumeri t;
        core::InizializzaTabelle(t);
        core::CaricaFormazioniNumeri(t);
        return t;
    }

    static const core::TabelleNumeri::Tabella &byName(const core::TabelleNumeri &t,
                                                      const std::string &name)
    {
        const std::pair<const char *, const core::TabelleNumeri::Tabella *> all[] = {
            {"Diametrale", &t.Diametrale},
            {"DiametraleDecina", &t.DiametraleDecina},
            {"DecinaNaturale", &t.DecinaNaturale},
            {"TerzinaSimmetrica", &t.TerzinaSimmetrica},
            {"TerzinaDecina", &t.TerzinaDecina},
            {"Vertibile", &t.Vertibile},
            {"DecinaCabalistica", &t.DecinaCabalistica},
            {"Cadenza", &t.Cadenza},
            {"Figura", &t.Figura},
            {"Gruppo18", &t.Gruppo18},
            {"Gruppo15", &t.Gruppo15},
            {"GruppoVertibile", &t.GruppoVertibile},
        };
        for (const auto &[n, table] : all)
            if (name == n)
                return *table;
        throw std::invalid_argument(name);
    }
};

TEST_P(TabelleNumeriTest, EntryMatchesTheClassicRule)
{
    const core::TabelleNumeri t = built();
    const TableRow row = GetParam();
    EXPECT_EQ(byName(t, row.table)[static_cast<std::size_t>(row.number)], row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, TabelleNumeriTest,
    ::testing::Values(
        TableRow{"Diametrale", 45, 90}, TableRow{"Diametrale", 46, 1},
        TableRow{"Diametrale", 90, 45}, TableRow{"DiametraleDecina", 5, 90},
        TableRow{"DiametraleDecina", 90, 5}, TableRow{"DiametraleDecina", 1, 6},
        TableRow{"DiametraleDecina", 9, 4}, TableRow{"DiametraleDecina", 10, 15},
        TableRow{"DiametraleDecina", 15, 10}, TableRow{"DiametraleDecina", 84, 89},
        TableRow{"DiametraleDecina", 89, 84}, TableRow{"DecinaNaturale", 10, 1},
        TableRow{"DecinaNaturale", 11, 2}, TableRow{"DecinaNaturale", 90, 9},
        TableRow{"DecinaCabalistica", 9, 0}, TableRow{"DecinaCabalistica", 10, 1},
        TableRow{"DecinaCabalistica", 89, 8}, TableRow{"DecinaCabalistica", 90, 0},
        TableRow{"Cadenza", 10, 0}, TableRow{"Cadenza", 90, 0}, TableRow{"Cadenza", 37, 7},
        TableRow{"Figura", 9, 9}, TableRow{"Figura", 10, 1}, TableRow{"Figura", 90, 9},
        TableRow{"TerzinaSimmetrica", 30, 30}, TableRow{"TerzinaSimmetrica", 31, 1},
        TableRow{"TerzinaSimmetrica", 90, 30}, TableRow{"TerzinaDecina", 1, 1},
        TableRow{"TerzinaDecina", 7, 1}, TableRow{"TerzinaDecina", 2, 2},
        TableRow{"TerzinaDecina", 10, 0}, TableRow{"TerzinaDecina", 11, 4},
        TableRow{"TerzinaDecina", 89, 27}, TableRow{"TerzinaDecina", 90, 0},
        TableRow{"Vertibile", 1, 10}, TableRow{"Vertibile", 10, 1}, TableRow{"Vertibile", 9, 90},
        TableRow{"Vertibile", 90, 9}, TableRow{"Vertibile", 80, 8}, TableRow{"Vertibile", 12, 21},
        TableRow{"Vertibile", 11, 19}, TableRow{"Vertibile", 19, 11}, TableRow{"Vertibile", 88, 89},
        TableRow{"Vertibile", 89, 88}, TableRow{"Gruppo18", 19, 1}, TableRow{"Gruppo18", 90, 18},
        TableRow{"Gruppo15", 16, 1}, TableRow{"Gruppo15", 90, 15},
        TableRow{"GruppoVertibile", 1, 1}, TableRow{"GruppoVertibile", 10, 1},
        TableRow{"GruppoVertibile", 11, 1}, TableRow{"GruppoVertibile", 19, 1},
        TableRow{"GruppoVertibile", 88, 8}, TableRow{"GruppoVertibile", 89, 8},
        TableRow{"GruppoVertibile", 9, 0}, TableRow{"GruppoVertibile", 90, 0},
        TableRow{"GruppoVertibile", 12, 0}),
    [](const auto &testCase) {
        return std::string(testCase.param.table) + "_" + std::to_string(testCase.param.number);
    });

TEST_F(TabelleNumeriTest, EntriesOutsideOneToNinetyReadZero)
{
    const core::TabelleNumeri t = built();
    for (const char *name : {"Diametrale", "DiametraleDecina", "DecinaNaturale",
                             "TerzinaSimmetrica", "TerzinaDecina", "Vertibile", "DecinaCabalistica",
                             "Cadenza", "Figura", "Gruppo18", "Gruppo15", "GruppoVertibile"}) {
        SCOPED_TRACE(name);
        const auto &table = byName(t, name);
        EXPECT_EQ(table[0], 0);
        for (int n = 91; n <= 99; ++n)
            EXPECT_EQ(table[static_cast<std::size_t>(n)], 0) << n;
    }
}

TEST_F(TabelleNumeriTest, VertibileAndDiametralsAreInvolutionsOnTheNinety)
{
    const core::TabelleNumeri t = built();
    for (int n = 1; n <= 90; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(t.Vertibile[static_cast<std::size_t>(t.Vertibile[static_cast<std::size_t>(n)])],
                  n);
        EXPECT_EQ(t.Diametrale[static_cast<std::size_t>(t.Diametrale[static_cast<std::size_t>(n)])],
                  n);
        EXPECT_EQ(t.DiametraleDecina[static_cast<std::size_t>(
                      t.DiametraleDecina[static_cast<std::size_t>(n)])],
                  n);
    }
}

TEST_F(TabelleNumeriTest, ClassesHaveTheirSizes)
{
    const core::TabelleNumeri t = built();
    int gruppo18[19] = {}, gruppo15[16] = {}, terzine[28] = {}, vertibili[9] = {};
    for (int n = 1; n <= 90; ++n) {
        ++gruppo18[t.Gruppo18[static_cast<std::size_t>(n)]];
        ++gruppo15[t.Gruppo15[static_cast<std::size_t>(n)]];
        ++terzine[t.TerzinaDecina[static_cast<std::size_t>(n)]];
        ++vertibili[t.GruppoVertibile[static_cast<std::size_t>(n)]];
    }
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(gruppo18[k], 5) << k;
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(gruppo15[k], 6) << k;
    for (int k = 1; k <= 27; ++k)
        EXPECT_EQ(terzine[k], 3) << k;
    EXPECT_EQ(terzine[0], 9);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(vertibili[k], 4) << k;
}

TEST(SigleRuote, CodesAndLetters)
{
    EXPECT_EQ(core::SigleRuote[0], "BA");
    EXPECT_EQ(core::SigleRuote[10], "NZ");
    EXPECT_EQ(core::SigleRuote[11], "TU");
    EXPECT_EQ(core::LettereRuote[10], "Z");
    EXPECT_EQ(core::LettereRuote[11], "");
}

} // namespace
