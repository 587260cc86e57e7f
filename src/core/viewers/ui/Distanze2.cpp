#include "core/viewers/ui/Distanze2.h"
#include "core/viewers/ui/DrawChooser.h"

#include "core/ui/SharedSelection.h"

#include "core/Palette.h"
#include "core/SharedState.h"
#include "core/SigleRuote.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/viewers/RicercaEstrazione.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::viewers::ui {

namespace {

using palette::Bianco;
using palette::Blu;
using palette::Giallo;
using palette::Nero;
using palette::Rosso;
using palette::Verde;

const core::ui::CellRange CelleNumeri{0, 1, 10, 5};

core::ui::Grid *grigliaEstrazione(QWidget *parent, const QString &nome)
{
    auto *griglia = new core::ui::Grid(parent);
    griglia->setObjectName(nome);
    griglia->setRows(11);
    griglia->setCols(6);
    griglia->setFixedRows(0);
    griglia->setFixedCols(1);
    griglia->setScrollBars(false, false);
    griglia->setHighlightSelection(false);
    griglia->setColWidth(0, 420);
    for (int c = 1; c <= 5; ++c)
        griglia->setColWidth(c, 420);
    griglia->setFixedSize(core::viewers::ui::px(6 * 420) + 6, 11 * griglia->rowHeight() + 4);
    return griglia;
}

} // namespace

Distanze2::Distanze2(core::ui::SharedSelection &selezione, QWidget *parent)
    : QWidget(parent), m_selezione(selezione)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("Distanze2"),
                                          QStringLiteral("Distanze, somme, selezione"), 11055,
                                          4575);
    const QFont titolo = core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    auto *distanze = new QLabel(QStringLiteral("DISTANZE"), this);
    distanze->setFont(titolo);
    auto *somme = new QLabel(QStringLiteral("SOMME"), this);
    somme->setFont(titolo);
    somme->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_fge = grigliaEstrazione(this, QStringLiteral("fge"));
    m_fg3 = grigliaEstrazione(this, QStringLiteral("fg3"));

    m_fg2 = new core::ui::Grid(this);
    m_fg2->setObjectName(QStringLiteral("fg2"));
    m_fg2->setRows(9);
    m_fg2->setCols(10);
    m_fg2->setFixedRows(0);
    m_fg2->setFixedCols(0);
    m_fg2->setScrollBars(false, false);
    m_fg2->setHighlightSelection(false);
    for (int c = 0; c < 10; ++c)
        m_fg2->setColWidth(c, 420);
    m_fg2->setFixedSize(core::viewers::ui::px(10 * 420) + 6, 9 * m_fg2->rowHeight() + 4);

    m_label4 = new QLabel(this);
    m_label4->setObjectName(QStringLiteral("Label4"));
    m_label4->setAlignment(Qt::AlignCenter);
    m_label4->setFont(core::ui::Fonts::font(QStringLiteral("Verdana"), 18, true));
    m_label4->setFixedWidth(60);
    core::viewers::ui::coloraEtichetta(m_label4, Nero, Verde);
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 18, true));
    core::viewers::ui::coloraEtichetta(m_label1, palette::VerdeChiaro, Blu);

    DrawChooser::Parti parti;
    parti.barra = QStringLiteral("vs1");
    parti.indice = QStringLiteral("Command8");
    parti.data = QStringLiteral("Command10");
    parti.ultima = QStringLiteral("Command9");
    parti.suggerimentoIndice = QStringLiteral("Scelta estrazione per numero indice");
    parti.suggerimentoData = QStringLiteral("Scelta estrazione per data");
    parti.simboloData = QStringLiteral("▦");
    // The same question, under the same title, as every other date search.
    parti.titoloData = QStringLiteral("Ricerca per data GG/MM/AAAA");
    parti.pulsantiSeparati = true;
    m_scelta = new DrawChooser(parti, this);
    m_scelta->setCercaData([](std::string_view dataEstrazione) {
        return core::viewers::cercaData(shared().archivio, dataEstrazione,
                                        shared().archivio.numeroEstrazioni());
    });
    m_scelta->setUltimaEstrazione([] { return shared().archivio.numeroEstrazioni(); });
    m_vs1 = m_scelta->barra();

    m_command1 = core::viewers::ui::pulsanteFigura(
        this, QStringLiteral("Command1"), QStringLiteral("✔"), QStringLiteral("Seleziona ruote"));
    m_command2 = core::viewers::ui::pulsanteFigura(
        this, QStringLiteral("Command2"), QStringLiteral("✔"), QStringLiteral("Seleziona ruote"));

    auto *griglia = new QGridLayout(this);
    griglia->setContentsMargins(4, 4, 4, 4);
    griglia->setHorizontalSpacing(8);
    griglia->setVerticalSpacing(3);
    griglia->addWidget(distanze, 0, 0);
    griglia->addWidget(somme, 0, 2);
    griglia->addWidget(m_fge, 1, 0, Qt::AlignTop);
    auto *middle = new QVBoxLayout;
    middle->setSpacing(3);
    middle->addWidget(m_fg2);
    auto *etichette = new QHBoxLayout;
    etichette->addWidget(m_label4);
    etichette->addWidget(m_label1, 1);
    middle->addLayout(etichette);
    middle->addWidget(m_scelta->pulsanti(), 0, Qt::AlignHCenter);
    middle->addStretch(1);
    griglia->addLayout(middle, 1, 1);
    griglia->addWidget(m_fg3, 1, 2, Qt::AlignTop);
    griglia->addWidget(m_command1, 2, 0, Qt::AlignLeft);
    griglia->addWidget(m_command2, 2, 2, Qt::AlignRight);
    griglia->addWidget(m_scelta, 3, 0, 1, 3);

    connect(m_vs1, &QScrollBar::valueChanged, this, [this] { mostra(); });
    connect(m_fg2, &core::ui::Grid::currentCellChanged, this, &Distanze2::scelta);
    connect(m_command1, &QToolButton::clicked, this, &Distanze2::selezionaRuoteDistanze);
    connect(m_command2, &QToolButton::clicked, this, &Distanze2::selezionaRuoteSomme);

    // Loading.
    const ArchivioEstrazioni &archivio = shared().archivio;
    {
        const QSignalBlocker block(m_vs1);
        m_scelta->setMassimo(archivio.numeroEstrazioni());
    }
    for (int w = 0; w < NumeroRuote; ++w) {
        const QString sigla =
            QString::fromLatin1(SigleRuote[static_cast<std::size_t>(w)].data(), 2);
        m_fge->model().setText(w, 0, sigla);
        m_fg3->model().setText(w, 0, sigla);
    }
    {
        const QSignalBlocker block(m_vs1);
        const int fine = m_selezione.fine();
        m_vs1->setValue(std::clamp(fine, m_vs1->minimum(), m_vs1->maximum()));
    }
    for (int c = 1; c <= 5; ++c) {
        m_fge->setColAlignment(c, Qt::AlignCenter);
        m_fg3->setColAlignment(c, Qt::AlignCenter);
    }
    {
        const core::ui::GridModel::Bulk bulk(m_fg2->model());
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 10; ++c) {
                m_fg2->model().setText(r, c, QString::number(10 * r + c + 1));
                m_fg2->setColAlignment(c, Qt::AlignCenter);
            }
        m_fg2->model().setForeground(core::ui::CellRange{0, 0, 8, 9}, Rosso);
        m_fg2->model().setBackground(core::ui::CellRange{0, 0, 8, 9}, Bianco);
    }
    // The board starts on the main window's target; a target off the board
    // leaves the first cell current, so a value is always picked.
    const int bersaglio = m_selezione.selezione().ValoreSommaDistanza;
    const int v = bersaglio >= 1 && bersaglio <= 90 ? bersaglio : 1;
    m_fg2->setCurrentCell((v - 1) / 10, (v - 1) % 10);
    if (m_fg2->row() < 0)
        scelta((v - 1) / 10, (v - 1) % 10);
    m_caricando = false;
}

int Distanze2::valore() const
{
    const int r = m_fg2->row();
    const int c = m_fg2->col();
    return r >= 0 && c >= 0 ? 10 * r + c + 1 : 1;
}

void Distanze2::aggiornaMassimo()
{
    m_scelta->setMassimo(shared().archivio.numeroEstrazioni());
}

void Distanze2::showEvent(QShowEvent *event)
{
    // Draws may have been added or removed while the window was hidden.
    aggiornaMassimo();
    QWidget::showEvent(event);
}

void Distanze2::mostraEstrazione(int d)
{
    m_scelta->setEstrazione(d);
}

void Distanze2::scegli(int valore)
{
    if (valore >= 1 && valore <= 90)
        m_fg2->setCurrentCell((valore - 1) / 10, (valore - 1) % 10);
}

void Distanze2::scelta(int riga, int colonna)
{
    if (riga < 0 || colonna < 0)
        return;
    core::ui::GridModel &m = m_fg2->model();
    m.setBackground(core::ui::CellRange{0, 0, 8, 9}, Bianco);
    m.setBackground(riga, colonna, Giallo);
    // The picked value itself becomes the target, also above 45.
    if (!m_caricando) {
        const int v = 10 * riga + colonna + 1;
        m_selezione.setValoreSommaDistanza(v);
    }
    mostra();
}

void Distanze2::mostra()
{
    const ArchivioEstrazioni &archivio = shared().archivio;
    const int d = m_vs1->value();
    m_marcature = MarcaDistanzeSomme(archivio, shared().coppie, d, valore());

    for (core::ui::Grid *griglia : {m_fge, m_fg3}) {
        core::ui::GridModel &m = griglia->model();
        const core::ui::GridModel::Bulk bulk(m);
        m.setBackground(CelleNumeri, Bianco);
        for (int w = 0; w < NumeroRuote; ++w)
            for (int p = 1; p <= 5; ++p)
                m.setText(w, p,
                          QString::number(m_marcature.numeri[static_cast<std::size_t>(w)]
                                                            [static_cast<std::size_t>(p - 1)]));
    }
    const bool inArchivio = d >= 1 && d <= archivio.numeroEstrazioni();
    m_label1->setText(QStringLiteral("%1  %2").arg(d).arg(
        inArchivio ? QString::fromStdString(archivio.data(d)) : QString()));
    m_label4->setNum(m_marcature.distanza);

    const auto dipingi = [](core::ui::Grid *griglia, const MarcatureDistanzeSomme::Celle &colori,
                            const MarcatureDistanzeSomme::Celle &riquadri,
                            vbcolour::Colour colore) {
        core::ui::GridModel &m = griglia->model();
        const core::ui::GridModel::Bulk bulk(m);
        for (std::size_t w = 0; w < 11; ++w)
            for (std::size_t p = 0; p < 5; ++p)
                if (colori[w][p])
                    m.setBackground(static_cast<int>(w), static_cast<int>(p) + 1, colore);
        m.clearBorders(CelleNumeri);
        m.setBorder(CelleNumeri, Bianco, 1);
        for (std::size_t w = 0; w < 11; ++w)
            for (std::size_t p = 0; p < 5; ++p)
                if (riquadri[w][p])
                    m.setBorder(
                        core::ui::CellRange::cell(static_cast<int>(w), static_cast<int>(p) + 1),
                        Rosso, 2);
    };
    dipingi(m_fge, m_marcature.verdi, m_marcature.riquadriDistanze, Verde);
    dipingi(m_fg3, m_marcature.gialli, m_marcature.riquadriSomme, Giallo);
}

void Distanze2::selezionaRuoteDistanze()
{
    for (int w = 0; w < NumeroRuote; ++w)
        m_selezione.setRuota(w, m_marcature.ruotaConVerdi(w));
    m_selezione.setModoSomma(false);
}

void Distanze2::selezionaRuoteSomme()
{
    for (int w = 0; w < NumeroRuote; ++w)
        m_selezione.setRuota(w, m_marcature.ruotaConGialli(w));
    m_selezione.setModoSomma(true);
}

} // namespace core::viewers::ui
