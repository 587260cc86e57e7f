// How the selection panel lays out its controls; the panel builds them in
// SelectionPanel.cpp.
#include "core/windows/SelectionPanel.h"

#include "core/ui/Grid.h"
#include "core/viewers/ui/DrawChooser.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::windows {

// Two rows in 1545 twips: the toolbar, wheels, options, colpi, positions and
// range above; the number board, Frame1 and the right-hand buttons below.
void SelectionPanel::disponiPannello()
{
    // A column or a row of parts, with the room the panel leaves between them.
    auto impila = [](QBoxLayout *pila, int spazio, std::initializer_list<QLayoutItem *> parti) {
        // Shared by colonna and fila: it returns the layout it was given, so that calls nest and a
        // finished row can be a part of a column.
        pila->setSpacing(spazio);
        // Parts are passed as QLayoutItem because that is the common base of layouts and widget
        // items, so addItem takes both.
        for (QLayoutItem *parte : parti)
            pila->addItem(parte);
        return pila;
    };
    auto colonna = [&](std::initializer_list<QLayoutItem *> parti) {
        return impila(new QVBoxLayout, 1, parti);
    };
    auto fila = [&](std::initializer_list<QLayoutItem *> parti) {
        return impila(new QHBoxLayout, 2, parti);
    };
    // Wrapping a widget sets no parent, which is why the labels made here are given the panel as
    // theirs.
    auto w = [](QWidget *widget) { return new QWidgetItem(widget); };

    QBoxLayout *filaBarra = fila({});
    for (QToolButton *pulsante : m_barraStrumenti)
        filaBarra->addWidget(pulsante);
    QLayout *colonnaBarra = colonna({filaBarra, w(m_pb1)});

    auto *casi = new QLabel(QStringLiteral("N° casi"), this);
    QLayout *colonnaRuote = colonna({fila({w(m_fgi), colonna({w(m_command13), w(m_command14)})}),
                                     fila({w(m_combo2), w(casi), w(m_label1)})});
    QLayout *colonnaOpzioni = colonna({w(m_optts), w(m_optsc)});
    QLayout *colonnaColpi = colonna({w(new QLabel(QStringLiteral("Colpi"), this)), w(m_combo4)});

    // A grid keeps the two position boards aligned in column 1 whatever the width of R1 and R2;
    // the third row spans both columns.
    auto *posizioni = new QGridLayout;
    posizioni->setSpacing(1);
    posizioni->addWidget(m_label2, 0, 0);
    posizioni->addWidget(m_fgp1, 0, 1);
    posizioni->addWidget(m_label7, 1, 0);
    posizioni->addWidget(m_fgp2, 1, 1);
    posizioni->addLayout(fila({w(new QLabel(QStringLiteral("Posizioni"), this)), w(m_combo1)}), 2,
                         0, 1, 2);

    // The count of draws comes before the quick sizes, and the stretch holds them together at the
    // left.
    auto *rapidi = fila({w(m_label6)});
    for (QLabel *etichetta : m_labelX)
        rapidi->addWidget(etichetta);
    rapidi->addStretch();
    QLayout *intervallo = colonna({w(m_sceltaInizio), rapidi, w(m_sceltaFine)});

    // The list type is spelled out because the grid and the other layouts have different pointer
    // types, from which the loop could not deduce one.
    auto *sopra = new QHBoxLayout;
    sopra->setSpacing(7);
    for (QLayout *parte : std::initializer_list<QLayout *>{
             colonnaBarra, colonnaRuote, colonnaOpzioni, colonnaColpi, posizioni, intervallo})
        sopra->addLayout(parte);
    sopra->addStretch(1);

    auto *sotto = new QHBoxLayout;
    sotto->setSpacing(8);
    sotto->addWidget(m_fg3);
    sotto->addLayout(colonna({w(m_command12), w(m_command11)}));
    // The stretch takes the spare width here, pushing Frame1 and the buttons after it to the right
    // edge.
    sotto->addStretch(1);
    sotto->addWidget(m_frame1);
    sotto->addLayout(fila({w(m_command21), w(m_cmdHelp), w(m_command45)}));

    // Installing the layout comes last. The constructor has by then made the widgets placed above.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->setSpacing(2);
    layout->addLayout(sopra);
    layout->addLayout(sotto);
    setAutoFillBackground(true);
}

} // namespace core::windows
