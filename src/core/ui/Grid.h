#pragma once

#include "core/VbColour.h"
#include "core/ui/GridCellPainter.h"
#include "core/ui/GridModel.h"

#include <QWidget>

class QTableView;

namespace core::ui {

class GridDelegate;
class GridHeader;

// The grid control of every window: a table view over a GridModel of its own.
//
// Fixed rows and columns are ordinary rows and columns of the model, so the
// indices are those the windows name: with one fixed row, row 0 is the header
// and the data start at row 1. The view shows them frozen, painted grey, above
// and left of the data, and they cannot be selected.
//
// Widths are in twips (15 to a pixel). Cell contents and looks are set on
// model(); the grid forwards the shape and column calls the windows use most.
class Grid : public QWidget
{
    Q_OBJECT

public:
    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    GridModel &model() { return *m_model; }
    const GridModel &model() const { return *m_model; }
    QTableView *view() const { return m_view; }

    // Shape
    int rows() const { return m_model->rows(); }
    int cols() const { return m_model->cols(); }
    void setRows(int rows) { m_model->setRows(rows); }
    void setCols(int cols) { m_model->setCols(cols); }
    int fixedRows() const { return m_model->fixedRows(); }
    int fixedCols() const { return m_model->fixedCols(); }
    void setFixedRows(int count) { m_model->setFixedRows(count); }
    void setFixedCols(int count) { m_model->setFixedCols(count); }
    // Header texts, column count and alignments from "|<Data|^Bari|..."; each
    // column gets the width of its header text. Row 0 becomes a fixed row
    // when the grid had none.
    void setFormatString(const QString &format);
    int addRow(const QStringList &texts = {}) { return m_model->addRow(texts); }
    void removeRow(int row) { m_model->removeRows(row, 1); }
    // Empties every cell, header texts included; shape and formats stay.
    void clear() { m_model->clear(); }

    // Columns
    int colWidth(int col) const { return m_model->colWidth(col); }
    void setColWidth(int col, int twips) { m_model->setColWidth(col, twips); }
    void setColWidthMin(int twips) { m_model->setColWidthMin(twips); }
    void setColWidthMax(int twips) { m_model->setColWidthMax(twips); }
    // Fits columns first..last (just first when last < first) to the widest
    // text they hold, fixed rows included, bold where a cell is bold.
    void autoSize(int firstCol, int lastCol = -1);
    bool colHidden(int col) const { return m_model->colHidden(col); }
    void setColHidden(int col, bool hidden) { m_model->setColHidden(col, hidden); }
    void setColAlignment(int col, Qt::Alignment alignment)
    {
        m_model->setColAlignment(col, alignment);
    }
    // The last column reaches the grid's right edge.
    void setExtendLastCol(bool extend);
    bool extendLastCol() const;
    void setScrollBars(bool horizontal, bool vertical);
    int rowHeight() const { return m_rowHeight; } // pixels

    // Scrolling, current cell and selection. row() and col() are -1 when no
    // cell is current; filling the grid in bulk leaves none.
    int topRow() const;
    // The row on top as far as a full page allows: a row of the last page
    // leaves the view on the last page, its last row at the bottom.
    void setTopRow(int row);
    // The end of the grid: its last page, the last row at the bottom, or
    // every row from the first when they all fit.
    void scrollToEnd();
    int row() const;
    int col() const;
    void setCurrentCell(int row, int col);
    // Selects the data cells of range; its first corner, moved into the data
    // when it lies in a fixed row or column, becomes the current cell.
    void select(const CellRange &range);
    bool hasSelection() const;
    CellRange selection() const; // bounding range of the selected cells
    void clearSelection();
    // Off: selected cells show their own colours, never the highlight.
    void setHighlightSelection(bool highlight);
    bool highlightSelection() const;

    // Sorting of the data rows, stable; a click on a fixed row's cell sorts by
    // its column when enabled, ascending first and then each way in turn.
    void sort(int col, Qt::SortOrder order, SortMode mode = SortMode::Auto)
    {
        m_model->sort(col, order, mode);
    }
    void setSortOnHeaderClick(bool enabled) { m_sortOnHeaderClick = enabled; }

    // Borders around a range: outline only, no inner lines.
    void setBorder(const CellRange &range, vbcolour::Colour colour, int width)
    {
        m_model->setBorder(range, colour, width);
    }
    void clearBorders(const CellRange &range) { m_model->clearBorders(range); }

    // Whole grid text, headers included (see GridModel::clipText).
    QString copyText(GridModel::HiddenColumns hidden = GridModel::HiddenColumns::Skip) const
    {
        return m_model->clipText(hidden);
    }
    void copyToClipboard() const;

    // Fonts and highlight colours the cells are painted with.
    const GridCellPainter::Style &cellStyle() const { return m_style; }

signals:
    void clicked(int row, int col);
    void doubleClicked(int row, int col);
    void currentCellChanged(int row, int col);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateStyle();
    void syncRows();
    void syncColumns();
    void syncAll();
    void headerClicked(int row, int col);
    int textWidthTwips(const QString &text, bool bold) const;

    GridModel *m_model;
    QTableView *m_view;
    GridDelegate *m_delegate;
    GridHeader *m_top;
    GridHeader *m_left;
    QWidget *m_corner = nullptr;
    GridCellPainter::Style m_style;
    int m_rowHeight = 18;
    int m_hiddenFixedRows = 0;
    bool m_sortOnHeaderClick = false;
    int m_lastSortCol = -1;
    Qt::SortOrder m_lastSortOrder = Qt::AscendingOrder;
};

} // namespace core::ui
