#include "core/viewers/ui/AspettoFinestre.h"

#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/ui/Prompts.h"
#include "core/viewers/RicercaEstrazione.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace core::viewers::ui {

namespace {

QColor q(vbcolour::Colour colour)
{
    return core::ui::Colours::toQColor(colour);
}

} // namespace

void rendiFinestraFissa(QWidget *window, const QString &objectName, const QString &caption,
                        int widthTwips, int heightTwips)
{
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(px(widthTwips), px(heightTwips));
}

void centraColonne(core::ui::Grid &grid)
{
    for (int c = 0; c < grid.cols(); ++c)
        grid.setColAlignment(c, Qt::AlignCenter);
}

QPushButton *pulsanteEsecuzione(QWidget *parent, const QString &objectName, const QString &text,
                                int paddingV, int paddingH)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; padding: %2px %3px; }")
            .arg(core::ui::Colours::toQColor(core::palette::ArancioMedio).name())
            .arg(paddingV)
            .arg(paddingH));
    return button;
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

QIcon iconaStampa()
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(q(palette::Nero), 1));
    painter.setBrush(q(palette::Bianco));
    painter.drawRect(6, 2, 10, 7); // paper in
    painter.setBrush(q(palette::Grigio));
    painter.drawRect(2, 8, 18, 8); // body
    painter.setBrush(q(palette::Bianco));
    painter.drawRect(6, 13, 10, 7); // paper out
    painter.drawLine(8, 16, 14, 16);
    painter.drawLine(8, 18, 14, 18);
    return QIcon(pixmap);
}

QIcon iconaCopia()
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(q(palette::Nero), 1));
    painter.setBrush(q(palette::Bianco));
    painter.drawRect(3, 2, 10, 13); // the sheet copied
    painter.drawRect(8, 7, 10, 13); // and its copy
    return QIcon(pixmap);
}

QIcon iconaElenco()
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(q(palette::Nero), 1));
    painter.setBrush(q(palette::Bianco));
    painter.drawRect(4, 2, 14, 18);
    for (int y = 6; y <= 16; y += 3)
        painter.drawLine(7, y, 15, y);
    return QIcon(pixmap);
}

void coloraEtichetta(QLabel *label, vbcolour::Colour background, vbcolour::Colour text, bool border)
{
    label->setAutoFillBackground(true);
    label->setStyleSheet(
        QStringLiteral("QLabel { background-color: %1; color: %2; %3 }")
            .arg(core::ui::Colours::toQColor(background).name(),
                 core::ui::Colours::toQColor(text).name(),
                 border ? QStringLiteral("border: 1px solid %1;").arg(q(palette::Nero).name())
                        : QString()));
}

} // namespace core::viewers::ui
