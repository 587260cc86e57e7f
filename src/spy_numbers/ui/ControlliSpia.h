#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace core::ui {
class EtichettaCliccabile;
class Grid;
} // namespace core::ui
namespace core::viewers::ui {
class DrawChooser;
}

namespace spy_numbers::ui {

// The controls of the spy-numbers window under their design names, made by
// the window; the runs read the lists, boxes and chosen draw from them and
// paint the grids.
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

} // namespace spy_numbers::ui
