/*
 * Checks how a case is presented: the cells of its detail row, with their text, background, text
 * colour and bold, and the title printed for the cases in play. The row tests start from one
 * filled case, change the fields they are about and address the cells by zero-based column. The
 * outcome is passed beside the case, so a test can pair any outcome with any set of events.
 */
#include "equal_pair/PrevisioneAmboUguale.h"
#include "equal_pair/RigaDettaglio.h"
#include "equal_pair/TitoloStampa.h"

#include <gtest/gtest.h>

using namespace equal_pair;

namespace {

using core::vbcolour::Colour;

// Draw 1200 of 03/04/1960: 10-20 on Bari (positions 2, 4) and Roma (20 at 1,
// 10 at 5), "Numero minore", the ambata on both wheels at colpo 3 with its
// first partner on Firenze, the sums 40 and 20 on Bari.
equal_pair::CasoAmboUguale casoDiProva()
{
    equal_pair::CasoAmboUguale c;
    c.estrazione = 1200;
    c.data = "03/04/1960";
    c.ruota1 = 0;
    c.p1 = 2;
    c.p2 = 4;
    c.e1 = 10;
    c.e2 = 20;
    c.ruota2 = 7;
    c.q1 = 1;
    c.q2 = 5;
    c.e3 = 20;
    c.e4 = 10;
    c.distanza = 10;
    // For 10 and 20 this rule gives the ambata 10 and the partners 20 and 30, the texts expected
    // in columns 25 to 27.
    c.previsione = equal_pair::previsione(10, 20, equal_pair::RegolaAmbata::NumeroMinore);
    c.colpoAmbata = 3;
    c.uscitaAmbata = equal_pair::Uscita::Entrambe;
    c.uscitoAbbinamento1 = true;
    c.ruotaAmbi = 2;
    c.ambi = 1;
    c.somme1 = {{40, 20}, 2};
    c.colpoEvento = 3;
    return c;
}

std::vector<std::string> testi(const equal_pair::RigaDettaglio &r)
{
    std::vector<std::string> t;
    for (const equal_pair::CellaDettaglio &c : r)
        t.push_back(c.testo);
    return t;
}

TEST(RigaDettaglio, TextsOfTheColumns)
{
    // Column 0 has no text and shows the outcome by its colour. Columns 16 to 21 are the six sums
    // of two among 10, 20, 20 and 10; 24 is the colpo of the ambata and 34 that of the event.
    const std::vector<std::string> attesi{
        "",  "1200", "03/04/1960", "0",  "BA", "2",  "4",     "10", "20", "7",  "RO", "1",
        "5", "20",   "10",         "10", "30", "30", "40",    "20", "30", "30", "",   "",
        "3", "10",   "20",         "30", "FI", "1",  "40-20", "2",  "",   "",   "3"};
    EXPECT_EQ(testi(equal_pair::rigaDettaglio(casoDiProva(), equal_pair::Esito::Positivo)), attesi);
}

TEST(RigaDettaglio, ColoursOfTheOutcomeAndTheBands)
{
    const equal_pair::RigaDettaglio r =
        equal_pair::rigaDettaglio(casoDiProva(), equal_pair::Esito::Positivo);
    // Values are 0xBBGGRR: 0xFF0000 is blue and 0x0000FF red.
    EXPECT_EQ(r[0].sfondo, Colour{0xFF0000});
    EXPECT_EQ(r[4].sfondo, Colour{0x96FF96});
    EXPECT_EQ(r[8].sfondo, Colour{0x96FF96});
    EXPECT_EQ(r[10].sfondo, Colour{0x96FFFF});
    EXPECT_EQ(r[16].sfondo, Colour{0xFFD2D2});
    EXPECT_EQ(r[18].sfondo, std::nullopt); // V1, V2 keep the grid's colours
    EXPECT_EQ(r[19].sfondo, std::nullopt);
    EXPECT_EQ(r[21].sfondo, Colour{0xFFD2D2});
    EXPECT_EQ(r[25].sfondo, Colour{0x7878FF});
    EXPECT_TRUE(r[25].grassetto);
    // The first partner came out and is coloured; the second, in column 27, did not and stays
    // plain.
    EXPECT_EQ(r[26].sfondo, Colour{0xFFFF00});
    EXPECT_EQ(r[27].sfondo, std::nullopt);
    EXPECT_EQ(r[30].sfondo, Colour{0xFFB4B4});
    EXPECT_EQ(r[33].sfondo, Colour{0xDCDCDC});
    for (int c : {7, 8, 13, 14}) {
        EXPECT_EQ(r[static_cast<std::size_t>(c)].colore, Colour{0x0000FF}) << c;
        EXPECT_TRUE(r[static_cast<std::size_t>(c)].grassetto) << c;
    }
    EXPECT_FALSE(r[16].grassetto);
}

TEST(RigaDettaglio, TheAmbataColourFollowsItsWheel)
{
    struct Riga
    {
        equal_pair::Uscita uscita;
        std::optional<Colour> sfondo;
    };
    for (const Riga &riga : {Riga{equal_pair::Uscita::PrimaRuota, Colour{0x00FF00}},
                             Riga{equal_pair::Uscita::SecondaRuota, Colour{0x00FFFF}},
                             Riga{equal_pair::Uscita::Nessuna, std::nullopt}}) {
        equal_pair::CasoAmboUguale c = casoDiProva();
        c.uscitaAmbata = riga.uscita;
        // The colour follows the wheel of the hit, not the outcome: each case is passed as
        // Negativo and is still coloured when the ambata came out.
        EXPECT_EQ(equal_pair::rigaDettaglio(c, equal_pair::Esito::Negativo)[25].sfondo,
                  riga.sfondo);
    }
}

TEST(RigaDettaglio, MarksOfACaseInPlay)
{
    equal_pair::CasoAmboUguale c = casoDiProva();
    c.colpoAmbata = 0;
    c.uscitaAmbata = equal_pair::Uscita::Nessuna;
    c.colpoEvento = 1;
    const equal_pair::RigaDettaglio in = equal_pair::rigaDettaglio(c, equal_pair::Esito::InGioco);
    EXPECT_EQ(in[0].sfondo, Colour{0x0000FF});
    // In play, one colour covers columns 25 to 29, even the partner that came out; the same case
    // as Negativo shows that partner in 0xFFFF00. The sums in column 30 keep their own colour.
    for (int col = 25; col <= 29; ++col)
        EXPECT_EQ(in[static_cast<std::size_t>(col)].sfondo, Colour{0x9696FF}) << col;
    EXPECT_EQ(in[30].sfondo, Colour{0xFFB4B4});
    const equal_pair::RigaDettaglio negativo =
        equal_pair::rigaDettaglio(c, equal_pair::Esito::Negativo);
    EXPECT_EQ(negativo[0].sfondo, std::nullopt);
    EXPECT_EQ(negativo[26].sfondo, Colour{0xFFFF00});
}

TEST(RigaDettaglio, CellsStayEmptyWithoutEvents)
{
    equal_pair::CasoAmboUguale c = casoDiProva();
    c.colpoAmbata = 0;
    c.uscitaAmbata = equal_pair::Uscita::Nessuna;
    c.uscitoAbbinamento1 = false;
    // -1 stands for no wheel, since 0 is Bari.
    c.ruotaAmbi = -1;
    c.ambi = 0;
    c.somme1 = {};
    c.colpoEvento = 0;
    const std::vector<std::string> t =
        testi(equal_pair::rigaDettaglio(c, equal_pair::Esito::Negativo));
    // Zero counts and colpi become empty text, unlike the wheel number 0 in column 3.
    for (int col : {24, 28, 29, 30, 31, 32, 33, 34})
        EXPECT_EQ(t[static_cast<std::size_t>(col)], "") << col;
    // Each sum is padded to two digits, so 7 gives 07.
    EXPECT_EQ(equal_pair::testoSomme({{7, 45, 3}, 3}), "07-45-03");
}

} // namespace

namespace {

TEST(TitoloStampa, MarksTheSelectedWheels)
{
    struct Riga
    {
        const char *nome;
        std::vector<int> ruote;
        const char *marche;
    };
    // The marks are ten characters, one for each of the wheels 0 to 9, with an asterisk where a
    // wheel is off. Wheel 10 has no mark, so selecting it alone gives ten asterisks.
    const Riga righe[] = {
        {"BariERoma", {0, 7}, "B******R**"},
        {"Tutte", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "BCFGMNPRTV"},
        {"SoloNazionale", {10}, "**********"},
    };
    for (const Riga &r : righe) {
        SCOPED_TRACE(r.nome);
        std::array<bool, 11> ruote{};
        for (int w : r.ruote)
            ruote[static_cast<std::size_t>(w)] = true;
        EXPECT_EQ(titoloStampaInGioco("7359 01/08/2026", "Libere", ruote),
                  std::string("Previsioni in corso alla data del 7359 01/08/2026   Filtro ruote: "
                              "Libere,  abilitate:   ") +
                      r.marche);
    }
}

} // namespace
