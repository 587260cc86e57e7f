#pragma once

#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace core::ui {

// A label that answers left clicks and double clicks, as the boards' and
// lists' labels do. The press of a double click's first click delivers a
// click; the second press then delivers the double click alone, never a
// second click, so a label whose double click undoes its click ("select all"
// after "deselect all") ends as the double click leaves it.
class EtichettaCliccabile : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && onClick)
            onClick();
        QLabel::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && onDoubleClick) {
            // The default handler would treat the event as one more press.
            onDoubleClick();
            event->accept();
            return;
        }
        QLabel::mouseDoubleClickEvent(event);
    }
};

} // namespace core::ui
