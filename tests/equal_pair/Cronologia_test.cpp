/*
 * Checks the list of events that cronologia builds for one case. Each row of the table holds a
 * case, a number of colpi and a function that writes a few wheels into an archive of 40 draws, and
 * the whole returned vector is compared, order included. The case stands at draw 20 in all rows
 * but one, so an event at draw d has colpo d - 20. Events cover the ambata on the case's two
 * wheels, and two or more of the three forecast numbers on a wheel.
 */
#include "StoriaDiProva.h"

#include "core/Palette.h"
#include "equal_pair/CronologiaAmboUguale.h"

#include <gtest/gtest.h>

#include <functional>

using namespace equal_pair;

namespace {

constexpr int BA = 0, CA = 1, RO = 7, NZ = 10;
constexpr int Caso = 20;

using T = equal_pair::EventoCronologia::Tipo;
// Colours are in VB order, 0xBBGGRR with red in the low byte, so 0x00FFFF is yellow and 0x80C0FF a
// light orange.
constexpr core::vbcolour::Colour Verde{0x00FF00};
constexpr core::vbcolour::Colour Giallo{0x00FFFF};
constexpr core::vbcolour::Colour ArancioChiaro{0x80C0FF};

// The case 10-20 of draw 20 on Bari and Roma with A 10, A1 20, A2 30.
equal_pair::CasoAmboUguale casoBariRoma(int ambata = 10, int a1 = 20, int a2 = 30)
{
    equal_pair::CasoAmboUguale c;
    c.estrazione = Caso;
    c.ruota1 = BA;
    c.ruota2 = RO;
    c.previsione.ambata = static_cast<std::int16_t>(ambata);
    c.previsione.abbinamento1 = static_cast<std::int16_t>(a1);
    c.previsione.abbinamento2 = static_cast<std::int16_t>(a2);
    return c;
}

equal_pair::EventoCronologia evento(T tipo, int colpo, int ruota, int quanti,
                                    std::array<int, 5> numeri,
                                    std::array<std::optional<core::vbcolour::Colour>, 5> sfondi,
                                    bool evidenziata)
{
    equal_pair::EventoCronologia e;
    e.tipo = tipo;
    e.colpo = colpo;
    e.ruota = ruota;
    e.quanti = quanti;
    for (std::size_t i = 0; i < 5; ++i)
        e.numeri[i] = static_cast<std::int16_t>(numeri[i]);
    e.sfondi = sfondi;
    e.ruotaEvidenziata = evidenziata;
    return e;
}

struct RigaCronologia
{
    const char *nome;
    equal_pair::CasoAmboUguale caso;
    int colpi;
    // May be empty, as in the last-draw row; the test checks it first, because calling an empty
    // std::function throws.
    std::function<void(core::ArchivioEstrazioni &)> seguito;
    std::vector<equal_pair::EventoCronologia> attesi;
};

class Cronologia : public ::testing::TestWithParam<RigaCronologia>
{
};

TEST_P(Cronologia, ListsTheEventsOfTheCase)
{
    const RigaCronologia &r = GetParam();
    auto archivio = storiaVuota(40);
    if (r.seguito)
        r.seguito(*archivio);
    EXPECT_EQ(equal_pair::cronologia(*archivio, r.caso, r.colpi), r.attesi);
}

// An empty optional: the cell at that position has no background of its own.
const std::optional<core::vbcolour::Colour> _;

INSTANTIATE_TEST_SUITE_P(
    AmboUguale, Cronologia,
    ::testing::
        Values(RigaCronologia{"AmbataSuEntrambeRuotePrimaLaPrima",
                              casoBariRoma(),
                              10,
                              [](core::ArchivioEstrazioni &a) {
                                  // Roma is written first, yet Bari's event is expected first:
                                  // within a draw the events follow the wheels, not the writes.
                                  scrivi(a, 22, RO, {10, 1, 2, 3, 4});
                                  scrivi(a, 22, BA, {5, 6, 10, 7, 8});
                              },
                              {evento(T::Ambata, 2, BA, 1, {5, 6, 10, 7, 8}, {_, _, Verde, _, _},
                                      true),
                               evento(T::Ambata, 2, RO, 1, {10, 1, 2, 3, 4}, {Verde, _, _, _, _},
                                      true)}},
               RigaCronologia{
                   "AmbataEPartnerSullaPrimaRuota",
                   casoBariRoma(),
                   10,
                   [](core::ArchivioEstrazioni &a) {
                       // One wheel can give two events. The 10 alone makes the ambata event, with
                       // only its cell green; 10 and 20 together make a second one with quanti 2
                       // and both cells yellow.
                       scrivi(a, 23, BA, {20, 1, 2, 10, 3});
                   },
                   {evento(T::Ambata, 3, BA, 1, {20, 1, 2, 10, 3}, {_, _, _, Verde, _}, true),
                    evento(T::Numeri, 3, BA, 2, {20, 1, 2, 10, 3}, {Giallo, _, _, Giallo, _},
                           true)}},
               RigaCronologia{"ThreeNumbersOnAnotherWheel",
                              casoBariRoma(),
                              10,
                              [](core::ArchivioEstrazioni &a) {
                                  // Cagliari is not a wheel of the case, so the 10 gives no ambata
                                  // event and the wheel is not highlighted; 30, 20 and 10 still
                                  // count as three numbers, in light orange instead of yellow.
                                  scrivi(a, 21, CA, {30, 20, 1, 10, 2});
                              },
                              {evento(T::Numeri, 1, CA, 3, {30, 20, 1, 10, 2},
                                      {ArancioChiaro, ArancioChiaro, _, ArancioChiaro, _}, false)}},
               RigaCronologia{
                   "PartnerSenzaAmbataSullaNazionale",
                   casoBariRoma(),
                   10,
                   [](core::ArchivioEstrazioni &a) {
                       scrivi(a, 24, NZ, {1, 30, 2, 20, 3});
                   },
                   {evento(T::Numeri, 4, NZ, 2, {1, 30, 2, 20, 3}, {_, Giallo, _, Giallo, _}, false)}},
               RigaCronologia{
                   "EveryDrawInOrder",
                   casoBariRoma(),
                   10,
                   [](core::ArchivioEstrazioni &a) {
                       // Draw 30 is colpo 10, so the limit is inclusive. The ambata at draw 25
                       // does not end the list, and the order is by draw although this one is
                       // written first.
                       scrivi(a, 30, RO, {10, 1, 2, 3, 4});
                       scrivi(a, 25, BA, {10, 5, 6, 7, 8});
                   },
                   {evento(T::Ambata, 5, BA, 1, {10, 5, 6, 7, 8}, {Verde, _, _, _, _}, true),
                    evento(T::Ambata, 10, RO, 1, {10, 1, 2, 3, 4}, {Verde, _, _, _, _}, true)}},
               RigaCronologia{"TheChosenColpiLimit",
                              casoBariRoma(),
                              4,
                              [](core::ArchivioEstrazioni &a) {
                                  // Draw 25 is colpo 5, one past the limit of 4.
                                  scrivi(a, 25, BA, {10, 5, 6, 7, 8});
                              },
                              {}},
               RigaCronologia{
                   "CasoDellUltimaEstrazione",
                   [] {
                       equal_pair::CasoAmboUguale c = casoBariRoma();
                       // The archive ends at draw 40, so no draw follows the case.
                       c.estrazione = 40;
                       return c;
                   }(),
                   10,
                   {},
                   {}},
               RigaCronologia{"AmbataZeroNoChronology",
                              casoBariRoma(0, 2, 47),
                              10,
                              [](core::ArchivioEstrazioni &a) {
                                  // Both partners, 2 and 47, come out on Bari at colpo 1, but an
                                  // ambata of 0 suppresses the whole list.
                                  scrivi(a, 21, BA, {2, 47, 1, 3, 4});
                              },
                              {}},
               // A wheel not drawn, or partly unread, holds 0s: no partner 0 is ever seen there.
               RigaCronologia{"PartnerZeroNeverSeen",
                              casoBariRoma(10, 20, 0),
                              10,
                              [](core::ArchivioEstrazioni &a) {
                                  // If the 0s matched the partner 0, the 10 beside them would make
                                  // two numbers; alone on a wheel outside the case it gives no
                                  // event.
                                  scrivi(a, 21, CA, {10, 0, 0, 0, 0});
                              },
                              {}}),
    NomeCaso{});

} // namespace
