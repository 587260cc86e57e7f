// The fast engine against the plain one, method by method: identical rows,
// outcomes and counters on seeded random histories (with empty wheels, the
// placeholder 99, repeated numbers and partial selections; some dense with
// cases) and on the real one.
#include "ArchivioMetodi.h"

#include <algorithm>
#include <random>

namespace {

// The numbers a history draws from: all of 1..90, or for a dense history 24
// of them, rich in sums of 45 and 90, triplets and decades, so that draws often
// hold several cases and every recording rule is put to work.
std::vector<int> numeriEstraibili(std::mt19937 &r, bool denso)
{
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
        numeri.push_back(n);
    if (!denso)
        return numeri;
    std::vector<int> scelti{5, 35, 65, 45, 90, 10, 55, 20, 25, 70, 30, 60, 37, 53, 1, 4, 7};
    std::shuffle(numeri.begin(), numeri.end(), r);
    for (int n : numeri)
        if (scelti.size() < 24 && std::find(scelti.begin(), scelti.end(), n) == scelti.end())
            scelti.push_back(n);
    return scelti;
}

// A random history of `estrazioni` draws: mostly five different numbers per
// wheel; one wheel in 40 empty, one in 40 holding 99, one in 40 repeating a number.
std::unique_ptr<core::ArchivioEstrazioni> archivioCasuale(int estrazioni, unsigned seme,
                                                          bool denso = false)
{
    auto a = std::make_unique<core::ArchivioEstrazioni>();
    std::mt19937 r(seme);
    std::vector<int> numeri = numeriEstraibili(r, denso);
    for (int d = 1; d <= estrazioni; ++d) {
        char data[16];
        std::snprintf(data, sizeof data, "%02d/%02d/%04d", (d - 1) % 28 + 1, (d - 1) / 28 % 12 + 1,
                      1900 + (d - 1) / 336);
        a->setData(d, data);
        for (int w = 0; w < 11; ++w) {
            const int tipo = static_cast<int>(r() % 40);
            std::shuffle(numeri.begin(), numeri.end(), r);
            for (int p = 1; p <= 5; ++p) {
                int n = numeri[static_cast<std::size_t>(p - 1)];
                if (tipo == 0)
                    n = 0; // wheel not drawn
                else if (tipo == 1 && p == 3)
                    n = 99;
                else if (tipo == 2 && p == 5)
                    n = numeri[0]; // a repeated number
                a->setNumero(d, w, p, static_cast<std::int16_t>(n));
            }
        }
    }
    a->chiudiCaricamento(estrazioni);
    return a;
}

methods::ParametriMetodi selezioneCasuale(std::mt19937 &r, int estrazioni)
{
    methods::ParametriMetodi p = tuttoSelezionato(estrazioni);
    p.estrazioneInizio = 1 + static_cast<int>(r() % 50);
    p.estrazioneFine = estrazioni - static_cast<int>(r() % 30);
    p.colpi = 1 + static_cast<int>(r() % 50);
    for (int n = 1; n <= 90; ++n)
        p.numeriSelezionati[static_cast<std::size_t>(n)] = r() % 5 != 0;
    for (int w = 0; w < 11; ++w)
        p.ruoteSelezionate[static_cast<std::size_t>(w)] = r() % 6 != 0;
    for (int q = 1; q <= 5; ++q) {
        p.posizioniR1[static_cast<std::size_t>(q)] = r() % 5 != 0;
        p.posizioniR2[static_cast<std::size_t>(q)] = r() % 5 != 0;
    }
    methods::OpzioniVerifica &o = p.verifica;
    o.ambata = r() % 4 != 0;
    o.treAmbi = r() % 4 != 0;
    o.quartina = r() % 4 != 0;
    o.treAmbiATutte = r() % 4 != 0;
    o.includeNazionale = r() % 2 == 0;
    o.stopPrimoEsito = r() % 2 == 0;
    return p;
}

class ConfrontoMotori : public testing::TestWithParam<int>
{
};

// Seeds 1 to 6 draw from all 90 numbers, seeds 7 to 12 from a dense few.
TEST_P(ConfrontoMotori, EnginesAgreeOnRandomArchives)
{
    const int metodo = GetParam();
    for (unsigned seme = 1; seme <= 12; ++seme) {
        SCOPED_TRACE(seme);
        const bool denso = seme > 6;
        const int estrazioni = denso ? 400 : 1500;
        const auto archivio = archivioCasuale(estrazioni, seme, denso);
        std::mt19937 r(seme * 7919u);
        const methods::ParametriMetodi p =
            seme == 1 || seme == 7 ? tuttoSelezionato(estrazioni) : selezioneCasuale(r, estrazioni);
        const methods::RisultatoMetodo veloce =
            methods::eseguiMetodo(metodo, *archivio, tabelleMetodi(), p);
        EXPECT_EQ(veloce, methods::eseguiMetodoRiferimento(metodo, *archivio, tabelleMetodi(), p));
        if (seme == 1) {
            EXPECT_FALSE(veloce.casi.empty());
        }
    }
}

// The same store object run, rewritten with another history, run again: the
// second run reads the new numbers, not what the first one saw.
TEST_P(ConfrontoMotori, EnginesAgreeOnAnArchiveRewrittenBetweenTwoRuns)
{
    const int metodo = GetParam();
    const int estrazioni = 1500;
    const auto archivio = archivioCasuale(estrazioni, 2);
    const auto altro = archivioCasuale(estrazioni, 1);
    const methods::ParametriMetodi p = tuttoSelezionato(estrazioni);
    EXPECT_EQ(methods::eseguiMetodo(metodo, *archivio, tabelleMetodi(), p),
              methods::eseguiMetodoRiferimento(metodo, *archivio, tabelleMetodi(), p));

    for (int d = 1; d <= estrazioni; ++d)
        for (int w = 0; w < 11; ++w)
            for (int q = 1; q <= 5; ++q)
                archivio->setNumero(d, w, q, altro->numero(d, w, q));
    const methods::RisultatoMetodo veloce =
        methods::eseguiMetodo(metodo, *archivio, tabelleMetodi(), p);
    EXPECT_FALSE(veloce.casi.empty());
    EXPECT_EQ(veloce, methods::eseguiMetodoRiferimento(metodo, *archivio, tabelleMetodi(), p));

    archivio->setNumero(estrazioni / 2, 0, 1, static_cast<std::int16_t>(0));
    EXPECT_EQ(methods::eseguiMetodo(metodo, *archivio, tabelleMetodi(), p),
              methods::eseguiMetodoRiferimento(metodo, *archivio, tabelleMetodi(), p));
}

TEST_P(ConfrontoMotori, EnginesAgreeOnTheRealArchive)
{
    const auto archivio = archivioReale();
    if (!archivio)
        GTEST_SKIP() << "real archive not present";
    const int metodo = GetParam();
    methods::ParametriMetodi p = tuttoSelezionato(archivio->numeroEstrazioni());
    const methods::RisultatoMetodo veloce =
        methods::eseguiMetodo(metodo, *archivio, tabelleMetodi(), p);
    EXPECT_FALSE(veloce.casi.empty());
    EXPECT_EQ(veloce, methods::eseguiMetodoRiferimento(metodo, *archivio, tabelleMetodi(), p));

    p.verifica.stopPrimoEsito = true;
    p.verifica.includeNazionale = true;
    p.colpi = 18;
    EXPECT_EQ(methods::eseguiMetodo(metodo, *archivio, tabelleMetodi(), p),
              methods::eseguiMetodoRiferimento(metodo, *archivio, tabelleMetodi(), p));
}

INSTANTIATE_TEST_SUITE_P(Methods, ConfrontoMotori, testing::Range(1, 15),
                         [](const testing::TestParamInfo<int> &riga) {
                             return "Method" + std::to_string(riga.param);
                         });

} // namespace
