#pragma once

// What the sums and distances benchmarks share: the archive they run on (the
// real one when present, else a seeded synthetic history of 7,400 draws), the
// pair tables, and settings with every number, wheel and position selected.
#include "ArchivioBench.h"
#include "ParametriAperti.h"
#include "TabelleCoppie.h"

#include "core/ArchivioEstrazioni.h"
#include "core/TabelleCoppie.h"
#include "sums_distances/ParametriSommeDistanze.h"

#include <cstdio>
#include <memory>

inline const core::TabelleCoppie &tabelle()
{
    return tabelleCoppie();
}
