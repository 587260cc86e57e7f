#include "core/ui/GridHeader.h"

#include "core/ui/GridModel.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {
const QColor FixedLine(0x90, 0x90, 0x90);
}

GridHeader::GridHeader(Qt::Orientation orientation, GridModel &cells, QWidget *parent)
    : QHeaderView(orientation, parent), cells_(cells)
{
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setSectionResizeMode(QHeaderView::Fixed);
}

void GridHeader::setRowHeight(int pixels)
{
    rowHeight_ = std::max(pixels, 1);
}

int GridHeader::fixedWidth() const
{
    int width = 0;
    for (int c = 0; c < cells_.fixedCols(); ++c)
        if (!cells_.colHidden(c))
            width += GridModel::twipsToPixels(cells_.colWidth(c));
    return width;
}

void GridHeader::relayout()
{
    updateGeometry();
    emit geometriesChanged();
    viewport()->update();
}

QSize GridHeader::sizeHint() const
{
    if (orientation() == Qt::Horizontal)
        return {length(), cells_.fixedRows() * rowHeight_};
    return {fixedWidth(), rowHeight_};
}

void GridHeader::paintFixedCell(QPainter &painter, const QRect &rect, int row, int col) const
{
    GridCellPainter::paint(painter, rect.adjusted(0, 0, -1, -1), cells_, row, col, style_, false);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), FixedLine);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), FixedLine);
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (orientation() == Qt::Horizontal) {
        for (int r = 0; r < cells_.fixedRows(); ++r)
            paintFixedCell(*painter,
                           QRect(rect.x(), rect.y() + r * rowHeight_, rect.width(), rowHeight_), r,
                           logicalIndex);
        return;
    }
    int x = rect.x();
    for (int c = 0; c < cells_.fixedCols(); ++c) {
        if (cells_.colHidden(c))
            continue;
        const int w = GridModel::twipsToPixels(cells_.colWidth(c));
        paintFixedCell(*painter, QRect(x, rect.y(), w, rect.height()), logicalIndex, c);
        x += w;
    }
}

void GridHeader::paintCorner(QPainter &painter, const QRect &rect) const
{
    int x = rect.x();
    for (int c = 0; c < cells_.fixedCols(); ++c) {
        if (cells_.colHidden(c))
            continue;
        const int w = GridModel::twipsToPixels(cells_.colWidth(c));
        for (int r = 0; r < cells_.fixedRows(); ++r)
            paintFixedCell(painter, QRect(x, rect.y() + r * rowHeight_, w, rowHeight_), r, c);
        x += w;
    }
}

bool GridHeader::cellAt(const QPoint &pos, int &row, int &col) const
{
    if (orientation() == Qt::Horizontal) {
        col = logicalIndexAt(pos.x());
        row = pos.y() / rowHeight_;
        return col >= 0 && row >= 0 && row < cells_.fixedRows();
    }
    row = logicalIndexAt(pos.y());
    int x = 0;
    for (int c = 0; c < cells_.fixedCols(); ++c) {
        if (cells_.colHidden(c))
            continue;
        x += GridModel::twipsToPixels(cells_.colWidth(c));
        if (pos.x() < x) {
            col = c;
            return row >= 0;
        }
    }
    return false;
}

void GridHeader::mousePressEvent(QMouseEvent *event)
{
    if (!cellAt(event->position().toPoint(), pressedRow_, pressedCol_))
        pressedRow_ = pressedCol_ = -1;
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent *event)
{
    QHeaderView::mouseReleaseEvent(event);
    int row = -1;
    int col = -1;
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), row, col) &&
        row == pressedRow_ && col == pressedCol_)
        emit cellClicked(row, col);
    pressedRow_ = pressedCol_ = -1;
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent *event)
{
    QHeaderView::mouseDoubleClickEvent(event);
    int row = -1;
    int col = -1;
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), row, col))
        emit cellDoubleClicked(row, col);
}

} // namespace ui
