#pragma once

#include "core/Palette.h"
#include "core/VbColour.h"
#include "core/ui/Colours.h"
#include "core/ui/GridCells.h"
#include "core/ui/GridSort.h"
#include "core/ui/GridSource.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace core::ui {

// A rectangle of cells, both corners included, given in either order.
struct CellRange
{
    int row1 = 0;
    int col1 = 0;
    int row2 = 0;
    int col2 = 0;

    static CellRange cell(int row, int col) { return {row, col, row, col}; }
    int top() const { return row1 < row2 ? row1 : row2; }
    int bottom() const { return row1 < row2 ? row2 : row1; }
    int left() const { return col1 < col2 ? col1 : col2; }
    int right() const { return col1 < col2 ? col2 : col1; }
};

// The cells of one grid, in the terms the windows use: row 0 is the header
// row, the first fixedRows() rows and fixedCols() columns are the grey fixed
// cells, and every index is the one the windows name. The fixed cells are
// ordinary cells of the model (the Grid shows them frozen above and left of
// the data), so a header text is just text(0, col).
//
// The cells are kept by a GridCells: stored ones side by side in plain
// structs, and the rows a GridSource serves (setSource), which the model asks
// for a cell's text and look only when something reads it. Colours go in as
// the windows state them (vbcolour::Colour) and come out as what shows, the
// grid's own where a cell has none, ready to paint. Between beginBulk() and
// endBulk() no signal is sent; the views are reset once.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        ValueRole = Qt::UserRole + 1, // double: value(row, col)
        FloodPercentRole,             // double, may be below 0 or above 100
        FloodColourRole,              // QColor: the cell's own or the grid's
        BorderColourRole,             // QColor
        BorderWidthRole,              // int, pixels; 0 without border
        BorderEdgesRole,              // int, BorderEdge bits
        FixedRole                     // bool: a fixed (header) cell
    };
    enum BorderEdge { LeftEdge = 1, TopEdge = 2, RightEdge = 4, BottomEdge = 8, AllEdges = 15 };
    using SortMode = core::ui::SortMode;
    using Colour = vbcolour::Colour;
    // A cell's own colour; none gives the cell back the grid's own.
    using CellColour = std::optional<Colour>;

    static constexpr int DefaultColWidth = 960; // twips
    static constexpr int TwipsPerPixel = 15;    // on screen, at the usual 96 dpi
    static int twipsToPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

    explicit GridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Shape. New cells are empty; rows and columns that go lose their cells.
    int rows() const { return m_cells.rows(); }
    int cols() const { return m_cells.cols(); }
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setFixedRows(int count); // grows the grid when it has fewer rows
    void setFixedCols(int count);
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }
    bool contains(int row, int col) const
    {
        return row >= 0 && row < rows() && col >= 0 && col < cols();
    }
    // Appends one row, texts from column 0 on; returns its index.
    int addRow(const QStringList &texts = {});

    // Served rows: the rows from firstRow on (-1: from the first data row)
    // become the rows of source, in its order, and the rows above keep their
    // cells. Sorting, removals, copies, prints and every reading see served
    // rows as cells; writing into a served cell keeps the written cell over
    // the source's (a drill-down's colour). Rows added later are stored.
    // nullptr drops the served rows.
    void setSource(std::shared_ptr<const GridSource> source, int firstRow = -1);
    const GridSource *source() const { return m_cells.source(); }
    // The source's row that row shows, after any sort or removal; -1 for a
    // stored row.
    int sourceRow(int row) const { return m_cells.sourceRow(row); }
    // What the served rows show in column col, as the source lists it, when
    // that is still all they show: none when the source lists nothing, a row
    // was removed, or a served cell of the column was written.
    std::optional<std::vector<GridSource::Text>> servedTexts(int col) const;

    // The header row from a format string "|<Data|^Bari|>Tot": one column per
    // field, "|" between fields, a leading "<", "^" or ">" aligning the column
    // left, centre or right. Sets the column count, keeps at least one row,
    // and returns the header texts (the Grid sizes the columns from them).
    QStringList applyFormatString(const QString &format);

    // Texts and numeric values. value() is the explicit value of setNumber(),
    // else the number that the text starts with (blanks skipped, a sign
    // allowed, 0 when none), as the old grid read a cell's value.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    void setRowTexts(int row, const QStringList &texts, int firstCol = 0);
    void setNumber(int row, int col, double value);
    void setNumber(int row, int col, double value, const QString &text);
    double value(int row, int col) const;
    bool hasValue(int row, int col) const;

    // Looks: what shows, the cell's own colour or the grid's.
    QColor background(int row, int col) const;
    void setBackground(int row, int col, CellColour colour);
    void setBackground(const CellRange &range, CellColour colour);
    QColor foreground(int row, int col) const;
    void setForeground(int row, int col, CellColour colour);
    void setForeground(const CellRange &range, CellColour colour);
    bool bold(int row, int col) const;
    void setBold(int row, int col, bool bold);
    void setBold(const CellRange &range, bool bold);
    // The cell's own alignment (0 when it follows its column), and the one
    // that shows: own, else the column's, else numbers right and text left.
    Qt::Alignment alignment(int row, int col) const;
    Qt::Alignment effectiveAlignment(int row, int col) const;
    void setAlignment(int row, int col, Qt::Alignment alignment);
    void setAlignment(const CellRange &range, Qt::Alignment alignment);

    // Flood bar: a bar under the text over percent of the cell's width, from
    // the left; a negative percent fills from the right; beyond 100 fills it.
    double floodPercent(int row, int col) const;
    void setFloodPercent(int row, int col, double percent);
    QColor floodColour(int row, int col) const; // own, else the grid's
    void setFloodColour(int row, int col, CellColour colour);

    // Borders: an outline of the given width (pixels) around the range, drawn
    // inside its outer cells, with no lines between its cells.
    void setBorder(const CellRange &range, Colour colour, int width);
    void clearBorders(const CellRange &range);
    int borderEdges(int row, int col) const;
    QColor borderColour(int row, int col) const;
    int borderWidth(int row, int col) const;

    // Empties texts and values of a range; clear() empties every cell, looks
    // included, keeping the shape and the column formats.
    void clearText(const CellRange &range);
    void clear();

    // Columns. Widths in twips (15 to a pixel on screen), held between the
    // grid's minimum and maximum when those are set (0: no limit).
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    void setColWidthMin(int twips);
    void setColWidthMax(int twips);
    bool colHidden(int col) const;
    void setColHidden(int col, bool hidden);
    Qt::Alignment colAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);

    // The grid's own colours, shown where a cell has none.
    QColor gridBackColour() const { return m_gridBack; }
    void setGridBackColour(Colour colour);
    QColor gridForeColour() const { return Colours::toQColor(palette::Nero); }
    QColor fixedBackColour() const { return m_fixedBack; }
    void setFixedBackColour(Colour colour);
    QColor gridFloodColour() const { return m_gridFlood; }
    void setGridFloodColour(Colour colour);

    // Sorting moves whole rows, keeps the order of equal keys and never moves
    // the fixed rows; the order is sortOrder()'s. sortRows() sorts rows
    // first..last only. The views' current cell and selection stay on their
    // rows, wherever those go, as Qt's own models keep them.
    void sort(int column, Qt::SortOrder order, SortMode mode);
    void sortRows(int firstRow, int lastRow, int column, Qt::SortOrder order,
                  SortMode mode = SortMode::Auto);

    // The text of a range as the clipboard takes it: a tab between cells, CR
    // LF between rows, hidden columns left out unless Include is asked.
    // clipText() is the whole grid, fixed rows and columns included.
    enum class HiddenColumns { Skip, Include };
    QString clipText(const CellRange &range, HiddenColumns hidden = HiddenColumns::Skip) const;
    QString clipText(HiddenColumns hidden = HiddenColumns::Skip) const;

    void beginBulk();
    void endBulk();
    bool inBulk() const { return m_bulk > 0; }

    // Scope of a bulk fill.
    class Bulk
    {
    public:
        explicit Bulk(GridModel &model) : m_model(model) { m_model.beginBulk(); }
        ~Bulk() { m_model.endBulk(); }
        Bulk(const Bulk &) = delete;
        Bulk &operator=(const Bulk &) = delete;

    private:
        GridModel &m_model;
    };

signals:
    // Fixed rows or columns changed.
    void fixedChanged();
    // Width, hidden state or alignment of columns first..last changed.
    void columnFormatChanged(int first, int last);

private:
    struct Column
    {
        int width = DefaultColWidth;
        bool hidden = false;
        std::uint16_t alignment = 0;
    };

    bool clampRange(const CellRange &range, CellRange &out) const;
    template <typename Change> void changeRange(const CellRange &range, Change change);
    void setColour(const CellRange &range, QRgb GridCell::*field, CellColour colour);
    void setGridColour(QColor &field, Colour colour);
    void rowsRemoved(bool signal);
    void cellChanged(int row, int col);
    void rangeChanged(int top, int left, int bottom, int right);
    void allChanged();
    int clampWidth(int twips) const;
    void columnsChanged(int first, int last);
    void remapPersistent(int firstRow, const std::vector<int> &order);

    GridCells m_cells;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    std::vector<Column> m_columns;
    int m_colWidthMin = 0;
    int m_colWidthMax = 0;
    QColor m_gridBack;
    QColor m_fixedBack;
    QColor m_gridFlood;
    int m_bulk = 0;
};

} // namespace core::ui
