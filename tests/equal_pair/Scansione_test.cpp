/*
 * Checks which ambi a scan reports as cases. The table writes a few wheels into one or two draws
 * of a 40-draw archive, changes at most two of the open parameters and compares the places of the
 * cases found. Each engine from motori() runs on the same archive and has to give the same list.
 * Two more tests cover the progress callback and the content of a case's row. A draw gives a case
 * only when a single pair of wheels shares an ambo that passes the filters.
 */
#include "StoriaDiProva.h"

#include "core/Selezione.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace equal_pair;

namespace {

constexpr int BA = 0, CA = 1, FI = 2, NA = 5, RO = 7, VE = 9, NZ = 10;

// Where a case stands: its draw, wheels and positions.
struct Posto
{
    // Wheels count from 0 and positions from 1. p1 and p2 belong to w1, q1 and q2 to w2.
    int d, w1, p1, p2, w2, q1, q2;
    friend bool operator==(const Posto &, const Posto &) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Posto.
// A failed comparison then prints a place as "draw 5 0:12 7:23" instead of raw bytes.
std::ostream &operator<<(std::ostream &os, const Posto &p)
{
    return os << "draw " << p.d << " " << p.w1 << ":" << p.p1 << p.p2 << " " << p.w2 << ":" << p.q1
              << p.q2;
}

struct RigaScansione
{
    const char *nome;
    std::function<void(core::ArchivioEstrazioni &)> estrazioni;
    // May be empty, which leaves the open parameters as they are; estrazioni may not, as the test
    // calls it without a check.
    std::function<void(equal_pair::ParametriAmboUguale &)> impostazioni;
    std::vector<Posto> attesi;
};

class Scansione : public ::testing::TestWithParam<RigaScansione>
{
};

TEST_P(Scansione, FindsTheCases)
{
    const RigaScansione &r = GetParam();
    auto archivio = storiaVuota(40);
    r.estrazioni(*archivio);
    equal_pair::ParametriAmboUguale params = aperti(40);
    if (r.impostazioni)
        r.impostazioni(params);
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        std::vector<Posto> trovati;
        // The loop can run over the temporary result because casi is a data member, and binding to
        // it keeps the whole object alive.
        for (const equal_pair::CasoAmboUguale &c : esegui(m, *archivio, params).casi)
            trovati.push_back({c.estrazione, c.ruota1, c.p1, c.p2, c.ruota2, c.q1, c.q2});
        EXPECT_EQ(trovati, r.attesi);
    }
}

// Draw 5: 10-20 on Bari (positions 1, 2) and on Roma (20 at 2, 10 at 3).
void amboBariRoma(core::ArchivioEstrazioni &a)
{
    scrivi(a, 5, BA, {10, 20, 31, 32, 33});
    scrivi(a, 5, RO, {40, 20, 10, 41, 42});
}

// Draw 5: 10-20 in the same order and positions on Bari and Roma.
void amboStessaDisposizione(core::ArchivioEstrazioni &a)
{
    scrivi(a, 5, BA, {10, 20, 31, 32, 33});
    scrivi(a, 5, RO, {10, 20, 41, 42, 43});
}

// The lower wheel comes first, and the positions are in the order in which the wheel shows the
// numbers: on Roma the 20 stands at 2 and the 10 at 3.
const Posto BariRoma{5, BA, 1, 2, RO, 2, 3};
const Posto BariRomaIsotopo{5, BA, 1, 2, RO, 1, 2};

using P = equal_pair::ParametriAmboUguale;
// Most filters have a row that refuses a draw and one that accepts it, since an empty result alone
// would also come from a filter that refuses everything.
INSTANTIATE_TEST_SUITE_P(
    AmboUguale, Scansione,
    ::testing::Values(
        RigaScansione{"OneAmboOnTwoWheels", amboBariRoma, {}, {BariRoma}},
        RigaScansione{"ThreeWheelsThreeCasesNoRow",
                      [](core::ArchivioEstrazioni &a) {
                          amboBariRoma(a);
                          // 10-20 on Bari, Firenze and Roma makes three pairs of wheels. More than
                          // one case in a draw drops the whole draw.
                          scrivi(a, 5, FI, {10, 50, 51, 20, 52});
                      },
                      {},
                      {}},
        RigaScansione{"TwoDifferentAmbiNoRow",
                      [](core::ArchivioEstrazioni &a) {
                          amboBariRoma(a);
                          // A second ambo, 60-70 on Cagliari and Nazionale, in the same draw:
                          // neither of the two is reported.
                          scrivi(a, 5, CA, {60, 70, 1, 2, 3});
                          scrivi(a, 5, NZ, {4, 5, 70, 60, 6});
                      },
                      {},
                      {}},
        RigaScansione{"RowsOfDifferentDraws",
                      [](core::ArchivioEstrazioni &a) {
                          amboBariRoma(a);
                          // The same second ambo four draws later. The limit of one case holds per
                          // draw, so both are reported, in draw order.
                          scrivi(a, 9, CA, {60, 70, 1, 2, 3});
                          scrivi(a, 9, NZ, {4, 5, 70, 60, 6});
                      },
                      {},
                      {BariRoma, Posto{9, CA, 1, 2, NZ, 3, 4}}},
        RigaScansione{"EqualWheelsNoCase",
                      amboBariRoma,
                      [](P &p) { p.tipoRuote = core::Selezione::RuoteUguali; },
                      {}},
        RigaScansione{"InvalidWheelsAsLibere",
                      amboBariRoma,
                      [](P &p) {
                          // Invalid settings act as free ones, so the case found with the open
                          // parameters is found here too.
                          p.tipoRuote = core::Selezione::RuoteNonValide;
                          p.tipoPosizioni = core::Selezione::PosizioniNonValide;
                      },
                      {BariRoma}},
        RigaScansione{"DiametraliBariRomaNot",
                      amboBariRoma,
                      [](P &p) { p.tipoRuote = core::Selezione::RuoteDiametrali; },
                      {}},
        RigaScansione{"DiametraliBariNapoli",
                      [](core::ArchivioEstrazioni &a) {
                          // Bari is 0 and Napoli 5, five places apart, which this relation
                          // accepts; Bari and Roma, at 0 and 7, are refused above.
                          scrivi(a, 5, BA, {10, 20, 31, 32, 33});
                          scrivi(a, 5, NA, {40, 20, 10, 41, 42});
                      },
                      [](P &p) { p.tipoRuote = core::Selezione::RuoteDiametrali; },
                      {Posto{5, BA, 1, 2, NA, 2, 3}}},
        RigaScansione{"GemelleBariVenezia",
                      [](core::ArchivioEstrazioni &a) {
                          scrivi(a, 5, BA, {10, 20, 31, 32, 33});
                          scrivi(a, 5, VE, {40, 20, 10, 41, 42});
                      },
                      [](P &p) { p.tipoRuote = core::Selezione::RuoteGemelle; },
                      {Posto{5, BA, 1, 2, VE, 2, 3}}},
        RigaScansione{"IsotopeExcludesOtherPositions",
                      amboBariRoma,
                      [](P &p) { p.tipoPosizioni = core::Selezione::PosizioniIsotope; },
                      {}},
        RigaScansione{"IsotopeSamePositions",
                      amboStessaDisposizione,
                      [](P &p) { p.tipoPosizioni = core::Selezione::PosizioniIsotope; },
                      {BariRomaIsotopo}},
        RigaScansione{"AdiacentiOnlyNeighbouringPositions",
                      [](core::ArchivioEstrazioni &a) {
                          // On Bari the 10 and the 20 stand at positions 1 and 3. One wheel
                          // without neighbouring positions is enough to refuse the case, though
                          // Roma has them at 2 and 3.
                          scrivi(a, 5, BA, {10, 31, 20, 32, 33});
                          scrivi(a, 5, RO, {40, 20, 10, 41, 42});
                      },
                      [](P &p) { p.tipoPosizioni = core::Selezione::PosizioniAdiacenti; },
                      {}},
        RigaScansione{"AdiacentiNeighbours",
                      amboBariRoma,
                      [](P &p) { p.tipoPosizioni = core::Selezione::PosizioniAdiacenti; },
                      {BariRoma}},
        RigaScansione{"SameLayoutExcludesReverseOrder",
                      amboBariRoma,
                      [](P &p) { p.ordine = equal_pair::Ordine::StessaDisposizione; },
                      {}},
        RigaScansione{"SameLayout",
                      amboStessaDisposizione,
                      [](P &p) { p.ordine = equal_pair::Ordine::StessaDisposizione; },
                      {BariRomaIsotopo}},
        RigaScansione{"AscendingExcludesADescendingWheel",
                      amboBariRoma,
                      [](P &p) { p.ordine = equal_pair::Ordine::NumeriCrescenti; },
                      {}},
        RigaScansione{"Ascending",
                      amboStessaDisposizione,
                      [](P &p) { p.ordine = equal_pair::Ordine::NumeriCrescenti; },
                      {BariRomaIsotopo}},
        RigaScansione{"DescendingExcludesAscending",
                      amboStessaDisposizione,
                      [](P &p) { p.ordine = equal_pair::Ordine::NumeriDecrescenti; },
                      {}},
        RigaScansione{"Descending",
                      [](core::ArchivioEstrazioni &a) {
                          // Descending on both wheels but at different positions: this filter
                          // looks at the order of the numbers, not at where they stand.
                          scrivi(a, 5, BA, {20, 10, 31, 32, 33});
                          scrivi(a, 5, RO, {40, 20, 10, 41, 42});
                      },
                      [](P &p) { p.ordine = equal_pair::Ordine::NumeriDecrescenti; },
                      {BariRoma}},
        RigaScansione{
            "NumberNotSelected", amboBariRoma, [](P &p) { p.numeriSelezionati[20] = false; }, {}},
        RigaScansione{
            "RuotaNonSelezionata", amboBariRoma, [](P &p) { p.ruoteSelezionate[RO] = false; }, {}},
        RigaScansione{"PositionNotAllowedOnTheSecondWheel",
                      amboBariRoma,
                      [](P &p) { p.posizioniR2[3] = false; },
                      {}},
        RigaScansione{"FirstWheelPositionsDoNotHoldForTheSecond",
                      amboBariRoma,
                      [](P &p) { p.posizioniR1[3] = false; },
                      {BariRoma}},
        // An archive placeholder, even when selected, never forms a case.
        RigaScansione{"PlaceholderNeverACase",
                      [](core::ArchivioEstrazioni &a) {
                          // Both wheels show 99 twice at the same positions, which would otherwise
                          // look like a shared ambo.
                          scrivi(a, 5, BA, {99, 99, 31, 32, 33});
                          scrivi(a, 5, RO, {99, 99, 41, 42, 43});
                      },
                      [](P &p) { p.numeriSelezionati.fill(true); },
                      {}},
        RigaScansione{"OutsideTheRange", amboBariRoma, [](P &p) { p.estrazioneInizio = 6; }, {}},
        RigaScansione{
            "EndPastTheLastDraw", amboBariRoma, [](P &p) { p.estrazioneFine = 9999; }, {BariRoma}}),
    NomeCaso{});

// The progress bar moves at every 25th draw, its maximum the range end.
TEST(Scansione, ProgressMovesEvery25Draws)
{
    // The steps are draw numbers of the archive, not counts from the range start: from 20 to 60
    // they are 25 and 50, where counting from 20 would give 45. The archive runs on to draw 80, so
    // a step at 75 would mean that the scan had gone past the range end.
    auto archivio = storiaVuota(80);
    equal_pair::ParametriAmboUguale params = aperti(60);
    params.estrazioneInizio = 20;
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        std::vector<std::pair<int, int>> passi;
        m.esegui(*archivio, tabelleCoppie(), params,
                 [&passi](int v, int max) { passi.emplace_back(v, max); });
        EXPECT_EQ(passi, (std::vector<std::pair<int, int>>{{25, 60}, {50, 60}}));
    }
}

// The row of a case: the forecast of its ambo, in the order the first wheel
// shows it, and the distance of the ambo.
TEST(Scansione, TheRowOfACase)
{
    auto archivio = storiaVuota(40);
    scrivi(*archivio, 5, BA, {20, 10, 31, 32, 33});
    scrivi(*archivio, 5, RO, {40, 10, 20, 41, 42});
    equal_pair::ParametriAmboUguale params = aperti(40);
    params.regola = equal_pair::RegolaAmbata::NumeroMaggiore;
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        const equal_pair::RisultatoAmboUguale r = esegui(m, *archivio, params);
        ASSERT_EQ(r.casi.size(), 1u);
        const equal_pair::CasoAmboUguale &c = r.casi[0];
        EXPECT_EQ(c.data, archivio->data(5));
        // The numbers are in the order of their positions: Bari shows 20 before 10, Roma 10 before
        // 20.
        EXPECT_EQ((std::array<int, 4>{c.e1, c.e2, c.e3, c.e4}),
                  (std::array<int, 4>{20, 10, 10, 20}));
        EXPECT_EQ(c.distanza, 10);
        // 20 + 10 on each wheel gives 30 and 30, the equal numbers across the wheels give 40 and
        // 20, and the two pairs left give 30 and 30.
        EXPECT_EQ(c.previsione.somme, (std::array<std::int16_t, 6>{30, 30, 40, 20, 30, 30}));
        // The greater number is 20. The lowest distinct sum is also 20, so the first partner goes
        // up to 21; the second is the next sum, 30.
        EXPECT_EQ(c.previsione.ambata, 20);
        EXPECT_EQ(c.previsione.abbinamento1, 21);
        EXPECT_EQ(c.previsione.abbinamento2, 30);
        EXPECT_EQ(r.estrazioneFine, 40);
        EXPECT_EQ(r.numeroEstrazioni, 40);
    }
}

} // namespace
