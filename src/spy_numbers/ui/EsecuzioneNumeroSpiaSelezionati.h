#pragma once

#include "spy_numbers/CasiSpia.h"
#include "spy_numbers/ClassificaRuote.h"
#include "spy_numbers/ParametriSpia.h"
#include "spy_numbers/PresentazioneSpia.h"
#include "spy_numbers/RicercaMigliori.h"
#include "spy_numbers/TavoleSpia.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace core {
class ArchivioEstrazioni;
}
namespace core::ui {
class MainWindow;
}

namespace spy_numbers::ui {

class EsecutoreRicerca;
struct ControlliSpia;

// The runs of the spy-numbers window. Each reads the selection once, at its
// start, from the boards' marks and the window's lists and boxes
// (ConfiguraParametri), runs the engine (the pair searches on the worker),
// keeps the typed result and paints it; the later steps (the detail of a row,
// the companions, the mini draw list, print and copy) read the kept result,
// never a cell. While a search runs every command but the stop is refused.
class EsecuzioneNumeroSpiaSelezionati : public QObject
{
    Q_OBJECT

public:
    EsecuzioneNumeroSpiaSelezionati(core::ui::MainWindow &principale,
                                    const ControlliSpia &controlli, spy_numbers::TavoleSpia &tavole,
                                    QWidget *finestra);
    ~EsecuzioneNumeroSpiaSelezionati() override;

    void setCartellaStampa(const QString &cartella) { m_cartellaStampa = cartella; }

    spy_numbers::ParametriSpia configuraParametri() const;
    void rilevazioneCasistiche();
    int rilevazioneEstrazioneIniziale() const;
    // A number board cleared, then these numbers marked on it.
    void soloNumeri(spy_numbers::Tavola t, std::span<const int> numeri);

    // The window's commands.
    void classifica(int dimensione);
    void avviaRicerca(spy_numbers::Ricerca ricerca);
    void ferma();
    void doppioClicClassifica(int riga);
    void doppioClicMigliori(int riga);
    void doppioClicRuota(int colonna);
    void ruoteDaMigliori();
    void abbinamenti();
    void doppioClicAbbinamento(int riga);
    void doppioClicCaso(int riga);
    void stampa();
    void copia();

    bool ricercaInCorso() const { return m_ricerca.has_value(); }
    EsecutoreRicerca *esecutore() const { return m_esecutore; }
    const std::vector<spy_numbers::CasoSpia> &casi() const { return m_casi; }

signals:
    void ricercaTerminata();

private:
    const core::ArchivioEstrazioni &archivio() const;
    void rilevazioneCasistiche(const spy_numbers::ParametriSpia &p);
    void ricercaFinita(const spy_numbers::RisultatoRicerca &risultato);
    void coloraFgZ(spy_numbers::Ricerca ricerca);
    void verifica(const spy_numbers::GruppoRuote &ruote);
    void mostraTabellaCasi(int ruotaRilevazione);

    core::ui::MainWindow &m_principale;
    const ControlliSpia &m_c;
    spy_numbers::TavoleSpia &m_tavole;
    QWidget *m_finestra;
    QString m_cartellaStampa;
    EsecutoreRicerca *m_esecutore = nullptr;
    std::optional<spy_numbers::Ricerca> m_ricerca;  // the search under way
    std::vector<spy_numbers::CasoSpia> m_casi;      // FgElenco
    std::vector<spy_numbers::RigaCasi> m_righeCasi; // FgK's data rows
    int m_ruotaCasi = 0;                            // the detection wheel FgK shows
    std::vector<spy_numbers::RigaClassifica> m_classifica;
    std::vector<spy_numbers::RigaMigliore> m_migliori;
    spy_numbers::RigaGioco m_gioco{};     // fGy
    std::vector<int> m_ordineAbbinamenti; // the numbers of Fg1's rows
};

} // namespace spy_numbers::ui
