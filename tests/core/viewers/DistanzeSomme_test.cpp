#include "ArchivioPiccolo.h"
#include "TabelleCoppie.h"

#include "core/TabelleCoppie.h"
#include "core/viewers/DistanzeSomme.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Celle = std::array<bool, 5>;

Celle celle(std::initializer_list<int> posizioni)
{
    Celle c{};
    for (int p : posizioni)
        c[static_cast<std::size_t>(p - 1)] = true;
    return c;
}

TEST(DistanzaDelValore, FoldsAbove45AndReadsNinetyAs45)
{
    const std::pair<int, int> rows[] = {{1, 1},   {15, 15}, {45, 45}, {46, 44},
                                        {60, 30}, {65, 25}, {89, 1},  {90, 45}};
    for (auto [v, d] : rows) {
        SCOPED_TRACE(v);
        EXPECT_EQ(core::viewers::distanzaDelValore(v), d);
    }
}

struct MarksRow
{
    const char *name;
    int valore;
    Celle verdi;
    Celle gialli;
};

class MarcaUnaRuotaTest : public ::testing::TestWithParam<MarksRow>
{
};

TEST_P(MarcaUnaRuotaTest, MarksBothNumbersOfEachMatchingPair)
{
    const auto &r = GetParam();
    ArchivioPiccolo prova;
    const int d = prova.aggiungi({{3, {10, 25, 40, 71, 88}}});
    const auto m =
        core::viewers::MarcaDistanzeSomme(prova.archivio(), tabelleCoppie(), d, r.valore);
    EXPECT_EQ(m.verdi[3], r.verdi);
    EXPECT_EQ(m.gialli[3], r.gialli);
    EXPECT_EQ(m.numeri[3], (std::array<std::int16_t, 5>{10, 25, 40, 71, 88}));
    EXPECT_EQ(m.ruotaConVerdi(3), r.verdi != Celle{});
    EXPECT_EQ(m.ruotaConGialli(3), r.gialli != Celle{});
}

INSTANTIATE_TEST_SUITE_P(Wheel10_25_40_71_88, MarcaUnaRuotaTest,
                         ::testing::Values(
                             // 10-25 and 25-40 at distance 15; no sum reaches 15 or 105.
                             MarksRow{"Pick15", 15, celle({1, 2, 3}), celle({})},
                             // Distance 25: none; 25 + 40 = 65.
                             MarksRow{"Pick65", 65, celle({}), celle({2, 3})},
                             // Distance 30: 10-40; sums 60 or 150: none.
                             MarksRow{"Pick60", 60, celle({1, 3}), celle({})},
                             // Distance 45: none; sums 90: none (10 + 88 = 98).
                             MarksRow{"Pick90", 90, celle({}), celle({})},
                             // 71 + 88 = 159 -> 69.
                             MarksRow{"Pick69", 69, celle({}), celle({4, 5})}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(MarcaDistanzeSomme, SumsWrapAndDistance45Pairs)
{
    ArchivioPiccolo prova;
    // 50 + 85 = 135 -> 45; 1 and 46 lie at distance 45.
    const int d = prova.aggiungi({{0, {50, 85, 1, 46, 2}}});
    const auto m = core::viewers::MarcaDistanzeSomme(prova.archivio(), tabelleCoppie(), d, 45);
    EXPECT_EQ(m.gialli[0], celle({1, 2}));
    EXPECT_EQ(m.verdi[0], celle({3, 4}));
}

TEST(MarcaDistanzeSomme, WheelWithoutNumbersGetsNoMark)
{
    ArchivioPiccolo prova;
    const int d = prova.aggiungi({{0, {10, 25, 40, 71, 88}}});
    for (int v : {15, 45, 90}) {
        SCOPED_TRACE(v);
        const auto m = core::viewers::MarcaDistanzeSomme(prova.archivio(), tabelleCoppie(), d, v);
        for (int w = 1; w < 11; ++w) {
            EXPECT_FALSE(m.ruotaConVerdi(w));
            EXPECT_FALSE(m.ruotaConGialli(w));
            EXPECT_EQ(m.riquadriDistanze[static_cast<std::size_t>(w)], Celle{});
        }
    }
}

TEST(MarcaDistanzeSomme, RedBoxesNeedTheSamePositionsOnTwoWheels)
{
    ArchivioPiccolo prova;
    // Bari: 10 and 25 at positions 1, 3. Cagliari: 30 and 45 at positions 2, 4.
    // Firenze: 60 and 75 at positions 1, 3, matching Bari.
    const int d =
        prova.aggiungi({{0, {10, 1, 25, 3, 70}}, {1, {2, 30, 4, 45, 80}}, {2, {60, 5, 75, 8, 19}}});
    const auto m = core::viewers::MarcaDistanzeSomme(prova.archivio(), tabelleCoppie(), d, 15);
    EXPECT_EQ(m.verdi[0], celle({1, 3}));
    EXPECT_EQ(m.verdi[1], celle({2, 4}));
    EXPECT_EQ(m.verdi[2], celle({1, 3}));
    EXPECT_EQ(m.riquadriDistanze[0], celle({1, 3}));
    EXPECT_EQ(m.riquadriDistanze[1], Celle{});
    EXPECT_EQ(m.riquadriDistanze[2], celle({1, 3}));
    for (const auto &wheel : m.riquadriSomme)
        EXPECT_EQ(wheel, Celle{});
}

TEST(MarcaDistanzeSomme, DrawOutsideTheStoreShowsNoNumbers)
{
    ArchivioPiccolo prova;
    prova.aggiungi({{0, {10, 25, 40, 71, 88}}});
    for (int d : {0, 2, 10000}) {
        SCOPED_TRACE(d);
        const auto m = core::viewers::MarcaDistanzeSomme(prova.archivio(), tabelleCoppie(), d, 15);
        EXPECT_EQ(m.numeri[0], (std::array<std::int16_t, 5>{}));
        EXPECT_FALSE(m.ruotaConVerdi(0));
    }
}

} // namespace
