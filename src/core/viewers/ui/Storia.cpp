#include "core/viewers/ui/Storia.h"

#include "core/ui/Grid.h"
#include "core/ui/GridPrinter.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::viewers::ui {

namespace {

struct DisegnoContatore
{
    const char *nome;
    const char *etichetta;
};

constexpr DisegnoContatore DisegniContatori[Storia::Contatori] = {
    {"LabCasiEsaminati", "Casi esaminati"},
    {"LabCoperti", "Coperti"},
    {"LabNegativi", "Negativi"},
    {"LabPositivi", "Positivi"},
    {"LabPercentuale", "Percentuale"},
};

} // namespace

Storia::Storia(QWidget *parent) : QWidget(parent, Qt::Window)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("Storia"),
                                          QStringLiteral("Resoconto storico"), 9000, 6600);
    auto *counters = new QGridLayout;
    for (int c = 0; c < Contatori; ++c) {
        const DisegnoContatore &d = DisegniContatori[c];
        counters->addWidget(new QLabel(QString::fromUtf8(d.etichetta), this), 0, c,
                            Qt::AlignCenter);
        auto *valore = new QLabel(this);
        valore->setObjectName(QString::fromUtf8(d.nome));
        valore->setAlignment(Qt::AlignCenter);
        valore->setFrameShape(QFrame::Panel);
        valore->setFrameShadow(QFrame::Sunken);
        counters->addWidget(valore, 1, c);
        m_valori[static_cast<std::size_t>(c)] = valore;
    }

    m_fg1 = new core::ui::Grid(this);
    m_fg1->setObjectName(QStringLiteral("Fg1"));

    m_stampa = new QPushButton(QStringLiteral("Stampa"), this);
    m_stampa->setObjectName(QStringLiteral("Command1"));
    connect(m_stampa, &QPushButton::clicked, this, [this] { stampa(); });
    m_esce = new QPushButton(QStringLiteral("Esce"), this);
    m_esce->setObjectName(QStringLiteral("Command2"));
    connect(m_esce, &QPushButton::clicked, this, &QWidget::close);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(m_stampa);
    pulsanti->addWidget(m_esce);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(counters);
    layout->addWidget(m_fg1, 1);
    layout->addLayout(pulsanti);
}

void Storia::setValore(Contatore c, const QString &testo)
{
    valore(c)->setText(testo);
}

bool Storia::stampa()
{
    core::ui::GridPrinter::Options opzioni;
    opzioni.marginLeftRight = 300;
    opzioni.marginTopBottom = 300;
    opzioni.orientation = QPageLayout::Portrait;
    opzioni.title = windowTitle();
    opzioni.folder = m_cartella;
    return core::ui::GridPrinter::print(*m_fg1, opzioni, this);
}

} // namespace core::viewers::ui
