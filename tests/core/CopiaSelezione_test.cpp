#include "core/CopiaSelezione.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The fields every analysis copies.
struct SoloIntervallo
{
    int estrazioneInizio = 0, estrazioneFine = 0;
    std::array<bool, 100> numeriSelezionati{};
    std::array<bool, 11> ruoteSelezionate{};
    std::array<bool, 6> posizioniR1{}, posizioniR2{};
    int colpi = 0;
};

// An analysis that also reads the relations, the target and the ambata rule.
struct ConRelazioni : SoloIntervallo
{
    int tipoRuote = 0, tipoPosizioni = 0;
    bool modoSomma = false, modoDistanza = false;
    int valoreSommaDistanza = 0;
    bool triploSommativo = false;
};

core::Selezione selezione()
{
    core::Selezione s;
    s.EstrazioneInizio = -3;
    s.EstrazioneFine = 900;
    s.NumeriSelezionati.fill(true); // 0 and 91..99 included, as a careless caller might
    s.RuoteSelezionate[10] = true;
    s.PosizioniR1 = {true, false, true, false, false, true};
    s.PosizioniR2 = {true, true, false, false, false, false};
    s.Colpi = 7;
    s.TipoRuote = core::Selezione::RuoteGemelle;
    s.TipoPosizioni = core::Selezione::PosizioniIsotope;
    s.ModoSomma = true;
    s.ModoDistanza = false;
    s.ValoreSommaDistanza = 77;
    s.TriploSommativo = true;
    return s;
}

TEST(ParametriDaSelezione, CopiesWhatTheParamsHold)
{
    const core::Selezione s = selezione();
    const auto p = core::parametriDaSelezione<ConRelazioni>(s);
    EXPECT_EQ(p.estrazioneInizio, -3);
    EXPECT_EQ(p.estrazioneFine, 900);
    EXPECT_EQ(p.numeriSelezionati, s.NumeriSelezionati);
    EXPECT_EQ(p.ruoteSelezionate, s.RuoteSelezionate);
    EXPECT_EQ(p.posizioniR1, s.PosizioniR1);
    EXPECT_EQ(p.posizioniR2, s.PosizioniR2);
    EXPECT_EQ(p.colpi, 7);
    EXPECT_EQ(p.tipoRuote, core::Selezione::RuoteGemelle);
    EXPECT_EQ(p.tipoPosizioni, core::Selezione::PosizioniIsotope);
    EXPECT_TRUE(p.modoSomma);
    EXPECT_FALSE(p.modoDistanza);
    EXPECT_EQ(p.valoreSommaDistanza, 77);
    EXPECT_TRUE(p.triploSommativo);

    const auto q = core::parametriDaSelezione<SoloIntervallo>(s);
    EXPECT_EQ(q.colpi, 7);
    EXPECT_EQ(q.posizioniR1, s.PosizioniR1);
}

TEST(ParametriDaSelezione, MadeSafeKeepsOnlyNumbersAndPositionsARunCanMeet)
{
    const auto p = core::normalizza(core::parametriDaSelezione<SoloIntervallo>(selezione()));
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(p.numeriSelezionati[static_cast<std::size_t>(n)], n >= 1 && n <= 90) << n;
    EXPECT_EQ(p.posizioniR1, (std::array<bool, 6>{false, false, true, false, false, true}));
    EXPECT_EQ(p.posizioniR2, (std::array<bool, 6>{false, true, false, false, false, false}));
    EXPECT_EQ(p.ruoteSelezionate, selezione().RuoteSelezionate);
}

TEST(ParametriDaSelezione, RangeIsBroughtInsideTheStore)
{
    SoloIntervallo p;
    p.estrazioneInizio = -3;
    p.estrazioneFine = 900;
    const core::Intervallo tutto = core::intervallo(p, 500);
    EXPECT_EQ(tutto.inizio, 1);
    EXPECT_EQ(tutto.fine, 500);
    p.estrazioneInizio = 20;
    p.estrazioneFine = 30;
    const core::Intervallo parte = core::intervallo(p, 500);
    EXPECT_EQ(parte.inizio, 20);
    EXPECT_EQ(parte.fine, 30);
}

} // namespace
