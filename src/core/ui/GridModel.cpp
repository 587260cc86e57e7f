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
    const int ref = m_rowRefs[static_cast<std::size_t>(row)];
    if (ref >= 0)
        return &m_cells[static_cast<std::size_t>(ref) * static_cast<std::size_t>(m_cols) +
                        static_cast<std::size_t>(col)];
    const int source = -1 - ref;
    const auto [it, added] = m_overrides.try_emplace(overrideKey(source, col));
    if (added)
        it->second = servedCell(source, col);
    return &it->second;
}

const GridModel::Cell *GridModel::storedCell(int row, int col) const
{
    const int ref = m_rowRefs[static_cast<std::size_t>(row)];
    if (ref >= 0)
        return &m_cells[static_cast<std::size_t>(ref) * static_cast<std::size_t>(m_cols) +
                        static_cast<std::size_t>(col)];
    if (m_overrides.empty())
        return nullptr;
    const auto it = m_overrides.find(overrideKey(-1 - ref, col));
    return it == m_overrides.end() ? nullptr : &it->second;
}

GridModel::Cell GridModel::servedCell(int sourceRow, int col) const
{
    Cell cell;
    cell.text = m_source->text(sourceRow, col);
    if (const auto n = m_source->number(sourceRow, col)) {
        cell.value = *n;
        cell.hasValue = true;
    }
    const GridSource::Look look = m_source->look(sourceRow, col);
    cell.background = look.background;
    cell.foreground = look.foreground;
    cell.bold = look.bold;
    cell.floodPercent = look.floodPercent;
    return cell;
}

GridSource::Look GridModel::servedLook(int row, int col) const
{
    return m_source->look(-1 - m_rowRefs[static_cast<std::size_t>(row)], col);
}

int GridModel::sourceRow(int row) const
{
    if (row < 0 || row >= m_rows)
        return -1;
    const int ref = m_rowRefs[static_cast<std::size_t>(row)];
    return ref < 0 ? -1 - ref : -1;
}

std::optional<std::vector<GridSource::Text>> GridModel::servedTexts(int col) const
{
    if (!m_source || col < 0 || col >= m_cols || m_servedRows != m_source->rows())
        return std::nullopt;
    for (const auto &written : m_overrides)
        if (static_cast<int>(written.first & 0xFFFFFFFFu) == col)
            return std::nullopt;
    return m_source->columnTexts(col);
}

int GridModel::newSlot()
{
    if (!m_freeSlots.empty()) {
        const int slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        std::fill_n(m_cells.begin() + static_cast<std::ptrdiff_t>(slot) * m_cols, m_cols, Cell{});
        return slot;
    }
    const int slot = m_slots++;
    m_cells.resize(static_cast<std::size_t>(m_slots) * static_cast<std::size_t>(m_cols));
    return slot;
}

// Gives back the slots of rows first..last, which are about to go.
void GridModel::freeRows(int first, int last)
{
    for (int r = first; r <= last; ++r) {
        const int ref = m_rowRefs[static_cast<std::size_t>(r)];
        if (ref >= 0)
            m_freeSlots.push_back(ref);
        else
            --m_servedRows;
    }
}

void GridModel::dropSourceWhenUnused()
{
    if (m_servedRows == 0 && m_source) {
        m_source.reset();
        m_overrides.clear();
    }
    // When most slots are free (a grid emptied to its header before the next
    // run), the stored rows move to the front and the rest is let go, so
    // that the texts of the rows gone do not stay in memory.
    if (m_freeSlots.empty() || m_freeSlots.size() * 2 < static_cast<std::size_t>(m_slots))
        return;
    // In place, lowest slot first, so that no row lands on one not yet
    // moved; the storage keeps its capacity for the next fill.
    std::vector<int *> stored;
    stored.reserve(static_cast<std::size_t>(m_slots) - m_freeSlots.size());
    for (int &ref : m_rowRefs)
        if (ref >= 0)
            stored.push_back(&ref);
    std::sort(stored.begin(), stored.end(), [](const int *a, const int *b) { return *a < *b; });
    int slot = 0;
    for (int *ref : stored) {
        if (*ref != slot) {
            const auto from = m_cells.begin() + static_cast<std::ptrdiff_t>(*ref) * m_cols;
            std::move(from, from + m_cols,
                      m_cells.begin() + static_cast<std::ptrdiff_t>(slot) * m_cols);
        }
        *ref = slot++;
    }
    const int live = slot;
    m_cells.resize(static_cast<std::size_t>(live) * static_cast<std::size_t>(m_cols));
    m_slots = live;
    m_freeSlots.clear();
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
    if (rows > m_rows) {
        if (signal)
            beginInsertRows({}, m_rows, rows - 1);
        m_rowRefs.reserve(static_cast<std::size_t>(rows));
        if (m_freeSlots.empty()) {
            // New rows in one block, as a bulk fill makes them.
            const int first = m_slots;
            m_slots += rows - m_rows;
            m_cells.resize(static_cast<std::size_t>(m_slots) * static_cast<std::size_t>(m_cols));
            for (int slot = first; slot < m_slots; ++slot)
                m_rowRefs.push_back(slot);
        } else {
            for (int r = m_rows; r < rows; ++r)
                m_rowRefs.push_back(newSlot());
        }
        m_rows = rows;
        if (signal)
            endInsertRows();
    } else {
        if (signal)
            beginRemoveRows({}, rows, m_rows - 1);
        freeRows(rows, m_rows - 1);
        m_rowRefs.resize(static_cast<std::size_t>(rows));
        m_rows = rows;
        rowsRemoved(signal);
    }
}

// After rows went: a source no row shows any more is let go, and the fixed
// rows never outnumber the rows.
void GridModel::rowsRemoved(bool signal)
{
    dropSourceWhenUnused();
    if (signal)
        endRemoveRows();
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
    // The stored rows move into slots of the new width, in row order; the
    // written served cells of columns that go are dropped.
    const int kept = std::min(cols, m_cols);
    int stored = 0;
    for (const int ref : m_rowRefs)
        stored += ref >= 0 ? 1 : 0;
    std::vector<Cell> cells(static_cast<std::size_t>(stored) * static_cast<std::size_t>(cols));
    int slot = 0;
    for (int &ref : m_rowRefs) {
        if (ref < 0)
            continue;
        for (int c = 0; c < kept; ++c)
            cells[static_cast<std::size_t>(slot) * static_cast<std::size_t>(cols) +
                  static_cast<std::size_t>(c)] =
                std::move(m_cells[static_cast<std::size_t>(ref) * static_cast<std::size_t>(m_cols) +
                                  static_cast<std::size_t>(c)]);
        ref = slot++;
    }
    m_cells = std::move(cells);
    m_slots = stored;
    m_freeSlots.clear();
    for (auto it = m_overrides.begin(); it != m_overrides.end();)
        it = static_cast<int>(it->first & 0xFFFFFFFFu) >= cols ? m_overrides.erase(it)
                                                               : std::next(it);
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
    freeRows(row, row + count - 1);
    const auto first = m_rowRefs.begin() + row;
    m_rowRefs.erase(first, first + count);
    m_rows -= count;
    rowsRemoved(signal);
    return true;
}

void GridModel::setSource(std::shared_ptr<const GridSource> source, int firstRow)
{
    firstRow = std::clamp(firstRow < 0 ? m_fixedRows : firstRow, 0, m_rows);
    const bool signal = !inBulk();
    if (signal)
        beginResetModel();
    // Rows above firstRow served by the old source keep what they show.
    for (int r = 0; r < firstRow; ++r) {
        if (m_rowRefs[static_cast<std::size_t>(r)] >= 0)
            continue;
        const int slot = newSlot();
        Cell *kept = &m_cells[static_cast<std::size_t>(slot) * static_cast<std::size_t>(m_cols)];
        for (int c = 0; c < m_cols; ++c) {
            const Cell *written = storedCell(r, c);
            kept[c] = written ? *written : servedCell(sourceRow(r), c);
        }
        m_rowRefs[static_cast<std::size_t>(r)] = slot;
    }
    freeRows(firstRow, m_rows - 1);
    m_rowRefs.resize(static_cast<std::size_t>(firstRow));
    m_overrides.clear();
    m_source = std::move(source);
    const int served = m_source ? std::max(m_source->rows(), 0) : 0;
    m_rowRefs.reserve(static_cast<std::size_t>(firstRow + served));
    for (int i = 0; i < served; ++i)
        m_rowRefs.push_back(-1 - i);
    m_servedRows = served;
    m_rows = static_cast<int>(m_rowRefs.size());
    dropSourceWhenUnused();
    const bool fixedChange = m_fixedRows > m_rows;
    if (fixedChange)
        m_fixedRows = m_rows;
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
    if (!contains(row, col))
        return {};
    if (const Cell *cell = storedCell(row, col))
        return cell->text;
    return m_source->text(sourceRow(row), col);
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
    QString t;
    if (const Cell *cell = storedCell(row, col)) {
        if (cell->hasValue)
            return cell->value;
        t = cell->text;
    } else {
        if (const auto n = m_source->number(sourceRow(row), col))
            return *n;
        t = m_source->text(sourceRow(row), col);
    }
    if (t.isEmpty())
        return 0;
    return vbtext::leadingNumber(t.toStdString());
}

bool GridModel::hasValue(int row, int col) const
{
    return ownNumber(row, col).has_value();
}

std::optional<double> GridModel::ownNumber(int row, int col) const
{
    if (!contains(row, col))
        return std::nullopt;
    if (const Cell *cell = storedCell(row, col))
        return cell->hasValue ? std::optional<double>(cell->value) : std::nullopt;
    return m_source->number(sourceRow(row), col);
}

// ---- looks ----

// One colour of every cell of a range, an invalid one giving the cells back
// the grid's own.
void GridModel::setColour(const CellRange &range, QRgb Cell::*field, const QColor &colour)
{
    const QRgb rgb = GridSource::colour(colour);
    changeRange(range, [rgb, field](Cell &cell, int, int) { cell.*field = rgb; });
}

QColor GridModel::background(int row, int col) const
{
    if (!contains(row, col))
        return {};
    const Cell *cell = storedCell(row, col);
    return unpacked(cell ? cell->background : servedLook(row, col).background,
                    isFixed(row, col) ? m_fixedBack : m_gridBack);
}

void GridModel::setBackground(int row, int col, const QColor &colour)
{
    setColour(CellRange::cell(row, col), &Cell::background, colour);
}

void GridModel::setBackground(int row, int col, vbcolour::Colour colour)
{
    setColour(CellRange::cell(row, col), &Cell::background, Colours::toQColor(colour));
}

void GridModel::setBackground(const CellRange &range, const QColor &colour)
{
    setColour(range, &Cell::background, colour);
}

void GridModel::setBackground(const CellRange &range, vbcolour::Colour colour)
{
    setColour(range, &Cell::background, Colours::toQColor(colour));
}

QColor GridModel::foreground(int row, int col) const
{
    if (!contains(row, col))
        return {};
    const Cell *cell = storedCell(row, col);
    return unpacked(cell ? cell->foreground : servedLook(row, col).foreground, m_gridFore);
}

void GridModel::setForeground(int row, int col, const QColor &colour)
{
    setColour(CellRange::cell(row, col), &Cell::foreground, colour);
}

void GridModel::setForeground(int row, int col, vbcolour::Colour colour)
{
    setColour(CellRange::cell(row, col), &Cell::foreground, Colours::toQColor(colour));
}

void GridModel::setForeground(const CellRange &range, const QColor &colour)
{
    setColour(range, &Cell::foreground, colour);
}

void GridModel::setForeground(const CellRange &range, vbcolour::Colour colour)
{
    setColour(range, &Cell::foreground, Colours::toQColor(colour));
}

bool GridModel::bold(int row, int col) const
{
    if (!contains(row, col))
        return false;
    const Cell *cell = storedCell(row, col);
    return cell ? cell->bold : servedLook(row, col).bold;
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
    const Cell *cell = contains(row, col) ? storedCell(row, col) : nullptr;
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
    changeRange(range, [a](Cell &cell, int, int) { cell.alignment = a; });
}

double GridModel::floodPercent(int row, int col) const
{
    if (!contains(row, col))
        return 0.0;
    const Cell *cell = storedCell(row, col);
    return cell ? cell->floodPercent : servedLook(row, col).floodPercent;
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
    const Cell *cell = storedCell(row, col);
    return unpacked(cell ? cell->floodColour : 0u, m_gridFlood);
}

void GridModel::setFloodColour(int row, int col, const QColor &colour)
{
    if (!contains(row, col))
        return;
    cellAt(row, col)->floodColour = GridSource::colour(colour);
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
    const QRgb rgb = GridSource::colour(colour);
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
    const Cell *cell = contains(row, col) ? storedCell(row, col) : nullptr;
    return cell ? cell->borderEdges : 0;
}

QColor GridModel::borderColour(int row, int col) const
{
    const Cell *cell = contains(row, col) ? storedCell(row, col) : nullptr;
    return cell ? unpacked(cell->borderColour, QColor()) : QColor();
}

int GridModel::borderWidth(int row, int col) const
{
    const Cell *cell = contains(row, col) ? storedCell(row, col) : nullptr;
    return cell && cell->borderEdges ? cell->borderWidth : 0;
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
    // Served rows become empty stored ones: the source has nothing left to show.
    std::fill(m_cells.begin(), m_cells.end(), Cell{});
    for (int &ref : m_rowRefs)
        if (ref < 0)
            ref = newSlot();
    m_servedRows = 0;
    dropSourceWhenUnused();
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

    // The column's cell of each row, read once: its own number, and its text
    // wherever the sort may look at it.
    struct Key
    {
        std::optional<double> value; // see ownNumber
        QString text;
        double number = 0;
    };
    std::vector<Key> keys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Key &k = keys[static_cast<std::size_t>(i)];
        k.value = ownNumber(firstRow + i, column);
        if (!k.value || mode == SortMode::Text)
            k.text = text(firstRow + i, column);
    }

    enum class By { Number, Text };
    By by = mode == SortMode::Text ? By::Text : By::Number;
    if (mode == SortMode::Auto) {
        bool allNumbers = true;
        bool allDates = true;
        for (auto k = keys.cbegin(); k != keys.cend() && (allNumbers || allDates); ++k) {
            if (k->value) {
                allDates = false;
                continue;
            }
            if (k->text.trimmed().isEmpty())
                continue;
            if (allNumbers && !numberOf(k->text))
                allNumbers = false;
            if (allDates && !dateOf(k->text))
                allDates = false;
        }
        by = allNumbers || allDates ? By::Number : By::Text;
        if (!allNumbers && allDates) {
            for (Key &k : keys) {
                const auto days = dateOf(k.text);
                k.number = days ? static_cast<double>(*days) : -1e300;
            }
        }
        if (allNumbers)
            mode = SortMode::Numeric;
        // By text: a cell with a number of its own gives its text too.
        if (by == By::Text)
            for (int i = 0; i < count; ++i)
                if (Key &k = keys[static_cast<std::size_t>(i)]; k.value)
                    k.text = text(firstRow + i, column);
    }
    if (mode == SortMode::Numeric) {
        for (Key &k : keys) {
            if (k.value)
                k.number = *k.value;
            else if (const auto n = numberOf(k.text))
                k.number = *n;
            else if (!k.text.isEmpty())
                k.number = vbtext::leadingNumber(k.text.toStdString());
        }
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

    // Whole rows move: their references, whether stored or served.
    std::vector<int> moved(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        moved[static_cast<std::size_t>(i)] =
            m_rowRefs[static_cast<std::size_t>(firstRow + perm[static_cast<std::size_t>(i)])];
    std::copy(moved.begin(), moved.end(), m_rowRefs.begin() + firstRow);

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
            out += text(row, col);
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
