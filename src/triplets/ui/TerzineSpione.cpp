/*
 * Builds the "La cinquina spiona" window, turns its clicks into searches over the draw archive and
 * shows the results. The state lives in three places: the boards hold the wheels and positions
 * switched on, the chooser holds the reference draw, and the combo boxes hold the two counts.
 * Clicks change the boards first and then repaint the grids from them, so cell colours are output
 * and are not read back. A run gathers that state into one parameter object and hands it to the
 * search object, whose stored result fills the grids. Marking a number works on that result, and
 * the companion search follows the marking.
 */
#include "triplets/ui/TerzineSpione.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Palette.h"
#include "core/VbColour.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"
#include "core/ui/SiglaRuota.h"
#include "core/viewers/RicercaEstrazione.h"
#include "core/viewers/ui/AspettoFinestre.h"
#include "core/viewers/ui/DrawChooser.h"
#include "triplets/ui/PitturaTerzineSpione.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace triplets::ui {

namespace {

using core::viewers::ui::px;
using namespace core::vbcolour;

const QString SansSerif = QStringLiteral("MS Sans Serif");

QLabel *etichetta(QWidget *parent, const QString &nome, const QString &testo, QRect dove)
{
    auto *l = new QLabel(testo, parent);
    l->setObjectName(nome);
    l->setGeometry(dove);
    return l;
}

// The one count fisse sets both the fixed rows and the fixed columns. A grid that needs a header
// row without a fixed column passes 0 and sets its fixed rows afterwards, as FgE does.
core::ui::Grid *griglia(QWidget *parent, const char *nome, int righe, int colonne, int fisse,
                        QRect dove)
{
    auto *g = new core::ui::Grid(parent);
    g->setObjectName(QLatin1String(nome));
    g->setCols(colonne);
    g->setRows(righe);
    g->setFixedRows(fisse);
    g->setFixedCols(fisse);
    g->setGeometry(dove);
    return g;
}

// A one-row grid of cells that are on (green) or off (white).
core::ui::Grid *selettore(QWidget *parent, const char *nome, const QStringList &testi, QRect dove)
{
    // The number of texts decides the number of columns, so a column index doubles as the index of
    // the choice it stands for.
    core::ui::Grid *g = griglia(parent, nome, 1, static_cast<int>(testi.size()), 0, dove);
    g->model().setRowTexts(0, testi);
    for (int c = 0; c < g->cols(); ++c) {
        g->setColWidth(c, 480);
        g->setColAlignment(c, Qt::AlignCenter);
    }
    g->setScrollBars(false, false);
    // The cell background carries the on or off state, so a selection highlight must not cover it.
    g->setHighlightSelection(false);
    return g;
}

// Both ends are included: numeri(1, 5) gives "1" to "5". The list is empty when da is greater than
// a.
QStringList numeri(int da, int a)
{
    QStringList risultato;
    for (int n = da; n <= a; ++n)
        risultato << QString::number(n);
    return risultato;
}

} // namespace

// The window keeps a reference to the archive of the shared selection, so that archive must
// outlive it. m_archivio is declared before m_esecuzione in the class and is therefore already
// bound when the search object receives it.
TerzineSpione::TerzineSpione(core::ui::MainWindow &principale, QWidget *parent)
    : QWidget(parent), m_archivio(principale.selezione().archivio()), m_esecuzione(m_archivio)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("TerzineSpione"),
                                          QStringLiteral("La cinquina spiona"), 17760, 8775);
    // The font is set before the controls are made, because creaControlli derives its bold font
    // from font().
    setFont(core::ui::Fonts::font(SansSerif, 8.25));
    creaControlli();
    creaGriglie();
    // This comes last because it fills combo boxes, paints grids and sets the chooser, all of
    // which the two calls above create.
    carica();
    // The store rebuilt elsewhere: the bar reaches its newest draw again.
    connect(&principale.selezione(), &core::ui::SharedSelection::intervalloCambiato, this,
            &TerzineSpione::aggiornaMassimo);
}

void TerzineSpione::creaControlli()
{
    core::viewers::ui::DrawChooser::Parti parti;
    parti.barra = QStringLiteral("HsFine");
    parti.indice = QStringLiteral("Command8");
    parti.data = QStringLiteral("Command10");
    parti.ultima = QStringLiteral("Command9");
    parti.etichetta = QStringLiteral("LabelFine");
    m_scelta = new core::viewers::ui::DrawChooser(parti, this);
    m_scelta->setGeometry(4, 6, 450, 24);
    m_scelta->setCercaData([this](std::string_view testo) {
        return core::viewers::cercaData(m_archivio, testo, m_archivio.numeroEstrazioni());
    });
    // The date is added only for a draw number from 1 to the archive's count. With 0, or with an
    // empty archive, the label shows just the number and a space, and the archive is not asked for
    // a date it lacks.
    m_scelta->setTestoEtichetta([this](int d) {
        const core::ArchivioEstrazioni &a = m_archivio;
        return QString::number(d) + QLatin1Char(' ') +
               (d >= 1 && d <= a.numeroEstrazioni() ? QString::fromStdString(a.data(d))
                                                    : QString());
    });
    QFont grassetto = font();
    grassetto.setBold(true);
    m_scelta->etichetta()->setFont(grassetto);
    // The slot writes into m_fgRuota, which does not exist until creaGriglie runs. Nothing may
    // move the chooser before then, which is why its range and draw are first set in carica.
    connect(m_scelta, &core::viewers::ui::DrawChooser::estrazioneCambiata, this,
            &TerzineSpione::mostraRiferimento);

    m_label3 = etichetta(this, QStringLiteral("Label3"), QString(), {460, 4, 54, 24});
    m_label3->setFont(core::ui::Fonts::font(SansSerif, 13.5, true));
    m_label3->setStyleSheet(QStringLiteral("color: %1;")
                                .arg(core::ui::Colours::toQColor(core::palette::BluScuro).name()));

    etichetta(this, QStringLiteral("Label1"), QStringLiteral("Presenze"), {520, 2, 60, 16});
    m_comboPres = new QComboBox(this);
    m_comboPres->setObjectName(QStringLiteral("ComboPres"));
    m_comboPres->setGeometry(520, 18, 60, 22);
    etichetta(this, QStringLiteral("Label4(2)"), QStringLiteral("Colpi"), {588, 2, 60, 16});
    m_comboColpi = new QComboBox(this);
    m_comboColpi->setObjectName(QStringLiteral("ComboColpi"));
    m_comboColpi->setGeometry(588, 18, 60, 22);

    m_command1 = new QPushButton(QStringLiteral("ELABORA"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(658, 6, 100, 32);
    m_command1->setFont(grassetto);
    m_command1->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; }")
            .arg(core::ui::Colours::toQColor(core::palette::GialloMedio).name()));
    connect(m_command1, &QPushButton::clicked, this, &TerzineSpione::elabora);

    etichetta(this, QStringLiteral("Label4(4)"), QStringLiteral("Rilevazione"), {4, 52, 70, 18});
    etichetta(this, QStringLiteral("Label4(1)"), QStringLiteral("Gioco"), {4, 78, 70, 18});
    etichetta(this, QStringLiteral("Label2"), QStringLiteral("Posizioni"), {4, 104, 70, 18});
    m_label5 = etichetta(this, QStringLiteral("Label5"), QString(), {446, 80, 16, 16});
    m_label5->setToolTip(QStringLiteral("Seleziona tutti"));
    core::viewers::ui::coloraEtichetta(m_label5, core::palette::VerdeScuro, Nero, true);
    m_label7 = etichetta(this, QStringLiteral("Label7"), QString(), {466, 80, 16, 16});
    m_label7->setToolTip(QStringLiteral("Deseleziona"));
    core::viewers::ui::coloraEtichetta(m_label7, Bianco, Nero, true);
    // A QLabel has no clicked signal, so eventFilter picks up the mouse presses on these two.
    for (QLabel *l : {m_label5, m_label7})
        l->installEventFilter(this);

    m_command2 = new QPushButton(QStringLiteral("Command2"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setGeometry(1082, 132, 96, 26);
    connect(m_command2, &QPushButton::clicked, this, &TerzineSpione::CercaAmbi);
}

void TerzineSpione::creaGriglie()
{
    QStringList codici;
    // Wheel codes go in by wheel index, 0 to 10, so a clicked column can index the boards
    // directly.
    for (int w = 0; w < 11; ++w)
        codici << core::ui::siglaRuota(w);
    m_fgR = selettore(this, "FgR", codici, {80, 50, 11 * 32 + 4, 22});
    m_fgG = selettore(this, "FgG", codici, {80, 76, 11 * 32 + 4, 22});
    m_fgp = selettore(this, "Fgp", numeri(1, 5), {80, 102, 5 * 32 + 4, 22});
    m_fgp->setFont(core::ui::Fonts::font(SansSerif, 8.25, true));
    connect(m_fgR, &core::ui::Grid::clicked, this, [this](int, int c) {
        // Detection works on a single wheel: clearing the board before setting the clicked cell
        // makes the grid act like radio buttons.
        m_tabelloni.rilevazione.fill(false);
        m_tabelloni.rilevazione[static_cast<std::size_t>(c)] = true;
        dipingiSelezione();
        // The reference row depends on the detection wheel as well as on the draw, so it is
        // rewritten here. The play wheels and positions do not enter it, and their handlers only
        // repaint.
        mostraRiferimento();
    });
    connect(m_fgG, &core::ui::Grid::clicked, this, [this](int, int c) {
        // Play wheels toggle independently, so several can be on, or none.
        m_tabelloni.gioco[static_cast<std::size_t>(c)] =
            !m_tabelloni.gioco[static_cast<std::size_t>(c)];
        dipingiSelezione();
    });
    connect(m_fgp, &core::ui::Grid::clicked, this, [this](int, int c) {
        // Positions are indexed from 1 while columns start at 0: a click on the first cell, column
        // 0, toggles posizioni[1].
        m_tabelloni.posizioni[static_cast<std::size_t>(c + 1)] =
            !m_tabelloni.posizioni[static_cast<std::size_t>(c + 1)];
        dipingiSelezione();
    });

    m_fgRuota = selettore(this, "FgRuota", QStringList(6, QString()), {766, 10, 6 * 32 + 4, 24});
    m_fgRuota->setFont(core::ui::Fonts::font(SansSerif, 9.75, true));
    m_fgRuota->model().setGridBackColour(core::palette::CianoChiaro);

    m_fg1 = griglia(this, "Fg1", 1, 15, 1, {4, 132, 600, 448});
    // The text names fourteen columns, 0 to 13, and its closing bar leaves an unnamed column 14,
    // which makes the 15 asked for above. That last column takes up the spare width.
    m_fg1->setFormatString(QStringLiteral("N°   |Estr     |Data Estraz    |Inizio   |Fine    |RU "
                                          "|r|1  |2  |3  |4  |5  |C  |Ruote   |"));
    m_fg1->setExtendLastCol(true);
    m_fgE = griglia(this, "FgE", 1, 4, 0, {610, 132, 330, 448});
    // The grid was made with no fixed cells, so this fixes the heading row alone and leaves the
    // number column as ordinary cells.
    m_fgE->setFixedRows(1);
    m_fgE->setFormatString(QStringLiteral("Num|CC |Pres|Delta statistico     "));
    m_fgE->model().setGridFloodColour(core::palette::ArancioMedio);
    m_fgSort = griglia(this, "FgSort", 1, 2, 1, {946, 132, 130, 300});
    m_fgSort->setColWidth(0, 600);
    m_fgSort->setExtendLastCol(true);
    // The width matches the three column widths set below, 900 + 480 + 1320 = 2700, converted to
    // pixels with 6 more for the border.
    m_fgStat2 =
        griglia(this, "FgStat2", 5, 3, 1, {946, 446, core::viewers::ui::px(2700) + 6, 5 * 18 + 6});
    m_fgStat2->setFont(core::ui::Fonts::font(SansSerif, 8.25, true));
    m_fgStat2->setScrollBars(false, false);
    m_fgStat2->model().setRowTexts(
        0, {QString(), QStringLiteral("Val"), QStringLiteral("Percentuale")});
    const QStringList righe = {QStringLiteral("N° Casi"), QStringLiteral("Positivi"),
                               QStringLiteral("Negativi"), QStringLiteral("In gioco")};
    // Row 0 holds the headings, so label r goes into row r + 1.
    for (int r = 0; r < righe.size(); ++r)
        m_fgStat2->model().setText(r + 1, 0, righe[r]);
    m_fgStat2->setColWidth(0, 900);
    m_fgStat2->setColWidth(1, 480);
    m_fgStat2->setColWidth(2, 1320);
    connect(m_fgE, &core::ui::Grid::doubleClicked, this, [this](int r, int) { marcaNumero(r); });
}

void TerzineSpione::carica()
{
    m_fgRuota->model().setBackground(0, 0, Giallo);
    for (int c = 0; c <= 13; ++c)
        m_fg1->setColAlignment(c, Qt::AlignCenter);
    m_fgStat2->setColAlignment(1, Qt::AlignCenter);
    m_fgStat2->setColAlignment(2, Qt::AlignCenter);
    // Column 6 is the one headed "r". It is hidden, not removed, so the columns after it keep
    // their indexes.
    m_fg1->setColHidden(6, true);
    // The boards get their starting state before the chooser is touched, because showing the
    // reference draw asks them for the detection wheel. Wheel 0 is on for both detection and play,
    // with all five positions.
    m_tabelloni.rilevazione[0] = true;
    m_tabelloni.gioco[0] = true;
    for (int q = 1; q <= 5; ++q)
        m_tabelloni.posizioni[static_cast<std::size_t>(q)] = true;
    dipingiSelezione();
    m_comboColpi->addItems(numeri(1, 20));
    // The list starts at 1, so index 8 selects 9. The presences combo below starts at 9 in the
    // same way.
    m_comboColpi->setCurrentIndex(8);
    m_comboPres->addItems(numeri(1, 100));
    m_comboPres->setCurrentIndex(8);
    const Colour val[] = {Giallo, core::palette::VerdeChiaro, core::palette::RossoChiaro,
                          core::palette::ArancioChiaro};
    for (int r = 1; r <= 4; ++r)
        m_fgStat2->model().setBackground(r, 1, val[r - 1]);
    const int ultima = m_archivio.ultimaEstrazione();
    // The maximum is set before the draw, so that the newest draw is already within range when it
    // is chosen.
    m_scelta->setMassimo(ultima);
    m_scelta->setEstrazione(ultima);
    // The newest draw is shown also when the bar stood there already.
    mostraRiferimento();
}

QScrollBar *TerzineSpione::HsFine() const
{
    return m_scelta->barra();
}

bool TerzineSpione::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == m_label5 || watched == m_label7)) {
        // The comparison is itself the fill value: a press on m_label5 switches every play wheel
        // on, and a press on m_label7 switches every one off.
        m_tabelloni.gioco.fill(watched == m_label5);
        dipingiSelezione();
        // Returning true ends the handling of the press here. All other events go on to the base
        // class.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TerzineSpione::showEvent(QShowEvent *event)
{
    // The range is refreshed each time the window is shown, before it appears.
    aggiornaMassimo();
    QWidget::showEvent(event);
}

// The bar follows the archive: after a rebuild its maximum is the newest draw again.
void TerzineSpione::aggiornaMassimo()
{
    m_scelta->setMassimo(m_archivio.ultimaEstrazione());
}

void TerzineSpione::dipingiSelezione()
{
    // Every change to m_tabelloni has to be followed by this call, or the grids go on showing the
    // earlier choice.
    triplets::ui::dipingiTabelloni(*m_fgR, *m_fgG, *m_fgp, m_tabelloni);
}

void TerzineSpione::mostraRiferimento()
{
    // The qualified name is required: inside the class a plain mostraRiferimento finds this
    // member, which takes no arguments, and hides the free function.
    triplets::ui::mostraRiferimento(*m_fgRuota, m_archivio, m_scelta->estrazione(),
                                    m_tabelloni.ruotaRilevazione());
}

triplets::ParametriCinquina TerzineSpione::parametri() const
{
    triplets::ParametriCinquina p;
    p.riferimento = m_scelta->estrazione();
    p.ruoteRilevazione = m_tabelloni.rilevazione;
    p.ruoteGioco = m_tabelloni.gioco;
    p.posizioni = m_tabelloni.posizioni;
    // The lists start at 1, so the index plus one is the number shown: index 8 gives 9.
    p.presenze = m_comboPres->currentIndex() + 1;
    p.colpi = m_comboColpi->currentIndex() + 1;
    return p;
}

void TerzineSpione::elabora()
{
    // The range is brought up to date before parametri() reads the draw from the chooser.
    aggiornaMassimo();
    m_esecuzione.elabora(parametri());
    // The result stays owned by m_esecuzione. The same object feeds both grids and the label, so
    // the three views describe one run.
    const triplets::RisultatoCinquina &r = m_esecuzione.risultato();
    triplets::ui::scriviPresenze(*m_fg1, r, m_archivio);
    triplets::ui::scriviNumeri(*m_fgE, r);
    triplets::ui::scriviArco(*m_label3, r);
}

void TerzineSpione::marcaNumero(int riga)
{
    // Marks are rewritten only when the search object accepts the row. Otherwise those already in
    // Fg1 stay as they are.
    if (m_esecuzione.marcaNumero(riga))
        triplets::ui::scriviMarcature(*m_fg1, m_esecuzione.marcature());
}

void TerzineSpione::CercaAmbi()
{
    // No number is passed: the search object works from the one it last marked, so marcaNumero
    // comes first.
    triplets::ui::scriviCompagni(*m_fgSort, m_esecuzione.cercaAmbi());
}

} // namespace triplets::ui
