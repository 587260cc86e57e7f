/*
 * Builds the window out of nested tab pages of grids, wires its buttons and double clicks, and
 * paints what the runs leave behind. A command picks the page to show, reads the check boxes into
 * an options value, lets m_esecuzione run, then hands the typed results to the painting functions.
 * The drill-downs go the other way: a clicked cell becomes a list of case indexes, which fills a
 * pop-up grid under the one clicked. The constructor must build the widgets before it loads texts,
 * widths and colours into them, since the loading step uses the pointers the building step sets.
 */
#include "methods/ui/MetodiAutore.h"

#include "core/Palette.h"
#include "core/ui/Clipboard.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/ui/GridPrinter.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"
#include "core/ui/SiglaRuota.h"
#include "core/viewers/ui/AspettoFinestre.h"
#include "core/viewers/ui/FRMControllo.h"
#include "core/viewers/ui/INATTOx.h"
#include "methods/PresentazioneMetodi.h"
#include "methods/ui/PitturaMetodi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace methods::ui {

namespace {

// One heading serves the four 27-column case grids fg1, fg2, FGL and fgkk, so a change to it
// reaches all of them.
const QString IntestazioneDettaglio = QString::fromUtf8(methods::presentazione::IntestazioneCasi);
// Seven fields for the seven columns of Fg5 and Fg12: the row label, columns 1 to 5, and the total
// in column 6, which carica() highlights.
const QString IntestazioneStatistiche = QStringLiteral("Ruota| 1 | 2 | 3 | 4 | 5 | TOT");

// Heights of the convergence grids, with and without their pop-up below.
constexpr int AltezzaRidotta = 4125; // twips
constexpr int AltezzaPiena = 6765;

// The parent may be null: FGL, fg10 and fgkk start without one and are adopted when their page is
// put together. The format goes in last, once the grid has its size; the grids created without one
// get their headings from carica().
core::ui::Grid *nuovaGriglia(QWidget *parent, const char *nome, int righe, int colonne,
                             int righeFisse, int colonneFisse, const QString &formato = {})
{
    auto *g = new core::ui::Grid(parent);
    // griglia() finds a grid by this name, and the match is case-sensitive: "Fg5" and "fg1" must
    // be asked for as written.
    g->setObjectName(QLatin1String(nome));
    g->setCols(colonne);
    g->setRows(righe);
    g->setFixedRows(righeFisse);
    g->setFixedCols(colonneFisse);
    if (!formato.isEmpty())
        g->setFormatString(formato);
    return g;
}

// Nothing listens to a box when it changes. Its state is read when opzioni() is called, so the
// value given here is simply the one the first run finds.
QCheckBox *casella(QWidget *parent, const char *nome, const QString &testo, bool spuntata)
{
    auto *c = new QCheckBox(testo, parent);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(spuntata);
    return c;
}

QPushButton *pulsanteEsegui(QWidget *parent, const char *nome, const QString &testo)
{
    auto *b = new QPushButton(testo, parent);
    b->setObjectName(QLatin1String(nome));
    // The QPushButton selector keeps the rule on the button itself, and name() gives the colour as
    // #rrggbb, a form style sheets accept.
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; font-weight: bold; "
                                    "padding: 3px 10px; }")
                         .arg(core::ui::Colours::toQColor(core::palette::Salmone).name()));
    return b;
}

// A grid without scroll bars sized to show all its rows and columns.
void dimensioneFissa(core::ui::Grid *g)
{
    // Hidden columns add nothing, and each width is turned into pixels before it is summed. The
    // size is a snapshot: call this after the widths, the hidden columns and the row count are
    // final, because a later change will not resize the grid.
    int larghezza = 0;
    for (int c = 0; c < g->cols(); ++c)
        if (!g->colHidden(c))
            larghezza += core::ui::GridModel::twipsToPixels(g->colWidth(c));
    g->setFixedSize(larghezza + 4, g->rows() * g->rowHeight() + 4);
}

// The returned widget has no parent, so the caller must place it in a layout or a tab. The layouts
// make the grid and the buttons its children, which is why they may be created with a null parent.
// The grid takes all the spare width.
QWidget *affianca(QWidget *griglia, std::initializer_list<QWidget *> pulsanti)
{
    auto *w = new QWidget;
    auto *colonna = new QVBoxLayout;
    for (QWidget *p : pulsanti)
        colonna->addWidget(p);
    // Takes the spare height, so the buttons stay together at the top of their column.
    colonna->addStretch();
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(griglia, 1);
    l->addLayout(colonna);
    return w;
}

// A page of convergences: the grids on top, at their full height while the
// pop-up below them is closed, and the space left under them.
QWidget *paginaConPopup(QWidget *sopra, core::ui::Grid *popup)
{
    // Both parts become children of the page, which then owns them.
    auto *pagina = new QWidget;
    sopra->setParent(pagina);
    popup->setParent(pagina);
    // Hidden explicitly, because Qt shows the other children along with their page; this one must
    // wait for popup().
    popup->setVisible(false);
    sopra->setMaximumHeight(core::ui::GridModel::twipsToPixels(AltezzaPiena));
    auto *layout = new QVBoxLayout(pagina);
    // While both are visible the height is shared 3 to 1, within the maximum height set on the
    // upper part.
    layout->addWidget(sopra, 3);
    layout->addWidget(popup, 1);
    layout->addStretch(0);
    return pagina;
}

} // namespace

// The order matters: carica() dereferences the grids, tabs and list that costruisci() creates.
MetodiAutore::MetodiAutore(core::ui::MainWindow &principale, QWidget *parent)
    : QWidget(parent), m_principale(principale), m_esecuzione(principale)
{
    costruisci();
    carica();
}

// Returns a copy of the boxes at the moment of the call. The drill-down of a case and the report
// call it again, so they follow the boxes as they stand then, even if these were changed after the
// run.
methods::OpzioniVerifica MetodiAutore::opzioni() const
{
    methods::OpzioniVerifica o;
    o.ambata = m_ambata->isChecked();
    o.treAmbi = m_treAmbi->isChecked();
    o.quartina = m_quartina->isChecked();
    o.treAmbiATutte = m_tutte->isChecked();
    o.includeNazionale = m_nazionale->isChecked();
    o.stopPrimoEsito = m_stop->isChecked();
    return o;
}

// The current index counts from 0 and the methods from 1. An empty list gives index -1, hence
// number 0, which names no method: the run is refused and the grids keep what they showed.
void MetodiAutore::metodo()
{
    m_sstab1->setCurrentIndex(0);
    // The list holds the methods in their order: entry i is method i + 1.
    if (m_esecuzione.metodo(m_combo1->currentIndex() + 1, opzioni()))
        dipingiMetodo();
}

// A run without cases leaves nothing of the former run on show.
void MetodiAutore::dipingiMetodo()
{
    scriviCasi(*m_fg1, m_esecuzione.dettaglioCondiviso(), OrigineElenco::Dettaglio, true);
    scriviStatistiche(*m_fgstat, *m_fg5, *m_fg12, m_esecuzione.statistiche(), m_esecuzione.esiti());
    // One row is the fixed heading alone: the run dropped the cases in play, so their rows and
    // convergences must go too.
    m_fg2->setRows(1);
    svuotaConvergenzeAmbata(*m_fgc1, *m_fgc1Max);
    if (!m_esecuzione.casiDettaglio().empty())
        m_fg1->scrollToEnd();
}

// Both tab levels are switched before the run, so the page with the result is in front when the
// painting starts. The run returns nothing; dipingiInGioco() tells from the case list whether it
// found something.
void MetodiAutore::inGioco()
{
    m_sstab1->setCurrentIndex(2);
    m_sstab2->setCurrentIndex(0);
    m_esecuzione.inGioco(opzioni());
    dipingiInGioco();
}

// A run that gathers no case leaves the detail and its statistics on show.
void MetodiAutore::dipingiInGioco()
{
    scriviCasi(*m_fg2, m_esecuzione.inGiocoCondiviso(), OrigineElenco::InGioco, false);
    // Besides keeping the detail, this return guards the lines below, which dereference the
    // optional convergences: they are read only when there are cases. FgC1 is left with its
    // numbers and no counts.
    if (m_esecuzione.casiInGioco().empty()) {
        numeriSenzaConteggi(*m_fgc1);
        return;
    }
    scriviConvergenzeAmbata(*m_fgc1, *m_fgc1Max, *m_esecuzione.convergenze());
    scriviConvergenzeAmbi(*m_fg10, *m_esecuzione.convergenze());
    // The run dropped the detail cases, so a row left in fg1 would answer a double click with no
    // case behind it.
    m_fg1->setRows(1);
    svuotaStatistiche(*m_fgstat, *m_fg5, *m_fg12);
    segnaMassimi(*m_fgc1Max);
}

// Writes only into a report window that is already there: when aperta() gives null, the command
// ends without opening one. elenco() differs, as it asks the main window to open its viewer.
void MetodiAutore::vediPrevisioni()
{
    core::viewers::ui::INATTOx *report = core::viewers::ui::INATTOx::aperta();
    if (!report)
        return;
    scriviReport(*report, m_esecuzione.previsioni(opzioni()));
    report->show();
    report->raise();
}

void MetodiAutore::elenco(int riga, OrigineElenco griglia)
{
    // Asked before the viewer is opened, so a double click on the heading or past the last case
    // does not bring up a window.
    const std::optional<ElencoCaso> e = m_esecuzione.elenco(riga, griglia, opzioni());
    if (!e)
        return;
    // The cast gives null both when no window came back and when the window is of another type, so
    // one test covers the two cases.
    auto *finestra = qobject_cast<core::viewers::ui::FRMControllo *>(
        m_principale.apriFinestra(QStringLiteral("FRMControllo")));
    if (!finestra)
        return;
    scriviElenco(*finestra, e->caso, griglia, e->sfaldamenti, m_principale.selezione().archivio());
    finestra->show();
    finestra->raise();
}

// The indexes refer to the cases in play of the current run, so they must come from the
// drill-downs of that same run. The pop-up is filled first and shown afterwards.
void MetodiAutore::casiScelti(core::ui::Grid *sotto, QWidget *sopra,
                              const std::vector<std::size_t> &casi)
{
    scriviCasiScelti(*sotto, m_esecuzione.casiInGioco(), casi);
    popup(sotto, sopra, true);
}

void MetodiAutore::casiDellAmbata(int riga)
{
    // Row 0 is the heading, which also receives the clicks that sort the grid.
    if (riga < 1 || riga >= m_fgc1->rows())
        return;
    // The range reads first row, first column, last row, last column: here the whole row, columns
    // 0 to 12.
    segna(*m_fgc1, core::ui::CellRange{riga, 0, riga, m_fgc1->cols() - 1});
    // The grid sorts on a header click: the row's number is the one it shows.
    casiScelti(m_fgl, m_sopraFGL,
               m_esecuzione.casiDellAmbata(static_cast<int>(m_fgc1->model().value(riga, 0))));
}

// No value means an empty cell: nothing is marked and an open pop-up keeps its content. An empty
// list would still open the pop-up, with no cases in it.
void MetodiAutore::casiDelMassimo(int riga, int colonna)
{
    const std::optional<std::vector<std::size_t>> casi = m_esecuzione.casiDelMassimo(riga, colonna);
    if (!casi)
        return;
    segna(*m_fgc1Max, core::ui::CellRange{riga, 0, riga, m_fgc1Max->cols() - 1});
    casiScelti(m_fgl, m_sopraFGL, *casi);
}

// The pop-up opens on any cell, empty when the cell holds no ambo.
void MetodiAutore::casiDellAmbo(int riga, int colonna)
{
    // fg10 gives each wheel two columns and the ambo sits in the second. Column 7 is odd, so it is
    // the ambo of wheel 3 (2 * 3 + 1); column 6 gives false, as does the heading row.
    const bool ambo = colonna % 2 == 1 && riga >= 1 && riga < m_fg10->rows();
    // Without an ambo nothing is marked here, yet the pop-up is still filled with an empty list.
    if (ambo)
        segna(*m_fg10, core::ui::CellRange::cell(riga, colonna));
    casiScelti(m_fgkk, m_sopraFgkk,
               ambo ? m_esecuzione.casiDellAmbo(riga, colonna) : std::vector<std::size_t>{});
}

// The tooltip also chooses the face of the button: the three texts compared below must match
// exactly those passed by the pages, and any other, such as "Vedi previsioni", gets a "P".
// Rewording a tooltip in one place alone changes the button.
QToolButton *MetodiAutore::pulsante(const char *nome, const QString &suggerimento, QWidget *parent)
{
    QToolButton *b =
        core::viewers::ui::pulsanteFigura(parent, QLatin1String(nome), QString(), suggerimento);
    if (suggerimento == QLatin1String("Stampa"))
        b->setIcon(core::viewers::ui::iconaStampa());
    else if (suggerimento == QLatin1String("Copia negli appunti"))
        b->setText(QStringLiteral("C"));
    else if (suggerimento == QLatin1String("Help in linea"))
        b->setText(QStringLiteral("?"));
    else
        b->setText(QStringLiteral("P"));
    return b;
}

// Creates widgets, connections and layouts only; the entries of the list, the fixed texts and the
// column widths come from carica().
void MetodiAutore::costruisci()
{
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setEditable(false);
    m_combo1->setStyleSheet(QStringLiteral("QComboBox { color: %1; font-weight: bold; }")
                                .arg(core::ui::Colours::toQColor(core::palette::Blu).name()));
    auto *command13 = pulsanteEsegui(this, "Command13", QStringLiteral("METODO"));
    auto *command12 = pulsanteEsegui(this, "Command12", QStringLiteral("IN GIOCO"));
    connect(command13, &QPushButton::clicked, this, [this] { metodo(); });
    connect(command12, &QPushButton::clicked, this, [this] { inGioco(); });

    auto *picture1 = new QFrame(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    // Without this the frame would not paint the palette's window colour set below, and the yellow
    // would not show.
    picture1->setAutoFillBackground(true);
    QPalette pal = picture1->palette();
    pal.setColor(QPalette::Window, core::ui::Colours::toQColor(core::palette::GialloChiaro));
    picture1->setPalette(pal);
    m_ambata = casella(picture1, "Ch_01", QStringLiteral("Ambata"), true);
    m_treAmbi = casella(picture1, "Ch_03", QStringLiteral("3 ambi"), true);
    m_quartina = casella(picture1, "Ch_04", QStringLiteral("Quartina"), true);
    m_tutte = casella(picture1, "Ch_Tutte", QStringLiteral("3 ambi a tutte"), true);
    m_nazionale = casella(picture1, "Ch_Nazionale", QStringLiteral("Include Nazionale"), false);
    auto *caselle = new QHBoxLayout(picture1);
    caselle->setContentsMargins(4, 2, 4, 2);
    for (QCheckBox *c : {m_ambata, m_treAmbi, m_quartina, m_tutte, m_nazionale})
        caselle->addWidget(c);
    // Belongs to the window and not to the yellow frame, but opzioni() reads it together with the
    // others.
    m_stop = casella(this, "Ch_Stop", QStringLiteral("Stop 1° esito"), false);
    m_stop->setStyleSheet(QStringLiteral("QCheckBox { color: %1; font-weight: bold; }")
                              .arg(core::ui::Colours::toQColor(core::palette::Blu).name()));

    m_sstab1 = new QTabWidget(this);
    m_sstab1->setObjectName(QStringLiteral("SSTab1"));
    // The order of the tabs is relied on elsewhere: metodo() goes to index 0 and inGioco() to
    // index 2.
    m_sstab1->addTab(paginaDettaglio(), QStringLiteral("Dettaglio"));
    m_sstab1->addTab(paginaStatistiche(), QStringLiteral("Statistiche"));
    m_sstab1->addTab(paginaInGioco(), QStringLiteral("Casistiche in gioco"));

    auto *alto = new QHBoxLayout;
    alto->addWidget(m_combo1);
    alto->addWidget(command13);
    alto->addWidget(command12);
    alto->addWidget(picture1);
    alto->addWidget(m_stop);
    alto->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(alto);
    layout->addWidget(m_sstab1, 1);
}

QWidget *MetodiAutore::paginaDettaglio()
{
    auto *pagina = new QWidget;
    m_fg1 = nuovaGriglia(pagina, "fg1", 50, 27, 1, 1, IntestazioneDettaglio);
    // The column is dropped: a double click anywhere on a row stands for its case. The origin
    // tells the run which of its two case lists the row belongs to.
    connect(m_fg1, &core::ui::Grid::doubleClicked, this,
            [this](int riga, int) { elenco(riga, OrigineElenco::Dettaglio); });
    auto *stampa9 = pulsante("Command9", QStringLiteral("Stampa"), pagina);
    auto *copia10 = pulsante("Command10", QStringLiteral("Copia negli appunti"), pagina);
    auto *aiuto = pulsante("CmDHelp", QStringLiteral("Help in linea"), pagina);
    connect(stampa9, &QToolButton::clicked, this, [this] { stampa(m_fg1, true, true); });
    connect(copia10, &QToolButton::clicked, this, [this] { copia(m_fg1); });
    connect(aiuto, &QToolButton::clicked, this,
            [aiuto] { core::ui::HelpSystem::instance().showButtonContext(aiuto); });
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(affianca(m_fg1, {stampa9, copia10, aiuto}));
    return pagina;
}

QWidget *MetodiAutore::paginaStatistiche()
{
    auto *pagina = new QWidget;
    // 14 rows are the heading and the 13 labels written by carica().
    m_fgstat = nuovaGriglia(pagina, "fgstat", 14, 3, 1, 1);
    // 13 rows are the heading, the 11 wheels and "Tutte"; column 6 is the total.
    m_fg5 = nuovaGriglia(pagina, "Fg5", 13, 7, 1, 1, IntestazioneStatistiche);
    m_fg12 = nuovaGriglia(pagina, "Fg12", 4, 7, 1, 1, IntestazioneStatistiche);
    auto *aiuto = pulsante("Command14", QStringLiteral("Help in linea"), pagina);
    connect(aiuto, &QToolButton::clicked, this,
            [aiuto] { core::ui::HelpSystem::instance().showButtonContext(aiuto); });
    auto *destra = new QVBoxLayout;
    destra->addWidget(new QLabel(QStringLiteral("Esiti ambata nelle 11 ruote"), pagina));
    destra->addWidget(m_fg5);
    destra->addWidget(
        new QLabel(QStringLiteral("Esiti ambata nelle due ruote di rilevazione"), pagina));
    destra->addWidget(m_fg12);
    destra->addStretch();
    auto *sopra = new QHBoxLayout;
    sopra->addWidget(m_fgstat);
    sopra->addWidget(aiuto, 0, Qt::AlignTop);
    sopra->addStretch();
    auto *layout = new QHBoxLayout(pagina);
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(sopra);
    sinistra->addStretch();
    layout->addLayout(sinistra);
    layout->addSpacing(12);
    layout->addLayout(destra);
    layout->addStretch();
    return pagina;
}

QWidget *MetodiAutore::paginaInGioco()
{
    auto *pagina = new QWidget;
    // The inner pages are 0 for the cases, 1 for the ambata and 2 for the ambi; inGioco() and
    // carica() select them by these numbers.
    m_sstab2 = new QTabWidget(pagina);
    m_sstab2->setObjectName(QStringLiteral("SSTab2"));

    auto *inGioco = new QWidget;
    m_fg2 = nuovaGriglia(inGioco, "fg2", 50, 27, 1, 1, IntestazioneDettaglio);
    connect(m_fg2, &core::ui::Grid::doubleClicked, this,
            [this](int riga, int) { elenco(riga, OrigineElenco::InGioco); });
    auto *vedi = pulsante("Command2", QStringLiteral("Vedi previsioni"), inGioco);
    auto *stampa1 = pulsante("Command1", QStringLiteral("Stampa"), inGioco);
    connect(vedi, &QToolButton::clicked, this, [this] { vediPrevisioni(); });
    connect(stampa1, &QToolButton::clicked, this, [this] { stampa(m_fg2, true, true); });
    (new QVBoxLayout(inGioco))->addWidget(affianca(m_fg2, {vedi, stampa1}));

    m_sstab2->addTab(inGioco, QStringLiteral("In gioco"));
    m_sstab2->addTab(paginaConvergenzeAmbata(), QStringLiteral("Convergenze ambata"));
    m_sstab2->addTab(paginaConvergenzeAmbi(), QStringLiteral("Convergenze ambi"));

    auto *aiuto = pulsante("Command15", QStringLiteral("Help in linea"), pagina);
    connect(aiuto, &QToolButton::clicked, this,
            [aiuto] { core::ui::HelpSystem::instance().showButtonContext(aiuto); });
    auto *layout = new QHBoxLayout(pagina);
    layout->addWidget(m_sstab2, 1);
    layout->addWidget(aiuto, 0, Qt::AlignTop);
    return pagina;
}

QWidget *MetodiAutore::paginaConvergenzeAmbata()
{
    // Created before its grids, since it is their parent, and kept as a member because popup()
    // changes its maximum height.
    m_sopraFGL = new QWidget;
    // 13 columns: the number, the 11 wheels and "Tutte". The number in column 0 is what
    // casiDellAmbata() reads back.
    m_fgc1 = nuovaGriglia(m_sopraFGL, "FgC1", 50, 13, 1, 0);
    // No number column here, so wheel w is column w and "Tutte" is column 11. The second fixed row
    // is the band that carica() colours.
    m_fgc1Max = nuovaGriglia(m_sopraFGL, "fgc1Max", 50, 12, 2, 0);
    m_fgl = nuovaGriglia(nullptr, "FGL", 50, 27, 1, 1, IntestazioneDettaglio);
    auto *copia5 = pulsante("Command5", QStringLiteral("Copia negli appunti"), m_sopraFGL);
    auto *stampa6 = pulsante("Command6", QStringLiteral("Stampa"), m_sopraFGL);
    auto *copia3 = pulsante("Command3", QStringLiteral("Copia negli appunti"), m_sopraFGL);
    auto *stampa4 = pulsante("Command4", QStringLiteral("Stampa"), m_sopraFGL);
    connect(copia5, &QToolButton::clicked, this, [this] { copia(m_fgc1); });
    // The convergence tables of the ambata print upright and without confirming the rows, unlike
    // the wider case grids and fg10.
    connect(stampa6, &QToolButton::clicked, this, [this] { stampa(m_fgc1, false, false); });
    connect(copia3, &QToolButton::clicked, this, [this] { copia(m_fgc1Max); });
    connect(stampa4, &QToolButton::clicked, this, [this] { stampa(m_fgc1Max, false, false); });
    connect(m_fgc1, &core::ui::Grid::doubleClicked, this,
            [this](int r, int) { casiDellAmbata(r); });
    connect(m_fgc1Max, &core::ui::Grid::doubleClicked, this, &MetodiAutore::casiDelMassimo);
    connect(m_fgl, &core::ui::Grid::doubleClicked, this,
            [this] { popup(m_fgl, m_sopraFGL, false); });
    auto *tabelle = new QHBoxLayout(m_sopraFGL);
    tabelle->setContentsMargins(0, 0, 0, 0);
    // The stretch factors equal the column counts of the two grids, 13 and 12, so their columns
    // get about the same room.
    tabelle->addWidget(affianca(m_fgc1, {copia5, stampa6}), 13);
    tabelle->addWidget(affianca(m_fgc1Max, {copia3, stampa4}), 12);
    return paginaConPopup(m_sopraFGL, m_fgl);
}

QWidget *MetodiAutore::paginaConvergenzeAmbi()
{
    // 24 columns are 12 pairs: one for each of the 11 wheels and a last one for all of them.
    m_fg10 = nuovaGriglia(nullptr, "fg10", 50, 24, 1, 0);
    m_fgkk = nuovaGriglia(nullptr, "fgkk", 50, 27, 1, 1, IntestazioneDettaglio);
    auto *copia7 = pulsante("Command7", QStringLiteral("Copia negli appunti"), nullptr);
    auto *stampa8 = pulsante("Command8", QStringLiteral("Stampa"), nullptr);
    connect(copia7, &QToolButton::clicked, this, [this] { copia(m_fg10); });
    connect(stampa8, &QToolButton::clicked, this, [this] { stampa(m_fg10, true, true); });
    connect(m_fg10, &core::ui::Grid::doubleClicked, this, &MetodiAutore::casiDellAmbo);
    connect(m_fgkk, &core::ui::Grid::doubleClicked, this,
            [this] { popup(m_fgkk, m_sopraFgkk, false); });
    // Set after the connection above that uses it: the lambda captures the window and reads the
    // member at the click, when it is already filled.
    m_sopraFgkk = affianca(m_fg10, {copia7, stampa8});
    return paginaConPopup(m_sopraFgkk, m_fgkk);
}

// The two changes go together: the upper part gives up height exactly while the pop-up is visible.
// Repeating a call with the same state changes nothing.
void MetodiAutore::popup(core::ui::Grid *griglia, QWidget *sopra, bool aperto)
{
    sopra->setMaximumHeight(
        core::ui::GridModel::twipsToPixels(aperto ? AltezzaRidotta : AltezzaPiena));
    griglia->setVisible(aperto);
}

void MetodiAutore::carica()
{
    core::ui::Grid *fg5 = m_fg5;
    core::ui::Grid *fg12 = m_fg12;
    // Wheels count from 0 and row 0 is the heading, so wheel 0 goes to row 1 and wheel 10 to row
    // 11, leaving row 12 for "Tutte".
    for (int w = 0; w < 11; ++w)
        fg5->model().setText(w + 1, 0, core::ui::siglaRuota(w));
    fg5->model().setText(12, 0, QStringLiteral("Tutte"));
    fg12->model().setText(1, 0, QStringLiteral("Pima"));
    fg12->model().setText(2, 0, QStringLiteral("Seconda"));
    // For each grid: its last row, which holds the totals, and its column width in twips. Row and
    // column of totals overlap in the bottom right cell, for Fg5 row 12, column 6.
    for (auto [g, ultima, larghezza] : {std::tuple{fg5, 12, 700}, std::tuple{fg12, 3, 800}}) {
        g->model().setBold(core::ui::CellRange{ultima, 1, ultima, 6}, true);
        g->model().setBackground(core::ui::CellRange{ultima, 1, ultima, 6},
                                 core::palette::GialloPaglia);
        g->model().setBold(core::ui::CellRange{1, 6, ultima, 6}, true);
        g->model().setBackground(core::ui::CellRange{1, 6, ultima, 6}, core::palette::GialloPaglia);
        for (int c = 0; c <= 6; ++c) {
            g->setColWidth(c, larghezza);
            if (c >= 1)
                g->setColAlignment(c, Qt::AlignCenter);
        }
        g->setScrollBars(false, false);
    }
    // fg2 hides two columns, while fg1 hides these and also 18 and 19, below. They still hold
    // data: copia() includes the hidden columns.
    m_fg2->setColHidden(3, true);
    m_fg2->setColHidden(5, true);

    core::ui::Grid *fgstat = m_fgstat;
    fgstat->model().setRowTexts(
        0, {QStringLiteral("Casistiche"), QStringLiteral("Dato"), QStringLiteral("Percentuale")});
    // Label r goes to row r + 1, so these 13 fill the grid's 14 rows under the heading. A further
    // label needs one more row in paginaStatistiche().
    const QStringList etichette{"Totali",
                                "Valide",
                                "In corso da sfaldare",
                                "In corso totali",
                                "Positive",
                                "Negative",
                                "Ambate complessive",
                                "Ambate a copertura",
                                "Ambi secchi totali",
                                "Ambi in serie",
                                "Terni in serie",
                                "Quaterne in serie",
                                "Ambi a tutte"};
    for (int r = 0; r < etichette.size(); ++r)
        fgstat->model().setText(r + 1, 0, etichette[r]);
    fgstat->setColWidth(0, 2500);
    fgstat->setColWidth(1, 600);
    fgstat->setColWidth(2, 4500);
    fgstat->setExtendLastCol(true);
    fgstat->setScrollBars(false, false);
    fgstat->model().setGridFloodColour(core::palette::Arancio);

    // 15 twips to the pixel: 14100 gives 940 and 8865 gives 591.
    resize(14100 / 15, 8865 / 15);
    // The entries must stay in the order of the methods, because metodo() takes the number from
    // the position and not from the text.
    for (const std::string &voce : methods::vociElencoMetodi())
        m_combo1->addItem(QString::fromStdString(voce));
    m_combo1->setCurrentIndex(0);

    core::ui::Grid *fg1 = m_fg1;
    for (int c : {3, 5, 18, 19})
        fg1->setColHidden(c, true);
    for (int c = 1; c < 27; ++c)
        fg1->setColAlignment(c, Qt::AlignCenter);

    core::ui::Grid *fgc1 = m_fgc1;
    core::ui::Grid *fgc1Max = m_fgc1Max;
    core::ui::Grid *fg10 = m_fg10;
    fgc1->model().setText(0, 0, QStringLiteral("Num"));
    // The same wheel has a different column in each grid: wheel 3 is column 4 in FgC1, 3 in
    // fgc1Max, and 6 and 7 in fg10.
    for (int w = 0; w < 11; ++w) {
        const QString sigla = core::ui::siglaRuota(w);
        fgc1->model().setText(0, w + 1, sigla);
        fgc1Max->model().setText(0, w, sigla);
        fg10->model().setText(0, 2 * w, sigla);
        fg10->model().setText(0, 2 * w + 1, sigla);
        fg10->setColWidth(2 * w, 380);
        fg10->setColWidth(2 * w + 1, 580);
    }
    fgc1->model().setText(0, 12, QStringLiteral("Tutte"));
    fgc1Max->model().setText(0, 11, QStringLiteral("Tutte"));
    fg10->model().setText(0, 22, QStringLiteral("TU"));
    fg10->model().setText(0, 23, QStringLiteral("TUTTE"));
    fg10->setColWidth(22, 400);
    fg10->setColWidth(23, 600);
    for (core::ui::Grid *g : {fgc1, fgc1Max, fg10})
        for (int c = 0; c < g->cols(); ++c) {
            g->setColAlignment(c, Qt::AlignCenter);
            // fg10 is left out because its columns already have their own alternating widths.
            if (g != fg10)
                g->setColWidth(c, 450);
        }
    // "Tutte" needs a little more than the 450 twips of a wheel column.
    for (auto [g, c] : {std::pair{fgc1, 12}, std::pair{fgc1Max, 11}}) {
        g->autoSize(c, c);
        // The fitted width is kept when it is larger, and 450 is the least, so the column is never
        // narrower than those of the wheels.
        g->setColWidth(c, std::max(g->colWidth(c), 450));
    }
    // After a sort a row index no longer tells the number, so code that needs the number must read
    // it from column 0, as casiDellAmbata() does.
    fgc1->setSortOnHeaderClick(true);
    fgc1Max->model().setBold(core::ui::CellRange{1, 0, 1, 11}, true);
    fgc1Max->model().setBackground(core::ui::CellRange{1, 0, 1, 11}, core::palette::GialloPaglia);

    // The row labels are never cut, even where they need more than 800 twips.
    fg12->autoSize(0, 0);
    fg12->setColWidth(0, std::max(fg12->colWidth(0), 800));
    // Comes after the widths of these three grids are set, since the fixed size is computed from
    // them.
    for (core::ui::Grid *g : {fgstat, fg5, fg12})
        dimensioneFissa(g);

    m_sstab1->setCurrentIndex(0);
    // The inner tabs start on the convergences of the ambi, until the first inGioco() brings the
    // cases to the front.
    m_sstab2->setCurrentIndex(2);
}

// Searches the whole tree of children, so grids on inner pages are found too. The result is null
// when no grid has that name.
core::ui::Grid *MetodiAutore::griglia(const QString &nome) const
{
    return findChild<core::ui::Grid *>(nome);
}

void MetodiAutore::stampa(core::ui::Grid *griglia, bool conferma, bool orizzontale)
{
    // The methods' prints carry no title.
    core::ui::GridPrinter::Options richiesta;
    richiesta.orientation = orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait;
    richiesta.confirmRows = conferma;
    // Empty until setCartellaStampa() is called; it is read at each print, so a change holds from
    // the next one.
    richiesta.folder = m_cartellaStampa;
    core::ui::GridPrinter::print(*griglia, richiesta, this);
}

void MetodiAutore::copia(const core::ui::Grid *griglia)
{
    // The copy can have more columns than the grid shows: for fg1 it also carries 3, 5, 18 and 19.
    core::ui::Clipboard::copyGrid(*griglia, core::ui::GridModel::HiddenColumns::Include);
}

QWidget *creaMetodiAutore(core::ui::MainWindow &principale)
{
    // The window is created without a parent, so whoever calls the factory must give it one or
    // delete it.
    return new MetodiAutore(principale);
}

} // namespace methods::ui
