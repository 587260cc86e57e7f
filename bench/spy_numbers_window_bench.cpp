// In the real spy-numbers window over the whole real archive (or a seeded
// synthetic history of the same size when it is absent), the window's opening
// settings with spy number 7 and five verification numbers: from "2N3R" to the
// painted window with its best list of 500 places and its case table filled.
#include "FinestreBench.h"
#include "core/SharedState.h"
#include "core/ui/Grid.h"
#include "core/windows/Container.h"
#include "spy_numbers/ui/NumeroSpiaSelezionati.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>

namespace {

struct Finestre
{
    std::unique_ptr<core::windows::Container> main;
    spy_numbers::ui::NumeroSpiaSelezionati *spia = nullptr;

    Finestre()
    {
        main = apriProgramma();
        spia = qobject_cast<spy_numbers::ui::NumeroSpiaSelezionati *>(
            main->apriFinestra(QStringLiteral("NumeroSpiaSelezionati")));
        marca("FgMS", {7});
        marca("Fg90", {3, 17, 45, 71, 88});
        spia->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    }

    void marca(const char *tavola, std::initializer_list<int> numeri) const
    {
        auto *g = spia->findChild<core::ui::Grid *>(QLatin1String(tavola));
        for (int n : numeri)
            emit g->clicked((n - 1) / 10, (n - 1) % 10);
    }

    // The click, the search on its worker until the window has its result.
    void esegui(QPushButton *pulsante) const
    {
        QEventLoop attesa;
        QObject::connect(spia, &spy_numbers::ui::NumeroSpiaSelezionati::ricercaTerminata, &attesa,
                         &QEventLoop::quit);
        pulsante->click();
        if (spia->ricercaInCorso())
            attesa.exec();
    }

    // One paint of what the window shows, as the screen gets it.
    void dipingi() const
    {
        QImage image(spia->size(), QImage::Format_ARGB32_Premultiplied);
        spia->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
};

void BM_2N3RFinoAFgZDipinta(benchmark::State &state)
{
    Finestre f;
    auto *ricerca = f.spia->findChild<QPushButton *>(QStringLiteral("Command18"));
    for (auto _ : state) {
        f.esegui(ricerca);
        f.dipingi();
    }
    state.counters["casi"] = static_cast<double>(f.spia->casi().size());
    state.counters["righe"] =
        f.spia->findChild<core::ui::Grid *>(QStringLiteral("FgZ"))->rows() - 1;
}

} // namespace

BENCHMARK(BM_2N3RFinoAFgZDipinta)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    return eseguiBenchmarkFinestre(argc, argv);
}
