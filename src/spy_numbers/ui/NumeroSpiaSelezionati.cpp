#include "spy_numbers/ui/NumeroSpiaSelezionati.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/EtichettaCliccabile.h"
#include "core/ui/Grid.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/RicercaEstrazione.h"
#include "core/viewers/ui/DrawChooser.h"
#include "spy_numbers/PresentazioneSpia.h"
#include "spy_numbers/RicercaMigliori.h"
#include "spy_numbers/ui/EsecuzioneNumeroSpiaSelezionati.h"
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

constexpr Colour Rosso{0x000000FF};
constexpr Colour Nero{0x00000000};

QString stile(Colour sfondo, Colour testo = Nero)
{
    return QStringLiteral("background-color: %1; color: %2;")
        .arg(core::ui::Colours::toQColor(sfondo).name(), core::ui::Colours::toQColor(testo).name());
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
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    return l;
}

// The boards whose colours are the selection show no highlight of their own.
core::ui::Grid *nuovaTavola(QWidget *parent, const char *nome, int righe, int colonne)
{
    core::ui::Grid *g = griglia(parent, nome, righe, colonne);
    g->setHighlightSelection(false);
    return g;
}

} // namespace

NumeroSpiaSelezionati::NumeroSpiaSelezionati(core::ui::MainWindow &principale, QWidget *parent)
    : QWidget(parent), m_principale(principale)
{
    // A fixed window with neither minimise nor maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *finestra = new QVBoxLayout(this);
    finestra->setContentsMargins(4, 4, 4, 4);
    finestra->setSpacing(4);
    finestra->addWidget(costruisciStriscia());
    auto *corpo = new QHBoxLayout;
    corpo->setSpacing(6);
    corpo->addWidget(costruisciSinistra(), 0, Qt::AlignTop);
    corpo->addWidget(costruisciCentro(), 0, Qt::AlignTop);
    corpo->addWidget(costruisciDestra(), 0, Qt::AlignTop);
    finestra->addLayout(corpo);
    finestra->setSizeConstraint(QLayout::SetFixedSize);
    m_esecuzione = new EsecuzioneNumeroSpiaSelezionati(principale, m_c, m_tavole, this);
    connect(m_esecuzione, &EsecuzioneNumeroSpiaSelezionati::ricercaTerminata, this,
            &NumeroSpiaSelezionati::ricercaTerminata);
    collegaSelezione();
    collegaComandi();
    apertura();
    finestra->activate();
}

NumeroSpiaSelezionati::~NumeroSpiaSelezionati()
{
    // A search under way stops, and is waited for, before the grids go.
    delete m_esecuzione;
}

// ---------------------------------------------------------------- layout

QWidget *NumeroSpiaSelezionati::costruisciStriscia()
{
    auto *striscia = new QWidget(this);
    auto *l = new QGridLayout(striscia);
    l->setContentsMargins(0, 0, 0, 0);
    m_c.labend = didascalia(striscia, "labend", {});
    m_c.labend->setStyleSheet(stile(core::palette::ArancioChiaro, Colour{0x00FF0000}) +
                              QStringLiteral("font-weight: bold;"));
    m_c.labend->setFixedWidth(230);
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
    m_c.scelta = new core::viewers::ui::DrawChooser(parti, striscia);
    m_c.scelta->setFixedWidth(230);
    m_c.fgRuota = griglia(striscia, "FgRuota", 1, 6);
    dimensiona(m_c.fgRuota, 450, 6 * 30 + 4, 24);
    m_c.comboPresenze = lista(striscia, "ComboPresenze", 5, 100);
    m_c.comboR = new QComboBox(striscia);
    m_c.comboR->setObjectName(QStringLiteral("ComboR"));
    for (int w = 0; w < 11; ++w)
        m_c.comboR->addItem(qs(sigla(w)));
    m_c.comboC = lista(striscia, "ComboC", 1, 20);
    m_c.label11 = etichetta(striscia, "Label11", QStringLiteral("Posizioni rilevazione"));
    m_c.fgPR = nuovaTavola(striscia, "FgPR", 1, 5);
    dimensiona(m_c.fgPR, 375, 5 * 25 + 4, 24);
    m_c.label9 = etichetta(striscia, "Label9", QStringLiteral("Posizioni da verificare"));
    m_c.fgP = nuovaTavola(striscia, "FgP", 1, 5);
    dimensiona(m_c.fgP, 375, 5 * 25 + 4, 24);
    const char *nomi[4] = {"Command2", "Command4", "Command5", "Command6"};
    for (std::size_t i = 0; i < 4; ++i) {
        m_c.gruppi[i] =
            pulsante(striscia, nomi[i], QString::number(i + 1), Colour{0x00FFFF00}, true);
        m_c.gruppi[i]->setFixedWidth(36);
    }
    m_c.command7 =
        pulsante(striscia, "Command7", QStringLiteral("ABBINAMENTI"), core::palette::GialloMedio);

    l->addWidget(m_c.labend, 0, 0);
    l->addWidget(m_c.scelta, 1, 0);
    l->addWidget(m_c.fgRuota, 0, 1, 2, 1);
    l->addWidget(m_c.scelta->pulsanti(), 0, 2, 2, 1);
    int c = 3;
    for (auto [nome, testo, combo] :
         {std::tuple{"Label10", "Presenze", m_c.comboPresenze},
          std::tuple{"Label6", "Rilevaz", m_c.comboR}, std::tuple{"Label5", "Colpi", m_c.comboC}}) {
        l->addWidget(didascalia(striscia, nome, QString::fromUtf8(testo)), 0, c);
        l->addWidget(combo, 1, c++);
    }
    l->addWidget(m_c.label11, 0, c);
    l->addWidget(m_c.fgPR, 1, c++);
    l->addWidget(m_c.label9, 0, c);
    l->addWidget(m_c.fgP, 1, c++);
    auto *gruppi = new QHBoxLayout;
    for (QPushButton *b : m_c.gruppi)
        gruppi->addWidget(b);
    l->addLayout(gruppi, 0, c, 2, 1);
    l->addWidget(m_c.command7, 0, c + 1, 2, 1);
    l->setColumnStretch(c + 2, 1);
    return striscia;
}

QWidget *NumeroSpiaSelezionati::costruisciSinistra()
{
    auto *colonna = new QWidget(this);
    auto *l = new QVBoxLayout(colonna);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    m_c.chSelezionata = new QCheckBox(QStringLiteral("Stop verifica"), colonna);
    m_c.chSelezionata->setObjectName(QStringLiteral("Ch_Selezionata"));
    m_c.command16 = pulsanteFigura(colonna, "Command16", QStringLiteral("Selezione formazioni"),
                                   QStyle::SP_FileDialogContentsView);
    m_c.comboQuantita = lista(colonna, "ComboQuantita", 1, 5);
    m_c.comboQuantita->setStyleSheet(QStringLiteral("color: blue;"));
    m_c.command1 = pulsante(colonna, "Command1", {}, Bianco);
    m_c.command1->setFixedSize(24, 20);
    m_c.fgMS = nuovaTavola(colonna, "FgMS", 9, 10);
    dimensiona(m_c.fgMS, 375, 10 * 25 + 4, 9 * 18 + 4);
    m_c.fgr = nuovaTavola(colonna, "Fgr", 1, 11);
    dimensiona(m_c.fgr, 345, 11 * 23 + 4, 24);
    m_c.chIP = new QCheckBox(QStringLiteral("Intero periodo"), colonna);
    m_c.chIP->setObjectName(QStringLiteral("ChIP"));
    m_c.comboSorte = lista(colonna, "ComboSorte", 1, 5);
    m_c.comboSorte->setStyleSheet(QStringLiteral("color: blue;"));
    m_c.label1 = etichetta(colonna, "Label1", {});
    m_c.label1->setToolTip(QStringLiteral("Seleziona tutti"));
    m_c.label1->setStyleSheet(stile(core::palette::VerdeScuro) +
                              QStringLiteral("border: 1px solid black;"));
    m_c.label7 = etichetta(colonna, "Label7", {});
    m_c.label7->setToolTip(QStringLiteral("Deseleziona"));
    m_c.label7->setStyleSheet(stile(Bianco) + QStringLiteral("border: 1px solid black;"));
    for (QLabel *box : {static_cast<QLabel *>(m_c.label1), static_cast<QLabel *>(m_c.label7)})
        box->setFixedSize(16, 16);

    auto *riga1 = new QHBoxLayout;
    riga1->addWidget(m_c.chSelezionata);
    riga1->addWidget(m_c.command16);
    riga1->addWidget(didascalia(colonna, "Label4", QStringLiteral("Quantità")));
    riga1->addWidget(m_c.comboQuantita);
    riga1->addWidget(m_c.command1);
    l->addLayout(riga1);
    l->addWidget(didascalia(colonna, "Label3", QStringLiteral("Rilevazione"), true));
    l->addWidget(m_c.fgMS);
    auto *riga2 = new QHBoxLayout;
    riga2->addWidget(didascalia(colonna, "Label8", QStringLiteral("Ruote abilitate")));
    riga2->addStretch();
    riga2->addWidget(m_c.label1);
    riga2->addWidget(m_c.label7);
    l->addLayout(riga2);
    l->addWidget(m_c.fgr);
    auto *riga3 = new QHBoxLayout;
    riga3->addWidget(m_c.chIP);
    riga3->addWidget(didascalia(colonna, "Label14", QStringLiteral("Sorte")));
    riga3->addWidget(m_c.comboSorte);
    riga3->addStretch();
    l->addLayout(riga3);
    l->addWidget(costruisciSchede());
    return colonna;
}

QWidget *NumeroSpiaSelezionati::costruisciSchede()
{
    m_c.ssTab1 = new QTabWidget(this);
    m_c.ssTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *personale = new QWidget;
    auto *lp = new QVBoxLayout(personale);
    lp->setContentsMargins(3, 3, 3, 3);
    m_c.fg90 = nuovaTavola(personale, "Fg90", 9, 10);
    dimensiona(m_c.fg90, 375, 10 * 25 + 4, 9 * 18 + 4);
    m_c.command3 = pulsante(personale, "Command3", {}, Bianco);
    m_c.command3->setFixedSize(24, 20);
    auto *testa = new QHBoxLayout;
    testa->addWidget(didascalia(personale, "Label2", QStringLiteral("Verifica"), true));
    testa->addStretch();
    testa->addWidget(m_c.command3);
    lp->addLayout(testa);
    lp->addWidget(m_c.fg90);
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
                           i < 3 ? Colour{0x0080FF80} : core::palette::ArancioMedio);
        m_c.ricerche[static_cast<std::size_t>(i)] = b;
        lm->addWidget(b, i / 3, i % 3);
    }
    m_c.command17 = pulsanteFigura(migliori, "Command17", QStringLiteral("Interrompe elaborazione"),
                                   QStyle::SP_BrowserStop);
    lm->addWidget(m_c.command17, 0, 3, 2, 1);
    m_c.fgZ = griglia(migliori, "FgZ", 50, 8, 1, 1);
    m_c.fgZ->setFixedSize(262, 120);
    lm->addWidget(m_c.fgZ, 2, 0, 1, 4);
    m_c.check1 = new QCheckBox(migliori);
    m_c.check1->setObjectName(QStringLiteral("Check1"));
    m_c.label12 = etichetta(migliori, "Label12", QStringLiteral("R"));
    m_c.label12->setStyleSheet(stile(core::palette::Giallo, Rosso) +
                               QStringLiteral("font-weight: bold;"));
    m_c.label12->setAlignment(Qt::AlignCenter);
    m_c.label12->setFixedSize(18, 18);
    auto *piede = new QHBoxLayout;
    piede->addWidget(m_c.check1);
    piede->addWidget(m_c.label12);
    piede->addStretch();
    lm->addLayout(piede, 3, 0, 1, 4);

    m_c.ssTab1->addTab(personale, QStringLiteral("Ricerca personale"));
    m_c.ssTab1->addTab(migliori, QStringLiteral("Ricerca migliori"));
    return m_c.ssTab1;
}

QWidget *NumeroSpiaSelezionati::costruisciCentro()
{
    auto *colonna = new QWidget(this);
    auto *l = new QVBoxLayout(colonna);
    l->setContentsMargins(0, 0, 0, 0);
    m_c.fg3R = griglia(colonna, "FG3R", 50, 6, 1);
    m_c.fg3R->setFixedSize(200, 340);
    m_c.fg15 = griglia(colonna, "Fg15", 2, 5, 1);
    dimensiona(m_c.fg15, 540, 5 * 36 + 20, 2 * 18 + 6);
    m_c.fgEsiti = griglia(colonna, "FgEsiti", 4, 2, 0, 1);
    m_c.fgEsiti->setColWidth(0, 1000);
    m_c.fgEsiti->setExtendLastCol(true);
    m_c.fgEsiti->setFixedSize(200, 4 * 18 + 6);
    l->addWidget(m_c.fg3R);
    l->addWidget(m_c.fg15);
    l->addWidget(m_c.fgEsiti);
    return colonna;
}

QWidget *NumeroSpiaSelezionati::costruisciDestra()
{
    auto *colonna = new QWidget(this);
    auto *l = new QGridLayout(colonna);
    l->setContentsMargins(0, 0, 0, 0);
    m_c.fgK = griglia(colonna, "FgK", 50, 20, 1, 1);
    m_c.fgK->setFixedSize(583, 420);
    m_c.fGy = griglia(colonna, "fGy", 1, 14);
    dimensiona(m_c.fGy, 525, 14 * 35 + 4, 28);
    m_c.command9 = pulsanteFigura(colonna, "Command9", QStringLiteral("Stampa la tabella"),
                                  QStyle::SP_DialogSaveButton);
    m_c.command14 = pulsanteFigura(colonna, "Command14", QStringLiteral("Copia la tabella"),
                                   QStyle::SP_FileDialogNewFolder);
    m_c.fg1 = griglia(colonna, "Fg1", 50, 2, 1);
    // Its numbers' colour stays visible on the row double-clicked last.
    m_c.fg1->setHighlightSelection(false);
    m_c.fg1->setFixedSize(92, 470);
    l->addWidget(m_c.fgK, 0, 0, 1, 3, Qt::AlignTop);
    l->addWidget(m_c.fGy, 1, 0);
    l->addWidget(m_c.command9, 1, 1);
    l->addWidget(m_c.command14, 1, 2);
    l->addWidget(m_c.fg1, 0, 3, 2, 1, Qt::AlignTop);
    return colonna;
}

// ---------------------------------------------------------------- opening

void NumeroSpiaSelezionati::apertura()
{
    m_c.fgZ->setFormatString(QStringLiteral("  |CC  |Esiti|R1 |R2 |R3 |N1 |N2 "));
    m_c.fgK->setFormatString(
        QStringLiteral("  |Esito|N° Estr|Data Estraz    "
                       "|RR|N1|N2|N3|N4|N5|Colpo|Ruota|S |E1|E2|E3|E4|E5|Estraz|RE"));
    m_c.fg3R->setFormatString(QStringLiteral("CC |Esiti|R1|R2|R3|R4"));
    m_c.fg1->setFormatString(QStringLiteral("Num|Esiti"));
    // The case numbers of the case table's fixed column need more than its blank header.
    m_c.fgK->setColWidth(0, 450);
    m_c.fgZ->setColHidden(0, true);
    m_c.ssTab1->setCurrentIndex(0);
    spy_numbers::ui::apertura(m_c);
    spy_numbers::ui::tavole(m_c, m_tavole);
    m_c.comboSorte->setCurrentIndex(0);
    m_c.comboQuantita->setCurrentIndex(0);
    // The analyses run from draw 1 from now on; the main window's start bar
    // shows it, so that what it shows is what they use.
    m_principale.selezione().setInizio(1);
    m_c.comboC->setCurrentText(QStringLiteral("12"));
    m_c.comboR->setCurrentIndex(0);
    m_c.comboPresenze->setCurrentText(QStringLiteral("12"));
    m_c.fgK->setColHidden(18, true);
    m_c.fgK->setColHidden(19, true);
    m_c.scelta->setEstrazione(m_principale.selezione().archivio().numeroEstrazioni());
    sceltaCambiata();
}

// ---------------------------------------------------------------- wiring

void NumeroSpiaSelezionati::alterna(Tavola t, int riga, int colonna)
{
    if (m_tavole.alterna(t, riga * grigliaTavola(m_c, t).cols() + colonna))
        tavola(m_c, m_tavole, t);
}

void NumeroSpiaSelezionati::tutte(Tavola t, bool marcate)
{
    m_tavole.tutte(t, marcate);
    tavola(m_c, m_tavole, t);
}

void NumeroSpiaSelezionati::collegaSelezione()
{
    for (Tavola t : {Tavola::Spia, Tavola::Verifica, Tavola::Ruote, Tavola::PosizioniVerifica,
                     Tavola::PosizioniRilevazione})
        connect(&grigliaTavola(m_c, t), &core::ui::Grid::clicked, this,
                [this, t](int r, int c) { alterna(t, r, c); });
    m_c.label1->onClick = [this] { tutte(Tavola::Ruote, true); };
    m_c.label7->onClick = [this] { tutte(Tavola::Ruote, false); };
    m_c.label11->onClick = [this] { tutte(Tavola::PosizioniRilevazione, false); };
    m_c.label11->onDoubleClick = [this] { tutte(Tavola::PosizioniRilevazione, true); };
    m_c.label9->onClick = [this] { tutte(Tavola::PosizioniVerifica, false); };
    m_c.label9->onDoubleClick = [this] { tutte(Tavola::PosizioniVerifica, true); };
    m_c.label12->onClick = [this] { m_esecuzione->ruoteDaMigliori(); };
    connect(m_c.command1, &QPushButton::clicked, this, [this] { tutte(Tavola::Spia, false); });
    connect(m_c.command3, &QPushButton::clicked, this, [this] { tutte(Tavola::Verifica, false); });

    const core::ArchivioEstrazioni &archivio = m_principale.selezione().archivio();
    m_c.scelta->setUltimaEstrazione([&archivio] { return archivio.numeroEstrazioni(); });
    m_c.scelta->setCercaData([&archivio](std::string_view testo) {
        return core::viewers::cercaData(archivio, testo, archivio.ultimaEstrazione());
    });
    connect(m_c.scelta, &core::viewers::ui::DrawChooser::estrazioneCambiata, this,
            [this] { sceltaCambiata(); });
    // A rebuilt store moves the bar's maximum at once.
    connect(&m_principale.selezione(), &core::ui::SharedSelection::intervalloCambiato, this,
            [this, &archivio] { m_c.scelta->setMassimo(archivio.numeroEstrazioni()); });
    connect(m_c.comboR, &QComboBox::activated, this, [this] { sceltaCambiata(); });
    connect(m_c.command16, &QToolButton::clicked, this,
            [this] { m_principale.apriFinestra(QStringLiteral("FormSelezione")); });
    connect(m_c.fgRuota, &core::ui::Grid::doubleClicked, this,
            [this](int, int c) { m_esecuzione->doppioClicRuota(c); });
}

void NumeroSpiaSelezionati::collegaComandi()
{
    // Every command but the stop is refused while a search runs.
    const auto comando = [this](auto fn) {
        return [this, fn](auto &&...argomenti) {
            if (!m_esecuzione->ricercaInCorso())
                fn(argomenti...);
        };
    };
    EsecuzioneNumeroSpiaSelezionati *e = m_esecuzione;
    for (std::size_t i = 0; i < m_c.gruppi.size(); ++i)
        connect(m_c.gruppi[i], &QPushButton::clicked, this,
                comando([e, i](bool) { e->classifica(static_cast<int>(i) + 1); }));
    for (const MembroRicerca &m : MembriRicerca)
        connect(m_c.ricerche[static_cast<std::size_t>(m.ricerca)], &QPushButton::clicked, this,
                comando([e, r = m.ricerca](bool) { e->avviaRicerca(r); }));
    connect(m_c.command17, &QToolButton::clicked, this, [e] { e->ferma(); });
    connect(m_c.fg3R, &core::ui::Grid::doubleClicked, this,
            comando([e](int r, int) { e->doppioClicClassifica(r); }));
    connect(m_c.fgZ, &core::ui::Grid::doubleClicked, this,
            comando([e](int r, int) { e->doppioClicMigliori(r); }));
    connect(m_c.command7, &QPushButton::clicked, this, comando([e](bool) { e->abbinamenti(); }));
    connect(m_c.fg1, &core::ui::Grid::doubleClicked, this,
            comando([e](int r, int) { e->doppioClicAbbinamento(r); }));
    connect(m_c.fgK, &core::ui::Grid::doubleClicked, this,
            comando([e](int r, int) { e->doppioClicCaso(r); }));
    connect(m_c.command9, &QToolButton::clicked, this, comando([e](bool) { e->stampa(); }));
    connect(m_c.command14, &QToolButton::clicked, this, comando([e](bool) { e->copia(); }));
}

// The chosen draw: its number and date, and its numbers on the detection wheel.
void NumeroSpiaSelezionati::sceltaCambiata()
{
    const core::ArchivioEstrazioni &a = m_principale.selezione().archivio();
    const int d = m_c.scelta->estrazione();
    const int w = std::max(m_c.comboR->currentIndex(), 0);
    if (d <= a.numeroEstrazioni())
        m_c.labend->setText(QStringLiteral("%1 del %2").arg(d).arg(qs(a.data(d))));
    ruotaScelta(*m_c.fgRuota, a, d, w);
}

// ---------------------------------------------------------------- operations

void NumeroSpiaSelezionati::setCartellaStampa(const QString &cartella)
{
    m_esecuzione->setCartellaStampa(cartella);
}

ParametriSpia NumeroSpiaSelezionati::ConfiguraParametri() const
{
    return m_esecuzione->configuraParametri();
}

void NumeroSpiaSelezionati::RilevazioneCasistiche()
{
    m_esecuzione->rilevazioneCasistiche();
}

int NumeroSpiaSelezionati::RilevazioneEstrazioneIniziale()
{
    return m_esecuzione->rilevazioneEstrazioneIniziale();
}

void NumeroSpiaSelezionati::copiaInRilevazione(const std::vector<int> &numeri)
{
    m_esecuzione->soloNumeri(Tavola::Spia, numeri);
}

void NumeroSpiaSelezionati::copiaInVerifica(const std::vector<int> &numeri)
{
    m_esecuzione->soloNumeri(Tavola::Verifica, numeri);
}

bool NumeroSpiaSelezionati::ricercaInCorso() const
{
    return m_esecuzione->ricercaInCorso();
}

EsecutoreRicerca *NumeroSpiaSelezionati::esecutore() const
{
    return m_esecuzione->esecutore();
}

const std::vector<CasoSpia> &NumeroSpiaSelezionati::casi() const
{
    return m_esecuzione->casi();
}

} // namespace spy_numbers::ui
