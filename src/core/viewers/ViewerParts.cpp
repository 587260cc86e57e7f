#include "core/viewers/ViewerParts.h"

#include "core/ui/Colours.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace viewers {

void rendiFinestraFissa(QWidget *window, const QString &objectName, const QString &caption,
                        int widthTwips, int heightTwips)
{
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(px(widthTwips), px(heightTwips));
}

QToolButton *pulsanteFigura(QWidget *parent, const QString &objectName, const QString &glyph,
                            const QString &tooltip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(glyph);
    button->setToolTip(tooltip);
    button->setFixedSize(32, 28);
    return button;
}

void coloraEtichetta(QLabel *label, vbcolour::Colour background, vbcolour::Colour text, bool border)
{
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; %3 }")
                             .arg(ui::Colours::toQColor(background).name(),
                                  ui::Colours::toQColor(text).name(),
                                  border ? QStringLiteral("border: 1px solid black;") : QString()));
}

void impostaIntervallo(QScrollBar *bar, int last)
{
    bar->setRange(1, std::max(1, last));
}

void portaBarra(QScrollBar *bar, int d, int last)
{
    if (bar->maximum() != std::max(1, last))
        impostaIntervallo(bar, last);
    bar->setValue(std::clamp(d, bar->minimum(), bar->maximum()));
}

} // namespace viewers
