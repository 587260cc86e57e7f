// The worked examples of methods 01 to 05, and draws they must not record.
#include "EsempiMetodi.h"

namespace {

enum { BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ };

class EsempiUnoACinque : public testing::TestWithParam<EsempioMetodo>
{
};

TEST_P(EsempiUnoACinque, GiveTheExpectedRow)
{
    verificaEsempio(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Methods, EsempiUnoACinque,
                         testing::Values(
                             // 89 with 88, 90, 88: the second 88 moves on to 1.
                             EsempioMetodo{"M01_Ambo10And12_DuplicateBecomesOne",
                                           1,
                                           {{BA, {10, 12, 0, 0, 0}}, {CA, {0, 0, 12, 10, 0}}},
                                           BA,
                                           CA,
                                           {10, 12, 0, 0},
                                           89,
                                           {88, 90, 1}},
                             EsempioMetodo{"M01_Ambo3And20_WithNazionale",
                                           1,
                                           {{BA, {3, 20, 0, 0, 0}}, {NZ, {0, 0, 0, 20, 3}}},
                                           BA,
                                           NZ,
                                           {3, 20, 0, 0},
                                           1,
                                           {10, 2, 90}},
                             EsempioMetodo{"M02_1And31_14And44_RepeatedAmbata",
                                           2,
                                           {{BA, {1, 31, 0, 0, 0}}, {CA, {14, 44, 0, 0, 0}}},
                                           BA,
                                           CA,
                                           {1, 31, 14, 44},
                                           45,
                                           {45, 75, 15}},
                             EsempioMetodo{"M03_MilanoNapoli_10_12_22",
                                           3,
                                           {{MI, {10, 12, 0, 0, 0}}, {NA, {22, 0, 0, 0, 0}}},
                                           MI,
                                           NA,
                                           {10, 12, 22, 0},
                                           22,
                                           {46, 29, 24}},
                             EsempioMetodo{"M03_TorinoVenezia_40_50_90",
                                           3,
                                           {{TO, {40, 50, 0, 0, 0}}, {VE, {0, 90, 0, 0, 0}}},
                                           TO,
                                           VE,
                                           {40, 50, 90, 0},
                                           90,
                                           {1, 9, 80}},
                             EsempioMetodo{"M03_SumOnVeneziaRecordedVeTo",
                                           3,
                                           {{VE, {0, 0, 0, 30, 5}}, {TO, {0, 0, 0, 0, 35}}},
                                           VE,
                                           TO,
                                           {30, 5, 35, 0},
                                           35,
                                           {20, 53, 60}},
                             EsempioMetodo{"M04_Bari12And17_Firenze29",
                                           4,
                                           {{BA, {12, 0, 17, 0, 0}}, {FI, {0, 0, 29, 0, 0}}},
                                           BA,
                                           FI,
                                           {12, 17, 29, 0},
                                           58,
                                           {26, 71, 21}},
                             EsempioMetodo{"M04_Bari21And24_Genova45",
                                           4,
                                           {{BA, {21, 24, 0, 0, 0}}, {GE, {0, 45, 0, 0, 0}}},
                                           BA,
                                           GE,
                                           {21, 24, 45, 0},
                                           90,
                                           {1, 45, 5}},
                             // A sum of exactly 90 must stand as 90 on the second wheel.
                             EsempioMetodo{"M04_41And49_SumNinety",
                                           4,
                                           {{BA, {41, 49, 0, 0, 0}}, {FI, {90, 0, 0, 0, 0}}},
                                           BA,
                                           FI,
                                           {41, 49, 90, 0},
                                           90,
                                           {1, 45, 5}},
                             // A sum above 90 stands brought onto the circle: 91 as 1.
                             EsempioMetodo{"M04_45And46_SumAboveNinety",
                                           4,
                                           {{BA, {45, 46, 0, 0, 0}}, {FI, {0, 1, 0, 0, 0}}},
                                           BA,
                                           FI,
                                           {45, 46, 1, 0},
                                           90,
                                           {2, 47, 7}},
                             EsempioMetodo{"M04_NazionaleFirstWheel",
                                           4,
                                           {{NZ, {12, 0, 17, 0, 0}}, {FI, {0, 0, 29, 0, 0}}},
                                           NZ,
                                           FI,
                                           {12, 17, 29, 0},
                                           58,
                                           {26, 71, 21}},
                             EsempioMetodo{"M05_10And25_40And55",
                                           5,
                                           {{BA, {10, 25, 0, 0, 0}}, {NA, {40, 55, 0, 0, 0}}},
                                           BA,
                                           NA,
                                           {10, 25, 40, 55},
                                           65,
                                           {40, 20, 60}},
                             EsempioMetodo{"M05_10And55_20And65",
                                           5,
                                           {{BA, {10, 55, 0, 0, 0}}, {NA, {20, 65, 0, 0, 0}}},
                                           BA,
                                           NA,
                                           {10, 55, 20, 65},
                                           75,
                                           {60, 30, 70}},
                             // The same ambo at the same positions: no sum occurs exactly twice,
                             // the ambo's own sum (four times) is the ambata.
                             EsempioMetodo{"M05_SameAmboSamePositions_AmbataSumOfTheAmbo",
                                           5,
                                           {{CA, {0, 0, 10, 25, 0}}, {PA, {0, 0, 10, 25, 0}}},
                                           CA,
                                           PA,
                                           {10, 25, 10, 25},
                                           35,
                                           {70, 80, 30}},
                             EsempioMetodo{"M05_SameAmboSwapped_AmbataSumOfTheAmbo",
                                           5,
                                           {{CA, {0, 0, 10, 25, 0}}, {PA, {0, 0, 25, 10, 0}}},
                                           CA,
                                           PA,
                                           {10, 25, 25, 10},
                                           35,
                                           {70, 80, 30}},
                             // 45 apart: the doubles occur twice, the usual rule holds.
                             EsempioMetodo{"M05_SameAmbo45Apart_UsualRule",
                                           5,
                                           {{GE, {10, 55, 0, 0, 0}}, {TO, {10, 55, 0, 0, 0}}},
                                           GE,
                                           TO,
                                           {10, 55, 10, 55},
                                           20,
                                           {40, 65, 25}}),
                         nomeEsempio);

class SenzaRigaUnoACinque : public testing::TestWithParam<SenzaRiga>
{
};

TEST_P(SenzaRigaUnoACinque, GiveNoRow)
{
    verificaSenzaRiga(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Methods, SenzaRigaUnoACinque,
    testing::Values(
        // Once per draw: three wheels with the ambo give three cases.
        SenzaRiga{"M01_SameAmboOnThreeWheels",
                  1,
                  {{BA, {10, 12, 0, 0, 0}}, {CA, {10, 12, 0, 0, 0}}, {FI, {12, 10, 0, 0, 0}}}},
        SenzaRiga{"M01_TwoAmbiOnTwoPairsOfWheels",
                  1,
                  {{BA, {10, 12, 0, 0, 0}},
                   {CA, {10, 12, 0, 0, 0}},
                   {FI, {30, 40, 0, 0, 0}},
                   {GE, {30, 40, 0, 0, 0}}}},
        SenzaRiga{"M02_EmptyOnTheSecondWheel", 2, {{BA, {1, 31, 0, 0, 0}}, {CA, {0, 0, 0, 0, 0}}}},
        SenzaRiga{
            "M03_SommaInTerzaPosizione", 3, {{MI, {10, 12, 0, 0, 0}}, {NA, {0, 0, 22, 0, 0}}}},
        SenzaRiga{"M03_BariTakesNoPart", 3, {{BA, {10, 12, 0, 0, 0}}, {CA, {22, 0, 0, 0, 0}}}},
        SenzaRiga{
            "M04_SommaInAltraPosizione", 4, {{BA, {12, 0, 17, 0, 0}}, {FI, {0, 29, 0, 0, 0}}}},
        SenzaRiga{"M04_NumberAbove50", 4, {{BA, {51, 59, 0, 0, 0}}, {FI, {20, 0, 0, 0, 0}}}},
        // Two wheel pairs with a case each in one draw.
        SenzaRiga{"M04_TwoCasesInTheSameDraw",
                  4,
                  {{BA, {12, 17, 0, 0, 0}},
                   {FI, {29, 0, 0, 0, 0}},
                   {CA, {0, 0, 0, 11, 18}},
                   {GE, {0, 0, 0, 0, 29}}}},
        // Bari answers Firenze (12 + 17 = 29) and Firenze answers Bari (3 + 9 = 12).
        SenzaRiga{
            "M04_DueRuoteInEntrambiIRuoli", 4, {{BA, {17, 12, 0, 0, 0}}, {FI, {29, 3, 9, 0, 0}}}},
        SenzaRiga{"M04_NazionaleNeverSecond", 4, {{BA, {12, 0, 17, 0, 0}}, {NZ, {0, 0, 29, 0, 0}}}},
        SenzaRiga{
            "M05_WheelsNotDiametrali", 5, {{BA, {10, 25, 0, 0, 0}}, {CA, {40, 55, 0, 0, 0}}}}),
    nomeSenzaRiga);

} // namespace
