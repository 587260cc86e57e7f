// The spy numbers' case collection, wheel-group ranking and six best-number
// searches: the fast engine beside the plain loops, on the real archive when
// present, else on a seeded synthetic history of 7,400 draws. The defaults
// are the window's opening settings (every wheel and position, Presenze 12,
// Colpi 12) with spy number 7 and five verification numbers; "Ampia" is
// Presenze 100, Colpi 20.
#include "ArchivioBench.h"

#include "core/ArchivioEstrazioni.h"
#include "spy_numbers/CasiSpia.h"
#include "spy_numbers/ClassificaRuote.h"
#include "spy_numbers/ClassificaRuoteRiferimento.h"
#include "spy_numbers/RicercaMigliori.h"

#include <benchmark/benchmark.h>

using namespace spy_numbers;

namespace {

ParametriSpia parametri(bool ampia)
{
    ParametriSpia p = parametriIniziali(archivio().numeroEstrazioni());
    p.numeriSpia[7] = true;
    for (int n : {3, 17, 45, 71, 88})
        p.numeriVerifica[static_cast<std::size_t>(n)] = true;
    if (ampia) {
        p.presenze = 100;
        p.colpi = 20;
    }
    return p;
}

void BM_RilevazioneCasistiche(benchmark::State &state)
{
    const ParametriSpia p = parametri(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(rilevazioneCasistiche(archivio(), p).data());
}
BENCHMARK(BM_RilevazioneCasistiche)
    ->ArgName("ampia")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

using Classifica = std::vector<RigaClassifica> (*)(const core::ArchivioEstrazioni &,
                                                   const ParametriSpia &, int);

void classifica(benchmark::State &state, Classifica motore)
{
    const ParametriSpia p = parametri(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(motore(archivio(), p, static_cast<int>(state.range(0))).data());
}
void BM_ClassificaVeloce(benchmark::State &s)
{
    classifica(s, &classificaRuote);
}
void BM_ClassificaRiferimento(benchmark::State &s)
{
    classifica(s, &classificaRuoteRiferimento);
}
BENCHMARK(BM_ClassificaVeloce)->ArgName("ruote")->DenseRange(1, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassificaRiferimento)
    ->ArgName("ruote")
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond);

using Motore = RisultatoRicerca (*)(const core::ArchivioEstrazioni &, const ParametriSpia &,
                                    const std::vector<CasoSpia> &, Ricerca,
                                    const ControlloRicerca &);

// A search as the window runs it: the cases collected, then the candidates.
void ricerca(benchmark::State &state, Motore motore, bool ampia)
{
    const ParametriSpia p = parametri(ampia);
    const auto r = static_cast<Ricerca>(state.range(0));
    state.SetLabel(std::string(membro(r).didascalia));
    for (auto _ : state) {
        const RisultatoRicerca risultato =
            motore(archivio(), p, rilevazioneCasistiche(archivio(), p), r, {});
        benchmark::DoNotOptimize(risultato.righe.data());
    }
}
void BM_RicercaVeloce(benchmark::State &s)
{
    ricerca(s, &ricercaMigliori, false);
}
void BM_RicercaRiferimento(benchmark::State &s)
{
    ricerca(s, &ricercaMiglioriRiferimento, false);
}
void BM_RicercaAmpiaVeloce(benchmark::State &s)
{
    ricerca(s, &ricercaMigliori, true);
}
void BM_RicercaAmpiaRiferimento(benchmark::State &s)
{
    ricerca(s, &ricercaMiglioriRiferimento, true);
}
BENCHMARK(BM_RicercaVeloce)->ArgName("ricerca")->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RicercaRiferimento)
    ->ArgName("ricerca")
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RicercaAmpiaVeloce)
    ->ArgName("ricerca")
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond);
// The plain loops at the widest settings take seconds: the hardest search only, once.
BENCHMARK(BM_RicercaAmpiaRiferimento)
    ->ArgName("ricerca")
    ->Arg(5)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
