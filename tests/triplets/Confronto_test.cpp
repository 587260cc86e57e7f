#include "ArchivioTerzine.h"
#include "RealArchive.h"

#include "core/Selezione.h"
#include "triplets/PresenzeTerzine.h"
#include "triplets/PresenzeTerzineRiferimento.h"
#include "triplets/RicercaCasiBase.h"
#include "triplets/RicercaCasiBaseRiferimento.h"

#include <gtest/gtest.h>

#include <random>

using namespace triplets;

namespace {

struct Impostazione
{
    const char *nome;
    bool somma;
    int valore;
    int tipoRuote, tipoPosizioni;
    bool ripetuti;
    int colpi;
    int inizio = 1; // the range: from inizio to the newest draw less taglio
    int taglio = 0;
};

const std::vector<Impostazione> Impostazioni = {
    {"distanza 15", false, 15, core::Selezione::RuoteLibere, core::Selezione::PosizioniLibere,
     false, 10},
    {"distanza 45 ripetuti", false, 45, core::Selezione::RuoteLibere,
     core::Selezione::PosizioniLibere, true, 3},
    {"somma 90 adiacenti", true, 90, core::Selezione::RuoteLibere,
     core::Selezione::PosizioniAdiacenti, false, 15},
    {"distanza 7 diametrali", false, 7, core::Selezione::RuoteDiametrali,
     core::Selezione::PosizioniLibere, false, 1},
    {"somma 33 gemelle isotope", true, 33, core::Selezione::RuoteGemelle,
     core::Selezione::PosizioniIsotope, false, 50},
    // Windows that pass the range end, and cases in play counted from the newest draw.
    {"distanza 15 in un intervallo", false, 15, core::Selezione::RuoteLibere,
     core::Selezione::PosizioniLibere, false, 12, 101, 7},
};

// Every ambo of two different numbers 1..90 of every case, in both tables.
void confrontaAmbi(const AmbiUsciti &veloce, const AmbiUscitiRiferimento &piana)
{
    ASSERT_EQ(veloce.casi(), piana.casi);
    int diverse = 0;
    for (int i = 0; i < piana.casi; ++i)
        for (int a = 1; a <= 90; ++a)
            for (int b = 1; b <= 90; ++b)
                if (a != b)
                    diverse += veloce.uscito(a, b, i) != piana(a, b, i);
    EXPECT_EQ(diverse, 0);
}

// Some cases covered, by a seeded choice, as choices of terzine leave them.
std::vector<bool> alcuniCoperti(int casi, unsigned seme)
{
    std::mt19937 random(seme);
    std::vector<bool> coperti(static_cast<std::size_t>(casi));
    for (std::size_t i = 0; i < coperti.size(); ++i)
        coperti[i] = random() % 3 == 0;
    return coperti;
}

void confronta(const core::ArchivioEstrazioni &archivio, const Impostazione &i, bool conteggi)
{
    SCOPED_TRACE(i.nome);
    ParametriTerzine p = parametriTerzine(archivio.numeroEstrazioni() - i.taglio, i.colpi);
    p.estrazioneInizio = i.inizio;
    p.modoSomma = i.somma;
    p.modoDistanza = !i.somma;
    p.valoreSommaDistanza = i.valore;
    p.tipoRuote = i.tipoRuote;
    p.tipoPosizioni = i.tipoPosizioni;
    p.numeriRipetuti = i.ripetuti;
    const RisultatoRicerca veloce = ricercaCasiBase(archivio, tabelleCoppie(), p);
    const RicercaRiferimento piana = ricercaCasiBaseRiferimento(archivio, tabelleCoppie(), p);
    ASSERT_EQ(veloce.casi, piana.risultato.casi);
    EXPECT_EQ(veloce.casiTrovati, piana.risultato.casiTrovati);
    EXPECT_EQ(veloce.inGioco, piana.risultato.inGioco);
    confrontaAmbi(veloce.ambi, piana.ambi);
    if (!conteggi)
        return;
    for (const std::vector<bool> &coperti :
         {std::vector<bool>{}, alcuniCoperti(veloce.ambi.casi(), 7)}) {
        const PresenzeTerzine a = contaPresenze(veloce.ambi, coperti);
        const PresenzeTerzine b = contaPresenzeRiferimento(piana.ambi, coperti);
        EXPECT_EQ(a.conteggi, b.conteggi);
        EXPECT_EQ(a.massimo, b.massimo);
        EXPECT_EQ(a.istogramma, b.istogramma);
    }
}

class ConfrontoCasuale : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(ConfrontoCasuale, FastAsTheReference)
{
    const auto prova = archivioCasuale(600, GetParam());
    for (const Impostazione &i : Impostazioni)
        confronta(prova->archivio(), i, true);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConfrontoCasuale, ::testing::Values(1u, 1939u, 2027u));

TEST(ConfrontoReale, FastAsTheReferenceOnTheRealArchive)
{
    const auto archivio = archivioReale();
    if (!archivio)
        GTEST_SKIP() << "real archive absent";
        // Under the sanitizers the plain count takes minutes: the cases and their
        // outcome tables are still compared on every setting.
#if defined(__SANITIZE_ADDRESS__)
    const bool conteggi = false;
#else
    const bool conteggi = true;
#endif
    confronta(*archivio, Impostazioni[0], conteggi);
    for (std::size_t i = 1; i < Impostazioni.size(); ++i)
        confronta(*archivio, Impostazioni[i], false);
}

} // namespace

namespace {

// The figures of the whole real archive at distance 15, colpi 10, everything
// selected and no repeated numbers: what both scans must find, not only agree on.
TEST(ConfrontoReale, CifreDellArchivioRealeADistanza15)
{
    const auto archivio = archivioReale();
    if (!archivio)
        GTEST_SKIP() << "real archive absent";
    const RisultatoRicerca r = ricercaCasiBase(*archivio, tabelleCoppie(),
                                               parametriTerzine(archivio->numeroEstrazioni(), 10));
    EXPECT_EQ(r.casi.size(), 564u);
    const PresenzeTerzine p = contaPresenze(r.ambi, {});
    EXPECT_EQ(p.massimo, 114);
    const std::vector<Terzina> migliori = terzineConPresenza(p, p.massimo);
    ASSERT_FALSE(migliori.empty());
    EXPECT_EQ(migliori.front(), (Terzina{20, 81, 89}));
}

} // namespace
