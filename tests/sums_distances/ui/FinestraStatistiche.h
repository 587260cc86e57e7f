#pragma once

#include "app/FinestreApplicazione.h"
#include "core/windows/Container.h"
#include "sums_distances/ui/EsecuzioneStatistiche.h"
#include "sums_distances/ui/Statistiche.h"

// The analysis window over a main window of its own with the program's table
// of windows, on its own, as a test of its grids and painting wants it.
struct FinestraStatistiche
{
    core::windows::Container principale{app::registroFinestre()};
    sums_distances::ui::Statistiche w{principale};
};
