// From "ELABORAZIONE" to a painted detail grid, and "PREVISIONI IN CORSO" with
// both boxes ticked, in the real windows over the whole real archive (or a
// seeded synthetic history of the same size when the archive is absent).
#include "FinestreBench.h"
#include "core/SharedState.h"
#include "core/ui/Grid.h"
#include "core/windows/Container.h"
#include "core/windows/SelectionPanel.h"
#include "sums_distances/ui/Statistiche.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Finestre
{
    std::unique_ptr<core::windows::Container> main;
    sums_distances::ui::Statistiche *statistiche = nullptr;

    explicit Finestre(bool somma, int valore)
    {
        main = apriProgramma(1600, 1000);
        statistiche = qobject_cast<sums_distances::ui::Statistiche *>(
            main->apriFinestra(QStringLiteral("Statistiche")));
        main->pannello()->setInizio(1);
        main->pannello()->setModoSomma(somma);
        main->pannello()->setValoreSommaDistanza(valore);
    }

    template <typename T> T *child(QObject *parent, const char *name) const
    {
        return parent->findChild<T *>(QLatin1String(name));
    }

    // One paint of the visible part of a grid, as the screen gets it.
    static void dipingi(const core::ui::Grid &grid)
    {
        QWidget *viewport = grid.view()->viewport();
        QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        viewport->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
};

void BM_ElaborazioneFinoAFG1Dipinta(benchmark::State &state)
{
    const bool somma = state.range(0) == 1;
    Finestre finestre(somma, somma ? 90 : 15);
    auto *elaborazione = finestre.child<QPushButton>(finestre.statistiche, "Command9");
    for (auto _ : state) {
        elaborazione->click();
        Finestre::dipingi(*finestre.statistiche->FG1());
    }
    state.counters["casi"] = finestre.statistiche->FG1()->rows() - 1;
    state.SetLabel(somma ? "somma 90" : "distanza 15");
}

// The forecasts in play end on their page, the full list fg3 in front.
void BM_PrevisioniInCorsoFinoAFg3Dipinta(benchmark::State &state)
{
    Finestre finestre(false, 15);
    finestre.child<QCheckBox>(finestre.main.get(), "CHCS")->setChecked(true);
    finestre.child<QCheckBox>(finestre.main.get(), "CHCD")->setChecked(true);
    auto *previsioni = finestre.child<QPushButton>(finestre.statistiche, "Command5");
    for (auto _ : state) {
        previsioni->click();
        Finestre::dipingi(*finestre.statistiche->fg3());
    }
    state.counters["in gioco"] = finestre.statistiche->fg3()->rows() - 1;
}

} // namespace

BENCHMARK(BM_ElaborazioneFinoAFG1Dipinta)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PrevisioniInCorsoFinoAFg3Dipinta)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    return eseguiBenchmarkFinestre(argc, argv);
}
