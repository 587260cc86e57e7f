#pragma once

// What the benchmarks of the real windows share: the program's store loaded
// as the start-up loads it, from the real archive when present, else from a
// seeded synthetic history of the same size; and a main that runs them on the
// offscreen platform.
#include "RealArchive.h"

#include "app/FinestreApplicazione.h"
#include "core/SharedState.h"
#include "core/TabelleNumeri.h"
#include "core/windows/Container.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <memory>

// The program as a player starts it over that store: the main window with
// the program's table of windows, loaded and shown at width x height.
inline std::unique_ptr<core::windows::Container> apriProgramma(int width = 1366, int height = 768)
{
    core::shared().reimposta();
    core::InizializzaTabelle(core::shared().tabelle);
    riempiArchivio(estrazioniRealiOSintetiche(7359), core::shared().archivio);
    auto main = std::make_unique<core::windows::Container>(app::registroFinestre());
    main->carica();
    main->resize(width, height);
    main->show();
    return main;
}

inline int eseguiBenchmarkFinestre(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
