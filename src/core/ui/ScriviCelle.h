#pragma once

#include "core/CellaDettaglio.h"
#include "core/ui/GridModel.h"
#include "core/ui/GridSource.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <optional>

namespace core::ui {

// What an empty text of the presentation does to the cell it is written into.
enum class TestoVuoto { Scrive, Lascia };

// Writes one row's cells as an analysis' presentation built them, from column
// `prima` on and no further than the grid's columns; a colour the cell leaves
// empty stays as the row has it, and so does an empty text with Lascia.
template <typename Celle>
void scriviCelle(GridModel &modello, int riga, const Celle &celle, int prima = 0,
                 TestoVuoto vuoto = TestoVuoto::Scrive)
{
    const int ultima = std::min(modello.cols(), static_cast<int>(std::size(celle))) - 1;
    for (int c = prima; c <= ultima; ++c) {
        const core::CellaDettaglio &cella = celle[static_cast<std::size_t>(c)];
        if (vuoto == TestoVuoto::Scrive || !cella.testo.empty())
            modello.setText(riga, c, QString::fromStdString(cella.testo));
        if (cella.sfondo)
            modello.setBackground(riga, c, *cella.sfondo);
        if (cella.colore)
            modello.setForeground(riga, c, *cella.colore);
        if (cella.grassetto)
            modello.setBold(riga, c, true);
    }
}

// How a served cell looks, as scriviCelle would write it into a grid.
inline GridSource::Look aspetto(const CellaDettaglio &cella)
{
    GridSource::Look l;
    l.background = GridSource::colour(cella.sfondo);
    l.foreground = GridSource::colour(cella.colore);
    l.bold = cella.grassetto;
    return l;
}

} // namespace core::ui
