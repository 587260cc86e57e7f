// The triplet lab window over the whole real archive (else a seeded synthetic
// history of the same size) at distance 15, everything selected, colpi 10,
// offscreen, each timed from the click to the painted window:
// "RICAVA SITUAZIONE BASE" (the search, the presence count, the detail grid
// and the histogram), and the choice of a terzina (its detail columns, the
// compact view, the summary, the presence count again, the chosen terzine),
// first and second.
#include "FinestreBench.h"

#include "core/SharedState.h"
#include "core/ui/Grid.h"
#include "core/ui/SharedSelection.h"
#include "core/windows/Container.h"
#include "triplets/ui/Terzine.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

struct Finestra
{
    Finestra()
    {
        main = apriProgramma();
        core::ui::SharedSelection &s = main->selezione();
        s.setInizio(1);
        s.setFine(core::shared().archivio.numeroEstrazioni());
        s.setTuttiNumeri(true);
        s.setTutteRuote(true);
        s.setTuttePosizioni(1);
        s.setTuttePosizioni(2);
        s.setModoSomma(false);
        s.setValoreSommaDistanza(15);
        s.setColpi(10);
        lab = qobject_cast<triplets::ui::Terzine *>(main->apriFinestra(QStringLiteral("Terzine")));
        ricava = lab->findChild<QPushButton *>(QStringLiteral("Command1"));
        QApplication::processEvents();
    }

    // One paint of what the screen shows of the lab: the detail grid's page,
    // the histogram and the chosen terzine.
    void dipingi() const
    {
        for (core::ui::Grid *g : {lab->FG1(), lab->fgx(), lab->FgK(), lab->FgP()}) {
            QWidget *viewport = g->view()->viewport();
            QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
            viewport->render(&image);
            benchmark::DoNotOptimize(image.bits());
        }
    }

    std::unique_ptr<core::windows::Container> main;
    triplets::ui::Terzine *lab = nullptr;
    QPushButton *ricava = nullptr;
};

void BM_RicavaSituazioneBaseFinoAFG1Dipinta(benchmark::State &state)
{
    // Each benchmark opens its own window, so that every window goes before
    // the application does.
    Finestra f;
    for (auto _ : state) {
        f.ricava->click();
        f.dipingi();
    }
    state.counters["casi"] = f.lab->laboratorio().casi();
}

// One choice after a fresh search, timed from the double click on the list
// to the painted window. `prima` choices come before it, untimed.
void scelta(benchmark::State &state, int prima)
{
    Finestra f;
    for (auto _ : state) {
        f.ricava->click();
        for (int k = 0; k < prima; ++k) {
            emit f.lab->fgx()->doubleClicked(1, 0);
            emit f.lab->fgt()->doubleClicked(1, 2);
        }
        emit f.lab->fgx()->doubleClicked(1, 0);
        const auto inizio = std::chrono::steady_clock::now();
        emit f.lab->fgt()->doubleClicked(1, 2);
        f.dipingi();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count());
    }
    state.counters["casi"] = f.lab->laboratorio().casi();
}

void BM_SceltaTerzinaFinoAGriglieDipinte(benchmark::State &state)
{
    scelta(state, 0);
}

void BM_SecondaSceltaFinoAGriglieDipinte(benchmark::State &state)
{
    scelta(state, 1);
}

} // namespace

BENCHMARK(BM_RicavaSituazioneBaseFinoAFG1Dipinta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceltaTerzinaFinoAGriglieDipinte)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondaSceltaFinoAGriglieDipinte)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return eseguiBenchmarkFinestre(argc, argv);
}
