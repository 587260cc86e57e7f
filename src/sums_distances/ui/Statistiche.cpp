#include "sums_distances/ui/Statistiche.h"

#include "core/Palette.h"
#include "core/SigleRuote.h"
#include "core/ui/Clipboard.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/ui/GridPrinter.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SiglaRuota.h"
#include "core/viewers/ui/AspettoFinestre.h"
#include "core/viewers/ui/FrmEvoluzione.h"
#include "core/viewers/ui/INATTOx.h"
#include "core/viewers/ui/VistaCaso.h"
#include "sums_distances/PresentazioneConvergenze.h"
#include "sums_distances/ui/DisegniStatistiche.h"
#include "sums_distances/ui/DisegnoGriglia.h"
#include "sums_distances/ui/PitturaConvergenze.h"
#include "sums_distances/ui/PitturaCronologia.h"
#include "sums_distances/ui/PitturaPrevisioni.h"
#include "sums_distances/ui/PitturaStatistiche.h"
#include "sums_distances/ui/PulsantiStatistiche.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace sums_distances::ui {

namespace {

using sums_distances::ui::Azione;
using sums_distances::ui::DisegnoGriglia;
using sums_distances::ui::PulsanteGriglia;
using sums_distances::ui::PulsantiGriglie;

constexpr int LarghezzaTwips = 14970;
constexpr int AltezzaTwips = 8985;

void centra(core::ui::Grid *griglia, int prima, int ultima)
{
    for (int c = prima; c <= ultima; ++c)
        griglia->setColAlignment(c, Qt::AlignCenter);
}

void centraTutte(core::ui::Grid *griglia, int prima = 0)
{
    centra(griglia, prima, griglia->cols() - 1);
}

// The totals of the position grids: bold on GialloMedio.
void evidenziaTotali(core::ui::Grid *griglia, const core::ui::CellRange &range)
{
    griglia->model().setBold(range, true);
    griglia->model().setBackground(range, core::palette::GialloMedio);
}

// The wheel markers stand level with the table beside them, below its buttons.
QVBoxLayout *accanto(QWidget *pulsanti, core::ui::Grid *marcatori)
{
    auto *colonna = new QVBoxLayout;
    colonna->addSpacing(pulsanti->sizeHint().height());
    colonna->addWidget(marcatori);
    colonna->addStretch();
    return colonna;
}

// A grid without scroll bars shows all of its rows and columns.
void adattaAlContenuto(core::ui::Grid *griglia, int larghezzaTwips = 0)
{
    int twips = larghezzaTwips;
    if (twips == 0)
        for (int c = 0; c < griglia->cols(); ++c)
            if (!griglia->colHidden(c))
                twips += griglia->colWidth(c);
    griglia->setFixedSize(core::ui::GridModel::twipsToPixels(twips) + 4,
                          griglia->rows() * griglia->rowHeight() + 4);
}

} // namespace

Statistiche::Statistiche(core::ui::MainWindow &principale, QWidget *parent)
    : QWidget(parent), m_principale(principale), m_esecuzione(principale)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("Statistiche"),
                                          QStringLiteral("Modulo somma e distanza"), LarghezzaTwips,
                                          AltezzaTwips);
    setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 8.25));
    creaGriglie();
    creaPagine();
    carica();
}

bool Statistiche::consentiRipetizioneNumeri() const
{
    return m_chnu->isChecked();
}

void Statistiche::mostraPagina(int pagina)
{
    m_sstab1->setCurrentIndex(pagina);
}

void Statistiche::elaborazione()
{
    m_esecuzione.elaborazione(consentiRipetizioneNumeri());
    dipingiScansione();
}

void Statistiche::previsioniInCorso()
{
    m_esecuzione.previsioniInCorso(consentiRipetizioneNumeri());
    dipingiPrevisioni();
}

void Statistiche::mostraRisultato(sums_distances::RisultatoSommeDistanze risultato)
{
    m_esecuzione.tieni(
        std::make_shared<const sums_distances::RisultatoSommeDistanze>(std::move(risultato)));
    dipingiScansione();
}

void Statistiche::mostraPrevisioniInCorso(sums_distances::PrevisioniInCorso previsioni)
{
    m_esecuzione.tieniPrevisioni(std::move(previsioni));
    dipingiPrevisioni();
}

void Statistiche::dipingiScansione()
{
    dipingiRisultato(*this, m_esecuzione.scansioneCondivisa());
}

void Statistiche::dipingiPrevisioni()
{
    svuotaPerPrevisioni(*this);
    // A run that could not start leaves the grids empty.
    if (m_esecuzione.previsioni().eseguita)
        sums_distances::ui::dipingiPrevisioni(*this, m_esecuzione.previsioni(),
                                              m_esecuzione.convergenze());
}

std::optional<sums_distances::CasoSommeDistanze> Statistiche::casoDellaRiga(int riga) const
{
    const core::ui::GridModel &fg1 = FG1()->model();
    if (riga < 1 || riga >= fg1.rows())
        return std::nullopt;
    // The cases are served rows, each naming its case after any sort; a
    // stored row names none.
    return m_esecuzione.caso(fg1.sourceRow(riga));
}

void Statistiche::vistaCaso(int riga, int colonna)
{
    if (const std::optional<sums_distances::CasoSommeDistanze> caso = casoDellaRiga(riga))
        core::viewers::ui::vistaCaso(m_principale, colonna, *caso);
}

// The chronology follows the colpi chosen when it is asked for; a case whose
// ambata is 0 has none, and the chronology window is left as it was.
void Statistiche::esitiRigaSelezionata()
{
    const std::optional<sums_distances::CasoSommeDistanze> caso = casoDellaRiga(FG1()->row());
    if (!caso || caso->ambata == 0)
        return;
    if (auto *cronologia = qobject_cast<core::viewers::ui::FrmEvoluzione *>(
            m_principale.apriFinestra(QStringLiteral("FrmEvoluzione"))))
        riempiCronologia(*cronologia, *caso, m_esecuzione.cronologia(*caso));
}

void Statistiche::vediPrevisioni() const
{
    core::viewers::ui::INATTOx *report = core::viewers::ui::INATTOx::aperta();
    riempiReport(*report, m_esecuzione.report());
    report->show();
    report->raise();
}

void Statistiche::approfondisci(Griglia tabella, int riga, int colonna)
{
    sums_distances::Approfondimento a;
    if (tabella == Griglia::FgC1)
        a = m_esecuzione.approfondisciAmbata(
            riga > 0 ? static_cast<int>(FgC1()->model().value(riga, 0)) : 0);
    else if (tabella == Griglia::fgc1Max)
        a = m_esecuzione.approfondisciMassimo(riga, colonna);
    else
        a = m_esecuzione.approfondisciCoppia(riga, colonna);
    const bool ambi = tabella == Griglia::fg10;
    applicaApprofondimento(a, m_esecuzione.previsioni().previsioni, *griglia(tabella), riga,
                           colonna, ambi ? *fgkk() : *FGL(), ambi ? *FgTU() : *FgTA());
}

void Statistiche::creaGriglie()
{
    const std::vector<DisegnoGriglia> tutti = sums_distances::ui::disegniStatistiche();
    for (std::size_t i = 0; i < tutti.size(); ++i)
        m_griglie[i] = sums_distances::ui::creaGriglia(tutti[i], this);
    for (Griglia tabella : {Griglia::FgC1, Griglia::fgc1Max, Griglia::fg10})
        connect(griglia(tabella), &core::ui::Grid::doubleClicked, this,
                [this, tabella](int riga, int colonna) { approfondisci(tabella, riga, colonna); });
    connect(FG1(), &core::ui::Grid::doubleClicked, this, &Statistiche::vistaCaso);
}

void Statistiche::creaPagine()
{
    auto *command9 = core::viewers::ui::pulsanteEsecuzione(this, QStringLiteral("Command9"),
                                                           QStringLiteral("ELABORAZIONE"), 4, 12);
    auto *command5 = core::viewers::ui::pulsanteEsecuzione(
        this, QStringLiteral("Command5"), QStringLiteral("PREVISIONI IN CORSO"), 4, 12);
    m_chnu = new QCheckBox(QStringLiteral("Consenti ripetizione numeri"), this);
    m_chnu->setObjectName(QStringLiteral("CHNU"));
    connect(command9, &QPushButton::clicked, this, &Statistiche::elaborazione);
    connect(command5, &QPushButton::clicked, this, &Statistiche::previsioniInCorso);

    m_sstab1 = new QTabWidget(this);
    m_sstab1->setObjectName(QStringLiteral("SSTab1"));
    m_sstab1->addTab(paginaDettaglio(), QStringLiteral("Dettaglio casistiche"));
    m_sstab1->addTab(paginaRiepilogo(), QStringLiteral("Riepilogo"));

    m_sstab3 = new QTabWidget;
    m_sstab3->setObjectName(QStringLiteral("SSTab3"));
    m_sstab3->addTab(paginaPrevisioniInGioco(), QStringLiteral("Completo"));
    auto *sintetico = new QWidget;
    auto *sinteticoLayout = new QVBoxLayout(sintetico);
    sinteticoLayout->addWidget(pulsantiGriglia({"Command32", "Command6"}, sintetico));
    sinteticoLayout->addWidget(FgPR());
    m_sstab3->addTab(sintetico, QStringLiteral("Sintetico"));

    m_sstab2 = new QTabWidget;
    m_sstab2->setObjectName(QStringLiteral("SSTab2"));
    m_sstab2->addTab(m_sstab3, QStringLiteral("Previsioni in gioco"));
    m_sstab2->addTab(paginaConvergenzeAmbata(), QStringLiteral("Convergenze ambata"));
    m_sstab2->addTab(paginaConvergenzeAmbi(), QStringLiteral("Convergenze ambi"));
    m_sstab1->addTab(m_sstab2, QStringLiteral("Previsioni attuali"));

    auto *comandi = new QHBoxLayout;
    comandi->addWidget(command9);
    comandi->addWidget(command5);
    comandi->addSpacing(12);
    comandi->addWidget(m_chnu);
    comandi->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(comandi);
    layout->addWidget(m_sstab1);
}

QWidget *Statistiche::paginaDettaglio()
{
    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(pulsantiGriglia({"Command18", "Command17", "Command19"}, pagina));
    layout->addWidget(FG1());
    return pagina;
}

QWidget *Statistiche::paginaRiepilogo()
{
    auto *pagina = new QWidget;
    auto *posizioni = new QVBoxLayout;
    posizioni->addWidget(Fg5());
    posizioni->addSpacing(12);
    posizioni->addWidget(Fg12());
    posizioni->addStretch();
    auto *riepilogo = new QVBoxLayout;
    riepilogo->addWidget(FG2());
    riepilogo->addStretch();
    auto *layout = new QHBoxLayout(pagina);
    layout->addLayout(riepilogo);
    layout->addSpacing(24);
    layout->addLayout(posizioni);
    layout->addStretch();
    return pagina;
}

QWidget *Statistiche::paginaPrevisioniInGioco()
{
    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(pulsantiGriglia({"Command7", "Command10", "Command8"}, pagina));
    layout->addWidget(fg3());
    return pagina;
}

QWidget *Statistiche::paginaConvergenzeAmbata()
{
    auto *pagina = new QWidget;
    auto *ambate = new QVBoxLayout;
    ambate->addWidget(pulsantiGriglia({"Command12", "Command11"}, pagina));
    ambate->addWidget(FgC1());
    auto *massimi = new QVBoxLayout;
    QWidget *pulsanti = pulsantiGriglia({"Command14", "Command13"}, pagina);
    massimi->addWidget(pulsanti);
    massimi->addWidget(fgc1Max());
    auto *tabelle = new QHBoxLayout;
    tabelle->addLayout(ambate);
    tabelle->addLayout(massimi);
    tabelle->addLayout(accanto(pulsanti, FgTA()));
    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(tabelle, 3);
    layout->addWidget(FGL(), 2);
    return pagina;
}

QWidget *Statistiche::paginaConvergenzeAmbi()
{
    auto *pagina = new QWidget;
    auto *ambi = new QVBoxLayout;
    QWidget *pulsanti = pulsantiGriglia({"Command16", "Command15"}, pagina);
    ambi->addWidget(pulsanti);
    ambi->addWidget(fg10());
    auto *tabelle = new QHBoxLayout;
    tabelle->addLayout(ambi);
    tabelle->addLayout(accanto(pulsanti, FgTU()));
    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(tabelle, 3);
    layout->addWidget(fgkk(), 2);
    fgs()->setParent(pagina);
    return pagina;
}

QWidget *Statistiche::pulsantiGriglia(std::initializer_list<const char *> nomi, QWidget *parent)
{
    auto *riga = new QWidget(parent);
    auto *layout = new QHBoxLayout(riga);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const char *nome : nomi)
        for (const PulsanteGriglia &p : PulsantiGriglie)
            if (qstrcmp(p.nome, nome) == 0) {
                const auto indice = static_cast<std::size_t>(&p - PulsantiGriglie.data());
                QToolButton *pulsante =
                    core::viewers::ui::pulsanteFigura(riga, QString::fromLatin1(p.nome), QString(),
                                                      QString::fromLatin1(p.suggerimento));
                pulsante->setIcon(sums_distances::ui::icona(p.azione));
                if (p.sfondo)
                    pulsante->setStyleSheet(
                        QStringLiteral("QToolButton { background-color: %1; border: 1px solid "
                                       "%2; border-radius: 2px; }")
                            .arg(core::ui::Colours::toQColor(core::palette::VerdeChiaro).name(),
                                 core::ui::Colours::toQColor(core::palette::Grigio).name()));
                connect(pulsante, &QToolButton::clicked, this,
                        [this, indice] { azionePulsante(indice); });
                layout->addWidget(pulsante);
            }
    layout->addStretch();
    return riga;
}

void Statistiche::azionePulsante(std::size_t indice)
{
    const PulsanteGriglia &p = PulsantiGriglie[indice];
    const core::ui::Grid &g = *griglia(p.griglia);
    if (p.azione == Azione::Operazione) {
        if (p.operazione == Operazione::EsitiRigaSelezionata)
            esitiRigaSelezionata();
        else
            vediPrevisioni();
        return;
    }
    // A copy holds the whole grid, the hidden wheel-index columns included.
    if (p.azione == Azione::Copia) {
        core::ui::Clipboard::copyGrid(g, core::ui::GridModel::HiddenColumns::Include);
        return;
    }
    core::ui::GridPrinter::Options stampa;
    stampa.orientation = p.orientamento;
    stampa.confirmRows = p.azione == Azione::StampaConConferma;
    if (p.azione == Azione::StampaPrevisioni)
        stampa.title = m_esecuzione.titoloPrevisioni();
    stampa.titleOnPage = true;
    stampa.folder = m_cartellaStampa;
    core::ui::GridPrinter::print(g, stampa, this);
}

void Statistiche::carica()
{
    caricaDettaglio();
    caricaRiepilogo();
    caricaPrevisioni();
    caricaConvergenze();
    mostraPagina(0);
    adattaAlContenuto(FG2(), 2500 + 1000 + 4500);
    for (core::ui::Grid *griglia : {Fg5(), Fg12(), FgTA(), FgTU()})
        adattaAlContenuto(griglia);
}

void Statistiche::caricaDettaglio()
{
    core::ui::Grid *fg1 = FG1();
    for (int c = 1; c < fg1->cols(); ++c)
        fg1->setColWidth(c, 350);
    fg1->setColWidth(1, 550);
    fg1->setColWidth(2, 1000);
    fg1->setColWidth(30, 800);
    fg1->setColWidth(32, 800);
    centraTutte(fg1, 1);
    fg1->setColHidden(3, true);
    fg1->setColHidden(9, true);
}

void Statistiche::caricaRiepilogo()
{
    core::ui::GridModel &fg5 = Fg5()->model();
    for (int w = 0; w < core::NumeroRuote; ++w)
        fg5.setText(w + 1, 0, core::ui::siglaRuota(w));
    fg5.setText(12, 0, QStringLiteral("Tutte"));
    core::ui::GridModel &fg12 = Fg12()->model();
    fg12.setText(1, 0, QStringLiteral("Pima"));
    fg12.setText(2, 0, QStringLiteral("Seconda"));
    evidenziaTotali(Fg5(), {12, 1, 12, 6});
    evidenziaTotali(Fg5(), {1, 6, 12, 6});
    evidenziaTotali(Fg12(), {3, 1, 3, 6});
    evidenziaTotali(Fg12(), {1, 6, 3, 6});
    for (core::ui::Grid *griglia : {FgTU(), FgTA()})
        centra(griglia, 0, 0);
    for (core::ui::Grid *griglia : {Fg5(), Fg12(), FgPR()})
        centraTutte(griglia, 1);

    static const char *const Etichette[] = {"Casistiche",
                                            "Totali",
                                            "Valide",
                                            "in gioco",
                                            "Positive",
                                            "Negative",
                                            "Ambate 1° ruota",
                                            "Ambate 2° ruota",
                                            "Ambate totali",
                                            "Ambi secchi",
                                            "Ambi in cinquina",
                                            "Terni in cinquina",
                                            "Quaterne in cinquina",
                                            "Cinquina"};
    core::ui::Grid *fg2 = FG2();
    fg2->setRows(14);
    for (int r = 0; r < 14; ++r)
        fg2->model().setText(r, 0, QString::fromUtf8(Etichette[r]));
    fg2->model().setText(0, 1, QStringLiteral("Dato"));
    fg2->model().setText(0, 2, QStringLiteral("Percentuale"));
    fg2->setColWidth(0, 2500);
    fg2->setColWidth(1, 1000);
    fg2->setColWidth(2, 4500);
}

void Statistiche::caricaPrevisioni()
{
    for (core::ui::Grid *griglia : {fg3(), fgkk(), FGL()}) {
        centraTutte(griglia, 1);
        griglia->setColHidden(3, true);
        griglia->setColHidden(9, true);
    }
}

void Statistiche::caricaConvergenze()
{
    core::ui::GridModel &fgc1 = FgC1()->model();
    core::ui::GridModel &coppie = fg10()->model();
    for (int g = 0; g <= core::NumeroRuote; ++g) {
        fgc1.setText(0, g + 1, core::ui::siglaRuota(g));
        coppie.setText(0, 2 * g + 1, core::ui::siglaRuota(g));
        coppie.setText(0, 2 * g, core::ui::siglaRuota(g));
        fg10()->setColWidth(2 * g, 430);
        fg10()->setColWidth(2 * g + 1, 630);
    }
    fgc1.setText(0, 12, QStringLiteral("Tutte"));
    fgc1.setText(0, 0, QStringLiteral("Num"));
    coppie.setText(0, 22, QStringLiteral("TU"));
    coppie.setText(0, 23, QStringLiteral("TUTTE"));
    centra(fg10(), 0, 21);

    core::ui::GridModel &massimi = fgc1Max()->model();
    for (int w = 0; w < core::NumeroRuote; ++w)
        massimi.setText(0, w, core::ui::siglaRuota(w));
    massimi.setText(0, 11, QStringLiteral("Tutte"));
    centraTutte(fgc1Max());
    centraTutte(FgC1());
    massimi.setBackground(core::ui::CellRange{1, 0, 1, 11}, core::palette::GialloMedio);
    massimi.setBold(core::ui::CellRange{1, 0, 1, 11}, true);

    // The wheel columns' codes are part of their design.
    for (core::ui::Grid *griglia : {FgTA(), FgTU()})
        for (int r = 1; r <= 12; ++r)
            griglia->model().setText(r, 0, core::ui::siglaRuota(r - 1));
}

QWidget *creaStatistiche(core::ui::MainWindow &principale)
{
    return new Statistiche(principale);
}

} // namespace sums_distances::ui
