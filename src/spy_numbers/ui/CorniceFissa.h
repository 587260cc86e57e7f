#pragma once

#include <QMdiSubWindow>
#include <QWidget>

namespace spy_numbers::ui {

// A window with a fixed border keeps, inside the main window, the size of its
// controls: its frame there can be neither stretched nor shrunk.
inline void fissaCornice(QWidget &finestra)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(finestra.parentWidget());
    if (!sub)
        return;
    sub->setFixedSize(sub->sizeHint());
}

} // namespace spy_numbers::ui
