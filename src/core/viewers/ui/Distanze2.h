#pragma once

#include "core/viewers/DistanzeSomme.h"

#include <QWidget>

#include <functional>

class QLabel;
class QScrollBar;
class QToolButton;

namespace core::ui {
class Grid;
class SharedSelection;
} // namespace core::ui

namespace core::viewers::ui {

class DrawChooser;

// The distance and sum picker: a board of the values 1..90 whose current
// cell is the main window's target, and one draw with the pairs at the
// target's distance (left) and with the target's sum (right) marked. Its two
// "Seleziona ruote" buttons mark on the main window the wheels that show
// matches and switch it to distance or sum mode.
class Distanze2 : public QWidget
{
    Q_OBJECT

public:
    // The picker reads the range end and the target of the shared selection,
    // and writes the picked target, the wheels and the mode into it.
    explicit Distanze2(core::ui::SharedSelection &selezione, QWidget *parent = nullptr);

    QScrollBar *vs1() const { return m_vs1; }
    core::ui::Grid *fge() const { return m_fge; }
    core::ui::Grid *fg3() const { return m_fg3; }
    core::ui::Grid *fg2() const { return m_fg2; }

    // Moves the bar to draw d (the target button does, with the range end);
    // the bar's maximum follows the store, and d is brought into 1..N.
    void mostraEstrazione(int d);
    // After archive management has rebuilt the store: the bar's range
    // becomes 1..N, a draw above the new newest one coming back into it.
    void aggiornaMassimo();
    // Picks value 1..90 on the board, as a click on its cell does.
    void scegli(int valore);
    int valore() const;
    // The marks shown, as the draw display computed them.
    const MarcatureDistanzeSomme &marcature() const { return m_marcature; }

    // "Seleziona ruote" beside each grid.
    void selezionaRuoteDistanze();
    void selezionaRuoteSomme();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scelta(int riga, int colonna);
    void mostra();

    core::ui::SharedSelection &m_selezione;
    core::ui::Grid *m_fge = nullptr;
    core::ui::Grid *m_fg3 = nullptr;
    core::ui::Grid *m_fg2 = nullptr;
    QLabel *m_label4 = nullptr;
    QLabel *m_label1 = nullptr;
    DrawChooser *m_scelta = nullptr;
    QScrollBar *m_vs1 = nullptr;
    QToolButton *m_command1 = nullptr;
    QToolButton *m_command2 = nullptr;
    MarcatureDistanzeSomme m_marcature;
    bool m_caricando = true;
};

} // namespace core::viewers::ui
