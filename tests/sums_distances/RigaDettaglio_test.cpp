#include "MotoreSommeDistanze.h"

#include "core/Palette.h"
#include "core/Selezione.h"
#include "sums_distances/ColoriEsito.h"
#include "sums_distances/RigaDettaglio.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace sums_distances;

namespace {

TEST(RigaDettaglio, TextsOfEveryColumn)
{
    Somma90 s;
    s.prova.ruota(3, 1, {5, 45, 47, 43, 0});
    const RigaDettaglio riga = rigaDettaglio(s.caso(), false);
    const std::array<const char *, ColonneDettaglio> attesi{
        "",   "1",  "01/01/2000", "0",  "BA", "1",  "2",        "1",  "89", "1",  "CA", "1", "2",
        "44", "46", "90",         "90", "90", "45", "45",       "47", "43", "45", "90", "2", "45",
        "43", "47", "90",         "1",  "",   "",   "45-47-43", "3",  "2",  "",   "2"};
    for (int c = 0; c < ColonneDettaglio; ++c)
        EXPECT_EQ(riga[static_cast<std::size_t>(c)].testo, attesi[static_cast<std::size_t>(c)])
            << "column " << c;
}

using core::vbcolour::Colour;
using core::vbcolour::rgb;

// A run of columns and the background the design gives it, as the design
// writes the colour (&H00BBGGRR or RGB).
struct Sfondo
{
    int da, a;
    std::optional<Colour> colore;
};

// The scan's bands, the same on every row; the second pair's yellow is the
// deeper one after a one-wheel scan.
std::vector<Sfondo> bande(bool unaRuota)
{
    return {
        {1, 3, std::nullopt},         {4, 8, rgb(150, 255, 150)},
        {9, 9, std::nullopt},         {10, 14, unaRuota ? Colour{0x80FFFF} : rgb(255, 255, 150)},
        {15, 15, std::nullopt},       {16, 17, rgb(210, 210, 255)},
        {18, 19, std::nullopt},       {20, 21, rgb(210, 210, 255)},
        {22, 24, std::nullopt},       {30, 31, rgb(180, 180, 255)},
        {32, 33, rgb(220, 220, 220)}, {34, 36, std::nullopt}};
}

// Where the ambata came out, and what the summary made of the case: the head
// cell and the forecast cells 25..29 (ambata 45, partners 43, 47, 90, 1).
struct CasoColori
{
    const char *nome;
    void (*prepara)(Somma90 &);
    bool unaRuota;
    std::vector<Sfondo> segni;
};

const CasoColori CasiColori[] = {
    {"AmbataOnTheFirstWheel",
     [](Somma90 &s) {
         s.prova.ruota(2, 0, {45, 0, 0, 0, 0});
     },
     false,
     {{0, 0, Colour{0xFF0000}}, {25, 25, Colour{0xFF00}}, {26, 29, std::nullopt}}},
    {"AmbataOnTheSecondWheel",
     [](Somma90 &s) {
         s.prova.ruota(2, 1, {45, 0, 0, 0, 0});
     },
     false,
     {{0, 0, Colour{0xFF0000}}, {25, 25, Colour{0xFFFF}}, {26, 29, std::nullopt}}},
    {"AmbataAndPartnerOnBoth",
     [](Somma90 &s) {
         s.prova.ruota(2, 0, {45, 43, 0, 0, 0}).ruota(2, 1, {45, 43, 0, 0, 0});
     },
     false,
     {{0, 0, Colour{0xFF0000}}, {25, 26, rgb(255, 120, 120)}, {27, 29, std::nullopt}}},
    {"ACaseInPlay",
     [](Somma90 &s) { s.p.estrazioneFine = 5; },
     false,
     {{0, 0, Colour{0xFF}}, {25, 29, rgb(255, 150, 150)}}},
    {"ANegativeCase", [](Somma90 &) {}, false, {{0, 0, std::nullopt}, {25, 29, std::nullopt}}},
    {"ACaseInPlayAfterOneWheel",
     [](Somma90 &s) { s.p.estrazioneFine = 5; },
     true,
     {{0, 0, Colour{0xFF}}, {25, 29, rgb(255, 150, 150)}}},
};

class ColoriRiga : public ::testing::TestWithParam<CasoColori>
{
};

TEST_P(ColoriRiga, EveryColumnHasTheBackgroundOfTheDesign)
{
    const CasoColori &k = GetParam();
    Somma90 s;
    k.prepara(s);
    const RigaDettaglio riga = rigaDettaglio(s.caso(), k.unaRuota);
    std::vector<Sfondo> attesi = bande(k.unaRuota);
    attesi.insert(attesi.end(), k.segni.begin(), k.segni.end());
    for (const Sfondo &atteso : attesi)
        for (int c = atteso.da; c <= atteso.a; ++c)
            EXPECT_EQ(riga[static_cast<std::size_t>(c)].sfondo, atteso.colore) << "column " << c;
}

INSTANTIATE_TEST_SUITE_P(Cases, ColoriRiga, ::testing::ValuesIn(CasiColori),
                         [](const auto &riga) { return std::string(riga.param.nome); });

// Text colours and bold type: the common sum blue, the total dark green, the
// four numbers red, the ambata bold, the added partner bold red.
TEST(RigaDettaglio, TextColoursAndBoldOfTheDesign)
{
    Somma90 s;
    const RigaDettaglio riga = rigaDettaglio(s.caso(), false);
    struct Testo
    {
        int colonna;
        std::optional<Colour> colore;
        bool grassetto;
    };
    const Testo attesi[] = {
        {7, Colour{0xFF}, true},  {8, Colour{0xFF}, true},      {13, Colour{0xFF}, true},
        {14, Colour{0xFF}, true}, {22, Colour{0xFF0000}, true}, {23, rgb(0, 125, 0), true},
        {25, std::nullopt, true}, {26, std::nullopt, false},    {29, Colour{0xFF}, true},
        {5, std::nullopt, false}, {15, std::nullopt, false},    {24, std::nullopt, false}};
    ASSERT_EQ(riga[29].testo, "1"); // the partner added after 90
    for (const Testo &t : attesi) {
        SCOPED_TRACE(t.colonna);
        EXPECT_EQ(riga[static_cast<std::size_t>(t.colonna)].colore, t.colore);
        EXPECT_EQ(riga[static_cast<std::size_t>(t.colonna)].grassetto, t.grassetto);
    }
}

TEST(RigaDettaglio, CinquinaTextUsesTwoDigits)
{
    EXPECT_EQ(testoCinquina({{7, 45, 0, 0, 0}, 2}), "07-45");
    EXPECT_EQ(testoCinquina({{90, 1, 2, 3, 4}, 5}), "90-01-02-03-04");
    EXPECT_EQ(testoCinquina({}), "");
}

} // namespace
