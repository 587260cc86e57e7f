#include "sums_distances/RiepilogoSommeDistanze.h"

#include <gtest/gtest.h>

using namespace sommedistanze;
using R = RiepilogoSommeDistanze;

namespace {

// Hand-made cases: the summary reads only the records' outcome fields.
CasoSommeDistanze caso(int ruota1, int ruota2)
{
    CasoSommeDistanze c;
    c.ruota1 = ruota1;
    c.ruota2 = ruota2;
    c.numeroAbbinamenti = 4;
    return c;
}

CasoSommeDistanze ambata(Uscita u, int pos1, int pos2)
{
    CasoSommeDistanze c = caso(2, 7);
    c.colpoAmbata = 3;
    c.uscitaAmbata = u;
    c.posizioneAmbata1 = pos1;
    c.posizioneAmbata2 = pos2;
    return c;
}

TEST(Riepilogo, NoCaseGivesZerosAndNoPercentage)
{
    const R r = riepiloga({});
    for (int riga = R::Totali; riga <= R::Cinquine; ++riga)
        EXPECT_EQ(r.dato[static_cast<std::size_t>(riga)], 0) << riga;
    EXPECT_FALSE(r.percentuale[R::Positive].has_value());
    EXPECT_EQ(r.totalePrima + r.totaleSeconda, 0);
}

TEST(Riepilogo, FortyValidCasesTenPositive)
{
    RisultatoSommeDistanze run;
    for (int i = 0; i < 40; ++i)
        run.casi.push_back(i < 10 ? ambata(Uscita::PrimaRuota, 1, 0) : caso(0, 1));
    for (int i = 0; i < 5; ++i) {
        run.casi.push_back(caso(0, 1));
        run.casi.back().inGioco = true;
    }
    const R r = riepiloga(run);
    EXPECT_EQ(r.dato[R::Totali], 45);
    EXPECT_EQ(r.dato[R::Valide], 40);
    EXPECT_EQ(r.dato[R::InGioco], 5);
    EXPECT_EQ(r.dato[R::Positive], 10);
    EXPECT_EQ(r.dato[R::Negative], 30);
    EXPECT_DOUBLE_EQ(*r.percentuale[R::Positive], 25.0);
    EXPECT_DOUBLE_EQ(*r.percentuale[R::Negative], 75.0);
    EXPECT_DOUBLE_EQ(*r.percentuale[R::Cinquine], 0.0);
}

TEST(Riepilogo, EveryCaseInPlayLeavesPercentagesEmpty)
{
    RisultatoSommeDistanze run;
    run.casi.assign(3, caso(0, 1));
    for (auto &c : run.casi)
        c.inGioco = true;
    const R r = riepiloga(run);
    EXPECT_EQ(r.dato[R::Valide], 0);
    for (int riga = R::Positive; riga <= R::Cinquine; ++riga)
        EXPECT_FALSE(r.percentuale[static_cast<std::size_t>(riga)].has_value()) << riga;
}

TEST(Riepilogo, HitsCountedPerWheelPartnerAndCinquina)
{
    RisultatoSommeDistanze run;
    CasoSommeDistanze entrambe = ambata(Uscita::Entrambe, 4, 2);
    entrambe.abbinamenti[0].uscita = Uscita::Entrambe;
    entrambe.abbinamenti[2].uscita = Uscita::SecondaRuota;
    run.casi.push_back(entrambe);
    CasoSommeDistanze cinquine = caso(0, 10);
    cinquine.cinquina1.quanti = 2;
    cinquine.cinquina2.quanti = 3;
    cinquine.colpoCinquina = 4;
    run.casi.push_back(cinquine);
    run.casi.push_back(ambata(Uscita::SecondaRuota, 0, 5));
    const R r = riepiloga(run);
    EXPECT_EQ(r.dato[R::Positive], 3);
    EXPECT_EQ(r.dato[R::AmbatePrima], 1);
    EXPECT_EQ(r.dato[R::AmbateSeconda], 2);
    EXPECT_EQ(r.dato[R::AmbateTotali], 3);
    EXPECT_EQ(r.dato[R::AmbiSecchi], 3);
    EXPECT_EQ(r.dato[R::AmbiInCinquina], 1);
    EXPECT_EQ(r.dato[R::TerniInCinquina], 1);
    EXPECT_EQ(r.dato[R::QuaterneInCinquina], 0);
    EXPECT_EQ(r.ambatePosizioneR1, (std::array<int, 6>{2, 0, 0, 0, 1, 0}));
    EXPECT_EQ(r.ambatePosizioneR2, (std::array<int, 6>{1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(r.ambateRuotaPosizione[2][4], 1);
    EXPECT_EQ(r.ambateRuotaPosizione[7][2], 1);
    EXPECT_EQ(r.ambateRuotaPosizione[7][5], 1);
    EXPECT_EQ(r.ambateRuotaPosizione[0][0], 1);
    EXPECT_EQ(r.ambateRuotaPosizione[10][0], 1);
    EXPECT_EQ(r.totalePrima, 1);
    EXPECT_EQ(r.totaleSeconda, 2);
}

TEST(Riepilogo, OneWheelRunHasNoSecondWheel)
{
    RisultatoSommeDistanze run;
    run.unaRuota = true;
    CasoSommeDistanze c = caso(4, 4);
    c.colpoAmbata = 1;
    c.uscitaAmbata = Uscita::PrimaRuota;
    c.abbinamenti[1].uscita = Uscita::PrimaRuota;
    run.casi.push_back(c);
    run.casi.push_back(caso(4, 4));
    const R r = riepiloga(run);
    EXPECT_FALSE(r.scritto(R::AmbateSeconda));
    EXPECT_TRUE(r.scritto(R::AmbatePrima));
    EXPECT_EQ(r.dato[R::AmbatePrima], 1);
    EXPECT_EQ(r.dato[R::AmbateTotali], 1);
    EXPECT_EQ(r.dato[R::AmbiSecchi], 1);
    EXPECT_DOUBLE_EQ(*r.percentuale[R::AmbateSeconda], 0.0);
    EXPECT_DOUBLE_EQ(*r.percentuale[R::AmbateTotali], 50.0);
    EXPECT_EQ(r.totalePrima + r.totaleSeconda, 0);
}

} // namespace
