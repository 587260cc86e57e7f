// "PREVISIONI IN CORSO" with both boxes ticked: the scans of all 90 sums and
// 45 distances over the last colpi draws, every number, wheel and position
// selected, wheels "Libere", and the convergences of what they gather. The
// fast run against the same gathering done with the plain scan. The real
// archive is used when present, else a seeded synthetic history of 7,400 draws.
#include "SommeDistanzeBench.h"

#include "core/ArchivioEstrazioni.h"
#include "core/TabelleCoppie.h"
#include "sums_distances/ConvergenzeSommeDistanze.h"
#include "sums_distances/PrevisioniInCorso.h"
#include "sums_distances/SommeDistanzeRiferimento.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace sums_distances;

namespace {

ParametriSommeDistanze parametri(int colpi)
{
    ParametriSommeDistanze p = tuttiSelezionati();
    p.colpi = colpi;
    return p;
}

// The fast run and its convergences, as the button does them.
std::size_t veloce(int colpi)
{
    const PrevisioniInCorso r =
        previsioniInCorso(archivio(), tabelle(), parametri(colpi), true, true);
    const ConvergenzeSommeDistanze c = convergenze(r.previsioni);
    benchmark::DoNotOptimize(c.massimi.data());
    return r.previsioni.size();
}

// The same gathering with the plain scan: its cases of the last colpi draws
// that were not won.
std::size_t piano(int colpi)
{
    ParametriSommeDistanze p = parametri(colpi);
    const int n = archivio().numeroEstrazioni();
    p.estrazioneInizio = n - colpi + 1;
    p.estrazioneFine = n;
    std::vector<CasoSommeDistanze> aperti;
    for (const bool somma : {true, false})
        for (int t = 1; t <= (somma ? 90 : 45); ++t) {
            p.modoSomma = somma;
            p.modoDistanza = !somma;
            p.valoreSommaDistanza = t;
            for (CasoSommeDistanze &c : rilevaCasiRiferimento(archivio(), tabelle(), p, {}).casi)
                if (!c.positivo())
                    aperti.push_back(std::move(c));
        }
    benchmark::DoNotOptimize(aperti.data());
    return aperti.size();
}

void BM_InCorso(benchmark::State &state)
{
    std::size_t quante = 0;
    for (auto _ : state)
        quante = veloce(static_cast<int>(state.range(0)));
    state.counters["previsioni"] = static_cast<double>(quante);
}

void BM_InCorsoRiferimento(benchmark::State &state)
{
    std::size_t quante = 0;
    for (auto _ : state)
        quante = piano(static_cast<int>(state.range(0)));
    state.counters["previsioni"] = static_cast<double>(quante);
}

double mediana(std::size_t (*esegui)(int), int colpi, int volte)
{
    std::vector<double> ms;
    for (int i = 0; i < volte; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(esegui(colpi));
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

BENCHMARK(BM_InCorso)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InCorsoRiferimento)
    ->Arg(10)
    ->Arg(50)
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
    for (const int colpi : {10, 50}) {
        const double v = mediana(&veloce, colpi, 15);
        const double p = mediana(&piano, colpi, 5);
        std::printf("both boxes, 135 targets, %d colpi: fast median %.2f ms (with "
                    "convergences), reference median %.2f ms, ratio %.1fx\n",
                    colpi, v, p, p / v);
    }
    return 0;
}
