#pragma once

#include "core/ui/GridCellPainter.h"

#include <QAbstractItemDelegate>

namespace ui {

// Paints the data cells of a Grid straight from its GridModel, without the
// style's item painting, so that a screenful of styled cells costs little.
class GridDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(QObject *parent = nullptr);

    void setStyle(const GridCellPainter::Style &style) { style_ = style; }
    void setHighlightSelection(bool highlight) { highlight_ = highlight; }
    bool highlightSelection() const { return highlight_; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    GridCellPainter::Style style_;
    bool highlight_ = true;
};

} // namespace ui
