#pragma once

#include "core/ui/Grid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>

#include <algorithm>

// Where a grid's view stands: its top row, the last row shown whole, and
// whether room for one more row is left empty below that row.
struct PaginaMostrata
{
    int cima = -1;
    int ultimaIntera = -1;
    bool spazioVuoto = false;
};

inline PaginaMostrata paginaMostrata(const core::ui::Grid &grid)
{
    QApplication::processEvents();
    const QTableView &view = *grid.view();
    PaginaMostrata pagina;
    pagina.cima = view.rowAt(0);
    const int altezza = view.viewport()->height();
    int fondo = 0;
    for (int r = std::max(pagina.cima, 0); pagina.cima >= 0 && r < grid.rows(); ++r) {
        if (view.isRowHidden(r))
            continue;
        const QRect cella = view.visualRect(grid.model().index(r, view.columnAt(0)));
        if (cella.bottom() >= altezza)
            break;
        pagina.ultimaIntera = r;
        fondo = cella.bottom() + 1;
    }
    pagina.spazioVuoto = altezza - fondo >= view.rowHeight(std::max(pagina.ultimaIntera, 0));
    return pagina;
}

// A grid scrolled to its end: with more rows than fit, a full last page
// ending on the last row; with fewer, every row from the first data row.
inline bool mostraLaFine(const core::ui::Grid &grid, QString *dettaglio = nullptr)
{
    const PaginaMostrata p = paginaMostrata(grid);
    const int prima = grid.fixedRows();
    const bool ok = p.ultimaIntera == grid.rows() - 1 && (p.cima == prima || !p.spazioVuoto);
    if (dettaglio)
        *dettaglio = QStringLiteral("cima %1, ultima intera %2 di %3 righe, spazio vuoto %4")
                         .arg(p.cima)
                         .arg(p.ultimaIntera)
                         .arg(grid.rows())
                         .arg(p.spazioVuoto);
    return ok;
}

// A grid scrolled to its end after a run: when every row fits, from its first
// data row with room left below; when they do not, a full last page scrolled
// past the first data row.
inline bool mostraLaFine(const core::ui::Grid &grid, bool stannoTutte, QString *dettaglio)
{
    if (!mostraLaFine(grid, dettaglio))
        return false;
    const PaginaMostrata p = paginaMostrata(grid);
    const int prima = grid.fixedRows();
    return (stannoTutte ? p.cima == prima : p.cima > prima) && p.spazioVuoto == stannoTutte;
}
