#include "spy_numbers/ui/EsecuzioneNumeroSpiaSelezionati.h"

#include "core/ArchivioEstrazioni.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"
#include "spy_numbers/ui/EsecutoreRicerca.h"

#include <QApplication>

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

template <typename T> const T *riga(const std::vector<T> &righe, int r)
{
    return r >= 1 && static_cast<std::size_t>(r - 1) < righe.size()
               ? &righe[static_cast<std::size_t>(r - 1)]
               : nullptr;
}

} // namespace

EsecuzioneNumeroSpiaSelezionati::EsecuzioneNumeroSpiaSelezionati(core::ui::MainWindow &principale,
                                                                 QObject *parent)
    : QObject(parent), m_principale(principale), m_esecutore(new EsecutoreRicerca(this))
{
    connect(m_esecutore, &EsecutoreRicerca::avanzamento, this, [this](int v) {
        // 1N1R shows no progress.
        if (m_ricerca && *m_ricerca != Ricerca::N1R1)
            m_principale.selezione().setAvanzamento(
                v, membro(*m_ricerca).numeri == 1 ? 90 : CoppieTotali);
    });
    connect(m_esecutore, &EsecutoreRicerca::terminata, this,
            [this](const RisultatoRicerca &r) { fineRicerca(r); });
}

EsecuzioneNumeroSpiaSelezionati::~EsecuzioneNumeroSpiaSelezionati()
{
    // The runner stops and waits for a search under way before the window goes.
    delete m_esecutore;
    m_esecutore = nullptr;
    if (m_ricerca && clessidra(*m_ricerca))
        QApplication::restoreOverrideCursor();
}

const core::ArchivioEstrazioni &EsecuzioneNumeroSpiaSelezionati::archivio() const
{
    return m_principale.selezione().archivio();
}

// ---------------------------------------------------------------- rankings

void EsecuzioneNumeroSpiaSelezionati::classifica(const ParametriSpia &p, int dimensione)
{
    m_classifica = classificaRuote(archivio(), p, dimensione);
    m_classificaOrdinata = !m_classifica.empty() && (dimensione > 1 || !m_righeCasi.empty());
    if (m_classificaOrdinata)
        ordinaClassifica(m_classifica, dimensione);
}

// ---------------------------------------------------------------- searches

void EsecuzioneNumeroSpiaSelezionati::rilevazioneCasistiche(const ParametriSpia &p)
{
    m_casi = spy_numbers::rilevazioneCasistiche(archivio(), p);
    m_righeCasi = righeElenco(m_casi);
    m_ruotaCasi = p.ruotaRilevazione;
}

// Every setting, the chosen draw and "Stop verifica" included, is the one the
// window showed when the search started.
void EsecuzioneNumeroSpiaSelezionati::avviaRicerca(const ParametriSpia &p, Ricerca ricerca)
{
    m_esecutore->azzeraStop();
    rilevazioneCasistiche(p);
    m_migliori.clear();
    const MembroRicerca &m = membro(ricerca);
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

void EsecuzioneNumeroSpiaSelezionati::fineRicerca(const RisultatoRicerca &risultato)
{
    const Ricerca ricerca = *m_ricerca;
    m_migliori = risultato.righe;
    if (righeMigliori(ricerca, m_migliori.size()) > 0) {
        const auto primaMaggiore = [](const RigaMigliore &a, const RigaMigliore &b) {
            return a.cc > b.cc;
        };
        // The searches give their rows in order already; sorted here only when not.
        if (!std::is_sorted(m_migliori.begin(), m_migliori.end(), primaMaggiore))
            std::stable_sort(m_migliori.begin(), m_migliori.end(), primaMaggiore);
        // The case draws in order as numbers, not as texts (999 before 1000).
        ordinaPerEstrazione(m_righeCasi);
    }
    if (clessidra(ricerca))
        QApplication::restoreOverrideCursor();
    m_ricerca.reset();
    emit ricercaFinita(ricerca, risultato.interrotta);
}

const RigaMigliore *EsecuzioneNumeroSpiaSelezionati::migliore(int r) const
{
    return riga(m_migliori, r);
}

// ---------------------------------------------------------------- verification

void EsecuzioneNumeroSpiaSelezionati::verificaClassifica(const ParametriSpia &p, int r)
{
    const RigaClassifica *scelta = riga(m_classifica, r);
    verifica(p, scelta ? scelta->gruppo : GruppoRuote{});
}

void EsecuzioneNumeroSpiaSelezionati::verifica(const ParametriSpia &p, const GruppoRuote &ruote)
{
    const int inizio = spy_numbers::rilevazioneEstrazioneIniziale(archivio(), p);
    m_esito = verificaCasistiche(archivio(), p, inizio, ruote);
    m_righeCasi = righeVerifica(m_esito);
    m_ruotaCasi = p.ruotaRilevazione;
    // Without cases the play shows the wheels alone.
    std::vector<int> numeri;
    if (!m_esito.casi.empty())
        for (int n = 1; n <= 90; ++n)
            if (p.verifica(n))
                numeri.push_back(n);
    m_gioco = rigaGioco(ruote, numeri);
}

// ---------------------------------------------------------------- companions and case table

void EsecuzioneNumeroSpiaSelezionati::abbinamenti()
{
    std::vector<Successo> successi;
    for (const RigaCasi &r : m_righeCasi)
        if (r.successo)
            successi.push_back(*r.successo);
    m_conteggiAbbinamenti = spy_numbers::abbinamenti(archivio(), successi);
    m_ordineAbbinamenti = spy_numbers::ordineAbbinamenti(m_conteggiAbbinamenti);
}

const int *EsecuzioneNumeroSpiaSelezionati::abbinamento(int r) const
{
    return riga(m_ordineAbbinamenti, r);
}

std::optional<Successo> EsecuzioneNumeroSpiaSelezionati::successo(int r) const
{
    const RigaCasi *caso = riga(m_righeCasi, r);
    if (!caso)
        return std::nullopt;
    return caso->successo;
}

} // namespace spy_numbers::ui
