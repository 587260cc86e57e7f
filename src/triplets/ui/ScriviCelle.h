#pragma once

#include "core/CellaDettaglio.h"
#include "core/ui/GridModel.h"

#include <QString>

#include <algorithm>
#include <array>

namespace triplets::ui {

// Writes the cells of one fresh row as the presentation built them, from
// column `prima` on; a text or look the cell leaves empty stays as the row has it.
template <std::size_t N>
void scriviCelle(core::ui::GridModel &model, int row,
                 const std::array<core::CellaDettaglio, N> &celle, int prima = 0)
{
    const int ultima = std::min(model.cols(), static_cast<int>(N)) - 1;
    for (int c = prima; c <= ultima; ++c) {
        const core::CellaDettaglio &cella = celle[static_cast<std::size_t>(c)];
        if (!cella.testo.empty())
            model.setText(row, c, QString::fromStdString(cella.testo));
        if (cella.sfondo)
            model.setBackground(row, c, *cella.sfondo);
        if (cella.colore)
            model.setForeground(row, c, *cella.colore);
        if (cella.grassetto)
            model.setBold(row, c, true);
    }
}

} // namespace triplets::ui
