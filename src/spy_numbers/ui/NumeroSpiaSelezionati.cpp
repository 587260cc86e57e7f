#include "spy_numbers/ui/NumeroSpiaSelezionati.h"

#include "core/ArchivioEstrazioni.h"
#include "core/ui/Clipboard.h"
#include "core/ui/EtichettaCliccabile.h"
#include "core/ui/Grid.h"
#include "core/ui/GridPrinter.h"
#include "core/ui/MainWindow.h"
#include "core/ui/Prompts.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/RicercaEstrazione.h"
#include "core/viewers/ui/DrawChooser.h"
#include "core/viewers/ui/Estrazioni_minielenco.h"
#include "spy_numbers/PresentazioneSpia.h"
#include "spy_numbers/RicercaMigliori.h"
#include "spy_numbers/ui/EsecuzioneNumeroSpiaSelezionati.h"
#include "spy_numbers/ui/PitturaSpia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <optional>

namespace spy_numbers::ui {

using namespace spy_numbers;

namespace {

int valore(const QComboBox *combo)
{
    return combo->currentText().toInt();
}

} // namespace

NumeroSpiaSelezionati::NumeroSpiaSelezionati(core::ui::MainWindow &principale, QWidget *parent)
    : QWidget(parent), m_principale(principale)
{
    // A fixed window with neither minimise nor maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QLayout *finestra = costruisciControlli(m_c, this);
    m_esecuzione = new EsecuzioneNumeroSpiaSelezionati(principale, this);
    connect(m_esecuzione, &EsecuzioneNumeroSpiaSelezionati::ricercaFinita, this,
            &NumeroSpiaSelezionati::ricercaFinita);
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
    m_c.label12->onClick = [this] { ruoteDaMigliori(); };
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
            [this](int, int c) { doppioClicRuota(c); });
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
    for (std::size_t i = 0; i < m_c.gruppi.size(); ++i)
        connect(m_c.gruppi[i], &QPushButton::clicked, this,
                comando([this, i](bool) { classifica(static_cast<int>(i) + 1); }));
    for (const MembroRicerca &m : MembriRicerca)
        connect(m_c.ricerche[static_cast<std::size_t>(m.ricerca)], &QPushButton::clicked, this,
                comando([this, r = m.ricerca](bool) { avviaRicerca(r); }));
    connect(m_c.command17, &QToolButton::clicked, this, [this] { m_esecuzione->ferma(); });
    connect(m_c.fg3R, &core::ui::Grid::doubleClicked, this,
            comando([this](int r, int) { doppioClicClassifica(r); }));
    connect(m_c.fgZ, &core::ui::Grid::doubleClicked, this,
            comando([this](int r, int) { doppioClicMigliori(r); }));
    connect(m_c.command7, &QPushButton::clicked, this, comando([this](bool) { abbinamenti(); }));
    connect(m_c.fg1, &core::ui::Grid::doubleClicked, this,
            comando([this](int r, int) { doppioClicAbbinamento(r); }));
    connect(m_c.fgK, &core::ui::Grid::doubleClicked, this,
            comando([this](int r, int) { doppioClicCaso(r); }));
    connect(m_c.command9, &QToolButton::clicked, this, comando([this](bool) { stampa(); }));
    connect(m_c.command14, &QToolButton::clicked, this, comando([this](bool) { copia(); }));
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

// ---------------------------------------------------------------- selection

ParametriSpia NumeroSpiaSelezionati::ConfiguraParametri() const
{
    ParametriSpia p;
    m_tavole.inParametri(p);
    p.quantita = valore(m_c.comboQuantita);
    p.sorte = valore(m_c.comboSorte);
    p.presenze = valore(m_c.comboPresenze);
    p.colpi = valore(m_c.comboC);
    p.ruotaRilevazione = std::max(m_c.comboR->currentIndex(), 0);
    // A store that shrank since the bar last moved is read only up to its newest draw.
    p.estrazioneScelta =
        std::min(m_c.scelta->estrazione(), m_principale.selezione().archivio().numeroEstrazioni());
    p.stopVerifica = m_c.chSelezionata->isChecked();
    p.interoPeriodo = m_c.chIP->isChecked();
    return p;
}

void NumeroSpiaSelezionati::soloNumeri(Tavola t, std::span<const int> numeri)
{
    m_tavole.tutte(t, false);
    for (int n : numeri)
        m_tavole.marcaNumero(t, n);
    tavola(m_c, m_tavole, t);
}

void NumeroSpiaSelezionati::copiaInRilevazione(const std::vector<int> &numeri)
{
    soloNumeri(Tavola::Spia, numeri);
}

void NumeroSpiaSelezionati::copiaInVerifica(const std::vector<int> &numeri)
{
    soloNumeri(Tavola::Verifica, numeri);
}

// The chosen draw's numbers on the detection wheel become the spy numbers:
// all five from the wheel's code, else the one of the column.
void NumeroSpiaSelezionati::doppioClicRuota(int colonna)
{
    m_tavole.tutte(Tavola::Spia, false);
    const core::ArchivioEstrazioni &a = m_principale.selezione().archivio();
    const int d = m_c.scelta->estrazione();
    const int w = std::max(m_c.comboR->currentIndex(), 0);
    if (d <= a.numeroEstrazioni())
        for (int p = 1; p <= 5; ++p)
            if (colonna == 0 || colonna == p)
                m_tavole.marcaNumero(Tavola::Spia, a.numero(d, w, p));
    tavola(m_c, m_tavole, Tavola::Spia);
}

// The wheels of the best list's current row become the verification wheels.
void NumeroSpiaSelezionati::ruoteDaMigliori()
{
    // Nothing to take before a search has filled its first row.
    const int r = m_c.fgZ->row();
    if (r <= 0 || m_esecuzione->migliori().empty())
        return;
    m_tavole.tutte(Tavola::Ruote, false);
    if (const RigaMigliore *scelta = m_esecuzione->migliore(r))
        for (int w : scelta->gruppo)
            m_tavole.alterna(Tavola::Ruote, w);
    tavola(m_c, m_tavole, Tavola::Ruote);
}

// ---------------------------------------------------------------- runs

void NumeroSpiaSelezionati::classifica(int dimensione)
{
    m_esecuzione->classifica(ConfiguraParametri(), dimensione);
    spy_numbers::ui::classifica(*m_c.fg3R, m_esecuzione->righeClassifica(), dimensione,
                                m_esecuzione->classificaOrdinata());
}

void NumeroSpiaSelezionati::avviaRicerca(Ricerca ricerca)
{
    m_esecuzione->avviaRicerca(ConfiguraParametri(), ricerca);
    dipingiCasi();
    preparaMigliori(*m_c.fgZ, ricerca);
}

void NumeroSpiaSelezionati::ricercaFinita(Ricerca ricerca, bool interrotta)
{
    migliori(*m_c.fgZ, m_esecuzione->migliori(), ricerca);
    if (righeMigliori(ricerca, m_esecuzione->migliori().size()) > 0) {
        coloraMigliori(*m_c.fgZ);
        dipingiCasi();
        m_c.fgK->scrollToEnd();
    }
    if (interrotta)
        core::ui::Prompts::current().message(this, QStringLiteral("Elaborazione interrotta"), {},
                                             core::ui::Prompts::Icon::None);
    emit ricercaTerminata();
}

void NumeroSpiaSelezionati::dipingiCasi()
{
    tabellaCasi(*m_c.fgK, m_esecuzione->righeCasi(), m_principale.selezione().archivio(),
                m_esecuzione->ruotaCasi());
}

// A run without cases clears the summary of the one before.
void NumeroSpiaSelezionati::dipingiVerifica()
{
    dipingiCasi();
    riepilogo(*m_c.fgEsiti, *m_c.fg15, m_esecuzione->esito());
    gioco(*m_c.fGy, m_esecuzione->gioco());
    if (!m_esecuzione->esito().casi.empty())
        m_c.fgK->scrollToEnd();
}

void NumeroSpiaSelezionati::doppioClicClassifica(int r)
{
    if (r < 1)
        return;
    classificaScelta(*m_c.fg3R, r);
    m_esecuzione->verificaClassifica(ConfiguraParametri(), r);
    dipingiVerifica();
}

// The row's numbers become the verification numbers, then its wheels are verified.
void NumeroSpiaSelezionati::doppioClicMigliori(int r)
{
    if (r < 1)
        return;
    miglioreScelto(*m_c.fgZ, r);
    const RigaMigliore *trovata = m_esecuzione->migliore(r);
    const RigaMigliore scelta = trovata ? *trovata : RigaMigliore{};
    soloNumeri(Tavola::Verifica, std::array{scelta.n1, scelta.n2});
    if (m_c.check1->isChecked())
        m_c.ssTab1->setCurrentIndex(0);
    m_esecuzione->verifica(ConfiguraParametri(), scelta.gruppo);
    dipingiVerifica();
}

// ---------------------------------------------------------------- companions and case table

void NumeroSpiaSelezionati::abbinamenti()
{
    m_esecuzione->abbinamenti();
    spy_numbers::ui::abbinamenti(*m_c.fg1, m_esecuzione->conteggiAbbinamenti(),
                                 m_esecuzione->ordineAbbinamenti());
}

// A companion joins the verification numbers while there is room; else the
// verification board comes to the front.
void NumeroSpiaSelezionati::doppioClicAbbinamento(int r)
{
    if (r < 1)
        return;
    // Before the first count the rows hold no number.
    const int *n = m_esecuzione->abbinamento(r);
    if (n && m_tavole.marcate(Tavola::Verifica) < TavoleSpia::VerificaMassimi) {
        m_tavole.marcaNumero(Tavola::Verifica, *n);
        tavola(m_c, m_tavole, Tavola::Verifica);
        return;
    }
    m_c.ssTab1->setCurrentIndex(0);
}

void NumeroSpiaSelezionati::doppioClicCaso(int r)
{
    // A row without a success has no draw to show.
    const std::optional<Successo> s = m_esecuzione->successo(r);
    if (!s)
        return;
    if (auto *mini = qobject_cast<core::viewers::ui::Estrazioni_minielenco *>(
            m_principale.apriFinestra(QStringLiteral("Estrazioni_minielenco"))))
        mostraSuccesso(*mini, *s);
}

void NumeroSpiaSelezionati::stampa()
{
    core::ui::GridPrinter::Options richiesta;
    richiesta.title = qs(titoloStampa(m_esecuzione->gioco()));
    richiesta.titleOnPage = true;
    richiesta.orientation = QPageLayout::Portrait;
    richiesta.confirmRows = true;
    richiesta.showDialog = true;
    richiesta.marginLeftRight = 450;
    richiesta.marginTopBottom = 450;
    richiesta.folder = m_cartellaStampa;
    core::ui::GridPrinter::print(*m_c.fgK, richiesta, this);
}

void NumeroSpiaSelezionati::copia()
{
    core::ui::Clipboard::setText(
        m_c.fGy->model().clipText(core::ui::CellRange{0, 0, 0, CelleGioco - 1}));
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
