/*
 * Compares the rows prepared for display with the texts, colours, bold cells and bars expected in
 * each column. The tests fill plain result structures by hand, without a search, and pass them to
 * the functions that turn them into cells. The control templates then check the cells by column
 * index, whatever the length of the row. An empty optional stands for a cell with no colour of its
 * own, and that absence is checked like any colour.
 */
#include "core/VbColour.h"
#include "triplets/PresentazioneCinquina.h"
#include "triplets/PresentazioneTerzine.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

using namespace triplets;
using core::vbcolour::Colour;

namespace {

// A case at draw 100: 10-25 at positions 1-2 of Bari, 40-55 at 3-5 of Cagliari.
CasoBase caso()
{
    // Both pairs are 15 apart and the window ends ten draws after the case. Every field differs
    // enough from its neighbours for most swapped columns to show in the texts.
    CasoBase c;
    c.estrazione = 100;
    c.fineFinestra = 110;
    c.w1 = 0;
    c.p1 = 1;
    c.p2 = 2;
    c.a1 = 10;
    c.a2 = 25;
    c.w2 = 1;
    c.p3 = 3;
    c.p4 = 5;
    c.b1 = 40;
    c.b2 = 55;
    c.valore = 15;
    return c;
}

// Serves for both fills and text colours; the checking function decides which of the two is
// compared.
struct Colore
{
    int colonna;
    std::optional<Colour> atteso; // the colour as the lab's design writes it
};

// Compares just the listed columns, so a test names the edges of a coloured block and the plain
// cells beside it.
template <std::size_t N>
void controllaSfondi(const std::array<CellaDettaglio, N> &riga, const std::vector<Colore> &attesi)
{
    for (const Colore &c : attesi) {
        SCOPED_TRACE(c.colonna);
        EXPECT_EQ(riga[static_cast<std::size_t>(c.colonna)].sfondo, c.atteso);
    }
}

template <std::size_t N>
void controllaTesti(const std::array<CellaDettaglio, N> &riga, const std::vector<Colore> &attesi)
{
    for (const Colore &c : attesi) {
        SCOPED_TRACE(c.colonna);
        EXPECT_EQ(riga[static_cast<std::size_t>(c.colonna)].colore, c.atteso);
    }
}

// Unlike the colour checks, this goes through the whole row: a column missing from the set must
// not be bold.
template <std::size_t N>
void controllaGrassetto(const std::array<CellaDettaglio, N> &riga, const std::set<int> &grassette)
{
    for (int c = 0; c < static_cast<int>(N); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(riga[static_cast<std::size_t>(c)].grassetto, grassette.count(c) == 1);
    }
}

TEST(PresentazioneTerzine, TheCaseRowsTextsAndColumnColours)
{
    const RigaDettaglio r = rigaCaso(caso(), "05/01/1940", false);
    std::vector<std::string> testi;
    // Column 0 carries no expected text here; it is checked by its fill at the end of the test.
    for (int c = 1; c <= 15; ++c)
        testi.push_back(r[static_cast<std::size_t>(c)].testo);
    // Each wheel appears twice, as its index and as its abbreviation: 0 and BA, 1 and CA.
    EXPECT_EQ(testi, (std::vector<std::string>{"100", "05/01/1940", "0", "BA", "1", "2", "10", "25",
                                               "1", "CA", "3", "5", "40", "55", "15"}));
    // The last columns belong to the row but stay without text when it is built from the case
    // alone.
    for (int c = 16; c <= 21; ++c)
        EXPECT_EQ(r[static_cast<std::size_t>(c)].testo, "");
    const std::optional<Colour> nessuno;
    // Columns 4 and 8 are the ends of the first wheel's block, with 3 and 9 plain around it; 10
    // and 14 are the ends of the second wheel's.
    controllaSfondi(r, {{0, nessuno},
                        {1, nessuno},
                        {3, nessuno},
                        {4, Colour{0x96FF96}},
                        {8, Colour{0x96FF96}},
                        {9, nessuno},
                        {10, Colour{0x96FFFF}},
                        {14, Colour{0x96FFFF}},
                        {15, Colour{0xFFFFC0}},
                        {16, nessuno},
                        {20, nessuno},
                        {21, Colour{0xFFFFC0}}});
    // The drawn numbers have a text colour, 7 and 8 for the first pair and 13 and 14 for the
    // second, while the positions before them have none.
    controllaTesti(r, {{6, nessuno},
                       {7, Colour{0x0000FF}},
                       {8, Colour{0x0000FF}},
                       {12, nessuno},
                       {13, Colour{0x0000FF}},
                       {14, Colour{0x0000FF}},
                       {15, nessuno},
                       {16, Colour{0xFF0000}},
                       {20, Colour{0xFF0000}},
                       {21, nessuno}});
    controllaGrassetto(r, {4, 7, 8, 10, 13, 14, 15, 16, 17, 18, 19, 20});
    // The last argument changes the fill of column 0, which is plain when it is false.
    EXPECT_EQ(rigaCaso(caso(), "", true)[0].sfondo, Colour{0x0000FF});
}

TEST(PresentazioneTerzine, TheCompactRowsColumnColours)
{
    EsitoCompatto e;
    // One ambo on the first wheel is enough here, since the colours under test belong to the
    // columns.
    e.colpo = 3;
    e.esitiPrima = {{5, 17}};
    e.ambiPrima = 1;
    const RigaCompatta r = rigaCompatta(caso(), "05/01/1940", e, true);
    const std::optional<Colour> nessuno;
    controllaSfondi(r, {{0, Colour{0xFF0000}},
                        {3, nessuno},
                        {4, Colour{0x80FF80}},
                        {5, nessuno},
                        {6, Colour{0x80FFFF}},
                        {7, nessuno},
                        {8, Colour{0xC0FFC0}},
                        {9, nessuno},
                        {11, Colour{0xC0FFFF}},
                        {12, nessuno},
                        {14, Colour{0xFFFFC0}}});
    controllaTesti(r, {{8, nessuno},
                       {9, Colour{0xFF0000}},
                       {10, Colour{0xFF0000}},
                       {12, nessuno},
                       {13, nessuno}});
    controllaGrassetto(r, {4, 5, 6, 7, 8, 11});
    // The same outcome with the flag off loses the fill of column 0, so that fill depends on the
    // flag and not on the outcome.
    EXPECT_EQ(rigaCompatta(caso(), "", e, false)[0].sfondo, nessuno);
}

// The outcome columns 8 to 14 of the compact grid: a counter that never grew
// stays empty, and a case without an outcome shows none of them.
TEST(PresentazioneTerzine, CompactCountersThatNeverGrewStayEmpty)
{
    struct Caso
    {
        const char *nome;
        EsitoCompatto esito;
        std::array<std::string, 7> attesi; // columns 8 to 14
    };
    EsitoCompatto ambo;
    ambo.colpo = 2;
    ambo.esitiPrima = {{5, 17}};
    ambo.ambiPrima = 1;
    // Wins on both wheels with different counters: the ambo fills column 9 and the terno column
    // 13, while 10 and 12 must stay empty.
    EsitoCompatto terno;
    terno.colpo = 7;
    terno.esitiPrima = {{3, 4}};
    terno.ambiPrima = 1;
    terno.esitiSeconda = {{56, 12, 34}};
    terno.terniSeconda = 1;
    // Two wins on one wheel share a cell, separated by a space, and their counter shows 2.
    EsitoCompatto dueAmbi;
    dueAmbi.colpo = 1;
    dueAmbi.esitiPrima = {{5, 17}, {3, 4}};
    dueAmbi.ambiPrima = 2;
    // Numbers are written without a leading zero, 5-17, and in the order given, 56-12-34. Column
    // 14 holds the colpo and is empty when that is 0.
    const Caso casi[] = {
        {"nessun esito", EsitoCompatto{}, {"", "", "", "", "", "", ""}},
        {"ambo sulla prima", ambo, {"5-17", "1", "", "", "", "", "2"}},
        {"ambo sulla prima, terno sulla seconda",
         terno,
         {"3-4", "1", "", "56-12-34", "", "1", "7"}},
        {"due ambi sulla prima", dueAmbi, {"5-17 3-4", "2", "", "", "", "", "1"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The flag follows the outcome: a colpo of 0 means the case has none.
        const RigaCompatta r = rigaCompatta(caso(), "05/01/1940", c.esito, c.esito.colpo > 0);
        std::array<std::string, 7> testi;
        for (int col = 8; col <= 14; ++col)
            testi[static_cast<std::size_t>(col - 8)] = r[static_cast<std::size_t>(col)].testo;
        EXPECT_EQ(testi, c.attesi);
        // The case's own columns must stay filled even when all the outcome columns are empty.
        EXPECT_EQ(r[7].testo, "15");
        EXPECT_EQ(r[5].testo, "1");
    }
}

TEST(PresentazioneTerzine, SummaryBarsAndPercentages)
{
    VistaCompatta v;
    // Entry 0 is not a shown row, as the rows start at Totali. The figures agree with each other:
    // 20 = 15 + 5, 15 = 12 + 3 and 13 = 9 + 4.
    v.figure = {0, 20, 15, 5, 12, 3, 9, 4, 13, 1};
    // Percentages start at Positive and are taken over the 15 valid cases; the rows before it keep
    // none.
    for (int r = Positive; r <= Terni; ++r)
        v.percentuali[static_cast<std::size_t>(r)] =
            v.figure[static_cast<std::size_t>(r)] * 100.0 / 15;
    v.barraPositive = 80;
    const RiepilogoMostrato m = riepilogoMostrato(v, ',');
    const std::optional<Colour> nessuno;
    // Indexed by row like figure, so entry 0 is a filler that the loop does not read.
    const std::optional<Colour> barre[] = {
        nessuno,          nessuno,          nessuno,          nessuno,          Colour{0x00C000},
        Colour{0x0000FF}, Colour{0x00FF00}, Colour{0x00FF00}, Colour{0x00FF00}, Colour{0x00FF00}};
    for (int r = Totali; r <= Terni; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(m.righe[static_cast<std::size_t>(r)].coloreBarra, barre[r]);
    }
    EXPECT_EQ(m.righe[Totali].figura, "20");
    EXPECT_EQ(m.righe[Valide].percentuale, "");
    EXPECT_EQ(m.righe[Positive].percentuale, "80,00");
    // 13 * 100 / 15 = 86.666..., rounded to two decimals with the separator passed in.
    EXPECT_EQ(m.righe[AmbiTotali].percentuale, "86,67");
    EXPECT_EQ(m.testoPositive, "+12 / -3");
    EXPECT_EQ(m.coloreBarraPositive, Colour{0x0080FF});

    // The figures still hold 3 negatives, so the colour follows this flag and is not worked out
    // from the counts.
    v.tuttePositive = true;
    EXPECT_EQ(riepilogoMostrato(v, ',').coloreBarraPositive, Colour{0x00FF00});
    // Without valid cases: no percentage and no bar; the figures stay.
    VistaCompatta tutteInGioco;
    // Four cases in all and four in play leave none valid to divide by.
    tutteInGioco.figure = {0, 4, 0, 4, 0, 0, 0, 0, 0, 0};
    const RiepilogoMostrato vuoto = riepilogoMostrato(tutteInGioco, ',');
    EXPECT_EQ(vuoto.righe[Positive].percentuale, "");
    EXPECT_FALSE(vuoto.righe[Positive].barra);
    EXPECT_FALSE(vuoto.barraPositive);
    EXPECT_EQ(vuoto.testoPositive, "+0 / -0");
}

TEST(PresentazioneCinquina, TheRowOfAPresence)
{
    PresenzaSpia p;
    p.estrazione = 20;
    p.ruota = 0;
    p.numeri = {2, 1, 60, 61, 62};
    p.spia = {true, true, false, false, false};
    const RigaPresenza r = rigaPresenza(p, "01/02/1939", 9);
    // With 9 colpi after draw 20 the window shown is 21 to 29. Column 6 is the wheel's index, and
    // the five numbers fill columns 7 to 11.
    EXPECT_EQ(r[1].testo + "|" + r[3].testo + "|" + r[4].testo + "|" + r[5].testo + "|" +
                  r[6].testo + "|" + r[7].testo + "|" + r[11].testo,
              "20|21|29|BA|0|2|62");
    const std::optional<Colour> nessuno;
    // The spy flags colour the cells of their own positions: 2 and 1 in columns 7 and 8, while 60
    // in column 9 stays plain.
    controllaSfondi(r, {{1, nessuno},
                        {2, nessuno},
                        {3, Colour{0xC0FFFF}},
                        {4, Colour{0xC0FFFF}},
                        {5, Colour{0xFFFF00}},
                        {7, Colour{0x00FF00}},
                        {8, Colour{0x00FF00}},
                        {9, nessuno},
                        {12, Colour{0x80FFFF}},
                        {13, nessuno}});
    controllaGrassetto(r, {5});
}

TEST(PresentazioneCinquina, TheNumbersRowColoursItsHits)
{
    const std::pair<ColoreNumero, Colour> colori[] = {
        {ColoreNumero::Normale, Colour{0x00FFFF}},
        {ColoreNumero::UscitoDopoPrima, Colour{0x80C0FF}},
        {ColoreNumero::QuintettoUscito, Colour{0x80FF80}},
    };
    for (const auto &[colore, atteso] : colori) {
        StatisticaNumero s;
        s.cc = 3;
        s.pres = 4;
        // The second decimal shows that the row shortens the delta to one, 29,4.
        s.delta = 29.44;
        s.barra = 50;
        s.colore = colore;
        const RigaNumero r = rigaNumero(40, s, ',');
        // The state of the number changes the fill of its cell; the text colour below is the same
        // in all three.
        EXPECT_EQ(r.celle[0].sfondo, atteso);
        EXPECT_EQ(r.celle[0].colore, Colour{0x0000FF});
        EXPECT_EQ(r.celle[0].testo + "|" + r.celle[1].testo + "|" + r.celle[2].testo + "|" +
                      r.celle[3].testo,
                  "40|3|4|29,4");
        EXPECT_EQ(r.barra, 50);
        controllaGrassetto(r.celle, {0, 1, 2, 3});
    }
    // A number with no delta leaves its cell empty instead of showing a zero.
    EXPECT_EQ(rigaNumero(7, StatisticaNumero{}, ',').celle[3].testo, "");
    EXPECT_EQ(coloreTabellone(true), Colour{0x00FF00});
    EXPECT_EQ(coloreTabellone(false), Colour{0xFFFFFF});
}

} // namespace
