#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace core::ui {
class EtichettaCliccabile;
class Grid;
} // namespace core::ui
namespace core::viewers::ui {
class DrawChooser;
}

namespace spy_numbers::ui {

// The controls of the spy-numbers window under their design names. The window
// reads the lists, boxes and chosen draw and turns their events into its
// commands; the painting writes the grids. No run holds them.
struct ControlliSpia
{
    // top strip
    QLabel *labend = nullptr;
    core::viewers::ui::DrawChooser *scelta = nullptr; // hFine, Command22, Command23, Command24
    core::ui::Grid *fgRuota = nullptr;
    QComboBox *comboPresenze = nullptr;
    QComboBox *comboR = nullptr;
    QComboBox *comboC = nullptr;
    core::ui::EtichettaCliccabile *label11 = nullptr;
    core::ui::Grid *fgPR = nullptr;
    core::ui::EtichettaCliccabile *label9 = nullptr;
    core::ui::Grid *fgP = nullptr;
    std::array<QPushButton *, 4> gruppi{}; // Command2, Command4, Command5, Command6
    QPushButton *command7 = nullptr;
    // left column
    QCheckBox *chSelezionata = nullptr;
    QToolButton *command16 = nullptr;
    QComboBox *comboQuantita = nullptr;
    QPushButton *command1 = nullptr;
    core::ui::Grid *fgMS = nullptr;
    core::ui::Grid *fgr = nullptr;
    QCheckBox *chIP = nullptr;
    QComboBox *comboSorte = nullptr;
    core::ui::EtichettaCliccabile *label1 = nullptr;
    core::ui::EtichettaCliccabile *label7 = nullptr;
    QTabWidget *ssTab1 = nullptr;
    core::ui::Grid *fg90 = nullptr;
    QPushButton *command3 = nullptr;
    std::array<QPushButton *, 6> ricerche{}; // in the order of MembriRicerca
    QToolButton *command17 = nullptr;
    core::ui::Grid *fgZ = nullptr;
    QCheckBox *check1 = nullptr;
    core::ui::EtichettaCliccabile *label12 = nullptr;
    // centre and right
    core::ui::Grid *fg3R = nullptr;
    core::ui::Grid *fg15 = nullptr;
    core::ui::Grid *fgEsiti = nullptr;
    core::ui::Grid *fgK = nullptr;
    core::ui::Grid *fGy = nullptr;
    QToolButton *command9 = nullptr;
    QToolButton *command14 = nullptr;
    core::ui::Grid *fg1 = nullptr;
};

// Makes every control of the window into `c`, named, sized and laid out on
// `finestra` as the window shows them; the layout keeps the window at the size
// of its controls.
QLayout *costruisciControlli(ControlliSpia &c, QWidget *finestra);

} // namespace spy_numbers::ui
