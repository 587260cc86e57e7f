// From "ELABORAZIONE" to a painted detail grid in the real equal-pair window,
// over the whole real archive (or a seeded synthetic history of the same size
// when the archive is absent), everything selected.
#include "FinestreBench.h"

#include "core/ui/SharedSelection.h"

#include "core/SharedState.h"
#include "core/TabelleNumeri.h"
#include "core/ui/Grid.h"
#include "core/windows/Container.h"
#include "equal_pair/ui/Modulouguale.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_ElaborazioneAmboUgualeFinoAFG1Dipinta(benchmark::State &state)
{
    auto main = apriProgramma();
    auto *finestra = qobject_cast<equal_pair::ui::Modulouguale *>(
        main->apriFinestra(QStringLiteral("Modulouguale")));
    main->selezione().setInizio(1);
    auto *elaborazione = finestra->findChild<QPushButton *>(QStringLiteral("Command3"));
    QWidget *viewport = finestra->FG1()->view()->viewport();
    for (auto _ : state) {
        elaborazione->click();
        QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        viewport->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["casi"] = finestra->FG1()->rows() - 1;
}

BENCHMARK(BM_ElaborazioneAmboUgualeFinoAFG1Dipinta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return eseguiBenchmarkFinestre(argc, argv);
}
