#pragma once

#include "core/ui/GridModel.h"

#include <QString>

namespace core::ui {

class Grid;

// The system clipboard as the windows' copy buttons use it: what was there is
// cleared first, then the text goes on.
class Clipboard
{
public:
    static void setText(const QString &text);
    static QString text();
    // The whole grid, headers included (Grid::copyText); hidden columns too
    // when Include is asked.
    static void copyGrid(const Grid &grid,
                         GridModel::HiddenColumns hidden = GridModel::HiddenColumns::Skip);
};

} // namespace core::ui
