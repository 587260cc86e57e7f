#include "sums_distances/ui/PitturaRiepilogo.h"

#include "core/Palette.h"
#include "core/ui/Grid.h"

#include <QLocale>

namespace sums_distances::ui {

namespace {

using R = sums_distances::RiepilogoSommeDistanze;

char separatoreDecimale()
{
    const QString punto = QLocale().decimalPoint();
    return punto.isEmpty() ? '.' : punto.front().toLatin1();
}

// The written cells of a hit grid; an empty text leaves the cell as the scan
// blanked it.
template <std::size_t Righe>
void scriviColpi(core::ui::Grid &griglia,
                 const std::array<std::array<std::string, 7>, Righe> &testi)
{
    for (std::size_t r = 1; r < Righe; ++r)
        for (std::size_t c = 1; c < 7; ++c)
            if (!testi[r][c].empty())
                griglia.model().setText(static_cast<int>(r), static_cast<int>(c),
                                        QString::fromStdString(testi[r][c]));
}

} // namespace

void riempiRiepilogo(core::ui::Grid &fg2, core::ui::Grid &fg5, core::ui::Grid &fg12,
                     const R &riepilogo)
{
    const sums_distances::PaginaRiepilogo pagina =
        sums_distances::paginaRiepilogo(riepilogo, separatoreDecimale());
    if (!pagina.scrive)
        return;
    core::ui::GridModel &m = fg2.model();
    const core::ui::CellRange dati{1, 1, R::Righe, 2};
    m.setBackground(dati, core::palette::Bianco);
    m.clearText(dati);
    for (int riga = R::Totali; riga <= R::Righe; ++riga) {
        const sums_distances::RigaRiepilogo &r = pagina.fg2[static_cast<std::size_t>(riga)];
        m.setText(riga, 1, QString::fromStdString(r.dato));
        if (r.coloreBarra)
            m.setFloodColour(riga, 2, *r.coloreBarra);
        // Only the rows from "Positive" on carry a percentage and a bar.
        if (riga >= R::Positive) {
            m.setText(riga, 2, QString::fromStdString(r.percentuale));
            m.setFloodPercent(riga, 2, r.barra);
        }
    }
    if (pagina.scriveColpiRuote) {
        scriviColpi(fg5, pagina.fg5);
        scriviColpi(fg12, pagina.fg12);
    }
}

} // namespace sums_distances::ui
