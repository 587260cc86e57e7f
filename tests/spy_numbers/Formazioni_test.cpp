#include "core/TabelleNumeri.h"
#include "spy_numbers/Formazioni.h"

#include <gtest/gtest.h>

using namespace spy_numbers;

namespace {

struct RigaFormazione
{
    const char *nome;
    Formazione formazione;
    int indice;
    std::vector<int> numeri;
};

class Classi : public testing::TestWithParam<RigaFormazione>
{
};

TEST_P(Classi, MarkTheNumbersOfTheClass)
{
    core::TabelleNumeri t;
    core::InizializzaTabelle(t);
    core::CaricaFormazioniNumeri(t);
    EXPECT_EQ(numeriDellaClasse(t, GetParam().formazione, GetParam().indice), GetParam().numeri);
}

INSTANTIATE_TEST_SUITE_P(
    Formazioni, Classi,
    testing::Values(
        RigaFormazione{"Decine0", Formazione::Decine, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 90}},
        RigaFormazione{"Decine9", Formazione::Decine, 9, {}},
        RigaFormazione{"Cadenze0", Formazione::Cadenze, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
        RigaFormazione{"Figure9", Formazione::Figure, 9, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}},
        RigaFormazione{"Figure0", Formazione::Figure, 0, {}},
        RigaFormazione{"Radicali1", Formazione::Radicali, 1, {1, 10, 11, 19}},
        RigaFormazione{"Radicali8", Formazione::Radicali, 8, {8, 80, 88, 89}},
        RigaFormazione{"Radicali0", Formazione::Radicali, 0, {}},
        RigaFormazione{"Cinquine18", Formazione::CinquinePentagonali, 18, {18, 36, 54, 72, 90}},
        RigaFormazione{"Cinquine19", Formazione::CinquinePentagonali, 19, {}},
        RigaFormazione{"Sestine15", Formazione::SestineEsagonali, 15, {15, 30, 45, 60, 75, 90}},
        RigaFormazione{"Terzine30", Formazione::TerzineSimmetriche, 30, {30, 60, 90}},
        RigaFormazione{"Gemelli0", Formazione::Gemelli, 0, {11, 22, 33, 44, 55, 66, 77, 88}},
        RigaFormazione{"Gemelli27", Formazione::Gemelli, 27, {11, 22, 33, 44, 55, 66, 77, 88}}),
    [](const testing::TestParamInfo<RigaFormazione> &i) { return i.param.nome; });

TEST(Formazioni, EightInListOrderAndNoClassHoldsMoreThanTen)
{
    core::TabelleNumeri t;
    core::InizializzaTabelle(t);
    core::CaricaFormazioniNumeri(t);
    ASSERT_EQ(Formazioni.size(), 8u);
    EXPECT_EQ(Formazioni.front().nome, "Decine");
    EXPECT_EQ(Formazioni.back().nome, "Terzine simmetriche");
    for (const DescrizioneFormazione &f : Formazioni)
        for (int k = 0; k <= 30; ++k)
            EXPECT_LE(numeriDellaClasse(t, f.formazione, k).size(), 10u) << f.nome << " " << k;
}

} // namespace
