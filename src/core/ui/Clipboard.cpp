#include "core/ui/Clipboard.h"

#include "core/ui/Grid.h"

#include <QClipboard>
#include <QGuiApplication>

namespace core::ui {

void Clipboard::setText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

QString Clipboard::text()
{
    return QGuiApplication::clipboard()->text();
}

void Clipboard::copyGrid(const Grid &grid, GridModel::HiddenColumns hidden)
{
    setText(grid.copyText(hidden));
}

} // namespace core::ui
