#include "TabelleCoppie.h"

#include "core/RelazioneRuote.h"

#include <gtest/gtest.h>

namespace {

using core::AltreRelazioni;
using core::CoppiaAmbi;
using S = core::Selezione;

constexpr int Bari = 0, Cagliari = 1, Firenze = 2, Genova = 3, Milano = 4, Napoli = 5, Palermo = 6,
              Roma = 7, Torino = 8, Venezia = 9, Nazionale = 10;

// One candidate under one wheel relation: whether it passes where an index
// outside the list acts as "Libere", and where it acts as "Uguali".
struct RigaRuote
{
    const char *nome;
    int tipoRuote;
    CoppiaAmbi ambi;
    bool comeLibere, comeUguali;
};

class RelazioneRuoteTest : public ::testing::TestWithParam<RigaRuote>
{
};

TEST_P(RelazioneRuoteTest, CandidatePassesAsTheListSays)
{
    const RigaRuote &r = GetParam();
    EXPECT_EQ(
        core::relazioneRuote(tabelleCoppie(), r.tipoRuote, r.ambi, AltreRelazioni::ComeLibere),
        r.comeLibere);
    EXPECT_EQ(
        core::relazioneRuote(tabelleCoppie(), r.tipoRuote, r.ambi, AltreRelazioni::ComeUguali),
        r.comeUguali);
}

constexpr CoppiaAmbi due(int w1, int w2)
{
    return {w1, 1, 2, w2, 1, 2};
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RelazioneRuoteTest,
    ::testing::Values(
        RigaRuote{"AdiacentiVeneziaNazionale", S::RuoteAdiacenti, due(Venezia, Nazionale), true,
                  true},
        RigaRuote{"AdiacentiBariVenezia", S::RuoteAdiacenti, due(Bari, Venezia), true, true},
        RigaRuote{"AdiacentiBariNazionale", S::RuoteAdiacenti, due(Bari, Nazionale), false, false},
        RigaRuote{"AdiacentiNapoliRoma", S::RuoteAdiacenti, due(Napoli, Roma), false, false},
        RigaRuote{"DiametraliFirenzeRoma", S::RuoteDiametrali, due(Firenze, Roma), true, true},
        RigaRuote{"DiametraliBariNapoli", S::RuoteDiametrali, due(Bari, Napoli), true, true},
        RigaRuote{"DiametraliMilanoNazionale", S::RuoteDiametrali, due(Milano, Nazionale), false,
                  false},
        RigaRuote{"GemelleFirenzeRoma", S::RuoteGemelle, due(Firenze, Roma), true, true},
        RigaRuote{"GemelleGenovaPalermo", S::RuoteGemelle, due(Genova, Palermo), true, true},
        RigaRuote{"GemelleCagliariTorino", S::RuoteGemelle, due(Cagliari, Torino), true, true},
        RigaRuote{"GemelleBariNapoli", S::RuoteGemelle, due(Bari, Napoli), false, false},
        RigaRuote{"LibereAnyPair", S::RuoteLibere, due(Bari, Nazionale), true, true},
        // "Uguali": both ambi on one wheel at four different positions; two
        // different wheels never pass, whatever their positions.
        RigaRuote{"UgualiTwoWheels", S::RuoteUguali, {Bari, 1, 2, Cagliari, 3, 4}, false, false},
        RigaRuote{"UgualiAmbi12And34", S::RuoteUguali, {Roma, 1, 2, Roma, 3, 4}, true, true},
        RigaRuote{"UgualiAmbi13And24", S::RuoteUguali, {Roma, 1, 3, Roma, 2, 4}, true, true},
        RigaRuote{
            "UgualiAmbi14And23", S::RuoteUguali, {Nazionale, 1, 4, Nazionale, 2, 3}, true, true},
        // Two ambi sharing one position, each of the four ways: every
        // inequality of "four different positions" has its own row.
        RigaRuote{"UgualiCommonP1P3", S::RuoteUguali, {Roma, 1, 2, Roma, 1, 3}, false, false},
        RigaRuote{"UgualiCommonP1P4", S::RuoteUguali, {Roma, 2, 3, Roma, 1, 2}, false, false},
        RigaRuote{"UgualiCommonP2P3", S::RuoteUguali, {Roma, 1, 2, Roma, 2, 3}, false, false},
        RigaRuote{"UgualiCommonP2P4", S::RuoteUguali, {Roma, 1, 3, Roma, 2, 3}, false, false},
        RigaRuote{"UgualiSameAmbo", S::RuoteUguali, {Roma, 1, 2, Roma, 1, 2}, false, false},
        // Only a relation of one wheel asks for different positions: one
        // wheel and a shared position pass under "Libere".
        RigaRuote{
            "LibereSameWheelCommonPosition", S::RuoteLibere, {Roma, 1, 3, Roma, 2, 3}, true, true},
        // A typed text that is no entry of the list: "Libere" in most scans,
        // "Uguali" in the triplet lab, positions and all.
        RigaRuote{"OffTheListTwoWheels", S::RuoteNonValide, due(Bari, Cagliari), true, false},
        RigaRuote{"OffTheListBeyond", 7, due(Bari, Cagliari), true, false},
        RigaRuote{"OffTheListOneWheel", S::RuoteNonValide, {Roma, 1, 2, Roma, 3, 4}, true, true},
        RigaRuote{"OffTheListOneWheelCommonPosition",
                  S::RuoteNonValide,
                  {Roma, 1, 3, Roma, 2, 3},
                  true,
                  false}),
    [](const auto &riga) { return std::string(riga.param.nome); });

TEST(RelazioneRuote, OrderOfTheWheelsIsTheSmallerFirst)
{
    EXPECT_TRUE(core::ruoteInRelazione(tabelleCoppie(), S::RuoteDiametrali, Firenze, Roma,
                                       AltreRelazioni::ComeLibere));
    EXPECT_FALSE(core::ruoteInRelazione(tabelleCoppie(), S::RuoteDiametrali, Roma, Firenze,
                                        AltreRelazioni::ComeLibere));
}

struct RigaPosizioni
{
    const char *nome;
    int tipoPosizioni;
    CoppiaAmbi ambi;
    bool passa;
};

class RelazionePosizioniTest : public ::testing::TestWithParam<RigaPosizioni>
{
};

TEST_P(RelazionePosizioniTest, CandidatePassesAsTheListSays)
{
    const RigaPosizioni &r = GetParam();
    EXPECT_EQ(core::relazionePosizioni(r.tipoPosizioni, r.ambi), r.passa);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, RelazionePosizioniTest,
    ::testing::Values(
        RigaPosizioni{"Isotope13And13", S::PosizioniIsotope, {Bari, 1, 3, Roma, 1, 3}, true},
        RigaPosizioni{"Isotope13And23", S::PosizioniIsotope, {Bari, 1, 3, Roma, 2, 3}, false},
        RigaPosizioni{"Isotope12And13", S::PosizioniIsotope, {Bari, 1, 2, Roma, 1, 3}, false},
        RigaPosizioni{"Adiacenti23And45", S::PosizioniAdiacenti, {Bari, 2, 3, Roma, 4, 5}, true},
        RigaPosizioni{"Adiacenti12And35", S::PosizioniAdiacenti, {Bari, 1, 2, Roma, 3, 5}, false},
        RigaPosizioni{"Adiacenti13And45", S::PosizioniAdiacenti, {Bari, 1, 3, Roma, 4, 5}, false},
        RigaPosizioni{"Libere15And24", S::PosizioniLibere, {Bari, 1, 5, Roma, 2, 4}, true},
        RigaPosizioni{"OffTheList15And24", S::PosizioniNonValide, {Bari, 1, 5, Roma, 2, 4}, true}),
    [](const auto &riga) { return std::string(riga.param.nome); });

} // namespace
