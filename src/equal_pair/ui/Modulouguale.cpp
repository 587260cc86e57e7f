#include "equal_pair/ui/Modulouguale.h"

#include "core/Palette.h"
#include "core/ui/Clipboard.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/ui/GridPrinter.h"
#include "core/viewers/ui/AspettoFinestre.h"
#include "core/viewers/ui/FrmEvoluzione.h"
#include "core/viewers/ui/VistaCaso.h"
#include "equal_pair/CasoAmboUguale.h"
#include "equal_pair/RigaDettaglio.h"
#include "equal_pair/ui/PitturaModulouguale.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace equal_pair::ui {

namespace {

constexpr int LarghezzaTwips = 15000;
constexpr int AltezzaTwips = 8100;

// The header of the detail grid and of the cases in play, after column 0.
const char *const Intestazioni =
    "|N° Est|Data|CR1|R1|P1|P2|E1|E2|CR2|R2|P1|P2|E1|E2|DS|O1|O2|V1|V2|"
    "D1|D2|SC|TS|Cs|A|A1|A2|RU|Q|Terzina|S|Terzina|S|Cs";
constexpr std::array<int, 5> ColonneNascoste = {3, 9, 15, 22, 23};

const char *const RigheRiepilogo[] = {
    "Casistiche",      "Totali",          "Valide",          "in gioco",      "Positive",
    "Negative",        "Ambate 1° ruota", "Ambate 2° ruota", "Ambate totali", "Ambi a tutte",
    "Ambi in terzina", "Terni",           "Ambi a tutte N°"};

const char *const Regole[] = {"Somma maggiore quadratura",
                              "Numero maggiore",
                              "Numero minore",
                              "Media",
                              "Somma",
                              "Differenza"};

core::ui::Grid *griglia(QWidget *parent, const char *nome, const QString &formato)
{
    auto *griglia = new core::ui::Grid(parent);
    griglia->setObjectName(QString::fromLatin1(nome));
    griglia->setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 8.25));
    griglia->setFormatString(formato);
    griglia->setRows(50);
    griglia->setFixedRows(1);
    griglia->setFixedCols(1);
    griglia->setHighlightSelection(false);
    return griglia;
}

QToolButton *pulsanteFigura(QWidget *parent, const char *nome, const char *suggerimento,
                            const QIcon &figura, bool sfondo)
{
    QToolButton *pulsante = core::viewers::ui::pulsanteFigura(
        parent, QString::fromLatin1(nome), QString(), QString::fromLatin1(suggerimento));
    pulsante->setIcon(figura);
    if (sfondo)
        pulsante->setStyleSheet(
            QStringLiteral("QToolButton { background-color: %1; border: 1px solid %2; }")
                .arg(core::ui::Colours::toQColor(core::palette::VerdeChiaro).name(),
                     core::ui::Colours::toQColor(core::palette::Grigio).name()));
    return pulsante;
}

} // namespace

Modulouguale::Modulouguale(core::ui::MainWindow &principale, QWidget *parent)
    : QWidget(parent), m_principale(principale), m_esecuzione(principale)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("Modulouguale"),
                                          QStringLiteral("Modulo ambo uguale"), LarghezzaTwips,
                                          AltezzaTwips);
    setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 8.25));
    creaControlli();
    carica();
}

equal_pair::Ordine Modulouguale::ordine() const
{
    for (std::size_t i = 0; i < m_ordine.size(); ++i)
        if (m_ordine[i]->isChecked())
            return static_cast<equal_pair::Ordine>(i);
    return equal_pair::Ordine::Tutto;
}

equal_pair::RegolaAmbata Modulouguale::regola() const
{
    const int indice = m_comboambata->currentIndex();
    return indice >= 0 && indice < equal_pair::NumeroRegole
               ? static_cast<equal_pair::RegolaAmbata>(indice)
               : equal_pair::RegolaAmbata::SommaMaggioreQuadratura;
}

void Modulouguale::elaborazione()
{
    m_esecuzione.elaborazione(ordine(), regola());
    dipingi();
}

void Modulouguale::inGioco()
{
    m_esecuzione.inGioco(ordine(), regola());
    dipingi();
}

void Modulouguale::mostraRisultato(equal_pair::RisultatoAmboUguale risultato)
{
    m_esecuzione.tieni(std::move(risultato));
    dipingi();
}

void Modulouguale::dipingi()
{
    const equal_pair::RisultatoAmboUguale &risultato = m_esecuzione.risultato();
    const equal_pair::RiepilogoAmboUguale &riepilogo = m_esecuzione.riepilogo();
    m_fg3->setRows(1);
    svuotaRiepilogo(*m_fg2);
    // The grid is not repainted while it is filled; hiding it would show it
    // again over the other page when that page is in front.
    m_fg1->setUpdatesEnabled(false);
    riempiDettaglio(*m_fg1, m_esecuzione.risultatoCondiviso(), m_esecuzione.riepilogoCondiviso());
    m_fg1->setUpdatesEnabled(true);
    if (risultato.casi.empty())
        return;
    riempiRiepilogo(*m_fg2, riepilogo);
    riempiInGioco(*m_fg3, risultato, riepilogo, m_esecuzione.inGioco());
    m_fg1->scrollToEnd();
}

std::optional<equal_pair::CasoAmboUguale> Modulouguale::casoCorrente() const
{
    return m_esecuzione.caso(m_fg1->row());
}

// The chronology follows the colpi chosen when it is asked for; a case whose
// ambata is 0 has none, and the chronology window is left as it was.
void Modulouguale::esitiRigaSelezionata()
{
    const std::optional<equal_pair::CasoAmboUguale> caso = casoCorrente();
    if (!caso || caso->previsione.ambata == 0)
        return;
    if (auto *cronologia = qobject_cast<core::viewers::ui::FrmEvoluzione *>(
            m_principale.apriFinestra(QStringLiteral("FrmEvoluzione"))))
        riempiCronologia(*cronologia, *caso, m_esecuzione.cronologia(*caso));
}

void Modulouguale::vistaCaso(int riga, int colonna)
{
    if (const std::optional<equal_pair::CasoAmboUguale> caso = m_esecuzione.caso(riga))
        core::viewers::ui::vistaCaso(m_principale, colonna, *caso);
}

// The copy holds every column of the cases in play, the hidden wheels,
// distance and outcomes too, so that a paste keeps the whole case.
void Modulouguale::copiaInGioco() const
{
    core::ui::Clipboard::copyGrid(*m_fg3, core::ui::GridModel::HiddenColumns::Include);
}

void Modulouguale::stampaInGioco()
{
    core::ui::GridPrinter::Options richiesta;
    richiesta.title = m_esecuzione.titoloStampa();
    richiesta.titleOnPage = true;
    richiesta.orientation = QPageLayout::Landscape;
    richiesta.confirmRows = true;
    richiesta.folder = m_cartellaStampa;
    core::ui::GridPrinter::print(*m_fg3, richiesta, this);
}

void Modulouguale::creaControlli()
{
    const char *const nomi[] = {"OptionNC", "OptionNd", "OptionSD", "OptionT"};
    const char *const testi[] = {"Numeri crescenti", "Numeri decrescenti", "Stessa disposizione",
                                 "Tutto"};
    auto *opzioni = new QGridLayout;
    for (std::size_t i = 0; i < m_ordine.size(); ++i) {
        m_ordine[i] = new QRadioButton(QString::fromLatin1(testi[i]), this);
        m_ordine[i]->setObjectName(QString::fromLatin1(nomi[i]));
        opzioni->addWidget(m_ordine[i], static_cast<int>(i % 2), static_cast<int>(i / 2));
    }
    m_ordine[3]->setChecked(true);

    auto *label2 = new QLabel(QStringLiteral("Rilevazione ambata"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    m_comboambata = new QComboBox(this);
    m_comboambata->setObjectName(QStringLiteral("Comboambata"));
    m_comboambata->setEditable(false);
    m_comboambata->setStyleSheet(QStringLiteral("QComboBox { color: %1; font-weight: bold; }")
                                     .arg(core::ui::Colours::toQColor(core::palette::Blu).name()));
    auto *ambata = new QVBoxLayout;
    ambata->addWidget(label2);
    ambata->addWidget(m_comboambata);

    QToolButton *command6 = pulsanteFigura(this, "Command6", "Visualizza esiti riga selezionata",
                                           core::viewers::ui::iconaElenco(), false);
    QPushButton *command3 = core::viewers::ui::pulsanteEsecuzione(
        this, QStringLiteral("Command3"), QStringLiteral("ELABORAZIONE"), 6, 14);
    QPushButton *command5 = core::viewers::ui::pulsanteEsecuzione(
        this, QStringLiteral("Command5"), QStringLiteral("IN GIOCO"), 6, 14);
    connect(command6, &QToolButton::clicked, this, &Modulouguale::esitiRigaSelezionata);
    connect(command3, &QPushButton::clicked, this, &Modulouguale::elaborazione);
    connect(command5, &QPushButton::clicked, this, &Modulouguale::inGioco);

    auto *comandi = new QHBoxLayout;
    comandi->addLayout(opzioni);
    comandi->addSpacing(16);
    comandi->addLayout(ambata);
    comandi->addSpacing(16);
    comandi->addWidget(command6);
    comandi->addWidget(command3);
    comandi->addWidget(command5);
    comandi->addStretch();

    QString formato = QStringLiteral("     ") + QString::fromUtf8(Intestazioni);
    m_fg1 = griglia(this, "FG1", formato);
    m_fg3 = griglia(this, "fg3", formato.replace(0, 5, QStringLiteral("   ")));
    connect(m_fg1, &core::ui::Grid::doubleClicked, this, &Modulouguale::vistaCaso);
    m_fg2 = new core::ui::Grid(this);
    m_fg2->setObjectName(QStringLiteral("FG2"));
    m_fg2->setCols(3);
    m_fg2->setFixedRows(1);
    m_fg2->setFixedCols(1);
    m_fg2->setHighlightSelection(false);
    m_fg2->model().setGridFloodColour(core::palette::Arancio);

    m_sstab1 = new QTabWidget(this);
    m_sstab1->setObjectName(QStringLiteral("SSTab1"));
    m_sstab1->addTab(m_fg1, QStringLiteral("Dettaglio casistiche"));
    m_sstab1->addTab(paginaRiepilogo(), QStringLiteral("Riepilogo"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(comandi);
    layout->addWidget(m_sstab1, 1);
}

QWidget *Modulouguale::paginaRiepilogo()
{
    auto *pagina = new QWidget;
    auto *etichetta = new QLabel(QStringLiteral("Casitiche in gioco"), pagina);
    QToolButton *command7 = pulsanteFigura(pagina, "Command7", "Copia negli appunti",
                                           core::viewers::ui::iconaCopia(), true);
    QToolButton *command8 =
        pulsanteFigura(pagina, "Command8", "Stampa", core::viewers::ui::iconaStampa(), true);
    connect(command7, &QToolButton::clicked, this, [this] { copiaInGioco(); });
    connect(command8, &QToolButton::clicked, this, [this] { stampaInGioco(); });

    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(command7);
    pulsanti->addSpacing(24);
    pulsanti->addWidget(command8);
    pulsanti->addStretch();
    auto *inGioco = new QHBoxLayout;
    inGioco->addWidget(m_fg3, 1);
    inGioco->addLayout(pulsanti);

    auto *riepilogo = new QHBoxLayout;
    riepilogo->addWidget(m_fg2);
    riepilogo->addStretch();
    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(riepilogo, 1);
    layout->addWidget(etichetta);
    layout->addLayout(inGioco, 1);
    return pagina;
}

void Modulouguale::carica()
{
    m_sstab1->setCurrentIndex(0);
    m_comboambata->clear();
    for (const char *regola : Regole)
        m_comboambata->addItem(QString::fromLatin1(regola));
    m_comboambata->setCurrentIndex(0);
    for (core::ui::Grid *griglia : {m_fg1, m_fg3}) {
        for (const int c : ColonneNascoste)
            griglia->setColHidden(c, true);
        for (int c = 1; c < griglia->cols(); ++c)
            griglia->setColAlignment(c, Qt::AlignCenter);
    }
    m_fg2->setRows(13);
    for (int r = 0; r < 13; ++r)
        m_fg2->model().setText(r, 0, QString::fromUtf8(RigheRiepilogo[r]));
    m_fg2->model().setText(0, 1, QStringLiteral("Dato"));
    m_fg2->model().setText(0, 2, QStringLiteral("Percentuale"));
    m_fg2->setColWidth(0, 2500);
    m_fg2->setColWidth(1, 1000);
    m_fg2->setColWidth(2, 4500);
    m_fg2->setScrollBars(false, false);
    m_fg2->setFixedSize(core::ui::GridModel::twipsToPixels(2500 + 1000 + 4500) + 4,
                        13 * m_fg2->rowHeight() + 4);
}

QWidget *creaModulouguale(core::ui::MainWindow &principale)
{
    return new Modulouguale(principale);
}

} // namespace equal_pair::ui
