#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace core::ui {

class MainWindow;

// One window of the program: its object name, its caption and how it is made.
// The program keeps one table of them; the toolbar opens windows by object
// name, and the main window gives each its name and caption from the table.
struct WindowEntry
{
    QString objectName;
    QString caption;
    std::function<QWidget *(MainWindow &)> factory;
    // A top-level window of its own, beside the main window rather than
    // inside it.
    bool detached = false;
    // A fixed border: the window keeps the size it opens with, and its frame
    // offers only the close button.
    bool fixed = false;
};

// The same entry with a fixed border.
inline WindowEntry fixed(WindowEntry entry)
{
    entry.fixed = true;
    return entry;
}

using WindowRegistry = std::vector<WindowEntry>;

} // namespace core::ui
