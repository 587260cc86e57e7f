#pragma once

#include "core/Palette.h"
#include "core/ui/Colours.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace archive::ui {

// Small builders shared by the pages of the archive window.
namespace controlli {

inline QPushButton *pulsante(const char *name, const char *caption, QWidget *parent)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

inline QToolButton *strumento(const QString &name, const QString &text, const QString &tip,
                              QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    return b;
}

// A bordered label for a value, as the header's counts and dates.
inline QLabel *riquadro(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(80);
    return label;
}

// A wrapped note with its own style sheet (`testo(core::palette::Rosso)`).
inline QLabel *nota(const char *text, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    label->setStyleSheet(style);
    return label;
}

// The style sheet of a background of the palette.
inline QString sfondo(core::vbcolour::Colour colour)
{
    return QStringLiteral("background: %1;").arg(core::ui::Colours::toQColor(colour).name());
}

// The style sheet of a text colour of the palette, bold when asked.
inline QString testo(core::vbcolour::Colour colour, bool bold = false)
{
    return QStringLiteral("color: %1;%2")
        .arg(core::ui::Colours::toQColor(colour).name(),
             bold ? QStringLiteral(" font-weight: bold;") : QString());
}

// A column without margins filling `box`.
inline QVBoxLayout *colonna(QWidget *box)
{
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

} // namespace controlli

} // namespace archive::ui
