// The sums and distances scan over the whole archive, every number, wheel and
// position selected, wheels "Libere": the fast engine against the plain one
// written as the loops are stated, for distance 15 and for sum 90. The real
// archive is used when present, else a seeded synthetic history of 7,400 draws.
#include "SommeDistanzeBench.h"

#include "core/ArchivioEstrazioni.h"
#include "core/TabelleCoppie.h"
#include "sums_distances/SommeDistanze.h"
#include "sums_distances/SommeDistanzeRiferimento.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace sums_distances;

namespace {

ParametriSommeDistanze parametri(bool somma)
{
    ParametriSommeDistanze p = tuttiSelezionati();
    p.estrazioneInizio = 1;
    p.estrazioneFine = archivio().numeroEstrazioni();
    p.modoSomma = somma;
    p.modoDistanza = !somma;
    p.valoreSommaDistanza = somma ? 90 : 15;
    return p;
}

using Motore = RisultatoSommeDistanze (*)(const core::ArchivioEstrazioni &,
                                          const core::TabelleCoppie &,
                                          const ParametriSommeDistanze &, const Avanzamento &);

void esegui(benchmark::State &state, Motore motore, bool somma)
{
    const ParametriSommeDistanze p = parametri(somma);
    std::size_t casi = 0;
    for (auto _ : state) {
        const RisultatoSommeDistanze r = motore(archivio(), tabelle(), p, {});
        casi = r.casi.size();
        benchmark::DoNotOptimize(r.casi.data());
    }
    state.counters["casi"] = static_cast<double>(casi);
}

void BM_Veloce_Distanza15(benchmark::State &s)
{
    esegui(s, &rilevaCasi, false);
}
void BM_Riferimento_Distanza15(benchmark::State &s)
{
    esegui(s, &rilevaCasiRiferimento, false);
}
void BM_Veloce_Somma90(benchmark::State &s)
{
    esegui(s, &rilevaCasi, true);
}
void BM_Riferimento_Somma90(benchmark::State &s)
{
    esegui(s, &rilevaCasiRiferimento, true);
}

// Median wall time of a few runs, for the ratio line printed at the end.
double mediana(Motore motore, bool somma, int volte)
{
    const ParametriSommeDistanze p = parametri(somma);
    std::vector<double> ms;
    for (int i = 0; i < volte; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const RisultatoSommeDistanze r = motore(archivio(), tabelle(), p, {});
        benchmark::DoNotOptimize(r.casi.data());
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

BENCHMARK(BM_Veloce_Distanza15)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Riferimento_Distanza15)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Veloce_Somma90)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Riferimento_Somma90)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const bool somma : {false, true}) {
        const double veloce = mediana(&rilevaCasi, somma, 15);
        const double piano = mediana(&rilevaCasiRiferimento, somma, 5);
        std::printf("%s: fast median %.2f ms, reference median %.2f ms, ratio %.1fx\n",
                    somma ? "sum 90" : "distance 15", veloce, piano, piano / veloce);
    }
    return 0;
}
