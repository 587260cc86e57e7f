#pragma once

#include <QString>

class QWidget;

namespace core {
struct SharedState;
}

namespace core::ui {

class SharedSelection;

// What any window may ask of the main window: the shared selection (with the
// range, the count box and the progress bar), the shared state (databases,
// settings and tables), and another window of the program by its object
// name, shown and brought to the front. A window gets it from its factory in
// the program's table of windows and keeps it, and reaches the draw store as
// selezione().archivio(), never through a global.
class MainWindow
{
public:
    virtual SharedSelection &selezione() = 0;
    virtual core::SharedState &stato() = 0;
    // Loads the window on its first showing; nullptr for a name the table lacks.
    virtual QWidget *apriFinestra(const QString &objectName) = 0;

protected:
    ~MainWindow() = default;
};

} // namespace core::ui
