#pragma once

#include "spy_numbers/CasiSpia.h"
#include "spy_numbers/ClassificaRuote.h"
#include "spy_numbers/ParametriSpia.h"
#include "spy_numbers/PresentazioneSpia.h"
#include "spy_numbers/RicercaMigliori.h"
#include "spy_numbers/VerificaCasistiche.h"

#include <QObject>

#include <array>
#include <optional>
#include <vector>

namespace core {
class ArchivioEstrazioni;
}
namespace core::ui {
class MainWindow;
}

namespace spy_numbers::ui {

class EsecutoreRicerca;

// The runs of the spy-numbers window. Each takes the window's selection as
// the window read it at the run's start (ConfiguraParametri), runs the engine
// (the pair searches on the worker), moves the progress bar and keeps the
// typed result, which the window paints; the later steps (the detail of a
// row, the companions, the mini draw list, print and copy) read the kept
// result, never a cell.
class EsecuzioneNumeroSpiaSelezionati : public QObject
{
    Q_OBJECT

public:
    EsecuzioneNumeroSpiaSelezionati(core::ui::MainWindow &principale, QObject *parent);
    ~EsecuzioneNumeroSpiaSelezionati() override;

    // The ranking of the groups of `dimensione` verification wheels. Single
    // wheels are ranked, and coloured, only once the case table holds rows.
    void classifica(const spy_numbers::ParametriSpia &p, int dimensione);
    const std::vector<spy_numbers::RigaClassifica> &righeClassifica() const { return m_classifica; }
    bool classificaOrdinata() const { return m_classificaOrdinata; }

    // A best-number search: the cases collected, then the search started on
    // the worker over a copy of the store and of `p`. Its end comes back as
    // ricercaFinita; until then ricercaInCorso holds.
    void avviaRicerca(const spy_numbers::ParametriSpia &p, spy_numbers::Ricerca ricerca);
    void ferma();
    bool ricercaInCorso() const { return m_ricerca.has_value(); }
    EsecutoreRicerca *esecutore() const { return m_esecutore; }
    const std::vector<spy_numbers::RigaMigliore> &migliori() const { return m_migliori; }
    // The row of the best list (row 1 is the first); none past its rows.
    const spy_numbers::RigaMigliore *migliore(int riga) const;

    // The verification of the ranked row `riga` (no wheel past the rows), or
    // of a group of play wheels, case by case from the window start.
    void verificaClassifica(const spy_numbers::ParametriSpia &p, int riga);
    void verifica(const spy_numbers::ParametriSpia &p, const spy_numbers::GruppoRuote &ruote);
    const spy_numbers::EsitoVerifica &esito() const { return m_esito; }
    // What fGy shows: the play of the row verified last.
    const spy_numbers::RigaGioco &gioco() const { return m_gioco; }

    // "ABBINAMENTI": the companions of the successes of the case table.
    void abbinamenti();
    const std::array<int, 91> &conteggiAbbinamenti() const { return m_conteggiAbbinamenti; }
    const std::vector<int> &ordineAbbinamenti() const { return m_ordineAbbinamenti; }
    // The number of a row of Fg1; none before the first count.
    const int *abbinamento(int riga) const;

    // The case table: its rows, the detection wheel it shows, the success of
    // a row (none on a row without one) and the collected cases.
    const std::vector<spy_numbers::RigaCasi> &righeCasi() const { return m_righeCasi; }
    int ruotaCasi() const { return m_ruotaCasi; }
    std::optional<spy_numbers::Successo> successo(int riga) const;
    const std::vector<spy_numbers::CasoSpia> &casi() const { return m_casi; }

signals:
    // A search ended, stopped or not: its rows are kept, in order, and when
    // it found any the case rows are in draw order.
    void ricercaFinita(spy_numbers::Ricerca ricerca, bool interrotta);

private:
    const core::ArchivioEstrazioni &archivio() const;
    void rilevazioneCasistiche(const spy_numbers::ParametriSpia &p);
    void fineRicerca(const spy_numbers::RisultatoRicerca &risultato);

    core::ui::MainWindow &m_principale;
    EsecutoreRicerca *m_esecutore = nullptr;
    std::optional<spy_numbers::Ricerca> m_ricerca;  // the search under way
    std::vector<spy_numbers::CasoSpia> m_casi;      // FgElenco
    std::vector<spy_numbers::RigaCasi> m_righeCasi; // FgK's data rows
    int m_ruotaCasi = 0;                            // the detection wheel FgK shows
    std::vector<spy_numbers::RigaClassifica> m_classifica;
    bool m_classificaOrdinata = false;
    std::vector<spy_numbers::RigaMigliore> m_migliori;
    spy_numbers::EsitoVerifica m_esito;
    spy_numbers::RigaGioco m_gioco{}; // fGy
    std::array<int, 91> m_conteggiAbbinamenti{};
    std::vector<int> m_ordineAbbinamenti; // the numbers of Fg1's rows
};

} // namespace spy_numbers::ui
