// From "RITARDI" to a painted table of delays, in the real window over the
// whole real archive (or a seeded synthetic history of the same size when the
// archive is absent), with every wheel and position selected.
#include "FinestreBench.h"
#include "core/ui/Grid.h"
#include "core/viewers/ui/FrmRitardi.h"
#include "core/windows/Container.h"

#include <QImage>
#include <QPushButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_RitardiFinoAFgRit90Dipinta(benchmark::State &state)
{
    auto main = apriProgramma(1600, 1000);
    auto *ritardi = qobject_cast<core::viewers::ui::FrmRitardi *>(
        main->apriFinestra(QStringLiteral("FrmRitardi")));
    auto *command20 = ritardi->findChild<QPushButton *>(QStringLiteral("Command20"));
    QWidget *viewport = ritardi->FgRit90()->view()->viewport();
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        command20->click();
        viewport->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["righe"] = ritardi->FgRit90()->rows();
}

} // namespace

BENCHMARK(BM_RitardiFinoAFgRit90Dipinta)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    return eseguiBenchmarkFinestre(argc, argv);
}
