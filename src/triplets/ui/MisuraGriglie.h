#pragma once

#include "core/ui/Grid.h"

#include <QTableView>

#include <algorithm>

namespace triplets::ui {

// Grows a grid of a set number of rows to show them all whole at its font,
// inside its frame; a grid already high enough keeps its size.
inline void mostraIntera(core::ui::Grid &g)
{
    const int cornice = 2 * g.view()->frameWidth();
    g.resize(g.width(), std::max(g.height(), g.rows() * g.rowHeight() + cornice));
}

} // namespace triplets::ui
