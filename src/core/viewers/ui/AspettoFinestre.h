#pragma once

#include "core/VbColour.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>

class QIcon;
class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace core::ui {
class Grid;
}

namespace core::viewers::ui {

// The look the windows share: fixed window shapes, picture buttons, the
// print icon and coloured labels. Choosing a draw is DrawChooser's.

// Pixels from twips at the usual 96 dpi.
constexpr int px(int twip)
{
    return (twip + 7) / 15;
}

// A fixed-size window with only a close button, as the viewers are.
void rendiFinestraFissa(QWidget *finestra, const QString &objectName, const QString &titolo,
                        int larghezzaTwips, int altezzaTwips);

// Centres every column of a grid, as the viewers do on loading.
void centraColonne(core::ui::Grid &griglia);

// A picture button: the old pictures become a short glyph with the tooltip.
// A run button of an analysis window: bold text on orange, with the padding
// (in pixels, vertical and horizontal) that the window's layout wants.
QPushButton *pulsanteEsecuzione(QWidget *parent, const QString &objectName, const QString &testo,
                                int paddingV, int paddingH);

QToolButton *pulsanteFigura(QWidget *parent, const QString &objectName, const QString &figura,
                            const QString &tooltip, QSize misura = QSize(32, 28));

// A small printer drawn for the print buttons.
QIcon iconaStampa();
// A sheet and its copy, for the copy buttons.
QIcon iconaCopia();
// A list of lines, for the buttons that list the outcomes of a row.
QIcon iconaElenco();

void coloraEtichetta(QLabel *etichetta, vbcolour::Colour sfondo, vbcolour::Colour testo,
                     bool border = false);

} // namespace core::viewers::ui
