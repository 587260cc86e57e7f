// From the toolbar's "Gestione archivio" to the painted list of draws
// "Elenco estrazioni", in the real window over an archive database of the
// whole real archive (or a seeded synthetic history of the same size when the
// archive is absent): the window's load reads every draw of the database into
// FgDB, and the list page is painted as the screen gets it.
#include "FinestraDiProva.h"
#include "FinestreBench.h"
#include "core/ui/Grid.h"
#include "core/windows/SelectionPanel.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

void BM_ApreArchivioFinoAFgDBDipinta(benchmark::State &state)
{
    FinestraDiProva f("bench", estrazioniRealiOSintetiche(7359));
    f.main()->resize(1600, 1000);
    f.main()->show();
    auto *toolbar = f.main()->pannello()->findChild<QToolButton *>(QStringLiteral("Command1"));
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Closing unloads the window, so that the click loads it afresh.
        if (QWidget *open = f.main()->finestra(QStringLiteral("archivio")))
            open->parentWidget()->close();
        // What the event loop does between two clicks.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
        toolbar->click();
        auto *window =
            qobject_cast<archive::ui::archivio *>(f.main()->finestra(QStringLiteral("archivio")));
        window->SSTab1()->setCurrentIndex(1);
        QWidget *viewport = window->FgDB()->view()->viewport();
        QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        viewport->render(&image);
        benchmark::DoNotOptimize(image.bits());
        rows = window->FgDB()->rows() - 1;
    }
    state.counters["estrazioni"] = rows;
}

} // namespace

BENCHMARK(BM_ApreArchivioFinoAFgDBDipinta)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    return eseguiBenchmarkFinestre(argc, argv);
}
