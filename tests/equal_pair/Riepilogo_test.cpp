/*
 * Checks the summary of a run: riepiloga gives each case an outcome and fills the counters,
 * paginaRiepilogo turns them into texts, percentages and bars, and casiInGioco lists the cases
 * still open. Most tests skip the scan and hand riepiloga cases built here with only the fields
 * they need; two run the engines, one on an archive written here and one on the real one. An
 * outcome depends on the events of the case and, without any, on whether its colpi reach past the
 * range end.
 */
#include "StoriaDiProva.h"

#include "equal_pair/PaginaRiepilogo.h"
#include "equal_pair/RiepilogoAmboUguale.h"

#include <gtest/gtest.h>

using namespace equal_pair;

namespace {

using R = equal_pair::RiepilogoAmboUguale;

// A case with no event: everything but the draw stays at its default.
equal_pair::CasoAmboUguale caso(int estrazione)
{
    equal_pair::CasoAmboUguale c;
    c.estrazione = estrazione;
    return c;
}

equal_pair::CasoAmboUguale conAmbata(int estrazione, int colpo,
                                     equal_pair::Uscita uscita = equal_pair::Uscita::PrimaRuota)
{
    equal_pair::CasoAmboUguale c = caso(estrazione);
    // colpoEvento stays at its default, so the ambata's own fields have to be enough to make the
    // case positive.
    c.colpoAmbata = colpo;
    c.uscitaAmbata = uscita;
    return c;
}

equal_pair::CasoAmboUguale conAmbo(int estrazione, int colpo)
{
    equal_pair::CasoAmboUguale c = caso(estrazione);
    c.uscitoAbbinamento1 = true;
    c.ruotaAmbi = 3;
    c.ambi = 1;
    c.colpoEvento = colpo;
    return c;
}

// Two of the case's distinct sums on its first wheel, `colpo` draws after it.
equal_pair::CasoAmboUguale conSomme(int estrazione, int colpo)
{
    equal_pair::CasoAmboUguale c = caso(estrazione);
    c.somme1 = {{40, 20}, 2};
    c.colpoEvento = colpo;
    return c;
}

// Takes the place of a scan's result. With the default range end 500 and 10 colpi, a case up to
// draw 490 has its whole window.
equal_pair::RisultatoAmboUguale risultato(std::vector<equal_pair::CasoAmboUguale> casi,
                                          int fine = 500, int colpi = 10,
                                          int numeroEstrazioni = 500)
{
    equal_pair::RisultatoAmboUguale r;
    r.estrazioneFine = fine;
    r.colpi = colpi;
    r.numeroEstrazioni = numeroEstrazioni;
    r.casi = std::move(casi);
    // The loop reads r.casi because the parameter casi has just been moved from and its content
    // can't be relied on.
    for (const equal_pair::CasoAmboUguale &c : r.casi)
        r.totaleAmbiTutte += c.ambi;
    return r;
}

TEST(Riepilogo, ThreeCasesOnePositive)
{
    // The last of the three windows ends at draw 310, before the range end, so no case is in play
    // and the percentages are taken over 3.
    const R r = equal_pair::riepiloga(risultato({caso(100), conAmbata(200, 4), caso(300)}));
    EXPECT_EQ(r.dato[R::Totali], 3);
    EXPECT_EQ(r.dato[R::Valide], 3);
    EXPECT_EQ(r.dato[R::InGioco], 0);
    EXPECT_EQ(r.dato[R::Positive], 1);
    EXPECT_EQ(r.dato[R::Negative], 2);
    const equal_pair::PaginaRiepilogo pagina = equal_pair::paginaRiepilogo(r, ',');
    EXPECT_EQ(pagina[R::Totali].dato, "3");
    EXPECT_EQ(pagina[R::Totali].percentuale, "");
    // The text is rounded to two decimals and uses the separator passed in, while the bar keeps
    // the unrounded value.
    EXPECT_EQ(pagina[R::Positive].percentuale, "33,33");
    EXPECT_NEAR(pagina[R::Positive].barra, 100.0 / 3, 1e-9);
    EXPECT_EQ(pagina[R::Negative].percentuale, "66,67");
    EXPECT_EQ(pagina[R::AmbatePrima].percentuale, "33,33");
    // Zero is written without a digit before the separator.
    EXPECT_EQ(pagina[R::Terni].percentuale, ",00");
    EXPECT_EQ(equal_pair::paginaRiepilogo(r, '.')[R::Negative].percentuale, "66.67");
}

// Which cases are positive: any hit of the forecast at any colpo. A hit at the
// first colpo ends the check like any other, so a case counted otherwise would
// be a loss, or still in play, with its win already recorded in its row.
TEST(Riepilogo, ACaseWithAnyHitIsPositive)
{
    struct Riga
    {
        const char *nome;
        equal_pair::CasoAmboUguale caso;
        equal_pair::Esito esito;
    };
    const Riga righe[] = {
        {"AmbataAlPrimoColpo", conAmbata(100, 1), equal_pair::Esito::Positivo},
        {"AmboAlPrimoColpo", conAmbo(100, 1), equal_pair::Esito::Positivo},
        {"AmboAlSecondoColpo", conAmbo(100, 2), equal_pair::Esito::Positivo},
        {"NessunEvento", caso(100), equal_pair::Esito::Negativo},
        {"SommeAlPrimoColpo", conSomme(100, 1), equal_pair::Esito::Positivo},
        {"SommeAlQuintoColpo", conSomme(100, 5), equal_pair::Esito::Positivo},
        {"AmboAlPrimoColpoNellaFinestraAperta", conAmbo(495, 1), equal_pair::Esito::Positivo},
        {"NessunEventoNellaFinestraAperta", caso(495), equal_pair::Esito::InGioco},
        {"PositivoNellaFinestraAperta", conAmbata(495, 2), equal_pair::Esito::Positivo},
    };
    for (const Riga &riga : righe) {
        SCOPED_TRACE(riga.nome);
        // One case per summary, so each counter is 1 or 0 and follows from the outcome.
        const R r = equal_pair::riepiloga(risultato({riga.caso}));
        ASSERT_EQ(r.esiti.size(), 1u);
        EXPECT_EQ(r.esiti[0], riga.esito);
        EXPECT_EQ(r.dato[R::Positive], riga.esito == equal_pair::Esito::Positivo ? 1 : 0);
        EXPECT_EQ(r.dato[R::InGioco], riga.esito == equal_pair::Esito::InGioco ? 1 : 0);
    }
}

// With range end 500 and 10 colpi the open window starts at draw 491.
TEST(Riepilogo, TheCasesInPlayStartAtTheOpenWindow)
{
    const R r = equal_pair::riepiloga(
        risultato({caso(300), caso(490), caso(491), conAmbata(495, 3), caso(500)}));
    // 500 - 10 + 1 = 491. The case of draw 490 has its tenth colpo at draw 500 and is closed; that
    // of draw 491 would need draw 501.
    EXPECT_EQ(r.sogliaInGioco, 491);
    EXPECT_EQ(r.esiti, (std::vector<equal_pair::Esito>{
                           equal_pair::Esito::Negativo, equal_pair::Esito::Negativo,
                           equal_pair::Esito::InGioco, equal_pair::Esito::Positivo,
                           equal_pair::Esito::InGioco}));
    EXPECT_EQ(r.dato[R::InGioco], 2);
    // The hit makes the case of draw 495 valid although its window is still open: 5 cases less 2
    // in play.
    EXPECT_EQ(r.dato[R::Valide], 3);
    EXPECT_EQ(r.dato[R::Negative], 2);
    EXPECT_EQ(r.rigaCorrente, std::optional<std::size_t>{2}); // the oldest in play
}

TEST(Riepilogo, AllInPlayGiveNoPercentage)
{
    const R r = equal_pair::riepiloga(risultato({caso(495), caso(499)}));
    EXPECT_EQ(r.dato[R::Valide], 0);
    const equal_pair::PaginaRiepilogo pagina = equal_pair::paginaRiepilogo(r);
    // No case is valid, so there is nothing to divide by. The bound is inclusive: the row at index
    // R::Righe is checked too.
    for (int riga = R::Positive; riga <= R::Righe; ++riga) {
        SCOPED_TRACE(riga);
        EXPECT_FALSE(r.percentuale[static_cast<std::size_t>(riga)]);
        EXPECT_EQ(pagina[static_cast<std::size_t>(riga)].percentuale, "");
        EXPECT_EQ(pagina[static_cast<std::size_t>(riga)].barra, 0);
    }
    // The counts are still written, without their percentages.
    EXPECT_EQ(pagina[R::InGioco].dato, "2");
    EXPECT_EQ(pagina[R::Negative].dato, "0");
    EXPECT_EQ(pagina[R::AmbiATutte].dato, "0");
}

TEST(Riepilogo, CountersPerCell)
{
    equal_pair::CasoAmboUguale a = conAmbata(100, 2, equal_pair::Uscita::Entrambe);
    a.uscitoAbbinamento1 = a.uscitoAbbinamento2 = true;
    a.ambi = 3;
    a.somme1.quanti = 2;
    a.somme2.quanti = 2;
    equal_pair::CasoAmboUguale b = conAmbata(200, 5, equal_pair::Uscita::SecondaRuota);
    b.somme1.quanti = 3;
    b.somme2.quanti = 4; // a wheel that repeats a sum: neither ambo nor terno
    const R r = equal_pair::riepiloga(risultato({a, b}));
    // The ambata of a came out on both wheels and counts once for each, that of b on the second
    // only: 1 + 2 = 3.
    EXPECT_EQ(r.dato[R::AmbatePrima], 1);
    EXPECT_EQ(r.dato[R::AmbateSeconda], 2);
    EXPECT_EQ(r.dato[R::AmbateTotali], 3);
    // Both come from a, one for each partner that came out.
    EXPECT_EQ(r.dato[R::AmbiATutte], 2);
    // Two sums on a wheel make an ambo, as on both wheels of a; three make a terno, as on the
    // first wheel of b.
    EXPECT_EQ(r.dato[R::AmbiInTerzina], 2);
    EXPECT_EQ(r.dato[R::Terni], 1);
    EXPECT_EQ(r.dato[R::AmbiATutteNumero], 3);
    // 3 over 2 valid cases. The row counts wheels, not cases, so it can pass 100 percent, and the
    // bar is not capped there.
    EXPECT_EQ(equal_pair::paginaRiepilogo(r)[R::AmbateTotali].percentuale, "150,00");
    EXPECT_EQ(equal_pair::paginaRiepilogo(r)[R::AmbateTotali].barra, 150);
}

TEST(Riepilogo, ColoursOfTheBars)
{
    const equal_pair::PaginaRiepilogo p =
        equal_pair::paginaRiepilogo(equal_pair::riepiloga(risultato({caso(100)})));
    EXPECT_EQ(p[R::Valide].coloreBarra, std::nullopt);
    EXPECT_EQ(p[R::Positive].coloreBarra, core::vbcolour::Colour{0x00C000});
    EXPECT_EQ(p[R::Negative].coloreBarra, core::vbcolour::Colour{0x0000FF});
    EXPECT_EQ(p[R::AmbateSeconda].coloreBarra, core::vbcolour::Colour{0x00FF00});
    EXPECT_EQ(p[R::AmbiATutte].coloreBarra, std::nullopt); // the grid's own orange
    EXPECT_EQ(p[R::AmbiInTerzina].coloreBarra, std::nullopt);
    EXPECT_EQ(p[R::Terni].coloreBarra, core::vbcolour::Colour{0xFF00FF});
    EXPECT_EQ(p[R::AmbiATutteNumero].coloreBarra, core::vbcolour::Colour{0xFF00FF});
}

TEST(CasiInGioco, NewestFirstAndOnlyUpToTheLastDraw)
{
    struct Riga
    {
        const char *nome;
        int fine, numeroEstrazioni;
        std::vector<int> estrazioni;
        // Positions in the list of cases, not draw numbers.
        std::vector<std::size_t> attesi;
    };
    // A case is listed if it is in play for the range and its last colpo reaches the last draw of
    // the archive. With the range end 480, draw 478 ends at 488, short of 500, so nothing is
    // listed. With the range end 495, draw 489 ends at 499 and is left out, while 490 ends at
    // exactly 500 and stays.
    const Riga righe[] = {
        {"FinestraAllUltimaEstrazione", 500, 500, {480, 491, 495, 498}, {3, 2, 1}},
        {"FineMoltoPrimaDellUltimaEstrazione", 480, 500, {450, 475, 478}, {}},
        {"FineVicinaAllUltimaEstrazione", 495, 500, {486, 489, 490, 493}, {3, 2}},
    };
    for (const Riga &riga : righe) {
        SCOPED_TRACE(riga.nome);
        std::vector<equal_pair::CasoAmboUguale> casi;
        for (int d : riga.estrazioni)
            casi.push_back(caso(d));
        const equal_pair::RisultatoAmboUguale r =
            risultato(casi, riga.fine, 10, riga.numeroEstrazioni);
        // The outcomes in the summary go by position in r.casi, so both arguments have to come
        // from the same result.
        EXPECT_EQ(equal_pair::casiInGioco(r, equal_pair::riepiloga(r)), riga.attesi);
    }
}

// "IN GIOCO" with 10 colpi over 500 draws analyses draws 490..500: the case of
// draw 490 has its whole window, the one of draw 495 is still open.
TEST(CasiInGioco, TheLastDrawsAreAnalysed)
{
    auto archivio = storiaVuota(500);
    for (const auto &[d, ambo] : {std::pair{490, 10}, std::pair{495, 30}}) {
        // The second wheel shows the ambo the other way round. The remaining numbers differ
        // between the wheels, so they form no second case in the draw.
        scrivi(*archivio, d, 0, {ambo, ambo + 1, 81, 82, 83});
        scrivi(*archivio, d, 7, {ambo + 1, ambo, 84, 85, 86});
    }
    equal_pair::ParametriAmboUguale params = aperti(500);
    params.estrazioneInizio = 490;
    for (const Motore &m : motori()) {
        SCOPED_TRACE(m.nome);
        const equal_pair::RisultatoAmboUguale r = esegui(m, *archivio, params);
        ASSERT_EQ(r.casi.size(), 2u);
        const R s = equal_pair::riepiloga(r);
        EXPECT_EQ(s.esiti, (std::vector<equal_pair::Esito>{equal_pair::Esito::Negativo,
                                                           equal_pair::Esito::InGioco}));
        // Position 1 is the case of draw 495.
        EXPECT_EQ(equal_pair::casiInGioco(r, s), (std::vector<std::size_t>{1}));
    }
}

TEST(Riepilogo, NoCaseGivesAnEmptySummary)
{
    const R r = equal_pair::riepiloga(risultato({}));
    EXPECT_TRUE(r.vuoto());
    EXPECT_FALSE(r.rigaCorrente);
    EXPECT_FALSE(r.percentuale[R::Positive]);
}

} // namespace

// The whole real archive, everything selected, the window's defaults ("Tutto",
// "Somma maggiore quadratura", free relations) and 10 colpi: the figures the
// summary page shows, from both engines.
TEST(Riepilogo, FiguresOfTheWholeRealArchive)
{
    const auto archivio = archivioReale();
    if (!archivio)
        GTEST_SKIP() << "real archive not present";
    for (const Motore &motore : motori()) {
        SCOPED_TRACE(motore.nome);
        const R r =
            equal_pair::riepiloga(esegui(motore, *archivio, aperti(archivio->numeroEstrazioni())));
        // 2081 + 558 = 2639, so no case is left in play and all of them are valid.
        EXPECT_EQ(r.dato[R::Totali], 2639);
        EXPECT_EQ(r.dato[R::Positive], 2081);
        EXPECT_EQ(r.dato[R::Negative], 558);
        EXPECT_EQ(r.dato[R::AmbiATutteNumero], 697);
    }
}
