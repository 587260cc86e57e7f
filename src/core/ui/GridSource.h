#pragma once

#include "core/VbColour.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace core::ui {

// The rows an analysis serves to a grid without storing a cell for each: the
// grid asks for a cell's text and look when it paints, sorts, copies, prints
// or measures it, so a run of thirty thousand rows costs what the screen
// shows. Rows are numbered from 0, in the analysis's own order; the grid keeps
// its sorting and removals as a permutation of them. The rows must not change
// while a grid serves them: a new run gives the grid a new source.
class GridSource
{
public:
    // How a cell looks; a colour with alpha 0 leaves the grid's own.
    struct Look
    {
        QRgb background = 0;
        QRgb foreground = 0;
        bool bold = false;
        float floodPercent = 0; // see GridModel::setFloodPercent
    };

    virtual ~GridSource() = default;

    virtual int rows() const = 0;
    // Asked for every column of the grid; a column the analysis does not
    // fill gives an empty text.
    virtual QString text(int row, int col) const = 0;
    // The number a cell holds, as GridModel::setNumber gives it (sorting and
    // value() read it); none: the grid reads the number from the text.
    virtual std::optional<double> number(int /*row*/, int /*col*/) const { return std::nullopt; }
    virtual Look look(int /*row*/, int /*col*/) const { return {}; }

    // The texts column col shows, each once, with whether a row shows it
    // bold (a text shown both ways comes twice); only texts some row shows.
    // None: the grid reads every row. Sizing a column then measures these
    // instead of formatting every cell: numbers of one or two digits, a
    // handful of dates and codes.
    struct Text
    {
        QString text;
        bool bold = false;
    };
    virtual std::optional<std::vector<Text>> columnTexts(int /*col*/) const { return std::nullopt; }

    // An opaque colour for Look (none: the grid's own).
    static QRgb colour(std::optional<vbcolour::Colour> c)
    {
        return c ? qRgb(c->red(), c->green(), c->blue()) : 0u;
    }
};

} // namespace core::ui
