#include "sums_distances/ui/DisegnoGriglia.h"

#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"

namespace sums_distances::ui {

core::ui::Grid *creaGriglia(const DisegnoGriglia &disegno, QWidget *parent)
{
    auto *grid = new core::ui::Grid(parent);
    grid->setObjectName(QString::fromLatin1(disegno.nome));
    // The font first: the format string sizes each column to its header text.
    grid->setFont(core::ui::Fonts::font(QString::fromLatin1(disegno.carattere), disegno.punti,
                                        disegno.grassetto));
    if (!disegno.formato.isEmpty())
        grid->setFormatString(disegno.formato);
    else
        grid->setCols(disegno.colonne);
    grid->setRows(disegno.righe);
    grid->setFixedRows(disegno.righeFisse);
    grid->setFixedCols(disegno.colonneFisse);
    grid->setColWidthMin(disegno.larghezzaMin);
    grid->setColWidthMax(disegno.larghezzaMax);
    grid->setHighlightSelection(disegno.evidenziaSelezione);
    grid->setScrollBars(disegno.barreScorrimento, disegno.barreScorrimento);
    grid->setExtendLastCol(disegno.estendiUltimaColonna);
    grid->setSortOnHeaderClick(disegno.ordinaDaIntestazione);
    if (disegno.coloreBarra)
        grid->model().setGridFloodColour(*disegno.coloreBarra);
    if (disegno.sfondoFisso)
        grid->model().setFixedBackColour(*disegno.sfondoFisso);
    if (!disegno.visibile)
        grid->hide();
    return grid;
}

} // namespace sums_distances::ui
