// Each author's method over the whole archive, every number, wheel and position
// selected, the four tests of the check ticked: the fast engine against the
// plain one written as the loops are stated. The real archive is used when
// present, else a seeded synthetic history of 7,400 draws.
#include "ArchivioBench.h"
#include "ParametriMetodiAperti.h"
#include "TabelleCoppie.h"

#include "core/ArchivioEstrazioni.h"
#include "core/TabelleNumeri.h"
#include "methods/Scansione.h"
#include "methods/ScansioneRiferimento.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace methods;

namespace {

ParametriMetodi parametri()
{
    return tuttoSelezionato(archivio().numeroEstrazioni());
}

using Motore = RisultatoMetodo (*)(int, const core::ArchivioEstrazioni &, const Tabelle &,
                                   const ParametriMetodi &, const Avanzamento &);

void esegui(benchmark::State &state, Motore motore, int metodo)
{
    const ParametriMetodi p = parametri();
    std::size_t casi = 0;
    for (auto _ : state) {
        const RisultatoMetodo r = motore(metodo, archivio(), tabelleMetodi(), p, {});
        casi = r.casi.size();
        benchmark::DoNotOptimize(r.casi.data());
    }
    state.counters["casi"] = static_cast<double>(casi);
}

double mediana(Motore motore, int metodo, int volte)
{
    const ParametriMetodi p = parametri();
    std::vector<double> ms;
    for (int i = 0; i < volte; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const RisultatoMetodo r = motore(metodo, archivio(), tabelleMetodi(), p, {});
        benchmark::DoNotOptimize(r.casi.data());
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// BM_Metodo01Veloce, BM_Metodo01Riferimento ... BM_Metodo14Riferimento.
void registra()
{
    for (int m = 1; m <= NumeroMetodi; ++m) {
        char nome[32];
        std::snprintf(nome, sizeof nome, "BM_Metodo%02d", m);
        benchmark::RegisterBenchmark((std::string(nome) + "Veloce").c_str(), &esegui, &eseguiMetodo,
                                     m)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(nome) + "Riferimento").c_str(), &esegui,
                                     &eseguiMetodoRiferimento, m)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char **argv)
{
    registra();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (int m = 1; m <= NumeroMetodi; ++m) {
        const double veloce = mediana(&eseguiMetodo, m, 15);
        const double piano = mediana(&eseguiMetodoRiferimento, m, 5);
        std::printf("method %02d: fast median %.2f ms, reference median %.2f ms, ratio %.1fx\n", m,
                    veloce, piano, piano / veloce);
    }
    return 0;
}
