/*
 * Checks what ricercaCinquina finds when it goes back from a reference draw: the presences, the
 * span they cover and the statistics of the numbers 1 to 90. That result feeds primiColpi, which
 * gives the first hit of one chosen number after each presence, and CercaAmbi takes both to count
 * the numbers drawn beside it. The search tests start from their own history and parameters and
 * change just what they study, so nothing passes from one test to the next. Draws left unwritten
 * count as not drawn, and several expectations rely on that.
 */
#include "ArchivioTerzine.h"

#include "triplets/CinquinaSpiona.h"
#include "triplets/TestiTerzine.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace triplets;

namespace {

// Bari detection, Bari play, all positions, 9 presences, 9 colpi.
ParametriCinquina predefiniti(int riferimento)
{
    // The presences and the colpi come from the type's own defaults, so changing those defaults
    // moves the expected figures below.
    ParametriCinquina p;
    p.riferimento = riferimento;
    p.ruoteRilevazione[0] = true;
    p.ruoteGioco[0] = true;
    // Positions count from 1 while wheels count from 0, so entry 0 of posizioni is left alone.
    for (int q = 1; q <= 5; ++q)
        p.posizioni[static_cast<std::size_t>(q)] = true;
    return p;
}

std::vector<int> estrazioni(const RisultatoCinquina &r)
{
    std::vector<int> out;
    for (const PresenzaSpia &s : r.presenze)
        out.push_back(s.estrazione);
    return out;
}

// Draw 20 holds 1..5 on Bari; earlier draws hold two of them at 12 (first
// positions), at 8 (last positions) and one alone at 5.
std::unique_ptr<ArchivioTerzine> archivio(int estrazioni = 30)
{
    auto prova = std::make_unique<ArchivioTerzine>(estrazioni);
    // The spies are whatever the reference draw holds: 1..5 with reference 20, but 2, 1, 60, 61
    // and 62 with reference 12.
    prova->ruota(20, 0, {1, 2, 3, 4, 5});
    prova->ruota(12, 0, {2, 1, 60, 61, 62});
    prova->ruota(8, 0, {70, 71, 72, 5, 3});
    prova->ruota(5, 0, {1, 80, 81, 82, 83});
    return prova;
}

TEST(CinquinaSpiona, TheReferenceIsTheFirstWithAllTheSpyNumbers)
{
    const auto prova = archivio();
    const RisultatoCinquina r = ricercaCinquina(prova->archivio(), predefiniti(20));
    EXPECT_EQ(estrazioni(r), (std::vector<int>{20, 12, 8}));
    EXPECT_EQ(r.presenze[0].spia, (std::array<bool, 5>{true, true, true, true, true}));
    // The flags follow the positions in that draw, not the order of the spies: draw 8 has 5 and 3
    // in its last two places.
    EXPECT_EQ(r.presenze[2].spia, (std::array<bool, 5>{false, false, false, true, true}));
    // Both ends count: 20 - 8 + 1 = 13.
    EXPECT_EQ(r.arco, 13);
}

TEST(CinquinaSpiona, UnwatchedPositionsAndRequiredPresences)
{
    const auto prova = archivio();
    ParametriCinquina p = predefiniti(20);
    // Draw 8 has its two spies at positions 4 and 5 and drops out; draw 12 has its pair at 1 and 2
    // and stays.
    p.posizioni[4] = p.posizioni[5] = false;
    EXPECT_EQ(estrazioni(ricercaCinquina(prova->archivio(), p)), (std::vector<int>{20, 12}));
    p = predefiniti(20);
    // The reference is itself one of the required presences, so 2 leaves room for draw 12 and
    // stops before draw 8.
    p.presenze = 2;
    EXPECT_EQ(estrazioni(ricercaCinquina(prova->archivio(), p)), (std::vector<int>{20, 12}));
    // Presenze 1: the reference draw alone, a span of one draw, a window after it.
    p.presenze = 1;
    const RisultatoCinquina sola = ricercaCinquina(prova->archivio(), p);
    EXPECT_EQ(estrazioni(sola), (std::vector<int>{20}));
    EXPECT_EQ(sola.arco, 1);
    EXPECT_EQ(sola.numeri[3].frequenza, 1);
    EXPECT_DOUBLE_EQ(sola.numeri[3].delta.value(), 1.9); // 1 - (1 / 18 - 1 / 1)
    // Number 3 is in draw 20 itself, but the window starts at draw 21.
    EXPECT_EQ(sola.numeri[3].pres, 0);
    EXPECT_FALSE(sola.numeri[60].delta.has_value()) << "draw 12 is outside the span";
}

TEST(CinquinaSpiona, OverlappingWindowsCountTwiceInPresAndOnceInCC)
{
    auto prova = archivio();
    prova->ruota(14, 0, {40, 0, 0, 0, 0}).ruota(15, 0, {40, 0, 0, 0, 0});
    ParametriCinquina p = predefiniti(12);
    p.colpi = 5;
    prova->ruota(10, 0, {2, 1, 0, 0, 0}); // windows 13..17 and 11..15
    const RisultatoCinquina r = ricercaCinquina(prova->archivio(), p);
    EXPECT_EQ(estrazioni(r), (std::vector<int>{12, 10}));
    // Draws 14 and 15 lie in both windows, so pres is 2 + 2, while cc takes each draw once.
    EXPECT_EQ(r.numeri[40].pres, 4);
    EXPECT_EQ(r.numeri[40].cc, 2);
    EXPECT_EQ(r.numeri[40].colore, ColoreNumero::UscitoDopoPrima);
    EXPECT_EQ(r.ordine.front(), 40);
}

TEST(CinquinaSpiona, ColoursOfTheFirstWindow)
{
    auto prova = archivio(21);
    prova->ruota(21, 0, {3, 50, 0, 0, 0});
    const RisultatoCinquina r = ricercaCinquina(prova->archivio(), predefiniti(20));
    // 3 belongs to the quintet of draw 20 and comes out again in draw 21; 50 comes out from
    // outside the quintet; 4 belongs to it but is not drawn again.
    EXPECT_EQ(r.numeri[3].colore, ColoreNumero::QuintettoUscito);
    EXPECT_EQ(r.numeri[50].colore, ColoreNumero::UscitoDopoPrima);
    EXPECT_EQ(r.numeri[4].colore, ColoreNumero::Normale);
    // At the newest draw the first window lies past the archive: nothing coloured or counted.
    const RisultatoCinquina ultima = ricercaCinquina(prova->archivio(), predefiniti(21));
    EXPECT_EQ(ultima.numeri[50].colore, ColoreNumero::Normale);
    EXPECT_EQ(ultima.numeri[50].pres, 0);
}

TEST(CinquinaSpiona, StatisticalDeltaAndGuardedDivisions)
{
    // 20 - 300 / (18 * 3) + 300 / 20 = 29.44, kept to one decimal.
    EXPECT_DOUBLE_EQ(deltaStatistico(20, 300, 3).value(), 29.4);
    EXPECT_FALSE(deltaStatistico(0, 300, 3).has_value());
    EXPECT_FALSE(deltaStatistico(20, 300, 0).has_value());

    const auto prova = archivio();
    ParametriCinquina p = predefiniti(20);
    p.ruoteGioco.fill(false);
    const RisultatoCinquina senzaGioco = ricercaCinquina(prova->archivio(), p);
    EXPECT_FALSE(senzaGioco.numeri[1].delta.has_value());
    EXPECT_FALSE(senzaGioco.numeri[1].barra.has_value());

    // The reference wheel not drawn: no spy number, so no presence and no span.
    const RisultatoCinquina vuota = ricercaCinquina(prova->archivio(), predefiniti(25));
    EXPECT_TRUE(vuota.presenze.empty());
    EXPECT_FALSE(vuota.arco.has_value());
    EXPECT_EQ(vuota.ordine.size(), 90u);

    // Span 13 on one wheel: a number drawn once has 1 - 13/18 + 13 = 13.3, the
    // largest delta; one drawn twice 7.8; one never drawn has none.
    const RisultatoCinquina r = ricercaCinquina(prova->archivio(), predefiniti(20));
    EXPECT_EQ(r.numeri[4].frequenza, 1);
    EXPECT_DOUBLE_EQ(r.numeri[4].delta.value(), 13.3);
    EXPECT_DOUBLE_EQ(r.numeri[4].barra.value(), 100.0);
    // Drawn at 20 and 12: 2 - 13/18 + 13/2 = 7.78. Draw 5 also holds 1 but lies before the span,
    // which starts at 8.
    EXPECT_DOUBLE_EQ(r.numeri[1].delta.value(), 7.8);
    // The bar is the delta as a percentage of the largest delta.
    EXPECT_DOUBLE_EQ(r.numeri[1].barra.value(), 7.8 * 100 / 13.3);
    EXPECT_FALSE(r.numeri[90].delta.has_value());
    EXPECT_FALSE(r.numeri[90].barra.has_value());
}

TEST(CinquinaSpiona, FirstColpiAndPartners)
{
    auto prova = archivio();
    prova->ruota(14, 0, {40, 6, 7, 8, 9}).ruota(14, 1, {11, 40, 12, 13, 14});
    prova->ruota(22, 0, {15, 16, 40, 17, 18});
    ParametriCinquina p = predefiniti(20);
    p.ruoteGioco[1] = true;
    const RisultatoCinquina r = ricercaCinquina(prova->archivio(), p);
    const MarcatureSpia m = primiColpi(prova->archivio(), r, 40);
    ASSERT_EQ(m.colpi.size(), 3u);
    EXPECT_EQ(m.colpi[0].colpo, 2);
    EXPECT_EQ(m.colpi[0].ruote, "B");
    EXPECT_EQ(m.colpi[1].colpo, 2);
    // The colpo is counted from the presence, 14 - 12 = 2, and wheels hit in the same draw share
    // one string.
    EXPECT_EQ(m.colpi[1].ruote, "BC");
    // The same draw 14 also serves the presence at 8: 14 - 8 = 6.
    EXPECT_EQ(m.colpi[2].colpo, 6);
    const std::array<int, 91> k = CercaAmbi(prova->archivio(), r, m);
    EXPECT_EQ(k[40], 0);
    EXPECT_EQ(k[6], 2);
    EXPECT_EQ(k[11], 2);
    EXPECT_EQ(k[15], 1);
    // Draw 22 gives four others on Bari; draw 14, twice, four on each wheel.
    EXPECT_EQ(std::accumulate(k.begin(), k.end(), 0), 4 + 2 * 8);
    // Eight numbers tie at 2, and the lowest of them is expected first.
    EXPECT_EQ(ordinePerConteggio(k).front(), 6);
}

TEST(CinquinaSpiona, WithOnePlayWheelThePartnersAddFourPerColpo)
{
    auto prova = archivio();
    prova->ruota(13, 0, {40, 6, 7, 8, 9}).ruota(24, 0, {1, 40, 2, 3, 4});
    const RisultatoCinquina r = ricercaCinquina(prova->archivio(), predefiniti(20));
    const MarcatureSpia m = primiColpi(prova->archivio(), r, 40);
    const std::array<int, 91> k = CercaAmbi(prova->archivio(), r, m);
    // Three hits with four others each: draw 24 for the presence at 20, draw 13 for those at 12
    // and 8.
    EXPECT_EQ(std::accumulate(k.begin(), k.end(), 0), 4 * 3);
    EXPECT_EQ(k[1], 1);
    EXPECT_EQ(k[6], 2);
}

} // namespace

namespace {

TEST(CinquinaSpiona, TheDeltaHasOneDecimalAndNoLeadingZero)
{
    const std::vector<std::pair<double, std::string>> righe = {
        {29.4, "29,4"}, {0.5, ",5"}, {-0.5, "-,5"}, {0, ",0"}, {12, "12,0"}, {-3.2, "-3,2"}};
    for (const auto &[valore, testo] : righe) {
        SCOPED_TRACE(testo);
        EXPECT_EQ(testoUnDecimale(valore, ','), testo);
    }
    EXPECT_EQ(testoUnDecimale(17.5, '.'), "17.5");
}

} // namespace
