// The two rule tables, entry by entry, and the method list.
#include "ArchivioMetodi.h"

#include "methods/TabelleMetodi.h"

namespace {

TEST(TabellaOscar, EveryDistance)
{
    // distance: rule, code 1, code 2, code 3
    const std::array<std::array<int, 4>, 45> attese{{
        {1, 45, 200, 300}, {2, 200, 400, 20}, {1, 45, 300, 6},   {1, 45, 400, 4},
        {4, 400, 200, 89}, {1, 300, 250, 50}, {3, 400, 200, 58}, {5, 400, 45, 2},
        {6, 250, 45, 65},  {2, 300, 400, 74}, {7, 200, 400, 54}, {4, 200, 300, 17},
        {8, 200, 45, 16},  {2, 200, 250, 2},  {8, 250, 45, 3},   {2, 45, 350, 68},
        {8, 400, 300, 31}, {1, 350, 45, 60},  {3, 300, 45, 30},  {8, 200, 400, 6},
        {2, 250, 400, 87}, {4, 200, 400, 4},  {6, 45, 400, 73},  {3, 45, 350, 60},
        {5, 45, 300, 20},  {5, 250, 300, 80}, {1, 200, 400, 20}, {2, 200, 45, 36},
        {3, 200, 250, 70}, {1, 200, 45, 17},  {3, 250, 400, 83}, {1, 250, 45, 73},
        {1, 200, 45, 39},  {1, 200, 350, 63}, {4, 200, 45, 78},  {1, 200, 250, 62},
        {3, 292, 200, 61}, {8, 200, 250, 67}, {8, 400, 250, 82}, {4, 400, 250, 33},
        {8, 400, 500, 3},  {2, 200, 500, 46}, {6, 200, 250, 45}, {1, 400, 600, 61},
        {2, 400, 300, 56},
    }};
    for (int d = 1; d <= 45; ++d) {
        SCOPED_TRACE(d);
        const methods::RigaOscar &r = methods::TabellaOscar[static_cast<std::size_t>(d)];
        const auto &e = attese[static_cast<std::size_t>(d - 1)];
        EXPECT_EQ(r.regola, e[0]);
        EXPECT_EQ(r.codici[0], e[1]);
        EXPECT_EQ(r.codici[1], e[2]);
        EXPECT_EQ(r.codici[2], e[3]);
    }
}

TEST(TabellaSuper90, EveryPairOfWheels)
{
    // Rows BA..TO, columns CA..VE, as the pairs read with the lower wheel first.
    const std::array<std::array<int, 9>, 9> attese{{
        {1, 2, 3, 5, 5, 3, 4, 1, 3},
        {0, 5, 4, 1, 1, 1, 5, 5, 4},
        {0, 0, 5, 1, 3, 5, 3, 2, 4},
        {0, 0, 0, 3, 5, 5, 3, 2, 4},
        {0, 0, 0, 0, 3, 2, 4, 1, 3},
        {0, 0, 0, 0, 0, 3, 5, 4, 5},
        {0, 0, 0, 0, 0, 0, 2, 1, 4},
        {0, 0, 0, 0, 0, 0, 0, 5, 2},
        {0, 0, 0, 0, 0, 0, 0, 0, 1},
    }};
    int coppie = 0;
    for (int c = 0; c <= 9; ++c) {
        for (int w = c + 1; w <= 10; ++w, ++coppie) {
            SCOPED_TRACE(std::to_string(c) + "-" + std::to_string(w));
            const int atteso =
                w == 10 ? 0 : attese[static_cast<std::size_t>(c)][static_cast<std::size_t>(w - 1)];
            EXPECT_EQ(methods::codiceSuper90(c, w), atteso);
            EXPECT_EQ(methods::codiceSuper90(w, c), 0); // the higher wheel never comes first
        }
    }
    EXPECT_EQ(coppie, 55);
}

TEST(ElencoMetodi, EntriesWithNumberAndName)
{
    const std::vector<std::string> voci = methods::vociElencoMetodi();
    ASSERT_EQ(voci.size(), 14u);
    EXPECT_EQ(voci[0], "01 Quorvale");
    EXPECT_EQ(voci[10], "11 La mitica somma 90");
    EXPECT_EQ(voci[12], "13 Ambo uguale ruote diametrali");
    EXPECT_EQ(voci[13], "14 Ambo uguale ruote adiacenti");
}

} // namespace
