#pragma once

#include "core/ui/GridSource.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace core::ui {

// One cell as a grid keeps it: its text, number and looks. A colour with
// alpha 0 is none of its own.
struct GridCell
{
    QString text;
    double value = 0;
    float floodPercent = 0;
    QRgb background = 0;
    QRgb foreground = 0;
    QRgb floodColour = 0;
    QRgb borderColour = 0;
    std::uint16_t alignment = 0;
    std::uint8_t borderWidth = 0;
    std::uint8_t borderEdges = 0;
    bool hasValue = false;
    bool bold = false;
};

// The cells of a grid's rows. Stored rows live in one array of plain cells, a
// row's cells side by side in a slot: no object per cell, so that tens of
// thousands of styled rows fill in a few milliseconds. Served rows are a
// GridSource's rows, read when something asks for them; a written served
// cell is kept over the source's. Each row refers to its slot or to its
// source row, so sorting and removals move references only; slots of rows
// gone are reused, and given back once most of them are free.
class GridCells
{
public:
    int rows() const { return static_cast<int>(m_rowRefs.size()); }
    int cols() const { return m_cols; }

    // New rows are empty and stored; rows past the new count go.
    void resizeRows(int rows);
    // Stored rows keep their first cells; new columns are empty.
    void setCols(int cols);
    void removeRows(int first, int count);
    // Rows first.. take the order given: place i gets the row that was at
    // first + order[i].
    void reorder(int first, const std::vector<int> &order);
    // Every cell empty, the served rows becoming stored ones.
    void clear();

    // The rows from firstRow on become the source's rows, in its order; the
    // rows above keep what they show. nullptr leaves no served rows.
    void setSource(std::shared_ptr<const GridSource> source, int firstRow);
    const GridSource *source() const { return m_source.get(); }
    // The source's row that row shows; -1 for a stored row.
    int sourceRow(int row) const;
    // The served rows are all the source's rows, none written in column col.
    bool servesUnchanged(int col) const;

    // The cell to write: a stored row's, or a served cell made a cell of its
    // own, from what the source gives, on its first write.
    GridCell &cell(int row, int col);
    // The cell kept for (row, col); nullptr for a served cell never written.
    const GridCell *stored(int row, int col) const;
    QString text(int row, int col) const;
    // The number the cell holds of its own (a written one, or the source's).
    std::optional<double> number(int row, int col) const;
    GridSource::Look look(int row, int col) const;

private:
    GridCell served(int sourceRow, int col) const;
    static std::uint64_t overrideKey(int sourceRow, int col)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(sourceRow)) << 32) |
               static_cast<std::uint32_t>(col);
    }
    GridCell *slotCells(int slot)
    {
        return m_cells.data() + static_cast<std::ptrdiff_t>(slot) * m_cols;
    }
    int newSlot();
    void freeRows(int first, int last);
    // Lets go of a source no row shows and of the slots no row uses.
    void dropUnused();

    int m_cols = 0;
    // Per row: its slot in m_cells when stored (>= 0), else -1 - the source's
    // row it shows.
    std::vector<int> m_rowRefs;
    std::vector<GridCell> m_cells; // m_cols cells per slot
    int m_slots = 0;               // m_cells.size() == m_slots * m_cols
    std::vector<int> m_freeSlots;
    std::shared_ptr<const GridSource> m_source;
    int m_servedRows = 0;
    std::unordered_map<std::uint64_t, GridCell> m_overrides; // written served cells
};

} // namespace core::ui
