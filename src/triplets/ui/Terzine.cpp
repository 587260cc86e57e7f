#include "triplets/ui/Terzine.h"

#include "core/Palette.h"
#include "core/VbColour.h"
#include "core/ui/Clipboard.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/ui/GridPrinter.h"
#include "core/ui/MainWindow.h"
#include "core/viewers/ui/AspettoFinestre.h"
#include "core/viewers/ui/Estrazioni_minielenco.h"
#include "core/viewers/ui/FrmEvoluzione.h"
#include "triplets/ui/MisuraGriglie.h"
#include "triplets/ui/PitturaTerzine.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace triplets::ui {

namespace {

using core::viewers::ui::px;

constexpr int LarghezzaTwips = 15030;
constexpr int AltezzaTwips = 8595;

const QString SansSerif = QStringLiteral("MS Sans Serif");

core::ui::Grid *griglia(QWidget *parent, const char *nome, int colonne, int fisseRighe,
                        int fisseColonne, double punti, bool grassetto = false,
                        const QString &famiglia = SansSerif)
{
    auto *g = new core::ui::Grid(parent);
    g->setObjectName(QLatin1String(nome));
    g->setCols(colonne);
    g->setRows(fisseRighe > 0 ? 1 : 0);
    g->setFixedRows(fisseRighe);
    g->setFixedCols(fisseColonne);
    g->setFont(core::ui::Fonts::font(famiglia, punti, grassetto));
    return g;
}

void intestazioni(core::ui::Grid &g, const QStringList &testi)
{
    g.model().setRowTexts(0, testi);
}

} // namespace

Terzine::Terzine(core::ui::MainWindow &principale, QWidget *parent)
    : QWidget(parent), m_principale(principale), m_esecuzione(principale)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("Terzine"),
                                          QStringLiteral("Laboratorio delle terzine"),
                                          LarghezzaTwips, AltezzaTwips);
    setFont(core::ui::Fonts::font(SansSerif, 8.25));
    creaGriglie();
    creaComandi();
    carica();
}

bool Terzine::numeriRipetuti() const
{
    return m_chnu->isChecked();
}

void Terzine::creaGriglie()
{
    m_fg1 = griglia(this, "FG1", 22, 1, 1, 8.25);
    intestazioni(
        *m_fg1,
        {QStringLiteral("    "),      QStringLiteral("N° Est"),    QStringLiteral("Data"),
         QStringLiteral("CR1"),       QStringLiteral("R1"),        QStringLiteral("P1"),
         QStringLiteral("P2"),        QStringLiteral("E1"),        QStringLiteral("E2"),
         QStringLiteral("CR2"),       QStringLiteral("R2"),        QStringLiteral("P1"),
         QStringLiteral("P2"),        QStringLiteral("E1"),        QStringLiteral("E2"),
         QStringLiteral("DS"),        QStringLiteral("Terzina 1"), QStringLiteral("Terzina 2"),
         QStringLiteral("Terzina 3"), QStringLiteral("Terzina 4"), QStringLiteral("Terzina 5"),
         QStringLiteral("Cs")});
    m_fg2 = griglia(this, "fg2", 15, 1, 1, 9.75);
    intestazioni(*m_fg2, {QStringLiteral("   "), QStringLiteral("N° Est"), QStringLiteral("Data"),
                          QStringLiteral("CR1"), QStringLiteral("R1"), QStringLiteral("CR2"),
                          QStringLiteral("R2"), QStringLiteral("DS"), QStringLiteral("Esiti 1° R"),
                          QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("Esiti 2° R"),
                          QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("Cs")});
    m_fg3 = griglia(this, "FG3", 3, 1, 1, 9.75, true);
    m_fg3->model().setGridFloodColour(core::palette::Arancio);
    m_fgx = griglia(this, "fgx", 2, 1, 1, 8.25);
    intestazioni(*m_fgx, {QStringLiteral("Pres"), QStringLiteral("N° Terzine")});
    m_fgt = griglia(this, "fgt", 5, 1, 1, 8.25);
    intestazioni(*m_fgt, {QStringLiteral(" "), QStringLiteral("Pres"), QStringLiteral("N1 "),
                          QStringLiteral("N2 "), QStringLiteral("N3 ")});
    m_fgk = griglia(this, "FgK", 2, 0, 0, 8.25, true);
    m_fgk->setRows(5);
    m_fgk->model().setGridFloodColour(core::palette::Arancio);
    m_fgk->setExtendLastCol(true);
    m_fgp = griglia(this, "FgP", 1, 0, 0, 8.25, true);
    m_fgp->setRows(1);
    m_fgp->model().setGridFloodColour(core::palette::Verde);
    m_fgp->setExtendLastCol(true);
    m_fgt5 = griglia(this, "FgT5", 2, 1, 1, 14.25, true, QStringLiteral("Verdana"));
    m_fgt5->setRows(6);
    m_fgt5->setExtendLastCol(true);
    for (core::ui::Grid *g : {m_fgk, m_fgp, m_fgt5})
        g->setScrollBars(false, false);
}

QWidget *Terzine::paginaGriglia(core::ui::Grid *griglia, const char *nomeCopia,
                                const char *nomeStampa, bool orizzontale)
{
    auto *pagina = new QWidget;
    griglia->setParent(pagina);
    griglia->setGeometry(4, 4, core::viewers::ui::px(griglia == m_fg1 ? 11955 : 10155),
                         core::viewers::ui::px(7455) - 8);
    const int x = griglia->geometry().right() + 8;
    int y = 4;
    for (const char *nome : {nomeCopia, nomeStampa}) {
        QToolButton *b = core::viewers::ui::pulsanteFigura(
            pagina, QLatin1String(nome), QString(),
            nome == nomeCopia ? QStringLiteral("Copia negli appunti") : QStringLiteral("Stampa"));
        b->setIcon(nome == nomeCopia ? core::viewers::ui::iconaCopia()
                                     : core::viewers::ui::iconaStampa());
        b->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; }")
                             .arg(core::ui::Colours::toQColor(core::palette::VerdeChiaro).name()));
        b->setGeometry(x, y, core::viewers::ui::px(645), core::viewers::ui::px(585));
        y += core::viewers::ui::px(585) + 4;
        connect(b, &QToolButton::clicked, this, [this, griglia, orizzontale, nome, nomeCopia] {
            if (nome == nomeCopia)
                // The whole grid, the hidden wheel indexes too.
                core::ui::Clipboard::copyGrid(*griglia,
                                              core::ui::GridModel::HiddenColumns::Include);
            else
                stampa(griglia, orizzontale);
        });
    }
    return pagina;
}

QWidget *Terzine::paginaRiepilogo()
{
    auto *pagina = new QWidget;
    m_fg3->setParent(pagina);
    m_fg3->setGeometry(core::viewers::ui::px(150) - 2, 8, core::viewers::ui::px(12495) - 16,
                       core::viewers::ui::px(2895));
    m_fg3->setExtendLastCol(true);
    m_label2 = new QLabel(QStringLiteral("Elenco terzine utilizzate"), pagina);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(core::viewers::ui::px(8910), core::viewers::ui::px(3800),
                          core::viewers::ui::px(3705), 18);
    m_fgt5->setParent(pagina);
    m_fgt5->setGeometry(core::viewers::ui::px(8910), core::viewers::ui::px(4110),
                        core::viewers::ui::px(3705), core::viewers::ui::px(2355));
    mostraIntera(*m_fg3);
    mostraIntera(*m_fgt5);
    return pagina;
}

void Terzine::creaComandi()
{
    m_sstab2 = new QTabWidget(this);
    m_sstab2->setObjectName(QStringLiteral("SSTab2"));
    m_sstab2->setGeometry(core::viewers::ui::px(30), core::viewers::ui::px(60),
                          core::viewers::ui::px(12795), core::viewers::ui::px(7935));
    m_sstab2->addTab(paginaGriglia(m_fg1, "Command12", "Command11", true),
                     QStringLiteral("Elenco casistiche dettagliato"));
    m_sstab2->addTab(paginaGriglia(m_fg2, "Command6", "Command7", false),
                     QStringLiteral("Elenco casistiche compatto"));
    m_sstab2->addTab(paginaRiepilogo(), QStringLiteral("Riepilogo"));

    const int x = core::viewers::ui::px(12870);
    const int w = core::viewers::ui::px(2055);
    m_command1 = new QPushButton(QStringLiteral("RICAVA SITUAZIONE BASE"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(x, core::viewers::ui::px(60), w, core::viewers::ui::px(555));
    QFont grassetto = font();
    grassetto.setBold(true);
    // The caption in bold, as large as the column lets it be.
    while (grassetto.pointSizeF() > 6 &&
           QFontMetrics(grassetto).horizontalAdvance(m_command1->text()) > w - 10)
        grassetto.setPointSizeF(grassetto.pointSizeF() - 0.25);
    m_command1->setFont(grassetto);
    m_command1->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; }")
            .arg(core::ui::Colours::toQColor(core::palette::GialloMedio).name()));
    connect(m_command1, &QPushButton::clicked, this, &Terzine::ricavaSituazioneBase);
    m_chnu = new QCheckBox(QStringLiteral("Numeri ripetuti"), this);
    m_chnu->setObjectName(QStringLiteral("CHNU"));
    m_chnu->setGeometry(x, core::viewers::ui::px(690), w, 16);

    m_sstab1 = new QTabWidget(this);
    m_sstab1->setObjectName(QStringLiteral("SSTab1"));
    m_sstab1->setGeometry(x, core::viewers::ui::px(990), w, core::viewers::ui::px(5415));
    m_sstab1->setUsesScrollButtons(false);
    m_sstab1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    for (core::ui::Grid *g : {m_fgx, m_fgt}) {
        auto *pagina = new QWidget;
        g->setParent(pagina);
        g->setGeometry(2, 2, w - 10, core::viewers::ui::px(5415) - 30);
        m_sstab1->addTab(pagina,
                         g == m_fgx ? QStringLiteral("Riepilogo") : QStringLiteral("Dettaglio"));
    }
    m_fgp->setParent(this);
    m_fgp->setGeometry(x, core::viewers::ui::px(6450), w, core::viewers::ui::px(255));
    m_fgk->setParent(this);
    m_fgk->setGeometry(x, core::viewers::ui::px(6750), w, core::viewers::ui::px(1215));
    // The five chosen terzine and the one cell whole at their bold font.
    mostraIntera(*m_fgp);
    mostraIntera(*m_fgk);

    // Never shown: other steps run their handlers.
    m_command2 =
        new QPushButton(QStringLiteral(" C2 quantificazione presenze terni per ambo"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->hide();
    connect(m_command2, &QPushButton::clicked, this, &Terzine::quantificazionePresenze);
    m_command5 = new QPushButton(QStringLiteral("C5 VISUALIZZA COMPATTO"), this);
    m_command5->setObjectName(QStringLiteral("Command5"));
    m_command5->hide();
    connect(m_command5, &QPushButton::clicked, this, &Terzine::visualizzaCompatto);

    connect(m_fgx, &core::ui::Grid::doubleClicked, this, [this](int r, int) { elencaTerzine(r); });
    connect(m_fgt, &core::ui::Grid::doubleClicked, this, [this](int r, int) { scegliTerzina(r); });
    connect(m_fg1, &core::ui::Grid::doubleClicked, this, &Terzine::apriCaso);
}

void Terzine::carica()
{
    m_fgk->setColWidth(0, 400);
    m_fg1->setColHidden(3, true);
    m_fg1->setColHidden(9, true);
    for (int c = 1; c < m_fg2->cols(); ++c)
        m_fg2->setColAlignment(c, Qt::AlignCenter);
    for (int c = 1; c < m_fg1->cols(); ++c)
        m_fg1->setColAlignment(c, Qt::AlignCenter);
    for (core::ui::Grid *g : {m_fgk, m_fgt5, m_fgp})
        core::viewers::ui::centraColonne(*g);
    m_fg3->setRows(10);
    const QStringList etichette = {QStringLiteral("Casistiche"),
                                   QStringLiteral("Totali"),
                                   QStringLiteral("Valide"),
                                   QStringLiteral("in gioco"),
                                   QStringLiteral("Positive"),
                                   QStringLiteral("Negative"),
                                   QStringLiteral("Ambi terzina 1° ruota"),
                                   QStringLiteral("Ambi terzina 2° ruota"),
                                   QStringLiteral("Ambi totali"),
                                   QStringLiteral("Terni")};
    for (int r = 0; r < etichette.size(); ++r)
        m_fg3->model().setText(r, 0, etichette[r]);
    m_fg3->model().setText(0, 1, QStringLiteral("Dato"));
    m_fg3->model().setText(0, 2, QStringLiteral("Percentuale"));
    m_fg2->setColHidden(3, true);
    m_fg2->setColHidden(5, true);
    // The two lists fit their narrow column: no column reaches past it.
    m_fgx->setColWidth(0, 600);
    m_fgx->setExtendLastCol(true);
    const int larghezzeFgt[] = {120, 450, 380, 380, 380};
    for (int c = 0; c < 5; ++c)
        m_fgt->setColWidth(c, larghezzeFgt[c]);
    m_fg3->setColWidth(0, 2500);
    m_fg3->setColWidth(1, 1000);
    m_fg3->setColWidth(2, 4500);
    m_sstab2->setCurrentIndex(0);
    m_sstab1->setCurrentIndex(1);
}

// The lab's prints have no title: the question, then the grid alone.
void Terzine::stampa(core::ui::Grid *griglia, bool orizzontale)
{
    core::ui::GridPrinter::Options richiesta;
    richiesta.orientation = orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait;
    richiesta.confirmRows = true;
    richiesta.folder = m_cartellaStampa;
    core::ui::GridPrinter::print(*griglia, richiesta, this);
}

void Terzine::ricavaSituazioneBase()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    triplets::ui::svuotaScelte(*m_fg1, *m_fg2, *m_fgk, *m_fgt5, *m_fgp);
    if (m_esecuzione.ricavaSituazioneBase(numeriRipetuti())) {
        m_fg1->setUpdatesEnabled(false);
        triplets::ui::scriviCasi(*m_fg1, laboratorio(), m_esecuzione.archivio());
        m_fg1->setUpdatesEnabled(true);
        dipingiPresenze();
    } else {
        triplets::ui::svuotaPresenze(*m_fgx, *m_fgt);
    }
    QApplication::restoreOverrideCursor();
}

void Terzine::quantificazionePresenze()
{
    m_esecuzione.quantificazionePresenze();
    dipingiPresenze();
}

// The presence count on its page, which comes to the front.
void Terzine::dipingiPresenze()
{
    triplets::ui::scriviIstogramma(*m_fgx, presenze());
    m_sstab1->setCurrentIndex(0);
}

void Terzine::elencaTerzine(int riga)
{
    if (!m_esecuzione.elencaTerzine(riga))
        return;
    triplets::ui::scriviListaTerzine(*m_fgt, m_esecuzione.terzineElencate(),
                                     m_esecuzione.conteggioElencato());
    m_sstab1->setCurrentIndex(1);
}

void Terzine::scegliTerzina(int riga)
{
    if (riga < 1 || riga > static_cast<int>(m_esecuzione.terzineElencate().size()))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int k = laboratorio().scelte();
    if (m_esecuzione.scegliTerzina(riga)) {
        triplets::ui::scriviScelta(*m_fg1, laboratorio(), k);
        dipingiCompatto();
        dipingiPresenze();
    }
    triplets::ui::scriviTerzineScelte(*m_fgk, *m_fgt5, laboratorio());
    QApplication::restoreOverrideCursor();
}

void Terzine::visualizzaCompatto()
{
    m_esecuzione.visualizzaCompatto();
    dipingiCompatto();
}

// The compact view and its summary, from the view the run keeps.
void Terzine::dipingiCompatto()
{
    triplets::ui::scriviCompatto(*m_fg2, *m_fg1, laboratorio(), m_esecuzione.archivio(),
                                 m_esecuzione.vista());
    triplets::ui::scriviRiepilogo(*m_fg3, *m_fgp, m_esecuzione.vista());
}

void Terzine::apriCaso(int riga, int colonna)
{
    if (riga < 1 || riga > laboratorio().casi())
        return;
    const triplets::CasoBase &caso = laboratorio().caso(riga - 1);
    if (colonna >= 0 && colonna <= 2)
        apriEstrazione(caso);
    else if (colonna >= 16 && colonna <= 20)
        apriCronologia(caso);
}

void Terzine::apriEstrazione(const triplets::CasoBase &caso)
{
    core::viewers::ui::Estrazioni_minielenco *mini =
        qobject_cast<core::viewers::ui::Estrazioni_minielenco *>(
            m_principale.apriFinestra(QStringLiteral("Estrazioni_minielenco")));
    if (!mini)
        return;
    mini->mostraEstrazione(caso.estrazione);
    // Only this case's numbers are marked, also when the list already showed its draw.
    mini->azzeraMarcature();
    mini->marca(caso.w1, caso.p1);
    mini->marca(caso.w1, caso.p2);
    mini->marca(caso.w2, caso.p3);
    mini->marca(caso.w2, caso.p4);
}

void Terzine::apriCronologia(const triplets::CasoBase &caso)
{
    if (laboratorio().terzine()[0].vuota())
        return;
    core::viewers::ui::FrmEvoluzione *cronologia = qobject_cast<core::viewers::ui::FrmEvoluzione *>(
        m_principale.apriFinestra(QStringLiteral("FrmEvoluzione")));
    if (!cronologia)
        return;
    triplets::ui::scriviCronologia(*cronologia, caso, m_esecuzione.archivio(),
                                   m_esecuzione.cronologia(caso));
}

} // namespace triplets::ui
