#include "core/ui/GridHeader.h"

#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/GridModel.h"

#include <QMouseEvent>
#include <QPainter>

namespace core::ui {

namespace {
const QColor FixedLine = Colours::toQColor(palette::GrigioMedio);
}

GridHeader::GridHeader(Qt::Orientation orientation, GridModel &cells, QWidget *parent)
    : QHeaderView(orientation, parent), m_cells(cells)
{
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setSectionResizeMode(QHeaderView::Fixed);
}

void GridHeader::setRowHeight(int pixels)
{
    m_rowHeight = std::max(pixels, 1);
}

int GridHeader::fixedWidth() const
{
    int width = 0;
    for (int c = 0; c < m_cells.fixedCols(); ++c)
        if (!m_cells.colHidden(c))
            width += GridModel::twipsToPixels(m_cells.colWidth(c));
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
        return {length(), m_cells.fixedRows() * m_rowHeight};
    return {fixedWidth(), m_rowHeight};
}

void GridHeader::paintFixedCell(QPainter &painter, const QRect &rect, int row, int col) const
{
    GridCellPainter::paint(painter, rect.adjusted(0, 0, -1, -1), m_cells, row, col, m_style, false);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), FixedLine);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), FixedLine);
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (orientation() == Qt::Horizontal) {
        for (int r = 0; r < m_cells.fixedRows(); ++r)
            paintFixedCell(*painter,
                           QRect(rect.x(), rect.y() + r * m_rowHeight, rect.width(), m_rowHeight),
                           r, logicalIndex);
        return;
    }
    int x = rect.x();
    for (int c = 0; c < m_cells.fixedCols(); ++c) {
        if (m_cells.colHidden(c))
            continue;
        const int w = GridModel::twipsToPixels(m_cells.colWidth(c));
        paintFixedCell(*painter, QRect(x, rect.y(), w, rect.height()), logicalIndex, c);
        x += w;
    }
}

void GridHeader::paintCorner(QPainter &painter, const QRect &rect) const
{
    int x = rect.x();
    for (int c = 0; c < m_cells.fixedCols(); ++c) {
        if (m_cells.colHidden(c))
            continue;
        const int w = GridModel::twipsToPixels(m_cells.colWidth(c));
        for (int r = 0; r < m_cells.fixedRows(); ++r)
            paintFixedCell(painter, QRect(x, rect.y() + r * m_rowHeight, w, m_rowHeight), r, c);
        x += w;
    }
}

bool GridHeader::cellAt(const QPoint &pos, int &row, int &col) const
{
    if (orientation() == Qt::Horizontal) {
        col = logicalIndexAt(pos.x());
        row = pos.y() / m_rowHeight;
        return col >= 0 && row >= 0 && row < m_cells.fixedRows();
    }
    row = logicalIndexAt(pos.y());
    int x = 0;
    for (int c = 0; c < m_cells.fixedCols(); ++c) {
        if (m_cells.colHidden(c))
            continue;
        x += GridModel::twipsToPixels(m_cells.colWidth(c));
        if (pos.x() < x) {
            col = c;
            return row >= 0;
        }
    }
    return false;
}

void GridHeader::mousePressEvent(QMouseEvent *event)
{
    if (!cellAt(event->position().toPoint(), m_pressedRow, m_pressedCol))
        m_pressedRow = m_pressedCol = -1;
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent *event)
{
    QHeaderView::mouseReleaseEvent(event);
    int row = -1;
    int col = -1;
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), row, col) &&
        row == m_pressedRow && col == m_pressedCol)
        emit cellClicked(row, col);
    m_pressedRow = m_pressedCol = -1;
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent *event)
{
    QHeaderView::mouseDoubleClickEvent(event);
    int row = -1;
    int col = -1;
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), row, col))
        emit cellDoubleClicked(row, col);
}

} // namespace core::ui
