/*
 * Checks the summary of a run and the page made from it. The cases are first sorted into positive,
 * negative and in play, then counted by kind of hit, wheel and position, and the page turns the
 * counts into texts, percentages and bars. Hand-made cases cover the limits and the layout. The
 * real archive checks that the classification agrees with the marks left by the scan and that the
 * overall figures hold.
 */
#include "MotoreSommeDistanze.h"
#include "ParametriAperti.h"
#include "RealArchive.h"

#include "core/Palette.h"
#include "sums_distances/ColoriEsito.h"
#include "sums_distances/PaginaRiepilogo.h"
#include "sums_distances/RiepilogoSommeDistanze.h"
#include "sums_distances/RigaDettaglio.h"

#include <gtest/gtest.h>

using namespace sums_distances;
using R = RiepilogoSommeDistanze;

namespace {

// Hand-made cases: the summary reads only the records' outcome fields.
CasoSommeDistanze caso(int ruota1, int ruota2, int estrazione = 1)
{
    // No outcome is set, so under run800 the default draw 1 makes a negative case and a draw from
    // 791 on makes one in play.
    CasoSommeDistanze c;
    c.estrazione = estrazione;
    c.ruota1 = ruota1;
    c.ruota2 = ruota2;
    c.numeroAbbinamenti = 4;
    return c;
}

// A case won by its ambata at colpo 3. Positions run from 1 to 5, and 0 stands for a wheel on
// which the ambata did not come out.
CasoSommeDistanze ambata(Uscita u, int pos1, int pos2)
{
    CasoSommeDistanze c = caso(2, 7);
    c.colpoAmbata = 3;
    c.uscitaAmbata = u;
    c.posizioneAmbata1 = pos1;
    c.posizioneAmbata2 = pos2;
    return c;
}

// A run ending at draw 800 with 10 colpi: cases from draw 791 on may be in play.
RisultatoSommeDistanze run800(std::vector<CasoSommeDistanze> casi, bool unaRuota = false)
{
    // Only the range end, the number of colpi, the one-wheel flag and the cases are filled in.
    RisultatoSommeDistanze run;
    run.estrazioneFine = 800;
    run.colpi = 10;
    run.unaRuota = unaRuota;
    run.casi = std::move(casi);
    return run;
}

struct Classificazione
{
    const char *nome;
    int estrazione;
    int colpoAmbata;
    int colpoCinquina;
    Esito atteso;
};

// The limit is 800 - 10 + 1 = 791. A case of draw 790 has had its ten colpi, draws 791 to 800,
// while one of draw 791 has had nine. A win takes precedence over being in play, as the rows for
// draw 795 show.
const Classificazione Classificazioni[] = {
    {"Draw790NotWonIsNegative", 790, 0, 0, Esito::Negativo},
    {"Draw791NotWonIsInPlay", 791, 0, 0, Esito::InGioco},
    {"NewestDrawNotWonIsInPlay", 800, 0, 0, Esito::InGioco},
    {"Draw795WonStaysPositive", 795, 2, 0, Esito::Positivo},
    {"Draw795SumSetAtColpo1IsPositive", 795, 0, 1, Esito::Positivo},
    {"Draw100SumSetAtColpo1IsPositive", 100, 0, 1, Esito::Positivo},
};

class Classifica : public ::testing::TestWithParam<Classificazione>
{
};

TEST_P(Classifica, RangeEnd800WithTenColpi)
{
    const Classificazione &k = GetParam();
    CasoSommeDistanze c = caso(0, 1, k.estrazione);
    c.colpoAmbata = k.colpoAmbata;
    c.colpoCinquina = k.colpoCinquina;
    const R r = riepiloga(run800({c}));
    EXPECT_EQ(r.sogliaInGioco, 791);
    ASSERT_EQ(r.esiti.size(), 1u);
    EXPECT_EQ(r.esiti[0], k.atteso);
    // With a single case exactly one of the three counters is 1 and the others are 0.
    EXPECT_EQ(r.dato[R::InGioco], k.atteso == Esito::InGioco ? 1 : 0);
    EXPECT_EQ(r.dato[R::Positive], k.atteso == Esito::Positivo ? 1 : 0);
    EXPECT_EQ(r.dato[R::Negative], k.atteso == Esito::Negativo ? 1 : 0);
    // The selected row exists only if some case is in play.
    EXPECT_EQ(r.rigaCorrente.has_value(), k.atteso == Esito::InGioco);

    // Only a case in play gets the red head, the light red forecast and the frame.
    const SegniRiga segni = segniRiga(k.atteso);
    EXPECT_EQ(segni.cornice, k.atteso == Esito::InGioco);
    EXPECT_EQ(segni.previsione.has_value(), k.atteso == Esito::InGioco);
    // The low byte of a colour is red, so 0xFF is red and 0xFF0000 is blue. A negative case leaves
    // the head without a colour.
    EXPECT_EQ(segni.testa,
              k.atteso == Esito::Positivo  ? std::optional(core::vbcolour::Colour{0xFF0000})
              : k.atteso == Esito::InGioco ? std::optional(core::vbcolour::Colour{0xFF})
                                           : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, Classifica, ::testing::ValuesIn(Classificazioni), NomeCaso{});

TEST(Riepilogo, SelectionStaysOnTheTopmostCaseInPlay)
{
    std::vector<CasoSommeDistanze> casi{caso(0, 1, 780), caso(0, 1, 792), caso(0, 1, 793),
                                        caso(0, 1, 799)};
    casi[1].colpoAmbata = 4; // positive: not in play
    // Draw 780 is negative and draw 792 is won, so the first case in play is the one of draw 793,
    // at index 2 counted from zero.
    const R r = riepiloga(run800(casi));
    EXPECT_EQ(r.dato[R::InGioco], 2);
    EXPECT_EQ(r.rigaCorrente, std::optional<std::size_t>(2));
}

TEST(Riepilogo, AgreesWithTheMarksOfTheScanOnTheRealArchive)
{
    auto archivio = std::make_unique<core::ArchivioEstrazioni>();
    if (!caricaArchivioReale(*archivio))
        GTEST_SKIP() << "real archive not present";
    // The range ends five draws before the newest one, so the limit for being in play has to
    // follow the range end and not the size of the archive.
    ParametriSommeDistanze p = parametriAperti(archivio->numeroEstrazioni() - 5);
    p.estrazioneInizio = p.estrazioneFine - 400;
    p.colpi = 12;
    const RisultatoSommeDistanze run = rilevaCasi(*archivio, tabelle(), p);
    const R r = riepiloga(run);
    // Both kinds must occur, or the comparison in the loop would prove little.
    ASSERT_GT(r.dato[R::InGioco], 0);
    ASSERT_GT(r.dato[R::Negative], 0);
    for (std::size_t i = 0; i < run.casi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.esiti[i] == Esito::InGioco, run.casi[i].inGioco);
        // The detail row and the summary choose the head colour separately; the two must not drift
        // apart.
        EXPECT_EQ(rigaDettaglio(run.casi[i], false)[0].sfondo, segniRiga(r.esiti[i]).testa);
    }
}

// The figures of the whole real archive with the window's defaults: every
// number, wheel and position, wheels and positions "Libere", colpi 10,
// "Somma comune", shared numbers refused.
struct Cifre
{
    const char *nome;
    bool somma;
    int valore;
    // The counts hang together: cases less those in play are the valid ones, and positive plus
    // negative make up the valid ones. For Distance15, 17628 - 15 = 17613 = 13438 + 4175.
    int casi, valide, inGioco, positive, negative, ambatePrima, ambateSeconda, ambiSecchi;
};

class CifreArchivioReale : public ::testing::TestWithParam<Cifre>
{
};

TEST_P(CifreArchivioReale, SummaryOfTheWholeArchive)
{
    const Cifre &k = GetParam();
    auto archivio = std::make_unique<core::ArchivioEstrazioni>();
    if (!caricaArchivioReale(*archivio))
        GTEST_SKIP() << "real archive not present";
    ParametriSommeDistanze p = tuttiSelezionati();
    p.estrazioneInizio = 1;
    // The range follows the size of the archive, so an archive with more draws can shift the
    // expected figures.
    p.estrazioneFine = archivio->numeroEstrazioni();
    p.modoSomma = k.somma;
    p.modoDistanza = !k.somma;
    p.valoreSommaDistanza = k.valore;
    const RisultatoSommeDistanze run = rilevaCasi(*archivio, tabelle(), p);
    const R r = riepiloga(run);
    EXPECT_EQ(static_cast<int>(run.casi.size()), k.casi);
    EXPECT_EQ(r.dato[R::Valide], k.valide);
    EXPECT_EQ(r.dato[R::InGioco], k.inGioco);
    EXPECT_EQ(r.dato[R::Positive], k.positive);
    EXPECT_EQ(r.dato[R::Negative], k.negative);
    EXPECT_EQ(r.dato[R::AmbatePrima], k.ambatePrima);
    EXPECT_EQ(r.dato[R::AmbateSeconda], k.ambateSeconda);
    EXPECT_EQ(r.dato[R::AmbiSecchi], k.ambiSecchi);
}

INSTANTIATE_TEST_SUITE_P(Everything, CifreArchivioReale,
                         ::testing::Values(Cifre{"Distance15", false, 15, 17628, 17613, 15, 13438,
                                                 4175, 5633, 5525, 2073},
                                           Cifre{"Sum90", true, 90, 4342, 4340, 2, 3388, 952, 1421,
                                                 1392, 499}),
                         [](const auto &riga) { return std::string(riga.param.nome); });

TEST(Riepilogo, NoCaseLeavesThePageAlone)
{
    // An empty run gives a summary that calls itself empty, and the page then asks for nothing to
    // be written.
    const R r = riepiloga(run800({}));
    EXPECT_TRUE(r.vuoto());
    EXPECT_EQ(r.totalePrima + r.totaleSeconda, 0);
    EXPECT_FALSE(paginaRiepilogo(r).scrive);
}

TEST(Riepilogo, FortyValidCasesTenPositive)
{
    std::vector<CasoSommeDistanze> casi;
    // Ten cases won on the first wheel and thirty negative ones, all of draw 1; the five of draw
    // 796 added next are in play.
    for (int i = 0; i < 40; ++i)
        casi.push_back(i < 10 ? ambata(Uscita::PrimaRuota, 1, 0) : caso(0, 1));
    for (int i = 0; i < 5; ++i)
        casi.push_back(caso(0, 1, 796));
    const R r = riepiloga(run800(casi));
    // The second argument is the decimal separator. Without it the page writes a comma, as the
    // last line of the test shows.
    const PaginaRiepilogo pagina = paginaRiepilogo(r, '.');
    ASSERT_TRUE(pagina.scrive);
    struct Atteso
    {
        int riga;
        const char *dato;
        const char *percentuale;
        double barra;
        std::optional<core::vbcolour::Colour> colore;
    };
    // Percentages are taken of the 40 valid cases, not of all 45: 10 of 40 is 25.00. A zero share
    // reads .00 without a leading zero, and the first three rows have no percentage.
    const Atteso attesi[] = {
        {R::Totali, "45", "", 0, std::nullopt},
        {R::Valide, "40", "", 0, std::nullopt},
        {R::InGioco, "5", "", 0, std::nullopt},
        {R::Positive, "10", "25.00", 25, core::vbcolour::Colour{0xC000}},
        {R::Negative, "30", "75.00", 75, core::vbcolour::Colour{0xFF}},
        {R::AmbatePrima, "10", "25.00", 25, core::vbcolour::Colour{0xFF00}},
        {R::AmbateSeconda, "0", ".00", 0, core::vbcolour::Colour{0xFF00}},
        {R::AmbateTotali, "10", "25.00", 25, core::vbcolour::Colour{0xFF00}},
        {R::AmbiSecchi, "0", ".00", 0, std::nullopt},
        {R::TerniInCinquina, "0", ".00", 0, core::vbcolour::Colour{0xFF00FF}},
        {R::Cinquine, "0", ".00", 0, std::nullopt},
    };
    for (const Atteso &a : attesi) {
        SCOPED_TRACE(a.riga);
        const RigaRiepilogo &riga = pagina.fg2[static_cast<std::size_t>(a.riga)];
        EXPECT_EQ(riga.dato, a.dato);
        EXPECT_EQ(riga.percentuale, a.percentuale);
        EXPECT_DOUBLE_EQ(riga.barra, a.barra);
        EXPECT_EQ(riga.coloreBarra, a.colore);
    }
    EXPECT_EQ(paginaRiepilogo(r).fg2[R::Positive].percentuale, "25,00");
}

TEST(Riepilogo, EveryCaseInPlayLeavesPercentagesBlank)
{
    // Draw 791 is the earliest that can still be in play, so no case is valid and there is nothing
    // to divide by.
    const R r = riepiloga(run800({caso(0, 1, 791), caso(0, 1, 800), caso(3, 4, 800)}));
    const PaginaRiepilogo pagina = paginaRiepilogo(r);
    EXPECT_EQ(pagina.fg2[R::Valide].dato, "0");
    EXPECT_EQ(pagina.fg2[R::InGioco].dato, "3");
    for (int riga = R::Positive; riga <= R::Cinquine; ++riga) {
        SCOPED_TRACE(riga);
        // A missing percentage is a blank text, unlike the .00 of a real zero share.
        EXPECT_FALSE(r.percentuale[static_cast<std::size_t>(riga)].has_value());
        EXPECT_EQ(pagina.fg2[static_cast<std::size_t>(riga)].percentuale, "");
        EXPECT_EQ(pagina.fg2[static_cast<std::size_t>(riga)].barra, 0);
    }
    EXPECT_EQ(r.rigaCorrente, std::optional<std::size_t>(0));
}

TEST(Riepilogo, HitsCountedPerWheelPartnerAndCinquina)
{
    // The ambata comes out on both wheels, at position 4 on wheel 2 and position 2 on wheel 7. The
    // partner hits give three ambi secchi: two for the one on both wheels and one for the other.
    CasoSommeDistanze entrambe = ambata(Uscita::Entrambe, 4, 2);
    entrambe.abbinamenti[0].uscita = Uscita::Entrambe;
    entrambe.abbinamenti[2].uscita = Uscita::SecondaRuota;
    CasoSommeDistanze cinquine = caso(0, 10);
    // Two numbers on the first wheel count as an ambo in cinquina and three on the second as a
    // terno. The case is positive through colpoCinquina alone, without an ambata.
    cinquine.cinquina1.quanti = 2;
    cinquine.cinquina2.quanti = 3;
    cinquine.colpoCinquina = 4;
    const R r = riepiloga(run800({entrambe, cinquine, ambata(Uscita::SecondaRuota, 0, 5)}));
    EXPECT_EQ(r.dato[R::Positive], 3);
    // A hit on both wheels counts once for each.
    EXPECT_EQ(r.dato[R::AmbatePrima], 1);
    EXPECT_EQ(r.dato[R::AmbateSeconda], 2);
    // Three ambate come from only two cases, so this row counts hits and not cases.
    EXPECT_EQ(r.dato[R::AmbateTotali], 3);
    EXPECT_EQ(r.dato[R::AmbiSecchi], 3);
    EXPECT_EQ(r.dato[R::AmbiInCinquina], 1);
    EXPECT_EQ(r.dato[R::TerniInCinquina], 1);
    EXPECT_EQ(r.dato[R::QuaterneInCinquina], 0);
    // Index 0 collects the cases without an ambata on that wheel: two for the first wheel, one for
    // the second. The totals below leave it out and come to 1 and 2.
    EXPECT_EQ(r.ambatePosizioneR1, (std::array<int, 6>{2, 0, 0, 0, 1, 0}));
    EXPECT_EQ(r.ambatePosizioneR2, (std::array<int, 6>{1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(r.totalePrima, 1);
    EXPECT_EQ(r.totaleSeconda, 2);
    // Two hits on the second wheel over three valid cases.
    EXPECT_DOUBLE_EQ(*r.percentuale[R::AmbateSeconda], 200.0 / 3);

    const PaginaRiepilogo pagina = paginaRiepilogo(r, '.');
    EXPECT_EQ(pagina.fg2[R::AmbateSeconda].percentuale, "66.67");
    ASSERT_TRUE(pagina.scriveColpiRuote);
    // Fg5: Genova (2) at 4, Roma (7) at 2 and 5; the rest blank, "Tutte" without total.
    using Riga5 = std::array<std::string, 7>;
    // The row is the wheel's index plus one, the column is the position and column 6 holds the row
    // total.
    EXPECT_EQ(pagina.fg5[3], (Riga5{"", "", "", "", "1", "", "1"}));
    EXPECT_EQ(pagina.fg5[8], (Riga5{"", "", "1", "", "", "1", "2"}));
    EXPECT_EQ(pagina.fg5[1], Riga5{});
    EXPECT_EQ(pagina.fg5[11], Riga5{});
    EXPECT_EQ(pagina.fg5[12], (Riga5{"", "", "1", "", "1", "1", ""}));
    // Fg12: zeros written, totals in column 6.
    EXPECT_EQ(pagina.fg12[1], (Riga5{"", "0", "0", "0", "1", "0", "1"}));
    // Row 1 is the first wheel, row 2 the second and row 3 their sum, column by column.
    EXPECT_EQ(pagina.fg12[2], (Riga5{"", "0", "1", "0", "0", "1", "2"}));
    EXPECT_EQ(pagina.fg12[3], (Riga5{"", "0", "1", "0", "1", "1", "3"}));
}

TEST(Riepilogo, OneWheelRunWritesRowEightAsRowSixAndNoSecondWheel)
{
    CasoSommeDistanze c = caso(4, 4);
    c.colpoAmbata = 1;
    c.uscitaAmbata = Uscita::PrimaRuota;
    c.posizioneAmbata1 = 3;
    c.abbinamenti[1].uscita = Uscita::PrimaRuota;
    // One won case and one negative case, with the one-wheel flag set on the run.
    const R r = riepiloga(run800({c, caso(4, 4)}, true));
    // The second wheel's count is not written, although its percentage below still reads .00.
    EXPECT_FALSE(r.scritto(R::AmbateSeconda));
    const PaginaRiepilogo pagina = paginaRiepilogo(r, '.');
    EXPECT_EQ(pagina.fg2[R::AmbatePrima].dato, "1");
    EXPECT_EQ(pagina.fg2[R::AmbateSeconda].dato, "");
    EXPECT_EQ(pagina.fg2[R::AmbateSeconda].percentuale, ".00");
    // Totals repeat the first wheel's figures: one hit over two valid cases, hence 50.00.
    EXPECT_EQ(pagina.fg2[R::AmbateTotali].dato, "1");
    EXPECT_EQ(pagina.fg2[R::AmbateTotali].percentuale, "50.00");
    EXPECT_EQ(pagina.fg2[R::AmbiSecchi].dato, "1");
    // No bar colours of its own, no hit grids, no totals.
    for (int riga = R::Totali; riga <= R::Cinquine; ++riga)
        EXPECT_FALSE(pagina.fg2[static_cast<std::size_t>(riga)].coloreBarra.has_value()) << riga;
    EXPECT_FALSE(pagina.scriveColpiRuote);
    // The position totals stay at zero although the ambata has position 3: a one-wheel run does
    // not fill them.
    EXPECT_EQ(r.totalePrima + r.totaleSeconda, 0);
}

} // namespace
