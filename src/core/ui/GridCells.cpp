#include "core/ui/GridCells.h"

#include <algorithm>

namespace core::ui {

void GridCells::resizeRows(int rows)
{
    const int old = this->rows();
    if (rows > old) {
        m_rowRefs.reserve(static_cast<std::size_t>(rows));
        if (m_freeSlots.empty()) {
            // New rows in one block, as a bulk fill makes them.
            const int first = m_slots;
            m_slots += rows - old;
            m_cells.resize(static_cast<std::size_t>(m_slots) * static_cast<std::size_t>(m_cols));
            for (int slot = first; slot < m_slots; ++slot)
                m_rowRefs.push_back(slot);
        } else {
            for (int r = old; r < rows; ++r)
                m_rowRefs.push_back(newSlot());
        }
    } else if (rows < old) {
        freeRows(rows, old - 1);
        m_rowRefs.resize(static_cast<std::size_t>(rows));
        dropUnused();
    }
}

void GridCells::setCols(int cols)
{
    // The stored rows move into slots of the new width, in row order; the
    // written served cells of columns that go are dropped.
    const int kept = std::min(cols, m_cols);
    const auto stored = static_cast<int>(
        std::count_if(m_rowRefs.begin(), m_rowRefs.end(), [](int ref) { return ref >= 0; }));
    std::vector<GridCell> cells(static_cast<std::size_t>(stored) * static_cast<std::size_t>(cols));
    int slot = 0;
    for (int &ref : m_rowRefs) {
        if (ref < 0)
            continue;
        std::move(slotCells(ref), slotCells(ref) + kept,
                  cells.begin() + static_cast<std::ptrdiff_t>(slot) * cols);
        ref = slot++;
    }
    m_cells = std::move(cells);
    m_slots = stored;
    m_freeSlots.clear();
    std::erase_if(m_overrides, [cols](const auto &written) {
        return static_cast<int>(written.first & 0xFFFFFFFFu) >= cols;
    });
    m_cols = cols;
}

void GridCells::removeRows(int first, int count)
{
    freeRows(first, first + count - 1);
    const auto from = m_rowRefs.begin() + first;
    m_rowRefs.erase(from, from + count);
    dropUnused();
}

void GridCells::reorder(int first, const std::vector<int> &order)
{
    // Whole rows move: their references, whether stored or served.
    std::vector<int> moved(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        moved[i] = m_rowRefs[static_cast<std::size_t>(first + order[i])];
    std::copy(moved.begin(), moved.end(), m_rowRefs.begin() + first);
}

void GridCells::clear()
{
    // Served rows become empty stored ones: the source has nothing left to show.
    std::fill(m_cells.begin(), m_cells.end(), GridCell{});
    for (int &ref : m_rowRefs)
        if (ref < 0)
            ref = newSlot();
    m_servedRows = 0;
    dropUnused();
}

void GridCells::setSource(std::shared_ptr<const GridSource> source, int firstRow)
{
    // Rows above firstRow served by the old source keep what they show.
    for (int r = 0; r < firstRow; ++r) {
        if (m_rowRefs[static_cast<std::size_t>(r)] >= 0)
            continue;
        const int slot = newSlot();
        GridCell *kept = slotCells(slot);
        for (int c = 0; c < m_cols; ++c) {
            const GridCell *written = stored(r, c);
            kept[c] = written ? *written : served(sourceRow(r), c);
        }
        m_rowRefs[static_cast<std::size_t>(r)] = slot;
    }
    freeRows(firstRow, rows() - 1);
    m_rowRefs.resize(static_cast<std::size_t>(firstRow));
    m_overrides.clear();
    m_source = std::move(source);
    const int served = m_source ? std::max(m_source->rows(), 0) : 0;
    m_rowRefs.reserve(static_cast<std::size_t>(firstRow + served));
    for (int i = 0; i < served; ++i)
        m_rowRefs.push_back(-1 - i);
    m_servedRows = served;
    dropUnused();
}

int GridCells::sourceRow(int row) const
{
    if (row < 0 || row >= rows())
        return -1;
    const int ref = m_rowRefs[static_cast<std::size_t>(row)];
    return ref < 0 ? -1 - ref : -1;
}

bool GridCells::servesUnchanged(int col) const
{
    if (!m_source || m_servedRows != m_source->rows())
        return false;
    return std::none_of(m_overrides.begin(), m_overrides.end(), [col](const auto &written) {
        return static_cast<int>(written.first & 0xFFFFFFFFu) == col;
    });
}

GridCell &GridCells::cell(int row, int col)
{
    const int ref = m_rowRefs[static_cast<std::size_t>(row)];
    if (ref >= 0)
        return slotCells(ref)[col];
    const int source = -1 - ref;
    const auto [it, added] = m_overrides.try_emplace(overrideKey(source, col));
    if (added)
        it->second = served(source, col);
    return it->second;
}

const GridCell *GridCells::stored(int row, int col) const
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

QString GridCells::text(int row, int col) const
{
    if (const GridCell *c = stored(row, col))
        return c->text;
    return m_source->text(sourceRow(row), col);
}

std::optional<double> GridCells::number(int row, int col) const
{
    if (const GridCell *c = stored(row, col))
        return c->hasValue ? std::optional<double>(c->value) : std::nullopt;
    return m_source->number(sourceRow(row), col);
}

GridSource::Look GridCells::look(int row, int col) const
{
    if (const GridCell *c = stored(row, col))
        return {c->background, c->foreground, c->bold, c->floodPercent};
    return m_source->look(sourceRow(row), col);
}

GridCell GridCells::served(int sourceRow, int col) const
{
    GridCell cell;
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

int GridCells::newSlot()
{
    if (!m_freeSlots.empty()) {
        const int slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        std::fill_n(slotCells(slot), m_cols, GridCell{});
        return slot;
    }
    const int slot = m_slots++;
    m_cells.resize(static_cast<std::size_t>(m_slots) * static_cast<std::size_t>(m_cols));
    return slot;
}

// Gives back the slots of rows first..last, which are about to go.
void GridCells::freeRows(int first, int last)
{
    for (int r = first; r <= last; ++r) {
        const int ref = m_rowRefs[static_cast<std::size_t>(r)];
        if (ref >= 0)
            m_freeSlots.push_back(ref);
        else
            --m_servedRows;
    }
}

void GridCells::dropUnused()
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
    std::vector<int *> keep;
    keep.reserve(static_cast<std::size_t>(m_slots) - m_freeSlots.size());
    for (int &ref : m_rowRefs)
        if (ref >= 0)
            keep.push_back(&ref);
    std::sort(keep.begin(), keep.end(), [](const int *a, const int *b) { return *a < *b; });
    int slot = 0;
    for (int *ref : keep) {
        if (*ref != slot)
            std::move(slotCells(*ref), slotCells(*ref) + m_cols, slotCells(slot));
        *ref = slot++;
    }
    m_cells.resize(static_cast<std::size_t>(slot) * static_cast<std::size_t>(m_cols));
    m_slots = slot;
    m_freeSlots.clear();
}

} // namespace core::ui
