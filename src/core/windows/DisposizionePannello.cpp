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
    auto colonna = [](std::initializer_list<QLayoutItem *> parti) {
        auto *pila = new QVBoxLayout;
        pila->setSpacing(1);
        for (QLayoutItem *parte : parti)
            pila->addItem(parte);
        return pila;
    };
    auto fila = [](std::initializer_list<QLayoutItem *> parti) {
        auto *pila = new QHBoxLayout;
        pila->setSpacing(2);
        for (QLayoutItem *parte : parti)
            pila->addItem(parte);
        return pila;
    };
    auto w = [](QWidget *widget) { return new QWidgetItem(widget); };

    auto *filaBarra = new QHBoxLayout;
    filaBarra->setSpacing(2);
    for (QToolButton *pulsante : m_barraStrumenti)
        filaBarra->addWidget(pulsante);
    QVBoxLayout *colonnaBarra = colonna({filaBarra, w(m_pb1)});

    auto *casi = new QLabel(QStringLiteral("N° casi"), this);
    QVBoxLayout *colonnaRuote =
        colonna({fila({w(m_fgi), colonna({w(m_command13), w(m_command14)})}),
                 fila({w(m_combo2), w(casi), w(m_label1)})});
    QVBoxLayout *colonnaOpzioni = colonna({w(m_optts), w(m_optsc)});
    QVBoxLayout *colonnaColpi =
        colonna({w(new QLabel(QStringLiteral("Colpi"), this)), w(m_combo4)});

    auto *posizioni = new QGridLayout;
    posizioni->setSpacing(1);
    posizioni->addWidget(m_label2, 0, 0);
    posizioni->addWidget(m_fgp1, 0, 1);
    posizioni->addWidget(m_label7, 1, 0);
    posizioni->addWidget(m_fgp2, 1, 1);
    posizioni->addLayout(fila({w(new QLabel(QStringLiteral("Posizioni"), this)), w(m_combo1)}), 2,
                         0, 1, 2);

    auto *rapidi = fila({w(m_label6)});
    for (QLabel *etichetta : m_labelX)
        rapidi->addWidget(etichetta);
    rapidi->addStretch();
    QVBoxLayout *intervallo = colonna({w(m_sceltaInizio), rapidi, w(m_sceltaFine)});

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
    sotto->addStretch(1);
    sotto->addWidget(m_frame1);
    sotto->addLayout(fila({w(m_command21), w(m_cmdHelp), w(m_command45)}));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->setSpacing(2);
    layout->addLayout(sopra);
    layout->addLayout(sotto);
    setAutoFillBackground(true);
}

} // namespace core::windows
