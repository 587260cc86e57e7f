// The triplet lab and the spy quintet over the whole archive (the real one
// when present, else a seeded synthetic history of 7,400 draws): the presence
// count of all 117,480 terzine after a search at distance 15 with every
// number, wheel and position selected, as popcounts of bitsets and as the
// plain loops; the base-case search both ways; the spy-quintet search.
#include "ArchivioBench.h"
#include "SelezionaTutto.h"
#include "TabelleCoppie.h"

#include "core/ArchivioEstrazioni.h"
#include "triplets/CinquinaSpiona.h"
#include "triplets/PresenzeTerzine.h"
#include "triplets/PresenzeTerzineRiferimento.h"
#include "triplets/RicercaCasiBase.h"
#include "triplets/RicercaCasiBaseRiferimento.h"

#include <benchmark/benchmark.h>

using namespace triplets;

namespace {

ParametriTerzine parametri()
{
    ParametriTerzine p;
    selezionaTutto(p);
    p.estrazioneFine = archivio().numeroEstrazioni();
    return p;
}

const RicercaRiferimento &ricerca()
{
    static const RicercaRiferimento r = [] {
        RicercaRiferimento out =
            ricercaCasiBaseRiferimento(archivio(), tabelleCoppie(), parametri());
        out.risultato = ricercaCasiBase(archivio(), tabelleCoppie(), parametri());
        return out;
    }();
    return r;
}

template <typename Ambi, typename Conta>
void presenze(benchmark::State &state, const Ambi &ambi, Conta conta)
{
    const std::vector<bool> coperti;
    int massimo = 0;
    for (auto _ : state) {
        const PresenzeTerzine p = conta(ambi, coperti, {});
        massimo = p.massimo;
        benchmark::DoNotOptimize(p.conteggi.data());
    }
    state.counters["casi"] = static_cast<double>(ricerca().risultato.casi.size());
    state.counters["massimo"] = massimo;
}

void BM_PresenzaTerzineVeloce(benchmark::State &state)
{
    presenze(state, ricerca().risultato.ambi, &contaPresenze);
}

void BM_PresenzaTerzineRiferimento(benchmark::State &state)
{
    presenze(state, ricerca().ambi, &contaPresenzeRiferimento);
}

void BM_RicercaCasiBaseVeloce(benchmark::State &state)
{
    const ParametriTerzine p = parametri();
    for (auto _ : state) {
        const RisultatoRicerca r = ricercaCasiBase(archivio(), tabelleCoppie(), p);
        benchmark::DoNotOptimize(r.casi.data());
    }
}

void BM_RicercaCasiBaseRiferimento(benchmark::State &state)
{
    const ParametriTerzine p = parametri();
    for (auto _ : state) {
        const RicercaRiferimento r = ricercaCasiBaseRiferimento(archivio(), tabelleCoppie(), p);
        benchmark::DoNotOptimize(r.risultato.casi.data());
    }
}

// The window's defaults at the newest draw, and a wide setting: 100 presences
// of 20 colpi, every position, every wheel watched for play.
void BM_CinquinaSpiona(benchmark::State &state)
{
    ParametriCinquina p;
    p.riferimento = archivio().numeroEstrazioni() - 30;
    p.ruoteRilevazione[0] = true;
    p.ruoteGioco[0] = true;
    for (int q = 1; q <= 5; ++q)
        p.posizioni[static_cast<std::size_t>(q)] = true;
    if (state.range(0) != 0) {
        p.presenze = 100;
        p.colpi = 20;
        p.ruoteGioco.fill(true);
    }
    std::size_t righe = 0;
    for (auto _ : state) {
        const RisultatoCinquina r = ricercaCinquina(archivio(), p);
        righe = r.presenze.size();
        benchmark::DoNotOptimize(r.numeri.data());
    }
    state.counters["presenze"] = static_cast<double>(righe);
}

} // namespace

BENCHMARK(BM_PresenzaTerzineVeloce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresenzaTerzineRiferimento)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RicercaCasiBaseVeloce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RicercaCasiBaseRiferimento)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CinquinaSpiona)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
