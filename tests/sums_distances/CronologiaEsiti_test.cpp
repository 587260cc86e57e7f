/*
 * Checks the chronology of one detected case: which later draws give an event, in what order, and
 * which numbers get a background. Both tests fill a small artificial store, obtain the case
 * through the fast engine and pass store, case and number of colpi on to the chronology.
 */
#include "MotoreSommeDistanze.h"

#include "core/Palette.h"
#include "core/Selezione.h"
#include "sums_distances/ColoriEsito.h"
#include "sums_distances/CronologiaEsiti.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace sums_distances;

namespace {

TEST(CronologiaEsiti, AmbataRowsThenForecastRowsPerDraw)
{
    Somma90 s;
    // Colpi count from the case's draw 1: draw 2 is colpo 1, draw 4 is colpo 3 and draw 12 is
    // colpo 11.
    s.prova
        .ruota(2, 1, {45, 0, 0, 0, 0})   // ambata alone on Cagliari
        .ruota(4, 0, {90, 3, 45, 1, 2})  // ambata with 90 and the added 1
        .ruota(4, 1, {43, 47, 5, 6, 7})  // two partners
        .ruota(12, 0, {45, 0, 0, 0, 0}); // eleven draws on: outside 10 colpi
    s.p.estrazioneFine = 3;              // the range end does not bound the chronology
    const auto eventi = cronologiaEsiti(s.prova.archivio(), s.caso(), 10);
    using T = EventoCronologia::Tipo;
    // Draw 2 holds 45 alone, which gives no forecast row; draw 4 gives one ambata row and a
    // forecast row for each wheel.
    ASSERT_EQ(eventi.size(), 4u);
    EXPECT_EQ(eventi[0].tipo, T::Ambata);
    EXPECT_EQ(eventi[0].colpo, 1);
    EXPECT_EQ(eventi[0].ruota, 1);
    EXPECT_EQ(eventi[0].sfondi[0], core::vbcolour::Colour{0xFF00});
    EXPECT_EQ(eventi[1].tipo, T::Ambata);
    EXPECT_EQ(eventi[1].colpo, 3);
    EXPECT_EQ(eventi[1].sfondi[2], core::vbcolour::Colour{0xFF00});
    EXPECT_EQ(eventi[2].tipo, T::Numeri);
    EXPECT_EQ(eventi[2].ruota, 0);
    EXPECT_EQ(eventi[2].quanti, 3);
    EXPECT_EQ(eventi[2].numeri, (std::array<std::int16_t, 5>{90, 3, 45, 1, 2}));
    // Backgrounds go by position in the draw: 90, 45 and 1 belong to the forecast, 3 and 2 do not.
    const auto tre = std::optional(core::vbcolour::Colour{0x80C0FF});
    EXPECT_EQ(eventi[2].sfondi,
              (std::array<std::optional<core::vbcolour::Colour>, 5>{tre, {}, tre, tre, {}}));
    EXPECT_EQ(eventi[3].ruota, 1);
    EXPECT_EQ(eventi[3].quanti, 2);
}

// A one-wheel case names its wheel in both wheel columns, and the chronology
// reads each column: every event comes twice.
TEST(CronologiaEsiti, OneWheelCaseShowsEveryEventTwiceAndStopsAtTheNewestDraw)
{
    ArchivioDiProva prova(3);
    // 10+40 and 20+30 both make 50, so the ambata is 50; draw 3 then brings it together with the
    // partner 60.
    prova.ruota(1, 0, {10, 20, 40, 30, 0}).ruota(3, 0, {50, 60, 0, 0, 0});
    ParametriSommeDistanze p = parametriAperti(3);
    p.tipoRuote = core::Selezione::RuoteUguali;
    p.modoSomma = true;
    p.modoDistanza = false;
    p.valoreSommaDistanza = 50;
    const auto casi = rilevaCasi(prova.archivio(), tabelle(), p, {}).casi;
    ASSERT_EQ(casi.size(), 1u);
    ASSERT_EQ(casi[0].ruota1, casi[0].ruota2);
    // Fifty colpi would reach draw 51, but the store ends at draw 3, so nothing is read beyond
    // colpo 2.
    const auto eventi = cronologiaEsiti(prova.archivio(), casi[0], 50);
    using T = EventoCronologia::Tipo;
    const T tipi[] = {T::Ambata, T::Ambata, T::Numeri, T::Numeri};
    ASSERT_EQ(eventi.size(), std::size(tipi));
    for (std::size_t i = 0; i < eventi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(eventi[i].tipo, tipi[i]);
        EXPECT_EQ(eventi[i].colpo, 2);
        EXPECT_EQ(eventi[i].ruota, 0);
    }
    EXPECT_EQ(eventi[0], eventi[1]);
    EXPECT_EQ(eventi[2], eventi[3]);
}

} // namespace
