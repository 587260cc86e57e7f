#include "core/ui/GridModel.h"

#include "core/DataEstrazione.h"
#include "core/VbText.h"
#include "core/ui/Colours.h"

#include <QBrush>
#include <QFont>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace core::ui {

namespace {

QRgb packed(const QColor &colour)
{
    return colour.isValid() ? (colour.rgb() | 0xFF000000u) : 0u;
}

QColor unpacked(QRgb rgb, const QColor &fallback)
{
    return qAlpha(rgb) ? QColor::fromRgb(rgb) : fallback;
}

// A text that is a whole number and nothing else ("12", " -3,5", ".00"), the
// way a column of numbers reads; either decimal separator is taken.
std::optional<double> numberOf(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long> dateOf(const QString &text)
{
    const QByteArray latin = text.trimmed().toLatin1();
    const auto date = leggiDataTesto(std::string_view(latin.constData(), latin.size()));
    if (!date)
        return std::nullopt;
    return date->giorniDal1970();
}

QString numberText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

} // namespace

GridModel::GridModel(QObject *parent)
    : QAbstractTableModel(parent), m_gridBack(Qt::white), m_gridFore(Qt::black),
      m_fixedBack(QColor(0xE0, 0xE0, 0xE0)), m_gridFlood(QColor(0xFF, 0x80, 0x00))
{
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !contains(index.row(), index.column()))
        return {};
    const int r = index.row();
    const int c = index.column();
    const Cell &cell = *cellAt(r, c);
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::BackgroundRole:
        return QBrush(background(r, c));
    case Qt::ForegroundRole:
        return QBrush(foreground(r, c));
    case Qt::FontRole:
        if (cell.bold) {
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
        return static_cast<double>(cell.floodPercent);
    case FloodColourRole:
        return floodColour(r, c);
    case BorderColourRole:
        return unpacked(cell.borderColour, QColor());
    case BorderWidthRole:
        return cell.borderEdges ? static_cast<int>(cell.borderWidth) : 0;
    case BorderEdgesRole:
        return static_cast<int>(cell.borderEdges);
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
        if (orientation == Qt::Horizontal && m_fixedRows > 0 && section >= 0 && section < m_cols)
            return text(0, section);
        if (orientation == Qt::Vertical && m_fixedCols > 0 && section >= 0 && section < m_rows)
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

GridModel::Cell *GridModel::cellAt(int row, int col)
{
    return &m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cols) +
                    static_cast<std::size_t>(col)];
}

const GridModel::Cell *GridModel::cellAt(int row, int col) const
{
    return &m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cols) +
                    static_cast<std::size_t>(col)];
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
           std::min(range.bottom(), m_rows - 1), std::min(range.right(), m_cols - 1)};
    return out.row1 <= out.row2 && out.col1 <= out.col2;
}

template <typename Change> void GridModel::changeRange(const CellRange &range, Change change)
{
    CellRange r;
    if (!clampRange(range, r))
        return;
    for (int row = r.row1; row <= r.row2; ++row)
        for (int col = r.col1; col <= r.col2; ++col)
            change(*cellAt(row, col), row, col);
    rangeChanged(r.row1, r.col1, r.row2, r.col2);
}

// ---- shape ----

void GridModel::setRows(int rows)
{
    rows = std::max(rows, 0);
    if (rows == m_rows)
        return;
    const bool signal = !inBulk();
    const std::size_t size = static_cast<std::size_t>(rows) * static_cast<std::size_t>(m_cols);
    if (rows > m_rows) {
        if (signal)
            beginInsertRows({}, m_rows, rows - 1);
        m_cells.resize(size);
        m_rows = rows;
        if (signal)
            endInsertRows();
    } else {
        if (signal)
            beginRemoveRows({}, rows, m_rows - 1);
        m_cells.resize(size);
        m_rows = rows;
        if (signal)
            endRemoveRows();
    }
    if (m_fixedRows > m_rows) {
        m_fixedRows = m_rows;
        if (signal)
            emit fixedChanged();
    }
}

void GridModel::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols == m_cols)
        return;
    const bool signal = !inBulk();
    if (signal) {
        if (cols > m_cols)
            beginInsertColumns({}, m_cols, cols - 1);
        else
            beginRemoveColumns({}, cols, m_cols - 1);
    }
    std::vector<Cell> cells(static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(cols));
    const int kept = std::min(cols, m_cols);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < kept; ++c)
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                  static_cast<std::size_t>(c)] = std::move(*cellAt(r, c));
    m_cells = std::move(cells);
    m_columns.resize(static_cast<std::size_t>(cols));
    m_cols = cols;
    if (signal) {
        if (cols > kept)
            endInsertColumns();
        else
            endRemoveColumns();
    }
    if (m_fixedCols > m_cols) {
        m_fixedCols = m_cols;
        if (signal)
            emit fixedChanged();
    }
}

void GridModel::setFixedRows(int count)
{
    count = std::max(count, 0);
    if (count > m_rows)
        setRows(count);
    if (count == m_fixedRows)
        return;
    const int changedTo = std::max(count, m_fixedRows) - 1;
    m_fixedRows = count;
    if (!inBulk()) {
        if (m_cols > 0)
            emit dataChanged(index(0, 0), index(changedTo, m_cols - 1));
        emit fixedChanged();
    }
}

void GridModel::setFixedCols(int count)
{
    count = std::max(count, 0);
    if (count > m_cols)
        setCols(count);
    if (count == m_fixedCols)
        return;
    const int changedTo = std::max(count, m_fixedCols) - 1;
    m_fixedCols = count;
    if (!inBulk()) {
        if (m_rows > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, changedTo));
        emit fixedChanged();
    }
}

int GridModel::addRow(const QStringList &texts)
{
    const int row = m_rows;
    setRows(m_rows + 1);
    setRowTexts(row, texts);
    return row;
}

bool GridModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_rows)
        return false;
    const bool signal = !inBulk();
    if (signal)
        beginRemoveRows({}, row, row + count - 1);
    const auto first = m_cells.begin() + static_cast<std::ptrdiff_t>(row) * m_cols;
    m_cells.erase(first, first + static_cast<std::ptrdiff_t>(count) * m_cols);
    m_rows -= count;
    if (signal)
        endRemoveRows();
    if (m_fixedRows > m_rows) {
        m_fixedRows = m_rows;
        if (signal)
            emit fixedChanged();
    }
    return true;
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
    if (m_rows < 1)
        setRows(1);
    for (int c = 0; c < m_cols; ++c) {
        setText(0, c, headers[c]);
        if (aligns[static_cast<std::size_t>(c)])
            setColAlignment(c, aligns[static_cast<std::size_t>(c)]);
    }
    return headers;
}

// ---- texts and values ----

QString GridModel::text(int row, int col) const
{
    return contains(row, col) ? cellAt(row, col)->text : QString();
}

void GridModel::setText(int row, int col, const QString &text)
{
    if (!contains(row, col))
        return;
    Cell &cell = *cellAt(row, col);
    cell.text = text;
    cell.hasValue = false;
    cell.value = 0;
    cellChanged(row, col);
}

void GridModel::setRowTexts(int row, const QStringList &texts, int firstCol)
{
    if (row < 0 || row >= m_rows || texts.isEmpty())
        return;
    const int last = std::min(m_cols - 1, firstCol + static_cast<int>(texts.size()) - 1);
    for (int c = std::max(firstCol, 0); c <= last; ++c) {
        Cell &cell = *cellAt(row, c);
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
    Cell &cell = *cellAt(row, col);
    cell.text = text;
    cell.value = value;
    cell.hasValue = true;
    cellChanged(row, col);
}

double GridModel::value(int row, int col) const
{
    if (!contains(row, col))
        return 0;
    const Cell &cell = *cellAt(row, col);
    if (cell.hasValue)
        return cell.value;
    if (cell.text.isEmpty())
        return 0;
    return vbtext::leadingNumber(cell.text.toStdString());
}

bool GridModel::hasValue(int row, int col) const
{
    return contains(row, col) && cellAt(row, col)->hasValue;
}

// ---- looks ----

QColor GridModel::background(int row, int col) const
{
    if (!contains(row, col))
        return {};
    return unpacked(cellAt(row, col)->background, isFixed(row, col) ? m_fixedBack : m_gridBack);
}

void GridModel::setBackground(int row, int col, const QColor &colour)
{
    setBackground(CellRange::cell(row, col), colour);
}

void GridModel::setBackground(int row, int col, vbcolour::Colour colour)
{
    setBackground(CellRange::cell(row, col), Colours::toQColor(colour));
}

void GridModel::setBackground(const CellRange &range, const QColor &colour)
{
    const QRgb rgb = packed(colour);
    changeRange(range, [rgb](Cell &cell, int, int) { cell.background = rgb; });
}

void GridModel::setBackground(const CellRange &range, vbcolour::Colour colour)
{
    setBackground(range, Colours::toQColor(colour));
}

QColor GridModel::foreground(int row, int col) const
{
    if (!contains(row, col))
        return {};
    return unpacked(cellAt(row, col)->foreground, m_gridFore);
}

void GridModel::setForeground(int row, int col, const QColor &colour)
{
    setForeground(CellRange::cell(row, col), colour);
}

void GridModel::setForeground(int row, int col, vbcolour::Colour colour)
{
    setForeground(CellRange::cell(row, col), Colours::toQColor(colour));
}

void GridModel::setForeground(const CellRange &range, const QColor &colour)
{
    const QRgb rgb = packed(colour);
    changeRange(range, [rgb](Cell &cell, int, int) { cell.foreground = rgb; });
}

void GridModel::setForeground(const CellRange &range, vbcolour::Colour colour)
{
    setForeground(range, Colours::toQColor(colour));
}

bool GridModel::bold(int row, int col) const
{
    return contains(row, col) && cellAt(row, col)->bold;
}

void GridModel::setBold(int row, int col, bool bold)
{
    setBold(CellRange::cell(row, col), bold);
}

void GridModel::setBold(const CellRange &range, bool bold)
{
    changeRange(range, [bold](Cell &cell, int, int) { cell.bold = bold; });
}

Qt::Alignment GridModel::alignment(int row, int col) const
{
    return contains(row, col) ? Qt::Alignment(cellAt(row, col)->alignment) : Qt::Alignment();
}

Qt::Alignment GridModel::effectiveAlignment(int row, int col) const
{
    if (!contains(row, col))
        return {};
    const Cell &cell = *cellAt(row, col);
    Qt::Alignment a(cell.alignment ? cell.alignment
                                   : m_columns[static_cast<std::size_t>(col)].alignment);
    if (!(a & Qt::AlignHorizontal_Mask))
        a |= (cell.hasValue || numberOf(cell.text)) ? Qt::AlignRight : Qt::AlignLeft;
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
    changeRange(range, [a](Cell &cell, int, int) { cell.alignment = a; });
}

double GridModel::floodPercent(int row, int col) const
{
    return contains(row, col) ? cellAt(row, col)->floodPercent : 0.0;
}

void GridModel::setFloodPercent(int row, int col, double percent)
{
    if (!contains(row, col))
        return;
    cellAt(row, col)->floodPercent = static_cast<float>(percent);
    cellChanged(row, col);
}

QColor GridModel::floodColour(int row, int col) const
{
    if (!contains(row, col))
        return {};
    return unpacked(cellAt(row, col)->floodColour, m_gridFlood);
}

void GridModel::setFloodColour(int row, int col, const QColor &colour)
{
    if (!contains(row, col))
        return;
    cellAt(row, col)->floodColour = packed(colour);
    cellChanged(row, col);
}

void GridModel::setFloodColour(int row, int col, vbcolour::Colour colour)
{
    setFloodColour(row, col, Colours::toQColor(colour));
}

void GridModel::setBorder(const CellRange &range, const QColor &colour, int width)
{
    CellRange r;
    if (!clampRange(range, r))
        return;
    if (width <= 0 || !colour.isValid()) {
        clearBorders(range);
        return;
    }
    const QRgb rgb = packed(colour);
    const auto w = static_cast<std::uint8_t>(std::min(width, 255));
    changeRange(r, [&](Cell &cell, int row, int col) {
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

void GridModel::setBorder(const CellRange &range, vbcolour::Colour colour, int width)
{
    setBorder(range, Colours::toQColor(colour), width);
}

void GridModel::clearBorders(const CellRange &range)
{
    changeRange(range, [](Cell &cell, int, int) {
        cell.borderEdges = 0;
        cell.borderWidth = 0;
        cell.borderColour = 0;
    });
}

int GridModel::borderEdges(int row, int col) const
{
    return contains(row, col) ? cellAt(row, col)->borderEdges : 0;
}

QColor GridModel::borderColour(int row, int col) const
{
    return contains(row, col) ? unpacked(cellAt(row, col)->borderColour, QColor()) : QColor();
}

int GridModel::borderWidth(int row, int col) const
{
    return contains(row, col) && cellAt(row, col)->borderEdges ? cellAt(row, col)->borderWidth : 0;
}

void GridModel::clearText(const CellRange &range)
{
    changeRange(range, [](Cell &cell, int, int) {
        cell.text.clear();
        cell.value = 0;
        cell.hasValue = false;
    });
}

void GridModel::clear()
{
    if (m_rows == 0 || m_cols == 0)
        return;
    std::fill(m_cells.begin(), m_cells.end(), Cell{});
    rangeChanged(0, 0, m_rows - 1, m_cols - 1);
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
    return col >= 0 && col < m_cols ? clampWidth(m_columns[static_cast<std::size_t>(col)].width)
                                    : 0;
}

void GridModel::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_cols)
        return;
    m_columns[static_cast<std::size_t>(col)].width = std::max(twips, 0);
    columnsChanged(col, col);
}

void GridModel::setColWidthMin(int twips)
{
    m_colWidthMin = std::max(twips, 0);
    columnsChanged(0, m_cols - 1);
}

void GridModel::setColWidthMax(int twips)
{
    m_colWidthMax = std::max(twips, 0);
    columnsChanged(0, m_cols - 1);
}

bool GridModel::colHidden(int col) const
{
    return col >= 0 && col < m_cols && m_columns[static_cast<std::size_t>(col)].hidden;
}

void GridModel::setColHidden(int col, bool hidden)
{
    if (col < 0 || col >= m_cols || m_columns[static_cast<std::size_t>(col)].hidden == hidden)
        return;
    m_columns[static_cast<std::size_t>(col)].hidden = hidden;
    columnsChanged(col, col);
}

Qt::Alignment GridModel::colAlignment(int col) const
{
    return col >= 0 && col < m_cols
               ? Qt::Alignment(m_columns[static_cast<std::size_t>(col)].alignment)
               : Qt::Alignment();
}

void GridModel::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= m_cols)
        return;
    m_columns[static_cast<std::size_t>(col)].alignment =
        static_cast<std::uint16_t>(alignment.toInt());
    if (m_rows > 0)
        rangeChanged(0, col, m_rows - 1, col);
    columnsChanged(col, col);
}

void GridModel::setGridBackColour(const QColor &colour)
{
    m_gridBack = colour.isValid() ? colour : QColor(Qt::white);
    if (m_rows > 0 && m_cols > 0)
        rangeChanged(0, 0, m_rows - 1, m_cols - 1);
}

void GridModel::setGridForeColour(const QColor &colour)
{
    m_gridFore = colour.isValid() ? colour : QColor(Qt::black);
    if (m_rows > 0 && m_cols > 0)
        rangeChanged(0, 0, m_rows - 1, m_cols - 1);
}

void GridModel::setFixedBackColour(const QColor &colour)
{
    m_fixedBack = colour.isValid() ? colour : QColor(0xE0, 0xE0, 0xE0);
    if (m_rows > 0 && m_cols > 0)
        rangeChanged(0, 0, m_rows - 1, m_cols - 1);
}

void GridModel::setGridFloodColour(const QColor &colour)
{
    m_gridFlood = colour.isValid() ? colour : QColor(0xFF, 0x80, 0x00);
    if (m_rows > 0 && m_cols > 0)
        rangeChanged(0, 0, m_rows - 1, m_cols - 1);
}

void GridModel::setGridFloodColour(vbcolour::Colour colour)
{
    setGridFloodColour(Colours::toQColor(colour));
}

// ---- sorting ----

void GridModel::sort(int column, Qt::SortOrder order)
{
    sort(column, order, SortMode::Auto);
}

void GridModel::sort(int column, Qt::SortOrder order, SortMode mode)
{
    sortRows(m_fixedRows, m_rows - 1, column, order, mode);
}

void GridModel::sortRows(int firstRow, int lastRow, int column, Qt::SortOrder order, SortMode mode)
{
    firstRow = std::max(firstRow, m_fixedRows);
    lastRow = std::min(lastRow, m_rows - 1);
    if (column < 0 || column >= m_cols || lastRow <= firstRow)
        return;
    const int count = lastRow - firstRow + 1;

    struct Key
    {
        double number = 0;
        QString text;
    };
    std::vector<Key> keys(static_cast<std::size_t>(count));

    enum class By { Number, Text };
    By by = mode == SortMode::Text ? By::Text : By::Number;
    if (mode == SortMode::Auto) {
        bool allNumbers = true;
        bool allDates = true;
        for (int r = firstRow; r <= lastRow && (allNumbers || allDates); ++r) {
            const Cell &cell = *cellAt(r, column);
            if (cell.hasValue) {
                allDates = false;
                continue;
            }
            if (cell.text.trimmed().isEmpty())
                continue;
            if (allNumbers && !numberOf(cell.text))
                allNumbers = false;
            if (allDates && !dateOf(cell.text))
                allDates = false;
        }
        by = allNumbers || allDates ? By::Number : By::Text;
        if (!allNumbers && allDates) {
            for (int r = firstRow; r <= lastRow; ++r) {
                const auto days = dateOf(cellAt(r, column)->text);
                keys[static_cast<std::size_t>(r - firstRow)].number =
                    days ? static_cast<double>(*days) : -1e300;
            }
        }
        if (allNumbers)
            mode = SortMode::Numeric;
    }
    if (mode == SortMode::Numeric) {
        for (int r = firstRow; r <= lastRow; ++r) {
            const Cell &cell = *cellAt(r, column);
            double v = 0;
            if (cell.hasValue)
                v = cell.value;
            else if (const auto n = numberOf(cell.text))
                v = *n;
            else if (!cell.text.isEmpty())
                v = vbtext::leadingNumber(cell.text.toStdString());
            keys[static_cast<std::size_t>(r - firstRow)].number = v;
        }
    } else if (by == By::Text) {
        for (int r = firstRow; r <= lastRow; ++r)
            keys[static_cast<std::size_t>(r - firstRow)].text = cellAt(r, column)->text;
    }

    std::vector<int> perm(static_cast<std::size_t>(count));
    std::iota(perm.begin(), perm.end(), 0);
    const bool descending = order == Qt::DescendingOrder;
    auto less = [&](int a, int b) {
        const Key &ka = keys[static_cast<std::size_t>(a)];
        const Key &kb = keys[static_cast<std::size_t>(b)];
        if (by == By::Number)
            return descending ? kb.number < ka.number : ka.number < kb.number;
        const int cmp = QString::compare(ka.text, kb.text, Qt::CaseInsensitive);
        return descending ? cmp > 0 : cmp < 0;
    };
    std::stable_sort(perm.begin(), perm.end(), less);
    if (std::is_sorted(perm.begin(), perm.end()))
        return;

    const bool signal = !inBulk();
    if (signal)
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    std::vector<Cell> block(static_cast<std::size_t>(count) * static_cast<std::size_t>(m_cols));
    for (int i = 0; i < count; ++i) {
        Cell *from = cellAt(firstRow + perm[static_cast<std::size_t>(i)], 0);
        std::move(from, from + m_cols,
                  block.begin() +
                      static_cast<std::ptrdiff_t>(i) * static_cast<std::ptrdiff_t>(m_cols));
    }
    std::move(block.begin(), block.end(), cellAt(firstRow, 0));

    if (signal) {
        std::vector<int> newRowOf(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            newRowOf[static_cast<std::size_t>(perm[static_cast<std::size_t>(i)])] = i;
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex &i : from) {
            const int r = i.row();
            if (r >= firstRow && r <= lastRow)
                to.append(
                    index(firstRow + newRowOf[static_cast<std::size_t>(r - firstRow)], i.column()));
            else
                to.append(i);
        }
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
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
            out += cellAt(row, col)->text;
            first = false;
        }
    }
    return out;
}

QString GridModel::clipText(HiddenColumns hidden) const
{
    return clipText({0, 0, m_rows - 1, m_cols - 1}, hidden);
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
