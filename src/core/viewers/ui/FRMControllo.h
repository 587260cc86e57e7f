#pragma once

#include "core/VbColour.h"

#include <QWidget>

class QLabel;

namespace core::ui {
class Grid;
}

namespace core::viewers::ui {

// The list of hits: the chosen case row copied from the author's methods and
// one row for each hit in the following draws, under a legend of the three
// kinds of hit. Columns 3 and 5 hold wheel indices and never show.
class FRMControllo : public QWidget
{
    Q_OBJECT

public:
    enum class Colpo { Ambata, AmboSecco, Quartina };

    explicit FRMControllo(QWidget *parent = nullptr);

    core::ui::Grid *fg1() const { return m_fg1; }

    // Header and one empty row, as the fillers start.
    void svuota();
    // As the fillers finish: columns 1..22 centred and every column fitted
    // to its contents.
    void completa();
    // The legend colour of a kind of hit (the number cells' background) and
    // the text colour of the numbers that make it.
    static vbcolour::Colour sfondo(Colpo tipo);
    static vbcolour::Colour testo(Colpo tipo);

private:
    void nascondiIndici();

    core::ui::Grid *m_fg1 = nullptr;
    QLabel *m_ambata = nullptr;
    QLabel *m_ambo = nullptr;
    QLabel *m_quartina = nullptr;
};

} // namespace core::viewers::ui
