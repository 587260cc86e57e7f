/*
 * Checks that rilevaAmbiUguali gives the same answer as the reference engine
 * rilevaAmbiUgualiRiferimento. Seeded synthetic histories, altered to hold awkward cases, and the
 * real archive when present are run through both engines under a shared table of settings. For
 * each setting the engines must agree on the values passed to the callback, on the totals and on
 * every case in order. The checks compare the engines with each other and not with fixed expected
 * numbers.
 */
#include "StoriaDiProva.h"

#include "core/Selezione.h"

#include <gtest/gtest.h>

#include <random>

using namespace equal_pair;

namespace {

// A seeded history with what real archives hold besides plain draws: wheels
// not drawn (0), the placeholder 99, a number twice on a wheel, and many more
// ambi shared by two or three wheels than chance would give.
std::unique_ptr<core::ArchivioEstrazioni> storiaCasuale(int estrazioni, unsigned seme)
{
    auto archivio = std::make_unique<core::ArchivioEstrazioni>();
    riempiArchivio(archivioSintetico(estrazioni, seme), *archivio);
    // The output of mt19937 is fixed by the standard, so a seed gives the same sequence of edits
    // everywhere and a failure can be repeated. Adding, removing or reordering calls to it changes
    // each later edit.
    std::mt19937 random(seme * 7919u);
    // Gives a value from 0 to n - 1, so n must be positive. Plain modulo keeps the values the same
    // across standard libraries, which the standard distributions do not promise.
    const auto a = [&random](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    // Draws and positions count from 1, wheels from 0.
    for (int d = 1; d <= estrazioni; ++d) {
        for (int w = 0; w < 11; ++w) {
            // Each of the three alterations hits one wheel in 40 on average; the other 37 outcomes
            // leave the numbers as they are.
            switch (a(40)) {
            case 0:
                scrivi(*archivio, d, w, {0, 0, 0, 0, 0});
                break;
            case 1:
                archivio->setNumero(d, w, a(5) + 1, 99);
                break;
            case 2:
                // Repeats the number of position 2 in position 5.
                archivio->setNumero(d, w, 5, archivio->numero(d, w, 2));
                break;
            default:
                break;
            }
        }
        // An ambo of one wheel copied onto another, in other positions.
        for (int copie = a(3); copie > 0; --copie) {
            // q differs from p for each value of a(4), since p + 0..3 leaves out the remainder
            // that leads back to p. With p = 3 the sums 3, 4, 5, 6 give q = 4, 5, 1, 2.
            const int da = a(11), su = a(11), p = a(5) + 1, q = (p + a(4)) % 5 + 1;
            archivio->setNumero(d, su, p, archivio->numero(d, da, 1));
            archivio->setNumero(d, su, q, archivio->numero(d, da, 3));
        }
    }
    return archivio;
}

// The settings that vary from run to run; the range and the selections come from the parameters
// passed to confronta.
struct Impostazione
{
    int tipoRuote, tipoPosizioni;
    equal_pair::Ordine ordine;
    equal_pair::RegolaAmbata regola;
    int colpi;
};

// Takes the parameters by value, so that overwriting these five fields leaves the caller's
// selection unchanged for the next setting.
void confronta(const core::ArchivioEstrazioni &archivio, equal_pair::ParametriAmboUguale p,
               const Impostazione &i)
{
    p.tipoRuote = i.tipoRuote;
    p.tipoPosizioni = i.tipoPosizioni;
    p.ordine = i.ordine;
    p.regola = i.regola;
    p.colpi = i.colpi;
    SCOPED_TRACE(::testing::Message() << "ruote " << i.tipoRuote << " posizioni " << i.tipoPosizioni
                                      << " ordine " << static_cast<int>(i.ordine) << " regola "
                                      << static_cast<int>(i.regola) << " colpi " << i.colpi);
    // The first callback argument is recorded for both engines, so they must report the same
    // values in the same order and equally often. The second is ignored.
    std::vector<int> veloce, piano;
    const equal_pair::RisultatoAmboUguale a = equal_pair::rilevaAmbiUguali(
        archivio, tabelleCoppie(), p, [&](int v, int) { veloce.push_back(v); });
    const equal_pair::RisultatoAmboUguale b = equal_pair::rilevaAmbiUgualiRiferimento(
        archivio, tabelleCoppie(), p, [&](int v, int) { piano.push_back(v); });
    EXPECT_EQ(veloce, piano);
    EXPECT_EQ(a.totaleAmbiTutte, b.totaleAmbiTutte);
    // Must stop here on a difference, because the loop below indexes both lists with one counter.
    // ASSERT leaves only this function, so the caller goes on with its next setting.
    ASSERT_EQ(a.casi.size(), b.casi.size());
    for (std::size_t k = 0; k < a.casi.size(); ++k)
        ASSERT_EQ(a.casi[k], b.casi[k]) << "case " << k << " draw " << a.casi[k].estrazione;
    // The loop above names the first case that differs; this covers whatever else the result's
    // comparison includes.
    EXPECT_EQ(a, b);
}

using O = equal_pair::Ordine;
using R = equal_pair::RegolaAmbata;
// The table also holds the "NonValide" wheels and positions, on which the engines must agree as
// well. Its order matters: an AddressSanitizer build runs only the first two rows on the real
// archive.
const Impostazione Impostazioni[] = {
    {core::Selezione::RuoteLibere, core::Selezione::PosizioniLibere, O::Tutto,
     R::SommaMaggioreQuadratura, 10},
    {core::Selezione::RuoteLibere, core::Selezione::PosizioniLibere, O::StessaDisposizione,
     R::NumeroMaggiore, 1},
    {core::Selezione::RuoteDiametrali, core::Selezione::PosizioniAdiacenti, O::Tutto,
     R::NumeroMinore, 20},
    {core::Selezione::RuoteAdiacenti, core::Selezione::PosizioniIsotope, O::NumeriCrescenti,
     R::Media, 50},
    {core::Selezione::RuoteGemelle, core::Selezione::PosizioniLibere, O::NumeriDecrescenti,
     R::Somma, 10},
    {core::Selezione::RuoteNonValide, core::Selezione::PosizioniNonValide, O::Tutto, R::Differenza,
     5},
    {core::Selezione::RuoteUguali, core::Selezione::PosizioniLibere, O::Tutto, R::Somma, 10},
};

// Three seeds with seven settings each give 21 comparisons over 1500 draws.
TEST(Confronto, BothEnginesAgreeOnRandomHistories)
{
    for (unsigned seme : {1u, 2u, 3u}) {
        SCOPED_TRACE(seme);
        const auto archivio = storiaCasuale(1500, seme);
        for (const Impostazione &i : Impostazioni)
            confronta(*archivio, aperti(1500), i);
    }
}

// A partial selection: some numbers, wheels and positions off, a range inside
// the history so that the check meets the range end.
TEST(Confronto, BothEnginesAgreeOnAPartialSelection)
{
    const auto archivio = storiaCasuale(1200, 7);
    equal_pair::ParametriAmboUguale p = aperti(1000);
    p.estrazioneInizio = 200;
    std::mt19937 random(11);
    for (int n = 1; n <= 90; ++n)
        p.numeriSelezionati[static_cast<std::size_t>(n)] = random() % 4 != 0;
    // Wheels are indexed from 0, so 10 is the last one. The positions switched off below differ
    // between the two wheels of a pair, so an engine that mixed up the two selections could show a
    // difference.
    p.ruoteSelezionate[3] = false;
    p.ruoteSelezionate[10] = false;
    p.posizioniR1[2] = false;
    p.posizioniR2[5] = false;
    for (const Impostazione &i : Impostazioni)
        confronta(*archivio, p, i);
}

TEST(Confronto, BothEnginesAgreeOnTheWholeRealArchive)
{
    const auto archivio = archivioReale();
    // The real archive is optional: without it the test is reported as skipped, not failed.
    if (!archivio)
        GTEST_SKIP() << "real archive not present";
    const int n = archivio->numeroEstrazioni();
#if defined(__SANITIZE_ADDRESS__)
    const std::size_t quante = 2;
#else
    const std::size_t quante = std::size(Impostazioni);
#endif
    for (std::size_t k = 0; k < quante; ++k)
        confronta(*archivio, aperti(n), Impostazioni[k]);
}

} // namespace
