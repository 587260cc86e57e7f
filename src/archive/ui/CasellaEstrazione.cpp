#include "archive/ui/CasellaEstrazione.h"

#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"

#include <QKeyEvent>
#include <QTimer>

namespace archive::ui {

namespace {

std::optional<archive::Tasto> tastoDi(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return archive::Tasto::Invio;
    case Qt::Key_Right:
        return archive::Tasto::Destra;
    case Qt::Key_Left:
        return archive::Tasto::Sinistra;
    case Qt::Key_Up:
        return archive::Tasto::Su;
    case Qt::Key_Down:
        return archive::Tasto::Giu;
    default:
        return std::nullopt;
    }
}

} // namespace

CasellaEstrazione::CasellaEstrazione(int k, QWidget *parent) : QLineEdit(parent), m_k(k)
{
    setObjectName(QStringLiteral("txtin%1").arg(k));
    setMaxLength(2);
    setAlignment(Qt::AlignCenter);
    setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));
    colora(false);
    connect(this, &QLineEdit::textChanged, this, &CasellaEstrazione::filtra);
}

void CasellaEstrazione::filtra(const QString &text)
{
    const QString kept = QString::fromStdString(archive::filtraCasella(text.toStdString()));
    if (kept != text)
        setText(kept);
}

// Through the palette: a style sheet on each of the 55 boxes would have the
// style re-resolve every box at each change of the focus and at the load.
void CasellaEstrazione::colora(bool focused)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, core::ui::Colours::toQColor(focused ? core::palette::Giallo
                                                                         : core::palette::Bianco));
    setPalette(colours);
}

void CasellaEstrazione::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    colora(true);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void CasellaEstrazione::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    setText(QString::fromStdString(archive::formattaCasella(text().toStdString())));
    colora(false);
}

void CasellaEstrazione::keyPressEvent(QKeyEvent *event)
{
    const auto key = tastoDi(event->key());
    if (!key) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const QString current = text();
    if (*key == archive::Tasto::Invio && current.toInt() == 0) {
        clear();
        return;
    }
    if (*key != archive::Tasto::Invio && current.size() == 1) {
        clear();
        return;
    }
    emit spostaFocus(archive::casellaSeguente(m_k, *key));
}

} // namespace archive::ui
