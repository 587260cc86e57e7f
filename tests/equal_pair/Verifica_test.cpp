/*
 * Runs the equal-pair detection on small hand-written histories and compares the outcome of the
 * case it finds with an expected one. A table row gives the pair, the second wheel, the rule, the
 * limits and a function that writes the later draws. The parametrised test puts the pair in draw
 * 10 of a blank history, lets the row add its draws and runs both engines on the same archive. The
 * case is reduced to a plain comparable struct, so a failure prints the recorded values side by
 * side. A separate test covers a draw with two pairs, which leaves no case.
 */
#include "StoriaDiProva.h"

#include "equal_pair/RigaDettaglio.h"

#include <gtest/gtest.h>

#include <functional>

using namespace equal_pair;

namespace {

// Wheel indexes as setNumero takes them, counted from 0, whereas the positions within a wheel run
// from 1 to 5.
constexpr int BA = 0, CA = 1, FI = 2, NA = 5, RO = 7, NZ = 10;
// Expected colpi count from this draw: a number written in draw 13 comes out at colpo 13 - 10 = 3.
constexpr int Caso = 10; // the draw of the case

// What the check recorded in a case's row.
struct Esiti
{
    // The defaults describe a case for which nothing came out, so an empty initialiser in the
    // table expects no event and a designated one names just the fields that differ. Designators
    // must follow the declaration order of these fields.
    int colpoAmbata = 0;
    equal_pair::Uscita uscita = equal_pair::Uscita::Nessuna;
    bool a1 = false, a2 = false;
    // -1 stands for no wheel, because 0 is Bari.
    int ruotaAmbi = -1;
    int ambi = 0;
    std::string somme1{}, somme2{};
    // Colpo of an ambo or of sums. A lone ambata leaves it at 0: the row ThreeDrawsBeforeTheEnd
    // expects colpoAmbata 3 and colpoEvento 0.
    int colpoEvento = 0;

    // Compares member by member, so a new field joins the check without further code here.
    friend bool operator==(const Esiti &, const Esiti &) = default;
};

// GoogleTest uses this to print both sides when an EXPECT_EQ fails. The label Cs appears twice:
// first for colpoAmbata, last for colpoEvento.
std::ostream &operator<<(std::ostream &os, const Esiti &e)
{
    return os << "Cs " << e.colpoAmbata << " A " << static_cast<int>(e.uscita) << " A1 " << e.a1
              << " A2 " << e.a2 << " RU " << e.ruotaAmbi << " Q " << e.ambi << " T1 '" << e.somme1
              << "' T2 '" << e.somme2 << "' Cs " << e.colpoEvento;
}

Esiti esiti(const equal_pair::CasoAmboUguale &c)
{
    // The values reach the fields of Esiti by position. If the order slipped, the two partner
    // flags or the two sum texts would change places without a compile error.
    return {c.colpoAmbata,
            c.uscitaAmbata,
            c.uscitoAbbinamento1,
            c.uscitoAbbinamento2,
            c.ruotaAmbi,
            c.ambi,
            equal_pair::testoSomme(c.somme1),
            equal_pair::testoSomme(c.somme2),
            c.colpoEvento};
}

struct RigaVerifica
{
    // Becomes part of the test's name through NomeCaso, so it must be unique in the table and made
    // of letters, digits and underscores.
    const char *nome;
    std::array<int, 2> ambo; // drawn on both case wheels in draw 10, positions 1 and 2
    int ruota2;              // the second case wheel; the first is Bari
    equal_pair::RegolaAmbata regola;
    // Two separate limits on the check: the last draw of the range and the number of draws after
    // the case. The nearer one applies: fine 13 with 10 colpi stops at draw 13, and so does fine
    // 40 with 3 colpi.
    int fine, colpi;
    std::function<void(core::ArchivioEstrazioni &)> seguito; // the draws after the case
    Esiti attesi;
    // Ambi counted over the whole run; with a single case it equals attesi.ambi.
    int totaleAmbi;
};

class Verifica : public ::testing::TestWithParam<RigaVerifica>
{
};

TEST_P(Verifica, GivesTheOutcome)
{
    const RigaVerifica &r = GetParam();
    auto archivio = storiaVuota(40);
    // The filler numbers differ between the two wheels, so the ambo is the one pair they share and
    // the draw yields a single case.
    scrivi(*archivio, Caso, BA, {r.ambo[0], r.ambo[1], 81, 82, 83});
    scrivi(*archivio, Caso, r.ruota2, {r.ambo[0], r.ambo[1], 84, 85, 86});
    // Calling an empty std::function throws, and a row without later draws passes an empty one.
    if (r.seguito)
        r.seguito(*archivio);
    equal_pair::ParametriAmboUguale params = aperti(r.fine);
    params.regola = r.regola;
    params.colpi = r.colpi;
    for (const Motore &m : motori()) {
        // Adds the engine's name to a failure, which would otherwise look the same for both.
        SCOPED_TRACE(m.nome);
        const equal_pair::RisultatoAmboUguale risultato = esegui(m, *archivio, params);
        // Leaves the test when the count is wrong, since the next check needs casi[0] to exist.
        ASSERT_EQ(risultato.casi.size(), 1u);
        EXPECT_EQ(esiti(risultato.casi[0]), r.attesi);
        EXPECT_EQ(risultato.totaleAmbiTutte, r.totaleAmbi);
    }
}

// The ambo 10-20 under "Numero minore": A 10, A1 20, A2 30, sums 20, 30, 40.
constexpr std::array<int, 2> Dieci20{10, 20};
constexpr auto Minore = equal_pair::RegolaAmbata::NumeroMinore;
using U = equal_pair::Uscita;

// Columns: name, ambo, second wheel, rule, last draw of the range, colpi, later draws, expected
// outcome, ambi of the run.
INSTANTIATE_TEST_SUITE_P(
    AmboUguale, Verifica,
    ::testing::Values(RigaVerifica{"ACaseOnTheLastDrawChecksNothing",
                                   Dieci20,
                                   RO,
                                   Minore,
                                   Caso,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       // Draw 11 holds the whole pair, but the range ends with the
                                       // case's own draw, so no draw is left to check.
                                       scrivi(a, 11, BA, {10, 20, 30, 40, 1});
                                   },
                                   {},
                                   0},
                      RigaVerifica{"ThreeDrawsBeforeTheEnd",
                                   Dieci20,
                                   RO,
                                   Minore,
                                   Caso + 3,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       // Draw 13 is the last of the range and still counts.
                                       scrivi(a, 13, RO, {1, 2, 10, 3, 4});
                                   },
                                   {.colpoAmbata = 3, .uscita = U::SecondaRuota},
                                   0},
                      RigaVerifica{"NeverPastTheEnd",
                                   Dieci20,
                                   RO,
                                   Minore,
                                   Caso + 3,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       // 10 colpi would reach draw 20, but the range closes at 13,
                                       // one draw before this hit.
                                       scrivi(a, 14, RO, {1, 2, 10, 3, 4});
                                   },
                                   {},
                                   0},
                      RigaVerifica{"NeverPastTheColpi",
                                   Dieci20,
                                   RO,
                                   Minore,
                                   40,
                                   3,
                                   [](core::ArchivioEstrazioni &a) {
                                       // The range is open to draw 40, but 3 colpi end at draw 13.
                                       scrivi(a, 14, RO, {1, 2, 10, 3, 4});
                                   },
                                   {},
                                   0},
                      RigaVerifica{"AmbataOnTheSecondWheelThenTheFirst",
                                   Dieci20,
                                   RO,
                                   Minore,
                                   40,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       scrivi(a, 13, RO, {1, 2, 10, 3, 4});
                                       // The check is over once the ambata has come out at colpo
                                       // 3, so 10-20 at colpo 5 adds neither an ambo nor Bari to
                                       // the outcome.
                                       scrivi(a, 15, BA, {10, 20, 5, 6, 7});
                                   },
                                   {.colpoAmbata = 3, .uscita = U::SecondaRuota},
                                   0},
                      RigaVerifica{"AmbataOnBoth",
                                   Dieci20,
                                   RO,
                                   Minore,
                                   40,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       scrivi(a, 12, BA, {1, 2, 3, 4, 10});
                                       // Both wheels are looked at within the same draw, so the
                                       // hit on Bari does not hide the one on Roma.
                                       scrivi(a, 12, RO, {10, 5, 6, 7, 8});
                                   },
                                   {.colpoAmbata = 2, .uscita = U::Entrambe},
                                   0},
                      RigaVerifica{"AmbataFirstAndAmboOnAnotherWheel",
                                   Dieci20,
                                   RO,
                                   Minore,
                                   40,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       scrivi(a, 12, BA, {10, 1, 2, 3, 4});
                                       // An ambata and an ambo of the same draw are both recorded.
                                       // FI is not a case wheel, so its 10 makes an ambo with 20
                                       // but leaves uscita at PrimaRuota.
                                       scrivi(a, 12, FI, {5, 20, 6, 10, 7});
                                   },
                                   {.colpoAmbata = 2,
                                    .uscita = U::PrimaRuota,
                                    .a1 = true,
                                    .ruotaAmbi = FI,
                                    .ambi = 1,
                                    .colpoEvento = 2},
                                   1},
                      RigaVerifica{"AmboAtTheFirstColpoEndsTheCheck",
                                   Dieci20,
                                   RO,
                                   Minore,
                                   40,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       scrivi(a, 11, FI, {5, 20, 6, 10, 7});
                                       // Not reached: the ambo at colpo 1 has ended the check, so
                                       // colpoAmbata stays 0.
                                       scrivi(a, 12, BA, {10, 1, 2, 3, 4});
                                   },
                                   {.a1 = true, .ruotaAmbi = FI, .ambi = 1, .colpoEvento = 1},
                                   1},
                      RigaVerifica{"SumsOnTheFirstWheelInPositionOrder",
                                   Dieci20,
                                   RO,
                                   Minore,
                                   40,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       // 40 and 20 are two of the sums and are listed as they
                                       // stand on the wheel, 40 first. They end the check as well,
                                       // so the 10 on Roma in draw 13 is not recorded.
                                       scrivi(a, 12, BA, {40, 5, 20, 6, 7});
                                       scrivi(a, 13, RO, {10, 1, 2, 3, 4});
                                   },
                                   {.somme1 = "40-20", .colpoEvento = 2},
                                   0},
                      RigaVerifica{
                          "AmbataEPartnerSuUnaRuotaContanoDue",
                          Dieci20,
                          RO,
                          Minore,
                          40,
                          10,
                          [](core::ArchivioEstrazioni &a) {
                              // The ambata 10 pairs with 20 and with 30, which makes two ambi on
                              // one wheel. 20-30 lacks the ambata and is not counted.
                              scrivi(a, 12, CA, {30, 1, 20, 2, 10});
                          },
                          {.a1 = true, .a2 = true, .ruotaAmbi = CA, .ambi = 2, .colpoEvento = 2},
                          2},
                      RigaVerifica{"AmboOnTheNazionaleDoesNotCount",
                                   Dieci20,
                                   NZ,
                                   Minore,
                                   40,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       // As a case wheel NZ gives the ambata at colpo 2, yet 10
                                       // and 20 together on it make no ambo.
                                       scrivi(a, 12, NZ, {20, 10, 1, 2, 3});
                                   },
                                   {.colpoAmbata = 2, .uscita = U::SecondaRuota},
                                   0},
                      RigaVerifica{"SumsOnTheNazionale",
                                   Dieci20,
                                   NZ,
                                   Minore,
                                   40,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       // Unlike an ambo, sums do count on NZ when it is a case
                                       // wheel.
                                       scrivi(a, 12, NZ, {1, 30, 2, 40, 20});
                                   },
                                   {.somme2 = "30-40-20", .colpoEvento = 2},
                                   0},
                      // 1-46 under "Somma maggiore quadratura" has A 0; the blank wheels of
                      // the history hold 0s, which are no numbers.
                      RigaVerifica{"AmbataZeroDoesNotComeOutOnEmptyWheels",
                                   {1, 46},
                                   RO,
                                   equal_pair::RegolaAmbata::SommaMaggioreQuadratura,
                                   40,
                                   10,
                                   {},
                                   {},
                                   0},
                      RigaVerifica{"AmbataZeroOnlySums",
                                   {1, 46},
                                   RO,
                                   equal_pair::RegolaAmbata::SommaMaggioreQuadratura,
                                   40,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       // The text pads numbers to two digits, so 2 appears as 02.
                                       // The blank draws 11 to 13 did not end the check, hence
                                       // colpo 4.
                                       scrivi(a, 14, RO, {47, 2, 5, 6, 7});
                                   },
                                   {.somme2 = "47-02", .colpoEvento = 4},
                                   0},
                      // A wheel that repeats a number: A 10, A1 20 and no second partner (0).
                      // A wheel partly unread holds 0s beside its numbers.
                      RigaVerifica{"PartnerZeroDoesNotComeOut",
                                   {10, 10},
                                   RO,
                                   equal_pair::RegolaAmbata::NumeroMaggiore,
                                   40,
                                   10,
                                   [](core::ArchivioEstrazioni &a) {
                                       // If 0 were taken for the missing partner, the 10 beside it
                                       // would count as an ambo on CA.
                                       scrivi(a, 11, CA, {10, 0, 0, 0, 0});
                                   },
                                   {},
                                   0}),
    NomeCaso{});

// A draw whose second case takes its first row out takes that row's ambi off
// the run's total too.
TEST(Verifica, ARemovedRowTakesItsAmbiOffTheTotal)
{
    auto archivio = storiaVuota(40);
    scrivi(*archivio, Caso, BA, {10, 20, 81, 82, 83});
    scrivi(*archivio, Caso, RO, {10, 20, 84, 85, 86});
    // The second pair of the draw, in reverse order on NZ.
    scrivi(*archivio, Caso, NA, {60, 70, 1, 2, 3});
    scrivi(*archivio, Caso, NZ, {70, 60, 4, 5, 6});
    // Alone, the first case would gain one ambo here at colpo 2, so a total that kept it would
    // read 1 instead of 0.
    scrivi(*archivio, 12, FI, {5, 20, 6, 10, 7});
    equal_pair::ParametriAmboUguale params = aperti(40);
    params.regola = Minore;
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        const equal_pair::RisultatoAmboUguale r = esegui(m, *archivio, params);
        EXPECT_TRUE(r.casi.empty());
        EXPECT_EQ(r.totaleAmbiTutte, 0);
    }
}

} // namespace
