#include "core/viewers/ui/Estrazioni_minielenco.h"
#include "core/viewers/ui/DrawChooser.h"

#include "core/Palette.h"
#include "core/SharedState.h"
#include "core/SigleRuote.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/viewers/RicercaEstrazione.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace core::viewers::ui {

using core::ui::Colours;

namespace {

using palette::Bianco;
using palette::Blu;
using palette::Verde;

const core::ui::CellRange CelleNumeri{1, 1, 11, 5};

QLabel *etichettaBlu(QWidget *parent, const QString &nome, bool grassetto)
{
    auto *etichetta = new QLabel(parent);
    etichetta->setObjectName(nome);
    etichetta->setStyleSheet(
        QStringLiteral("QLabel { color: %1; }").arg(Colours::toQColor(Blu).name()));
    QFont carattere = core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 8.25, grassetto);
    etichetta->setFont(carattere);
    return etichetta;
}

} // namespace

Estrazioni_minielenco::Estrazioni_minielenco(QWidget *parent) : QWidget(parent)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("Estrazioni_minielenco"),
                                          QStringLiteral("Mini elenco"), 2670, 4050);

    DrawChooser::Parti parti;
    parti.barra = QStringLiteral("hs1");
    parti.data = QStringLiteral("Command42(1)");
    parti.indice = QStringLiteral("Command42(0)");
    parti.suggerimentoData = QStringLiteral("Cerca estrazione per data");
    parti.suggerimentoIndice = QStringLiteral("Ricerca per numero indice");
    parti.simboloData = QStringLiteral("▦");
    parti.titoloData = QStringLiteral("Ricerca per data GG/MM/AAAA");
    parti.pulsantiSeparati = true;
    m_scelta = new DrawChooser(parti, this);
    m_scelta->setUltimaEstrazione([] { return shared().archivio.ultimaEstrazione(); });
    m_scelta->setCercaData([](std::string_view dataEstrazione) {
        return cercaDataNegliIndici(shared().archivio, dataEstrazione);
    });
    m_command56 =
        core::viewers::ui::pulsanteFigura(this, QStringLiteral("Command56"), QStringLiteral(">|"),
                                          QStringLiteral("Ultima estrazione"));
    m_label2 = etichettaBlu(this, QStringLiteral("Label2"), false);
    m_label1 = etichettaBlu(this, QStringLiteral("Label1"), false);
    m_label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_hs1 = m_scelta->barra();
    // A drag shows its draw when the thumb is released.
    m_hs1->setTracking(false);

    m_fg3 = new core::ui::Grid(this);
    m_fg3->setObjectName(QStringLiteral("Fg3"));
    m_fg3->setFormatString(QStringLiteral("Ruota| N1 | N2 | N3 | N4 | N5 "));
    m_fg3->setRows(12);
    m_fg3->setFixedRows(1);
    m_fg3->setFixedCols(1);
    m_fg3->setScrollBars(false, false);
    m_fg3->setHighlightSelection(false);
    // A small face, so that all eleven wheels show in the small window.
    m_fg3->setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 7.5));
    m_fg3->setColWidth(0, 600);
    for (int c = 1; c <= 5; ++c)
        m_fg3->setColWidth(c, 390);

    m_label3 = etichettaBlu(this, QStringLiteral("Label3"), true);
    m_command81 =
        core::viewers::ui::pulsanteFigura(this, QStringLiteral("Command81"), QStringLiteral("⌫"),
                                          QStringLiteral("Resetta colorazione"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->setSpacing(2);
    pulsanti->addWidget(m_scelta->pulsanti());
    pulsanti->addWidget(m_command56);
    auto *etichette = new QVBoxLayout;
    etichette->setSpacing(0);
    etichette->addWidget(m_label2);
    etichette->addWidget(m_label1);
    pulsanti->addLayout(etichette, 1);
    auto *basso = new QHBoxLayout;
    basso->addWidget(m_label3, 1);
    basso->addWidget(m_command81);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addLayout(pulsanti);
    layout->addWidget(m_scelta);
    layout->addWidget(m_fg3, 1);
    layout->addLayout(basso);
    // The grid is never cut: the window takes the height its rows need.
    m_fg3->setFixedHeight(12 * m_fg3->rowHeight() + 4);
    setFixedHeight(std::max(height(), layout->sizeHint().height()));

    connect(m_hs1, &QScrollBar::valueChanged, this, [this] { barraCambiata(); });
    connect(m_fg3, &core::ui::Grid::clicked, this, &Estrazioni_minielenco::cellaCliccata);
    connect(m_command81, &QToolButton::clicked, this, [this] {
        azzeraMarcature();
        m_fg3->model().setBackground(core::ui::CellRange{1, 0, 11, 0}, std::nullopt);
    });

    // Loading: the wheel codes, then the newest draw.
    for (int w = 0; w < NumeroRuote; ++w) {
        m_fg3->model().setText(
            w + 1, 0, QString::fromLatin1(SigleRuote[static_cast<std::size_t>(w)].data(), 2));
        m_fg3->model().setBold(w + 1, 0, true);
    }
    const int ultima = shared().archivio.ultimaEstrazione();
    const QSignalBlocker block(m_hs1);
    m_scelta->setMassimo(ultima);
    m_hs1->setValue(ultima);
    barraCambiata();
}

int Estrazioni_minielenco::estrazione() const
{
    return m_hs1->value();
}

void Estrazioni_minielenco::mostraEstrazione(int d)
{
    m_scelta->setEstrazione(d);
}

void Estrazioni_minielenco::barraCambiata()
{
    const ArchivioEstrazioni &archivio = shared().archivio;
    // After a rebuild of the archive the bar follows the store; a value
    // above the new newest draw comes back into it.
    if (m_hs1->maximum() != std::max(1, archivio.ultimaEstrazione())) {
        const QSignalBlocker block(m_hs1);
        m_scelta->setMassimo(archivio.ultimaEstrazione());
    }
    const int v = m_hs1->value();
    const bool inArchivio = v >= 1 && v <= archivio.numeroEstrazioni();
    m_label2->setNum(v);
    m_label1->setText(inArchivio ? QString::fromStdString(archivio.data(v)) : QString());
    core::ui::GridModel &m = m_fg3->model();
    const core::ui::GridModel::Bulk bulk(m);
    m.setBackground(CelleNumeri, Bianco);
    m_label3->setText(QStringLiteral("PM=%1   PA=%2")
                          .arg(inArchivio ? archivio.progressivoMese(v) : 0)
                          .arg(inArchivio ? archivio.progressivoAnno(v) : 0));
    for (int w = 0; w < NumeroRuote; ++w)
        for (int p = 1; p <= 5; ++p)
            m.setText(w + 1, p, QString::number(inArchivio ? archivio.numero(v, w, p) : 0));
    for (int c = 0; c <= 5; ++c)
        m_fg3->setColAlignment(c, Qt::AlignCenter);
}

void Estrazioni_minielenco::marca(int w, int p)
{
    if (w >= 0 && w < NumeroRuote && p >= 1 && p <= 5)
        m_fg3->model().setBackground(w + 1, p, Verde);
}

bool Estrazioni_minielenco::marcato(int w, int p) const
{
    return m_fg3->model().background(w + 1, p) == Colours::toQColor(Verde);
}

void Estrazioni_minielenco::azzeraMarcature()
{
    m_fg3->model().setBackground(CelleNumeri, Bianco);
}

void Estrazioni_minielenco::cellaCliccata(int riga, int colonna)
{
    if (riga < 1 || riga > 11 || colonna < 1 || colonna > 5)
        return;
    core::ui::GridModel &m = m_fg3->model();
    m.setBackground(riga, colonna,
                    m.background(riga, colonna) == Colours::toQColor(Verde) ? Bianco : Verde);
}

} // namespace core::viewers::ui
