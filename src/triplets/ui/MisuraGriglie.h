#pragma once

#include "core/ui/Grid.h"

#include <QScrollBar>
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

// Lets the grid scroll on until its last row is the top one, with the empty
// rest of the page below it, as the search leaves its detail grid.
namespace dettaglio {
inline void allungaBarra(core::ui::Grid &g)
{
    QScrollBar *barra = g.view()->verticalScrollBar();
    const int ultima = std::max(0, g.rows() - 1);
    if (barra->maximum() < ultima)
        barra->setMaximum(ultima);
}
} // namespace dettaglio

inline void scorreFinoAllUltima(core::ui::Grid &g)
{
    QObject::connect(g.view()->verticalScrollBar(), &QScrollBar::rangeChanged, &g,
                     [&g] { dettaglio::allungaBarra(g); });
}

// The last row at the top of a grid made with scorreFinoAllUltima.
inline void ultimaInCima(core::ui::Grid &g)
{
    dettaglio::allungaBarra(g);
    g.setTopRow(g.rows() - 1);
}

} // namespace triplets::ui
