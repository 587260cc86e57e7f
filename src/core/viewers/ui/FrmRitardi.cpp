#include "core/viewers/ui/FrmRitardi.h"
#include "core/viewers/ui/DrawChooser.h"

#include "core/ui/SharedSelection.h"

#include "core/Palette.h"
#include "core/SharedState.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/viewers/RicercaEstrazione.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::viewers::ui {

namespace {

using palette::Bianco;
using palette::Blu;
using palette::Ciano;
using palette::Giallo;

} // namespace

FrmRitardi::FrmRitardi(core::ui::SharedSelection &selezione, QWidget *parent)
    : QWidget(parent), m_selezione(selezione)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("FrmRitardi"),
                                          QStringLiteral("Ritardi dei numeri"), 6945, 6690);

    m_labend = new QLabel(this);
    m_labend->setObjectName(QStringLiteral("labend"));
    m_labend->setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));
    m_labend->setAlignment(Qt::AlignCenter);
    core::viewers::ui::coloraEtichetta(m_labend, palette::GialloChiaro, Blu);

    m_command1 =
        core::viewers::ui::pulsanteFigura(this, QStringLiteral("Command1"), QStringLiteral("◎"),
                                          QStringLiteral("Estrazione selezionata"));
    DrawChooser::Parti parti;
    parti.barra = QStringLiteral("hFine");
    parti.data = QStringLiteral("Command24");
    parti.indice = QStringLiteral("Command23");
    parti.ultima = QStringLiteral("Command22");
    parti.suggerimentoData = QStringLiteral("Seleziona per data");
    parti.suggerimentoIndice = QStringLiteral("Seleziona per numero indice");
    parti.suggerimentoUltima = QStringLiteral("Ultima");
    parti.simboloData = QStringLiteral("▦");
    parti.titoloData = QStringLiteral("Ricerca per data GG/MM/AAAA");
    parti.pulsantiSeparati = true;
    m_scelta = new DrawChooser(parti, this);
    m_scelta->setUltimaEstrazione([] { return shared().archivio.numeroEstrazioni(); });
    m_scelta->setCercaData([](std::string_view dataEstrazione) {
        return core::viewers::cercaData(shared().archivio, dataEstrazione,
                                        shared().archivio.ultimaEstrazione());
    });
    m_hFine = m_scelta->barra();

    m_command20 = new QPushButton(QStringLiteral("RITARDI"), this);
    m_command20->setObjectName(QStringLiteral("Command20"));
    QFont grassetto = m_command20->font();
    grassetto.setBold(true);
    m_command20->setFont(grassetto);
    m_command20->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; }")
            .arg(core::ui::Colours::toQColor(palette::ArancioChiaro).name()));
    m_command20->setFixedHeight(56);

    m_fgRit90 = new core::ui::Grid(this);
    m_fgRit90->setObjectName(QStringLiteral("FgRit90"));
    m_fgRit90->setFormatString(QStringLiteral("N° |Sel|BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ"));
    m_fgRit90->setFixedRows(1);
    m_fgRit90->setFixedCols(0);
    m_fgRit90->setRows(1);
    m_fgRit90->setScrollBars(false, true);
    m_fgRit90->setHighlightSelection(false);
    for (int c = 0; c < 13; ++c) {
        m_fgRit90->setColWidth(c, c == 1 ? 525 : 480);
        m_fgRit90->setColAlignment(c, Qt::AlignCenter);
    }

    auto *pulsanti = new QHBoxLayout;
    pulsanti->setSpacing(2);
    pulsanti->addWidget(m_command1);
    pulsanti->addWidget(m_scelta->pulsanti());
    pulsanti->addStretch(1);
    auto *sinistra = new QVBoxLayout;
    sinistra->setSpacing(3);
    sinistra->addLayout(pulsanti);
    sinistra->addWidget(m_scelta);
    auto *alto = new QHBoxLayout;
    alto->addLayout(sinistra, 1);
    alto->addWidget(m_command20);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_labend);
    layout->addLayout(alto);
    layout->addWidget(m_fgRit90, 1);

    connect(m_hFine, &QScrollBar::valueChanged, this, [this] { barraCambiata(); });
    connect(m_command1, &QToolButton::clicked, this,
            [this] { mostraEstrazione(m_selezione.fine()); });
    connect(m_command20, &QPushButton::clicked, this, &FrmRitardi::Ritardi);

    // Loading: the newest draw is chosen; the table stays empty until a run.
    const int n = shared().archivio.numeroEstrazioni();
    {
        const QSignalBlocker block(m_hFine);
        m_scelta->setMassimo(n);
        m_hFine->setValue(n);
    }
    barraCambiata();
}

int FrmRitardi::estrazione() const
{
    return m_hFine->value();
}

void FrmRitardi::aggiornaMassimo()
{
    m_scelta->setMassimo(shared().archivio.numeroEstrazioni());
}

void FrmRitardi::showEvent(QShowEvent *event)
{
    // Draws may have been added or removed while the window was hidden.
    aggiornaMassimo();
    QWidget::showEvent(event);
}

void FrmRitardi::mostraEstrazione(int d)
{
    m_scelta->setEstrazione(d);
}

void FrmRitardi::barraCambiata()
{
    const ArchivioEstrazioni &archivio = shared().archivio;
    const int e = m_hFine->value();
    m_labend->setText(QStringLiteral("%1 del %2")
                          .arg(e)
                          .arg(e >= 1 && e <= archivio.numeroEstrazioni()
                                   ? QString::fromStdString(archivio.data(e))
                                   : QString()));
}

void FrmRitardi::Ritardi()
{
    // The wheels and R1 positions are those of the shared selection now.
    const Selezione &sel = m_selezione.selezione();
    // A bar left above the newest draw by a shrunk archive comes back first.
    mostraEstrazione(m_hFine->value());
    m_risultato =
        CalcolaRitardi(shared().archivio, m_hFine->value(), sel.RuoteSelezionate, sel.PosizioniR1);
    mostraRisultato();
}

void FrmRitardi::mostraRisultato()
{
    core::ui::GridModel &m = m_fgRit90->model();
    const core::ui::GridModel::Bulk bulk(m);
    m_fgRit90->setRows(1);
    m_fgRit90->setRows(91);
    for (int n = 1; n <= 90; ++n) {
        m.setText(n, 0, QString::number(n));
        m.setText(n, 1, QString::number(m_risultato.selMostrato(n)));
        for (int w = 0; w < 11; ++w) {
            const int r = m_risultato.ritardo(n, w);
            m.setText(n, w + 2,
                      r == TabellaRitardi::NessunRitardo ? QString() : QString::number(r));
        }
    }
    m.setBackground(core::ui::CellRange{1, 2, 90, 12}, Bianco);
    m.setForeground(core::ui::CellRange{1, 0, 90, 0}, Blu);
    m.setBackground(core::ui::CellRange{1, 1, 90, 1}, Giallo);
    for (int n = 1; n <= 90; ++n)
        for (int w = 0; w < 11; ++w)
            switch (m_risultato.evidenza(n, w)) {
            case TabellaRitardi::Evidenza::Massimo:
                m.setBackground(n, w + 2, palette::Arancio);
                break;
            case TabellaRitardi::Evidenza::UgualeSel:
                m.setBackground(n, w + 2, Ciano);
                break;
            case TabellaRitardi::Evidenza::Nessuna:
                break;
            }
}

} // namespace core::viewers::ui
