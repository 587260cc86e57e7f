#include "core/ui/GridModel.h"

#include "core/Palette.h"
#include "core/VbText.h"
#include "core/ui/Colours.h"

#include <QBrush>
#include <QFont>

#include <algorithm>
#include <cmath>

namespace core::ui {

namespace {

const QColor DefaultFixedBack = Colours::toQColor(palette::GrigioChiaro);
const QColor DefaultFlood = Colours::toQColor(palette::Arancio);

QColor unpacked(QRgb rgb, const QColor &fallback)
{
    return qAlpha(rgb) ? QColor::fromRgb(rgb) : fallback;
}

QString numberText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

} // namespace

GridModel::GridModel(QObject *parent)
    : QAbstractTableModel(parent), m_gridBack(Colours::toQColor(palette::Bianco)),
      m_fixedBack(DefaultFixedBack), m_gridFlood(DefaultFlood)
{
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cols();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !contains(index.row(), index.column()))
        return {};
    const int r = index.row();
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(r, c);
    case Qt::BackgroundRole:
        return QBrush(background(r, c));
    case Qt::ForegroundRole:
        return QBrush(foreground(r, c));
    case Qt::FontRole:
        if (bold(r, c)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        return static_cast<int>(effectiveAlignment(r, c));
    case ValueRole:
        return value(r, c);
    case FloodPercentRole:
        return floodPercent(r, c);
    case FloodColourRole:
        return floodColour(r, c);
    case BorderColourRole:
        return borderColour(r, c);
    case BorderWidthRole:
        return borderWidth(r, c);
    case BorderEdgesRole:
        return borderEdges(r, c);
    case FixedRole:
        return isFixed(r, c);
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The fixed cells are the headers; this lets tools that read header data
    // (accessibility, item-view tests) see the header texts too.
    if (role == Qt::DisplayRole) {
        if (orientation == Qt::Horizontal && m_fixedRows > 0 && section >= 0 && section < cols())
            return text(0, section);
        if (orientation == Qt::Vertical && m_fixedCols > 0 && section >= 0 && section < rows())
            return text(section, 0);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (isFixed(index.row(), index.column()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

std::optional<std::vector<GridSource::Text>> GridModel::servedTexts(int col) const
{
    if (col < 0 || col >= cols() || !m_cells.servesUnchanged(col))
        return std::nullopt;
    return m_cells.source()->columnTexts(col);
}

void GridModel::cellChanged(int row, int col)
{
    if (!inBulk()) {
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i);
    }
}

void GridModel::rangeChanged(int top, int left, int bottom, int right)
{
    if (!inBulk())
        emit dataChanged(index(top, left), index(bottom, right));
}

bool GridModel::clampRange(const CellRange &range, CellRange &out) const
{
    out = {std::max(range.top(), 0), std::max(range.left(), 0),
           std::min(range.bottom(), rows() - 1), std::min(range.right(), cols() - 1)};
    return out.row1 <= out.row2 && out.col1 <= out.col2;
}

template <typename Change> void GridModel::changeRange(const CellRange &range, Change change)
{
    CellRange r;
    if (!clampRange(range, r))
        return;
    for (int row = r.row1; row <= r.row2; ++row)
        for (int col = r.col1; col <= r.col2; ++col)
            change(m_cells.cell(row, col), row, col);
    rangeChanged(r.row1, r.col1, r.row2, r.col2);
}

// ---- shape ----

void GridModel::setRows(int rows)
{
    rows = std::max(rows, 0);
    const int old = this->rows();
    if (rows == old)
        return;
    const bool signal = !inBulk();
    if (rows > old) {
        if (signal)
            beginInsertRows({}, old, rows - 1);
        m_cells.resizeRows(rows);
        if (signal)
            endInsertRows();
    } else {
        if (signal)
            beginRemoveRows({}, rows, old - 1);
        m_cells.resizeRows(rows);
        rowsRemoved(signal);
    }
}

// After rows went: the fixed rows never outnumber the rows.
void GridModel::rowsRemoved(bool signal)
{
    if (signal)
        endRemoveRows();
    if (m_fixedRows > rows()) {
        m_fixedRows = rows();
        if (signal)
            emit fixedChanged();
    }
}

void GridModel::setCols(int cols)
{
    cols = std::max(cols, 0);
    const int old = this->cols();
    if (cols == old)
        return;
    const bool signal = !inBulk();
    if (signal) {
        if (cols > old)
            beginInsertColumns({}, old, cols - 1);
        else
            beginRemoveColumns({}, cols, old - 1);
    }
    m_cells.setCols(cols);
    m_columns.resize(static_cast<std::size_t>(cols));
    if (signal) {
        if (cols > old)
            endInsertColumns();
        else
            endRemoveColumns();
    }
    if (m_fixedCols > cols) {
        m_fixedCols = cols;
        if (signal)
            emit fixedChanged();
    }
}

void GridModel::setFixedRows(int count)
{
    count = std::max(count, 0);
    if (count > rows())
        setRows(count);
    if (count == m_fixedRows)
        return;
    const int changedTo = std::max(count, m_fixedRows) - 1;
    m_fixedRows = count;
    if (!inBulk()) {
        if (cols() > 0)
            emit dataChanged(index(0, 0), index(changedTo, cols() - 1));
        emit fixedChanged();
    }
}

void GridModel::setFixedCols(int count)
{
    count = std::max(count, 0);
    if (count > cols())
        setCols(count);
    if (count == m_fixedCols)
        return;
    const int changedTo = std::max(count, m_fixedCols) - 1;
    m_fixedCols = count;
    if (!inBulk()) {
        if (rows() > 0)
            emit dataChanged(index(0, 0), index(rows() - 1, changedTo));
        emit fixedChanged();
    }
}

int GridModel::addRow(const QStringList &texts)
{
    const int row = rows();
    setRows(row + 1);
    setRowTexts(row, texts);
    return row;
}

bool GridModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rows())
        return false;
    const bool signal = !inBulk();
    if (signal)
        beginRemoveRows({}, row, row + count - 1);
    m_cells.removeRows(row, count);
    rowsRemoved(signal);
    return true;
}

void GridModel::setSource(std::shared_ptr<const GridSource> source, int firstRow)
{
    firstRow = std::clamp(firstRow < 0 ? m_fixedRows : firstRow, 0, rows());
    const bool signal = !inBulk();
    if (signal)
        beginResetModel();
    m_cells.setSource(std::move(source), firstRow);
    const bool fixedChange = m_fixedRows > rows();
    if (fixedChange)
        m_fixedRows = rows();
    if (signal) {
        endResetModel();
        if (fixedChange)
            emit fixedChanged();
    }
}

QStringList GridModel::applyFormatString(const QString &format)
{
    QStringList headers = format.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    std::vector<Qt::Alignment> aligns(static_cast<std::size_t>(headers.size()));
    for (qsizetype i = 0; i < headers.size(); ++i) {
        QString &h = headers[i];
        if (h.isEmpty())
            continue;
        const QChar first = h.front();
        Qt::Alignment align;
        if (first == QLatin1Char('<'))
            align = Qt::AlignLeft | Qt::AlignVCenter;
        else if (first == QLatin1Char('^'))
            align = Qt::AlignHCenter | Qt::AlignVCenter;
        else if (first == QLatin1Char('>'))
            align = Qt::AlignRight | Qt::AlignVCenter;
        if (align) {
            aligns[static_cast<std::size_t>(i)] = align;
            h.remove(0, 1);
        }
    }
    setCols(static_cast<int>(headers.size()));
    if (rows() < 1)
        setRows(1);
    for (int c = 0; c < cols(); ++c) {
        setText(0, c, headers[c]);
        if (aligns[static_cast<std::size_t>(c)])
            setColAlignment(c, aligns[static_cast<std::size_t>(c)]);
    }
    return headers;
}

// ---- texts and values ----

QString GridModel::text(int row, int col) const
{
    return contains(row, col) ? m_cells.text(row, col) : QString();
}

void GridModel::setText(int row, int col, const QString &text)
{
    if (!contains(row, col))
        return;
    GridCell &cell = m_cells.cell(row, col);
    cell.text = text;
    cell.hasValue = false;
    cell.value = 0;
    cellChanged(row, col);
}

void GridModel::setRowTexts(int row, const QStringList &texts, int firstCol)
{
    if (row < 0 || row >= rows() || texts.isEmpty())
        return;
    const int last = std::min(cols() - 1, firstCol + static_cast<int>(texts.size()) - 1);
    for (int c = std::max(firstCol, 0); c <= last; ++c) {
        GridCell &cell = m_cells.cell(row, c);
        cell.text = texts[c - firstCol];
        cell.hasValue = false;
        cell.value = 0;
    }
    if (last >= firstCol)
        rangeChanged(row, std::max(firstCol, 0), row, last);
}

void GridModel::setNumber(int row, int col, double value)
{
    setNumber(row, col, value, numberText(value));
}

void GridModel::setNumber(int row, int col, double value, const QString &text)
{
    if (!contains(row, col))
        return;
    GridCell &cell = m_cells.cell(row, col);
    cell.text = text;
    cell.value = value;
    cell.hasValue = true;
    cellChanged(row, col);
}

double GridModel::value(int row, int col) const
{
    if (!contains(row, col))
        return 0;
    if (const auto n = m_cells.number(row, col))
        return *n;
    const QString t = m_cells.text(row, col);
    return t.isEmpty() ? 0.0 : vbtext::leadingNumber(t.toStdString());
}

bool GridModel::hasValue(int row, int col) const
{
    return contains(row, col) && m_cells.number(row, col).has_value();
}

// ---- looks ----

// One colour of every cell of a range; none gives the cells back the grid's own.
void GridModel::setColour(const CellRange &range, QRgb GridCell::*field, CellColour colour)
{
    const QRgb rgb = GridSource::colour(colour);
    changeRange(range, [rgb, field](GridCell &cell, int, int) { cell.*field = rgb; });
}

QColor GridModel::background(int row, int col) const
{
    if (!contains(row, col))
        return {};
    return unpacked(m_cells.look(row, col).background,
                    isFixed(row, col) ? m_fixedBack : m_gridBack);
}

void GridModel::setBackground(int row, int col, CellColour colour)
{
    setColour(CellRange::cell(row, col), &GridCell::background, colour);
}

void GridModel::setBackground(const CellRange &range, CellColour colour)
{
    setColour(range, &GridCell::background, colour);
}

QColor GridModel::foreground(int row, int col) const
{
    if (!contains(row, col))
        return {};
    return unpacked(m_cells.look(row, col).foreground, gridForeColour());
}

void GridModel::setForeground(int row, int col, CellColour colour)
{
    setColour(CellRange::cell(row, col), &GridCell::foreground, colour);
}

void GridModel::setForeground(const CellRange &range, CellColour colour)
{
    setColour(range, &GridCell::foreground, colour);
}

bool GridModel::bold(int row, int col) const
{
    return contains(row, col) && m_cells.look(row, col).bold;
}

void GridModel::setBold(int row, int col, bool bold)
{
    setBold(CellRange::cell(row, col), bold);
}

void GridModel::setBold(const CellRange &range, bool bold)
{
    changeRange(range, [bold](GridCell &cell, int, int) { cell.bold = bold; });
}

Qt::Alignment GridModel::alignment(int row, int col) const
{
    const GridCell *cell = contains(row, col) ? m_cells.stored(row, col) : nullptr;
    return cell ? Qt::Alignment(cell->alignment) : Qt::Alignment();
}

Qt::Alignment GridModel::effectiveAlignment(int row, int col) const
{
    if (!contains(row, col))
        return {};
    const Qt::Alignment own = alignment(row, col);
    Qt::Alignment a(own ? own : Qt::Alignment(m_columns[static_cast<std::size_t>(col)].alignment));
    if (!(a & Qt::AlignHorizontal_Mask))
        a |= (hasValue(row, col) || numberOf(text(row, col))) ? Qt::AlignRight : Qt::AlignLeft;
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignVCenter;
    return a;
}

void GridModel::setAlignment(int row, int col, Qt::Alignment alignment)
{
    setAlignment(CellRange::cell(row, col), alignment);
}

void GridModel::setAlignment(const CellRange &range, Qt::Alignment alignment)
{
    const auto a = static_cast<std::uint16_t>(alignment.toInt());
    changeRange(range, [a](GridCell &cell, int, int) { cell.alignment = a; });
}

double GridModel::floodPercent(int row, int col) const
{
    return contains(row, col) ? m_cells.look(row, col).floodPercent : 0.0;
}

void GridModel::setFloodPercent(int row, int col, double percent)
{
    if (!contains(row, col))
        return;
    m_cells.cell(row, col).floodPercent = static_cast<float>(percent);
    cellChanged(row, col);
}

QColor GridModel::floodColour(int row, int col) const
{
    if (!contains(row, col))
        return {};
    const GridCell *cell = m_cells.stored(row, col);
    return unpacked(cell ? cell->floodColour : 0u, m_gridFlood);
}

void GridModel::setFloodColour(int row, int col, CellColour colour)
{
    if (!contains(row, col))
        return;
    m_cells.cell(row, col).floodColour = GridSource::colour(colour);
    cellChanged(row, col);
}

void GridModel::setBorder(const CellRange &range, Colour colour, int width)
{
    CellRange r;
    if (!clampRange(range, r))
        return;
    if (width <= 0) {
        clearBorders(range);
        return;
    }
    const QRgb rgb = GridSource::colour(colour);
    const auto w = static_cast<std::uint8_t>(std::min(width, 255));
    changeRange(r, [&](GridCell &cell, int row, int col) {
        int edges = 0;
        if (row == r.row1)
            edges |= TopEdge;
        if (row == r.row2)
            edges |= BottomEdge;
        if (col == r.col1)
            edges |= LeftEdge;
        if (col == r.col2)
            edges |= RightEdge;
        if (edges) {
            cell.borderEdges = static_cast<std::uint8_t>(cell.borderEdges | edges);
            cell.borderColour = rgb;
            cell.borderWidth = w;
        }
    });
}

void GridModel::clearBorders(const CellRange &range)
{
    changeRange(range, [](GridCell &cell, int, int) {
        cell.borderEdges = 0;
        cell.borderWidth = 0;
        cell.borderColour = 0;
    });
}

int GridModel::borderEdges(int row, int col) const
{
    const GridCell *cell = contains(row, col) ? m_cells.stored(row, col) : nullptr;
    return cell ? cell->borderEdges : 0;
}

QColor GridModel::borderColour(int row, int col) const
{
    const GridCell *cell = contains(row, col) ? m_cells.stored(row, col) : nullptr;
    return cell ? unpacked(cell->borderColour, QColor()) : QColor();
}

int GridModel::borderWidth(int row, int col) const
{
    const GridCell *cell = contains(row, col) ? m_cells.stored(row, col) : nullptr;
    return cell && cell->borderEdges ? cell->borderWidth : 0;
}

void GridModel::clearText(const CellRange &range)
{
    changeRange(range, [](GridCell &cell, int, int) {
        cell.text.clear();
        cell.value = 0;
        cell.hasValue = false;
    });
}

void GridModel::clear()
{
    if (rows() == 0 || cols() == 0)
        return;
    m_cells.clear();
    allChanged();
}

// ---- columns ----

int GridModel::clampWidth(int twips) const
{
    twips = std::max(twips, 0);
    if (m_colWidthMin > 0)
        twips = std::max(twips, m_colWidthMin);
    if (m_colWidthMax > 0)
        twips = std::min(twips, m_colWidthMax);
    return twips;
}

void GridModel::columnsChanged(int first, int last)
{
    if (!inBulk() && first <= last)
        emit columnFormatChanged(first, last);
}

int GridModel::colWidth(int col) const
{
    return col >= 0 && col < cols() ? clampWidth(m_columns[static_cast<std::size_t>(col)].width)
                                    : 0;
}

void GridModel::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols())
        return;
    m_columns[static_cast<std::size_t>(col)].width = std::max(twips, 0);
    columnsChanged(col, col);
}

void GridModel::setColWidthMin(int twips)
{
    m_colWidthMin = std::max(twips, 0);
    columnsChanged(0, cols() - 1);
}

void GridModel::setColWidthMax(int twips)
{
    m_colWidthMax = std::max(twips, 0);
    columnsChanged(0, cols() - 1);
}

bool GridModel::colHidden(int col) const
{
    return col >= 0 && col < cols() && m_columns[static_cast<std::size_t>(col)].hidden;
}

void GridModel::setColHidden(int col, bool hidden)
{
    if (col < 0 || col >= cols() || m_columns[static_cast<std::size_t>(col)].hidden == hidden)
        return;
    m_columns[static_cast<std::size_t>(col)].hidden = hidden;
    columnsChanged(col, col);
}

Qt::Alignment GridModel::colAlignment(int col) const
{
    return col >= 0 && col < cols()
               ? Qt::Alignment(m_columns[static_cast<std::size_t>(col)].alignment)
               : Qt::Alignment();
}

void GridModel::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    m_columns[static_cast<std::size_t>(col)].alignment =
        static_cast<std::uint16_t>(alignment.toInt());
    if (rows() > 0)
        rangeChanged(0, col, rows() - 1, col);
    columnsChanged(col, col);
}

void GridModel::allChanged()
{
    if (rows() > 0 && cols() > 0)
        rangeChanged(0, 0, rows() - 1, cols() - 1);
}

void GridModel::setGridColour(QColor &field, Colour colour)
{
    field = Colours::toQColor(colour);
    allChanged();
}

void GridModel::setGridBackColour(Colour colour)
{
    setGridColour(m_gridBack, colour);
}

void GridModel::setFixedBackColour(Colour colour)
{
    setGridColour(m_fixedBack, colour);
}

void GridModel::setGridFloodColour(Colour colour)
{
    setGridColour(m_gridFlood, colour);
}

// ---- sorting ----

void GridModel::sort(int column, Qt::SortOrder order)
{
    sort(column, order, SortMode::Auto);
}

void GridModel::sort(int column, Qt::SortOrder order, SortMode mode)
{
    sortRows(m_fixedRows, rows() - 1, column, order, mode);
}

void GridModel::sortRows(int firstRow, int lastRow, int column, Qt::SortOrder order, SortMode mode)
{
    firstRow = std::max(firstRow, m_fixedRows);
    lastRow = std::min(lastRow, rows() - 1);
    if (column < 0 || column >= cols() || lastRow <= firstRow)
        return;
    // The column's cell of each row, read once.
    std::vector<SortKey> keys(static_cast<std::size_t>(lastRow - firstRow + 1));
    for (int r = firstRow; r <= lastRow; ++r) {
        SortKey &k = keys[static_cast<std::size_t>(r - firstRow)];
        k.number = m_cells.number(r, column);
        if (!k.number || mode != SortMode::Numeric)
            k.text = m_cells.text(r, column);
    }
    const std::vector<int> placed = sortOrder(keys, mode, order);
    if (std::is_sorted(placed.begin(), placed.end()))
        return;
    const bool signal = !inBulk();
    if (signal)
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_cells.reorder(firstRow, placed);
    if (signal) {
        remapPersistent(firstRow, placed);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
}

// The views' indexes (current cell, selection) follow their rows.
void GridModel::remapPersistent(int firstRow, const std::vector<int> &order)
{
    const int count = static_cast<int>(order.size());
    std::vector<int> newRowOf(order.size());
    for (int i = 0; i < count; ++i)
        newRowOf[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = i;
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &i : from) {
        const int r = i.row() - firstRow;
        to.append(r >= 0 && r < count
                      ? index(firstRow + newRowOf[static_cast<std::size_t>(r)], i.column())
                      : i);
    }
    changePersistentIndexList(from, to);
}

// ---- clipboard text ----

QString GridModel::clipText(const CellRange &range, HiddenColumns hidden) const
{
    CellRange r;
    if (!clampRange(range, r))
        return {};
    QString out;
    for (int row = r.row1; row <= r.row2; ++row) {
        if (row > r.row1)
            out += QLatin1String("\r\n");
        bool first = true;
        for (int col = r.col1; col <= r.col2; ++col) {
            if (hidden == HiddenColumns::Skip && colHidden(col))
                continue;
            if (!first)
                out += QLatin1Char('\t');
            out += text(row, col);
            first = false;
        }
    }
    return out;
}

QString GridModel::clipText(HiddenColumns hidden) const
{
    return clipText({0, 0, rows() - 1, cols() - 1}, hidden);
}

// ---- bulk ----

void GridModel::beginBulk()
{
    if (m_bulk++ == 0)
        beginResetModel();
}

void GridModel::endBulk()
{
    if (m_bulk > 0 && --m_bulk == 0)
        endResetModel();
}

} // namespace core::ui
