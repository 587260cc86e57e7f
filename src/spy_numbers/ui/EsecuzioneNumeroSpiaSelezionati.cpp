#include "spy_numbers/ui/EsecuzioneNumeroSpiaSelezionati.h"

#include "core/ArchivioEstrazioni.h"
#include "core/ui/Clipboard.h"
#include "core/ui/Grid.h"
#include "core/ui/GridPrinter.h"
#include "core/ui/MainWindow.h"
#include "core/ui/Prompts.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/ui/DrawChooser.h"
#include "core/viewers/ui/Estrazioni_minielenco.h"
#include "spy_numbers/VerificaCasistiche.h"
#include "spy_numbers/ui/ControlliSpia.h"
#include "spy_numbers/ui/EsecutoreRicerca.h"
#include "spy_numbers/ui/PitturaSpia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <algorithm>
#include <memory>

namespace spy_numbers::ui {

using namespace spy_numbers;

namespace {

// The pair searches on two and three wheels show the hourglass.
bool clessidra(Ricerca r)
{
    return membro(r).numeri == 2 && membro(r).ruote >= 2;
}

int valore(const QComboBox *combo)
{
    return combo->currentText().toInt();
}

template <typename T> const T *riga(const std::vector<T> &righe, int r)
{
    return r >= 1 && static_cast<std::size_t>(r - 1) < righe.size()
               ? &righe[static_cast<std::size_t>(r - 1)]
               : nullptr;
}

} // namespace

EsecuzioneNumeroSpiaSelezionati::EsecuzioneNumeroSpiaSelezionati(core::ui::MainWindow &principale,
                                                                 const ControlliSpia &controlli,
                                                                 TavoleSpia &tavole,
                                                                 QWidget *finestra)
    : QObject(finestra), m_principale(principale), m_c(controlli), m_tavole(tavole),
      m_finestra(finestra), m_esecutore(new EsecutoreRicerca(this))
{
    connect(m_esecutore, &EsecutoreRicerca::avanzamento, this, [this](int v) {
        // 1N1R shows no progress.
        if (m_ricerca && *m_ricerca != Ricerca::N1R1)
            m_principale.selezione().setAvanzamento(
                v, membro(*m_ricerca).numeri == 1 ? 90 : CoppieTotali);
    });
    connect(m_esecutore, &EsecutoreRicerca::terminata, this,
            [this](const RisultatoRicerca &r) { ricercaFinita(r); });
}

EsecuzioneNumeroSpiaSelezionati::~EsecuzioneNumeroSpiaSelezionati()
{
    // The runner stops and waits for a search under way before the grids go.
    delete m_esecutore;
    m_esecutore = nullptr;
    if (m_ricerca && clessidra(*m_ricerca))
        QApplication::restoreOverrideCursor();
}

const core::ArchivioEstrazioni &EsecuzioneNumeroSpiaSelezionati::archivio() const
{
    return m_principale.selezione().archivio();
}

// ---------------------------------------------------------------- selection

ParametriSpia EsecuzioneNumeroSpiaSelezionati::configuraParametri() const
{
    ParametriSpia p;
    m_tavole.inParametri(p);
    p.quantita = valore(m_c.comboQuantita);
    p.sorte = valore(m_c.comboSorte);
    p.presenze = valore(m_c.comboPresenze);
    p.colpi = valore(m_c.comboC);
    p.ruotaRilevazione = std::max(m_c.comboR->currentIndex(), 0);
    // A store that shrank since the bar last moved is read only up to its newest draw.
    p.estrazioneScelta = std::min(m_c.scelta->estrazione(), archivio().numeroEstrazioni());
    p.stopVerifica = m_c.chSelezionata->isChecked();
    p.interoPeriodo = m_c.chIP->isChecked();
    return p;
}

void EsecuzioneNumeroSpiaSelezionati::mostraTabellaCasi(int ruotaRilevazione)
{
    m_ruotaCasi = ruotaRilevazione;
    tabellaCasi(*m_c.fgK, m_righeCasi, archivio(), m_ruotaCasi);
}

void EsecuzioneNumeroSpiaSelezionati::rilevazioneCasistiche()
{
    rilevazioneCasistiche(configuraParametri());
}

void EsecuzioneNumeroSpiaSelezionati::rilevazioneCasistiche(const ParametriSpia &p)
{
    m_casi = spy_numbers::rilevazioneCasistiche(archivio(), p);
    m_righeCasi = righeElenco(m_casi);
    mostraTabellaCasi(p.ruotaRilevazione);
}

int EsecuzioneNumeroSpiaSelezionati::rilevazioneEstrazioneIniziale() const
{
    return spy_numbers::rilevazioneEstrazioneIniziale(archivio(), configuraParametri());
}

void EsecuzioneNumeroSpiaSelezionati::soloNumeri(Tavola t, std::span<const int> numeri)
{
    m_tavole.tutte(t, false);
    for (int n : numeri)
        m_tavole.marcaNumero(t, n);
    tavola(m_c, m_tavole, t);
}

// ---------------------------------------------------------------- rankings

void EsecuzioneNumeroSpiaSelezionati::classifica(int dimensione)
{
    const ParametriSpia p = configuraParametri();
    m_classifica = classificaRuote(archivio(), p, dimensione);
    // Single wheels are ranked only once a case table holds rows.
    const bool ordina = !m_classifica.empty() && (dimensione > 1 || !m_righeCasi.empty());
    if (ordina)
        ordinaClassifica(m_classifica, dimensione);
    spy_numbers::ui::classifica(*m_c.fg3R, m_classifica, dimensione, ordina);
}

// ---------------------------------------------------------------- searches

void EsecuzioneNumeroSpiaSelezionati::avviaRicerca(Ricerca ricerca)
{
    m_esecutore->azzeraStop();
    // Every setting, the chosen draw and "Stop verifica" included, is read
    // once here: the search runs on what the window showed when it started.
    const ParametriSpia p = configuraParametri();
    rilevazioneCasistiche(p);
    const MembroRicerca &m = membro(ricerca);
    preparaMigliori(*m_c.fgZ, ricerca);
    m_migliori.clear();
    if (ricerca != Ricerca::N1R1)
        m_principale.selezione().setAvanzamento(0, m.numeri == 1 ? 90 : CoppieTotali);
    if (clessidra(ricerca))
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_ricerca = ricerca;
    m_esecutore->avvia(std::make_shared<const core::ArchivioEstrazioni>(archivio()), p, m_casi,
                       ricerca);
}

void EsecuzioneNumeroSpiaSelezionati::ferma()
{
    if (ricercaInCorso())
        m_esecutore->ferma();
}

void EsecuzioneNumeroSpiaSelezionati::ricercaFinita(const RisultatoRicerca &risultato)
{
    const Ricerca ricerca = *m_ricerca;
    m_migliori = risultato.righe;
    migliori(*m_c.fgZ, m_migliori, ricerca);
    coloraFgZ(ricerca);
    if (clessidra(ricerca))
        QApplication::restoreOverrideCursor();
    m_ricerca.reset();
    if (risultato.interrotta)
        core::ui::Prompts::current().message(m_finestra, QStringLiteral("Elaborazione interrotta"),
                                             {}, core::ui::Prompts::Icon::None);
    emit ricercaTerminata();
}

void EsecuzioneNumeroSpiaSelezionati::coloraFgZ(Ricerca ricerca)
{
    if (m_c.fgZ->rows() <= 1)
        return;
    const auto primaMaggiore = [](const RigaMigliore &a, const RigaMigliore &b) {
        return a.cc > b.cc;
    };
    // The searches give their rows in order already; repainted only when not.
    if (!std::is_sorted(m_migliori.begin(), m_migliori.end(), primaMaggiore)) {
        std::stable_sort(m_migliori.begin(), m_migliori.end(), primaMaggiore);
        migliori(*m_c.fgZ, m_migliori, ricerca);
    }
    coloraMigliori(*m_c.fgZ);
    // The case draws in order as numbers, not as texts (999 before 1000).
    ordinaPerEstrazione(m_righeCasi);
    mostraTabellaCasi(m_ruotaCasi);
    m_c.fgK->setTopRow(std::max(m_c.fgK->rows() - 1, 1));
}

// ---------------------------------------------------------------- verification

void EsecuzioneNumeroSpiaSelezionati::doppioClicClassifica(int r)
{
    if (r < 1)
        return;
    const RigaClassifica *scelta = riga(m_classifica, r);
    const GruppoRuote gruppo = scelta ? scelta->gruppo : GruppoRuote{};
    m_gioco = rigaGioco(gruppo, {});
    gioco(*m_c.fGy, m_gioco);
    classificaScelta(*m_c.fg3R, r);
    verifica(gruppo);
}

void EsecuzioneNumeroSpiaSelezionati::doppioClicMigliori(int r)
{
    if (r < 1)
        return;
    miglioreScelto(*m_c.fgZ, r);
    const RigaMigliore *trovata = riga(m_migliori, r);
    const RigaMigliore scelta = trovata ? *trovata : RigaMigliore{};
    soloNumeri(Tavola::Verifica, std::array{scelta.n1, scelta.n2});
    m_gioco = rigaGioco(scelta.gruppo, {});
    gioco(*m_c.fGy, m_gioco);
    if (m_c.check1->isChecked())
        m_c.ssTab1->setCurrentIndex(0);
    verifica(scelta.gruppo);
}

void EsecuzioneNumeroSpiaSelezionati::verifica(const GruppoRuote &ruote)
{
    const ParametriSpia p = configuraParametri();
    const int inizio = spy_numbers::rilevazioneEstrazioneIniziale(archivio(), p);
    const EsitoVerifica esito = verificaCasistiche(archivio(), p, inizio, ruote);
    m_righeCasi = righeVerifica(esito);
    mostraTabellaCasi(p.ruotaRilevazione);
    // A run without cases clears the summary of the one before.
    riepilogo(*m_c.fgEsiti, *m_c.fg15, esito);
    if (esito.casi.empty())
        return;
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
        if (p.verifica(n))
            numeri.push_back(n);
    m_gioco = rigaGioco(ruote, numeri);
    gioco(*m_c.fGy, m_gioco);
    m_c.fgK->setTopRow(std::max(m_c.fgK->rows() - 1, 1));
}

void EsecuzioneNumeroSpiaSelezionati::doppioClicRuota(int colonna)
{
    m_tavole.tutte(Tavola::Spia, false);
    const core::ArchivioEstrazioni &a = archivio();
    const int d = m_c.scelta->estrazione();
    const int w = std::max(m_c.comboR->currentIndex(), 0);
    if (d <= a.numeroEstrazioni())
        for (int p = 1; p <= 5; ++p)
            if (colonna == 0 || colonna == p)
                m_tavole.marcaNumero(Tavola::Spia, a.numero(d, w, p));
    tavola(m_c, m_tavole, Tavola::Spia);
}

void EsecuzioneNumeroSpiaSelezionati::ruoteDaMigliori()
{
    // Nothing to take before a search has filled its first row.
    const int r = m_c.fgZ->row();
    if (r <= 0 || m_migliori.empty())
        return;
    m_tavole.tutte(Tavola::Ruote, false);
    if (const RigaMigliore *scelta = riga(m_migliori, r))
        for (int w : scelta->gruppo)
            m_tavole.alterna(Tavola::Ruote, w);
    tavola(m_c, m_tavole, Tavola::Ruote);
}

// ---------------------------------------------------------------- companions and case table

void EsecuzioneNumeroSpiaSelezionati::abbinamenti()
{
    std::vector<Successo> successi;
    for (const RigaCasi &r : m_righeCasi)
        if (r.successo)
            successi.push_back(*r.successo);
    const std::array<int, 91> conteggi = spy_numbers::abbinamenti(archivio(), successi);
    m_ordineAbbinamenti = ordineAbbinamenti(conteggi);
    spy_numbers::ui::abbinamenti(*m_c.fg1, conteggi, m_ordineAbbinamenti);
}

void EsecuzioneNumeroSpiaSelezionati::doppioClicAbbinamento(int r)
{
    if (r < 1)
        return;
    // Before the first count the rows hold no number.
    const int *n = riga(m_ordineAbbinamenti, r);
    if (n && m_tavole.marcate(Tavola::Verifica) < TavoleSpia::VerificaMassimi) {
        m_tavole.marcaNumero(Tavola::Verifica, *n);
        tavola(m_c, m_tavole, Tavola::Verifica);
        return;
    }
    m_c.ssTab1->setCurrentIndex(0);
}

void EsecuzioneNumeroSpiaSelezionati::doppioClicCaso(int r)
{
    // A row without a success has no draw to show.
    const RigaCasi *caso = riga(m_righeCasi, r);
    if (!caso || !caso->successo)
        return;
    const Successo s = *caso->successo;
    auto *mini = qobject_cast<core::viewers::ui::Estrazioni_minielenco *>(
        m_principale.apriFinestra(QStringLiteral("Estrazioni_minielenco")));
    if (!mini)
        return;
    mini->azzeraMarcature();
    mini->mostraEstrazione(s.estrazione);
    for (int p = 1; p <= 5; ++p)
        if (s.colpiti[static_cast<std::size_t>(p - 1)] != 0)
            mini->marca(s.ruota, p);
}

void EsecuzioneNumeroSpiaSelezionati::stampa()
{
    core::ui::GridPrinter::Options richiesta;
    richiesta.title = qs(titoloStampa(m_gioco));
    richiesta.titleOnPage = true;
    richiesta.orientation = QPageLayout::Portrait;
    richiesta.confirmRows = true;
    richiesta.showDialog = true;
    richiesta.marginLeftRight = 450;
    richiesta.marginTopBottom = 450;
    richiesta.folder = m_cartellaStampa;
    core::ui::GridPrinter::print(*m_c.fgK, richiesta, m_finestra);
}

void EsecuzioneNumeroSpiaSelezionati::copia()
{
    core::ui::Clipboard::setText(
        m_c.fGy->model().clipText(core::ui::CellRange{0, 0, 0, CelleGioco - 1}));
}

} // namespace spy_numbers::ui
