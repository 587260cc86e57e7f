#pragma once

#include <QWidget>

class QLabel;
class QScrollBar;
class QToolButton;

namespace core::ui {
class Grid;
}

namespace core::viewers::ui {

class DrawChooser;

// The mini draw list: one draw of the store, its index, date and month and
// year ordinals, and the five numbers of every wheel. The user browses with
// the bar and marks numbers green by clicking them; other windows move the
// bar and mark the numbers that matter to them.
class Estrazioni_minielenco : public QWidget
{
    Q_OBJECT

public:
    explicit Estrazioni_minielenco(QWidget *parent = nullptr);

    QScrollBar *hs1() const { return m_hs1; }
    core::ui::Grid *Fg3() const { return m_fg3; }
    int estrazione() const;

    // Moves the bar to draw d, raising its maximum first when the store has
    // grown; a draw outside the store is brought into it. Showing another
    // draw clears the marks; the draw already shown keeps them.
    void mostraEstrazione(int d);
    // Marks the number cell of wheel w (0..10), position p (1..5) green.
    void marca(int w, int p);
    bool marcato(int w, int p) const;
    // Every number cell white again ("Resetta colorazione").
    void azzeraMarcature();

private:
    void barraCambiata();
    void cellaCliccata(int riga, int colonna);

    QToolButton *m_command56 = nullptr;
    QToolButton *m_command81 = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label3 = nullptr;
    DrawChooser *m_scelta = nullptr;
    QScrollBar *m_hs1 = nullptr;
    core::ui::Grid *m_fg3 = nullptr;
};

} // namespace core::viewers::ui
