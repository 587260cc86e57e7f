#pragma once

#include "core/VbColour.h"
#include "core/ui/Colours.h"
#include "core/ui/GridCellPainter.h"
#include "core/ui/GridModel.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>

// Reading a grid in the tests: a colour as the grid holds it, the texts of
// part of a row or of a column, the width a column needs for a text, and
// whether a caption was painted.

inline QColor colore(core::vbcolour::Colour c)
{
    return core::ui::Colours::toQColor(c);
}

inline QStringList rigaTesti(const core::ui::GridModel &m, int row, int firstCol, int count)
{
    QStringList texts;
    for (int c = firstCol; c < firstCol + count; ++c)
        texts << m.text(row, c);
    return texts;
}

inline QStringList colonnaTesti(const core::ui::GridModel &m, int col, int firstRow, int count)
{
    QStringList texts;
    for (int r = firstRow; r < firstRow + count; ++r)
        texts << m.text(r, col);
    return texts;
}

// The width in twips of a column that shows a text `advance` pixels wide
// whole: the text and the cell's margins on both sides.
inline int larghezzaPerTesto(int advance)
{
    return (advance + 2 * core::ui::GridCellPainter::Padding + 2) *
           core::ui::GridModel::TwipsPerPixel;
}

// Pixels of the text colour inside rect of image: a caption was painted.
inline int inkIn(const QImage &image, const QRect &rect)
{
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++ink;
    return ink;
}
