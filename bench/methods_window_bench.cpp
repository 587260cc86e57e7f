// In the real methods window over the whole real archive (or a seeded synthetic
// history of the same size when it is absent), every number, wheel and position
// selected: from "METODO" to the painted detail grid and statistics for method
// 03, the method with the most rows, and "IN GIOCO" with its convergences.
#include "FinestreBench.h"
#include "core/SharedState.h"
#include "core/ui/Grid.h"
#include "core/ui/SharedSelection.h"
#include "core/windows/Container.h"
#include "methods/ui/MetodiAutore.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Finestre
{
    std::unique_ptr<core::windows::Container> main;
    methods::ui::MetodiAutore *metodi = nullptr;

    Finestre()
    {
        main = apriProgramma();
        metodi = qobject_cast<methods::ui::MetodiAutore *>(
            main->apriFinestra(QStringLiteral("MetodiAutore")));
        main->selezione().setInizio(1);
    }

    // One paint of what the window shows, as the screen gets it.
    void dipingi() const
    {
        QImage image(metodi->size(), QImage::Format_ARGB32_Premultiplied);
        metodi->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
};

void BM_MetodoFinoAGriglieDipinte(benchmark::State &state)
{
    Finestre f;
    f.metodi->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(2);
    auto *metodo = f.metodi->findChild<QPushButton *>(QStringLiteral("Command13"));
    for (auto _ : state) {
        f.main->selezione().setInizio(1);
        metodo->click();
        f.dipingi();
    }
    state.counters["casi"] = static_cast<double>(f.metodi->casiDettaglio().size());
}

void BM_InGiocoFinoAConvergenzeDipinte(benchmark::State &state)
{
    Finestre f;
    auto *inGioco = f.metodi->findChild<QPushButton *>(QStringLiteral("Command12"));
    for (auto _ : state) {
        inGioco->click();
        f.dipingi();
    }
    state.counters["in gioco"] = static_cast<double>(f.metodi->casiInGioco().size());
}

} // namespace

BENCHMARK(BM_MetodoFinoAGriglieDipinte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InGiocoFinoAConvergenzeDipinte)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return eseguiBenchmarkFinestre(argc, argv);
}
