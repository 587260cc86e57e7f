#include "spy_numbers/ui/ControlliSpia.h"

#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/EtichettaCliccabile.h"
#include "core/ui/Grid.h"
#include "core/viewers/ui/DrawChooser.h"
#include "spy_numbers/PresentazioneSpia.h"
#include "spy_numbers/RicercaMigliori.h"
#include "spy_numbers/ui/PitturaSpia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace spy_numbers::ui {

using namespace spy_numbers;
using core::vbcolour::Colour;

namespace {

using core::palette::Blu;
using core::palette::Nero;
using core::palette::Rosso;

QString nomeColore(Colour colore)
{
    return core::ui::Colours::toQColor(colore).name();
}

QString stile(Colour sfondo, Colour testo = Nero)
{
    return QStringLiteral("background-color: %1; color: %2;")
        .arg(nomeColore(sfondo), nomeColore(testo));
}

QString bordoNero()
{
    return QStringLiteral("border: 1px solid %1;").arg(nomeColore(Nero));
}

core::ui::Grid *griglia(QWidget *parent, const char *nome, int righe, int colonne, int fisseR = 0,
                        int fisseC = 0)
{
    auto *g = new core::ui::Grid(parent);
    g->setObjectName(QLatin1String(nome));
    g->setRows(righe);
    g->setCols(colonne);
    g->setFixedRows(fisseR);
    g->setFixedCols(fisseC);
    return g;
}

// A board of cells: fixed size, every column `twips` wide.
void dimensiona(core::ui::Grid *g, int twips, int larghezza, int altezza)
{
    for (int c = 0; c < g->cols(); ++c)
        g->setColWidth(c, twips);
    g->setFixedSize(larghezza, altezza);
}

QComboBox *lista(QWidget *parent, const char *nome, int da, int a)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(nome));
    for (int v = da; v <= a; ++v)
        combo->addItem(QString::number(v));
    return combo;
}

QToolButton *pulsanteFigura(QWidget *parent, const char *nome, const QString &suggerimento,
                            QStyle::StandardPixmap figura)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(suggerimento);
    b->setIcon(parent->style()->standardIcon(figura));
    return b;
}

QPushButton *pulsante(QWidget *parent, const char *nome, const QString &testo, Colour colore,
                      bool grande = false)
{
    auto *b = new QPushButton(testo, parent);
    b->setObjectName(QLatin1String(nome));
    b->setStyleSheet(stile(colore) + (grande ? QStringLiteral("font-weight: bold; font-size: 12pt;")
                                             : QStringLiteral("font-weight: bold;")));
    return b;
}

core::ui::EtichettaCliccabile *etichetta(QWidget *parent, const char *nome, const QString &testo)
{
    auto *l = new core::ui::EtichettaCliccabile(testo, parent);
    l->setObjectName(QLatin1String(nome));
    return l;
}

QLabel *didascalia(QWidget *parent, const char *nome, const QString &testo,
                   bool rossoGrassetto = false)
{
    auto *l = new QLabel(testo, parent);
    l->setObjectName(QLatin1String(nome));
    if (rossoGrassetto)
        l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(nomeColore(Rosso)));
    return l;
}

// The boards whose colours are the selection show no highlight of their own.
core::ui::Grid *nuovaTavola(QWidget *parent, const char *nome, int righe, int colonne)
{
    core::ui::Grid *g = griglia(parent, nome, righe, colonne);
    g->setHighlightSelection(false);
    return g;
}

QWidget *costruisciStriscia(ControlliSpia &c, QWidget *finestra)
{
    auto *striscia = new QWidget(finestra);
    auto *l = new QGridLayout(striscia);
    l->setContentsMargins(0, 0, 0, 0);
    c.labend = didascalia(striscia, "labend", {});
    c.labend->setStyleSheet(stile(core::palette::ArancioChiaro, Blu) +
                            QStringLiteral("font-weight: bold;"));
    c.labend->setFixedWidth(230);
    core::viewers::ui::DrawChooser::Parti parti;
    parti.barra = QStringLiteral("hFine");
    parti.indice = QStringLiteral("Command23");
    parti.data = QStringLiteral("Command24");
    parti.ultima = QStringLiteral("Command22");
    parti.titoloData = QStringLiteral("Ricerca per data GG/MM/AAAA");
    parti.suggerimentoIndice = QStringLiteral("Seleziona per numero indice");
    parti.suggerimentoData = QStringLiteral("Seleziona per data");
    parti.suggerimentoUltima = QStringLiteral("Ultima");
    parti.pulsantiSeparati = true;
    c.scelta = new core::viewers::ui::DrawChooser(parti, striscia);
    c.scelta->setFixedWidth(230);
    c.fgRuota = griglia(striscia, "FgRuota", 1, 6);
    dimensiona(c.fgRuota, 450, 6 * 30 + 4, 24);
    c.comboPresenze = lista(striscia, "ComboPresenze", 5, 100);
    c.comboR = new QComboBox(striscia);
    c.comboR->setObjectName(QStringLiteral("ComboR"));
    for (int w = 0; w < 11; ++w)
        c.comboR->addItem(qs(sigla(w)));
    c.comboC = lista(striscia, "ComboC", 1, 20);
    c.label11 = etichetta(striscia, "Label11", QStringLiteral("Posizioni rilevazione"));
    c.fgPR = nuovaTavola(striscia, "FgPR", 1, 5);
    dimensiona(c.fgPR, 375, 5 * 25 + 4, 24);
    c.label9 = etichetta(striscia, "Label9", QStringLiteral("Posizioni da verificare"));
    c.fgP = nuovaTavola(striscia, "FgP", 1, 5);
    dimensiona(c.fgP, 375, 5 * 25 + 4, 24);
    const char *nomi[4] = {"Command2", "Command4", "Command5", "Command6"};
    for (std::size_t i = 0; i < 4; ++i) {
        c.gruppi[i] =
            pulsante(striscia, nomi[i], QString::number(i + 1), core::palette::Ciano, true);
        c.gruppi[i]->setFixedWidth(36);
    }
    c.command7 =
        pulsante(striscia, "Command7", QStringLiteral("ABBINAMENTI"), core::palette::GialloMedio);

    l->addWidget(c.labend, 0, 0);
    l->addWidget(c.scelta, 1, 0);
    l->addWidget(c.fgRuota, 0, 1, 2, 1);
    l->addWidget(c.scelta->pulsanti(), 0, 2, 2, 1);
    int colonna = 3;
    for (auto [nome, testo, combo] :
         {std::tuple{"Label10", "Presenze", c.comboPresenze},
          std::tuple{"Label6", "Rilevaz", c.comboR}, std::tuple{"Label5", "Colpi", c.comboC}}) {
        l->addWidget(didascalia(striscia, nome, QString::fromUtf8(testo)), 0, colonna);
        l->addWidget(combo, 1, colonna++);
    }
    l->addWidget(c.label11, 0, colonna);
    l->addWidget(c.fgPR, 1, colonna++);
    l->addWidget(c.label9, 0, colonna);
    l->addWidget(c.fgP, 1, colonna++);
    auto *gruppi = new QHBoxLayout;
    for (QPushButton *b : c.gruppi)
        gruppi->addWidget(b);
    l->addLayout(gruppi, 0, colonna, 2, 1);
    l->addWidget(c.command7, 0, colonna + 1, 2, 1);
    l->setColumnStretch(colonna + 2, 1);
    return striscia;
}

QWidget *costruisciSchede(ControlliSpia &c, QWidget *finestra)
{
    c.ssTab1 = new QTabWidget(finestra);
    c.ssTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *personale = new QWidget;
    auto *lp = new QVBoxLayout(personale);
    lp->setContentsMargins(3, 3, 3, 3);
    c.fg90 = nuovaTavola(personale, "Fg90", 9, 10);
    dimensiona(c.fg90, 375, 10 * 25 + 4, 9 * 18 + 4);
    c.command3 = pulsante(personale, "Command3", {}, Bianco);
    c.command3->setFixedSize(24, 20);
    auto *testa = new QHBoxLayout;
    testa->addWidget(didascalia(personale, "Label2", QStringLiteral("Verifica"), true));
    testa->addStretch();
    testa->addWidget(c.command3);
    lp->addLayout(testa);
    lp->addWidget(c.fg90);
    lp->addStretch();

    auto *migliori = new QWidget;
    auto *lm = new QGridLayout(migliori);
    lm->setContentsMargins(3, 3, 3, 3);
    lm->setSpacing(2);
    const char *nomi[6] = {"Command8",  "Command10", "Command13",
                           "Command11", "Command15", "Command18"};
    for (int i = 0; i < 6; ++i) {
        auto *b = pulsante(migliori, nomi[i],
                           QString(MembriRicerca[static_cast<std::size_t>(i)].didascalia.data()),
                           i < 3 ? core::palette::VerdeMedio : core::palette::ArancioMedio);
        c.ricerche[static_cast<std::size_t>(i)] = b;
        lm->addWidget(b, i / 3, i % 3);
    }
    c.command17 = pulsanteFigura(migliori, "Command17", QStringLiteral("Interrompe elaborazione"),
                                 QStyle::SP_BrowserStop);
    lm->addWidget(c.command17, 0, 3, 2, 1);
    c.fgZ = griglia(migliori, "FgZ", 50, 8, 1, 1);
    c.fgZ->setFixedSize(262, 120);
    lm->addWidget(c.fgZ, 2, 0, 1, 4);
    c.check1 = new QCheckBox(migliori);
    c.check1->setObjectName(QStringLiteral("Check1"));
    c.label12 = etichetta(migliori, "Label12", QStringLiteral("R"));
    c.label12->setStyleSheet(stile(core::palette::Giallo, Rosso) +
                             QStringLiteral("font-weight: bold;"));
    c.label12->setAlignment(Qt::AlignCenter);
    c.label12->setFixedSize(18, 18);
    auto *piede = new QHBoxLayout;
    piede->addWidget(c.check1);
    piede->addWidget(c.label12);
    piede->addStretch();
    lm->addLayout(piede, 3, 0, 1, 4);

    c.ssTab1->addTab(personale, QStringLiteral("Ricerca personale"));
    c.ssTab1->addTab(migliori, QStringLiteral("Ricerca migliori"));
    return c.ssTab1;
}

QWidget *costruisciSinistra(ControlliSpia &c, QWidget *finestra)
{
    auto *colonna = new QWidget(finestra);
    auto *l = new QVBoxLayout(colonna);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    c.chSelezionata = new QCheckBox(QStringLiteral("Stop verifica"), colonna);
    c.chSelezionata->setObjectName(QStringLiteral("Ch_Selezionata"));
    c.command16 = pulsanteFigura(colonna, "Command16", QStringLiteral("Selezione formazioni"),
                                 QStyle::SP_FileDialogContentsView);
    c.comboQuantita = lista(colonna, "ComboQuantita", 1, 5);
    c.comboQuantita->setStyleSheet(QStringLiteral("color: %1;").arg(nomeColore(Blu)));
    c.command1 = pulsante(colonna, "Command1", {}, Bianco);
    c.command1->setFixedSize(24, 20);
    c.fgMS = nuovaTavola(colonna, "FgMS", 9, 10);
    dimensiona(c.fgMS, 375, 10 * 25 + 4, 9 * 18 + 4);
    c.fgr = nuovaTavola(colonna, "Fgr", 1, 11);
    dimensiona(c.fgr, 345, 11 * 23 + 4, 24);
    c.chIP = new QCheckBox(QStringLiteral("Intero periodo"), colonna);
    c.chIP->setObjectName(QStringLiteral("ChIP"));
    c.comboSorte = lista(colonna, "ComboSorte", 1, 5);
    c.comboSorte->setStyleSheet(QStringLiteral("color: %1;").arg(nomeColore(Blu)));
    c.label1 = etichetta(colonna, "Label1", {});
    c.label1->setToolTip(QStringLiteral("Seleziona tutti"));
    c.label1->setStyleSheet(stile(core::palette::VerdeScuro) + bordoNero());
    c.label7 = etichetta(colonna, "Label7", {});
    c.label7->setToolTip(QStringLiteral("Deseleziona"));
    c.label7->setStyleSheet(stile(Bianco) + bordoNero());
    for (QLabel *box : {static_cast<QLabel *>(c.label1), static_cast<QLabel *>(c.label7)})
        box->setFixedSize(16, 16);

    auto *riga1 = new QHBoxLayout;
    riga1->addWidget(c.chSelezionata);
    riga1->addWidget(c.command16);
    riga1->addWidget(didascalia(colonna, "Label4", QStringLiteral("Quantità")));
    riga1->addWidget(c.comboQuantita);
    riga1->addWidget(c.command1);
    l->addLayout(riga1);
    l->addWidget(didascalia(colonna, "Label3", QStringLiteral("Rilevazione"), true));
    l->addWidget(c.fgMS);
    auto *riga2 = new QHBoxLayout;
    riga2->addWidget(didascalia(colonna, "Label8", QStringLiteral("Ruote abilitate")));
    riga2->addStretch();
    riga2->addWidget(c.label1);
    riga2->addWidget(c.label7);
    l->addLayout(riga2);
    l->addWidget(c.fgr);
    auto *riga3 = new QHBoxLayout;
    riga3->addWidget(c.chIP);
    riga3->addWidget(didascalia(colonna, "Label14", QStringLiteral("Sorte")));
    riga3->addWidget(c.comboSorte);
    riga3->addStretch();
    l->addLayout(riga3);
    l->addWidget(costruisciSchede(c, finestra));
    return colonna;
}

QWidget *costruisciCentro(ControlliSpia &c, QWidget *finestra)
{
    auto *colonna = new QWidget(finestra);
    auto *l = new QVBoxLayout(colonna);
    l->setContentsMargins(0, 0, 0, 0);
    c.fg3R = griglia(colonna, "FG3R", 50, 6, 1);
    c.fg3R->setFixedSize(200, 340);
    c.fg15 = griglia(colonna, "Fg15", 2, 5, 1);
    dimensiona(c.fg15, 540, 5 * 36 + 20, 2 * 18 + 6);
    c.fgEsiti = griglia(colonna, "FgEsiti", 4, 2, 0, 1);
    c.fgEsiti->setColWidth(0, 1000);
    c.fgEsiti->setExtendLastCol(true);
    c.fgEsiti->setFixedSize(200, 4 * 18 + 6);
    l->addWidget(c.fg3R);
    l->addWidget(c.fg15);
    l->addWidget(c.fgEsiti);
    return colonna;
}

QWidget *costruisciDestra(ControlliSpia &c, QWidget *finestra)
{
    auto *colonna = new QWidget(finestra);
    auto *l = new QGridLayout(colonna);
    l->setContentsMargins(0, 0, 0, 0);
    c.fgK = griglia(colonna, "FgK", 50, 20, 1, 1);
    c.fgK->setFixedSize(583, 420);
    c.fGy = griglia(colonna, "fGy", 1, 14);
    dimensiona(c.fGy, 525, 14 * 35 + 4, 28);
    c.command9 = pulsanteFigura(colonna, "Command9", QStringLiteral("Stampa la tabella"),
                                QStyle::SP_DialogSaveButton);
    c.command14 = pulsanteFigura(colonna, "Command14", QStringLiteral("Copia la tabella"),
                                 QStyle::SP_FileDialogNewFolder);
    c.fg1 = griglia(colonna, "Fg1", 50, 2, 1);
    // Its numbers' colour stays visible on the row double-clicked last.
    c.fg1->setHighlightSelection(false);
    c.fg1->setFixedSize(92, 470);
    l->addWidget(c.fgK, 0, 0, 1, 3, Qt::AlignTop);
    l->addWidget(c.fGy, 1, 0);
    l->addWidget(c.command9, 1, 1);
    l->addWidget(c.command14, 1, 2);
    l->addWidget(c.fg1, 0, 3, 2, 1, Qt::AlignTop);
    return colonna;
}

} // namespace

QLayout *costruisciControlli(ControlliSpia &c, QWidget *finestra)
{
    auto *layout = new QVBoxLayout(finestra);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(costruisciStriscia(c, finestra));
    auto *corpo = new QHBoxLayout;
    corpo->setSpacing(6);
    corpo->addWidget(costruisciSinistra(c, finestra), 0, Qt::AlignTop);
    corpo->addWidget(costruisciCentro(c, finestra), 0, Qt::AlignTop);
    corpo->addWidget(costruisciDestra(c, finestra), 0, Qt::AlignTop);
    layout->addLayout(corpo);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return layout;
}

} // namespace spy_numbers::ui
