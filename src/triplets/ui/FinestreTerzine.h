#pragma once

class QWidget;

namespace core::ui {
class MainWindow;
}

namespace triplets::ui {

// The lab and the spy quintet as the program's table of windows makes them.
QWidget *creaTerzine(core::ui::MainWindow &principale);
// The spy quintet, which the panel's "3" beside "T3" opens.
QWidget *creaTerzineSpione(core::ui::MainWindow &principale);

} // namespace triplets::ui
