#include "sums_distances/ui/DisegnoGriglia.h"

#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"

namespace sums_distances::ui {

core::ui::Grid *creaGriglia(const DisegnoGriglia &disegno, QWidget *parent)
{
    auto *griglia = new core::ui::Grid(parent);
    griglia->setObjectName(QString::fromLatin1(disegno.nome));
    // The font first: the format string sizes each column to its header text.
    griglia->setFont(core::ui::Fonts::font(QString::fromLatin1(disegno.carattere), disegno.punti,
                                           disegno.grassetto));
    if (!disegno.formato.isEmpty())
        griglia->setFormatString(disegno.formato);
    else
        griglia->setCols(disegno.colonne);
    griglia->setRows(disegno.righe);
    griglia->setFixedRows(disegno.righeFisse);
    griglia->setFixedCols(disegno.colonneFisse);
    griglia->setColWidthMin(disegno.larghezzaMin);
    griglia->setColWidthMax(disegno.larghezzaMax);
    griglia->setHighlightSelection(disegno.evidenziaSelezione);
    griglia->setScrollBars(disegno.barreScorrimento, disegno.barreScorrimento);
    griglia->setExtendLastCol(disegno.estendiUltimaColonna);
    griglia->setSortOnHeaderClick(disegno.ordinaDaIntestazione);
    if (disegno.coloreBarra)
        griglia->model().setGridFloodColour(*disegno.coloreBarra);
    if (disegno.sfondoFisso)
        griglia->model().setFixedBackColour(*disegno.sfondoFisso);
    if (!disegno.visibile)
        griglia->hide();
    return griglia;
}

} // namespace sums_distances::ui
