#pragma once

#include "spy_numbers/CasiSpia.h"
#include "spy_numbers/ParametriSpia.h"
#include "spy_numbers/RicercaMigliori.h"
#include "spy_numbers/TavoleSpia.h"
#include "spy_numbers/ui/ControlliSpia.h"
#include "spy_numbers/ui/DestinazioneFormazioni.h"

#include <QString>
#include <QWidget>

#include <span>
#include <vector>

namespace core::ui {
class MainWindow;
}

namespace spy_numbers::ui {

class EsecuzioneNumeroSpiaSelezionati;
class EsecutoreRicerca;

// "Numeri spia": the spy numbers and the positions where they appear make the
// cases; the window ranks wheel groups for the user's verification numbers,
// searches the best numbers and pairs, and verifies any ranked row case by
// case. Its selection lives on its own boards and lists, the boards' marks
// held as data and painted; every run reads it once, at its start
// (ConfiguraParametri). This file builds the controls, reads them, turns their
// events into calls of the runs (EsecuzioneNumeroSpiaSelezionati) and paints
// the runs' kept results (PitturaSpia).
class NumeroSpiaSelezionati : public QWidget, public DestinazioneFormazioni
{
    Q_OBJECT

public:
    explicit NumeroSpiaSelezionati(core::ui::MainWindow &principale, QWidget *parent = nullptr);
    ~NumeroSpiaSelezionati() override;

    // Where a print goes when the machine has no printer; empty: the program folder.
    void setCartellaStampa(const QString &cartella) { m_cartellaStampa = cartella; }

    // The window's selection as its boards, lists, boxes and chosen draw
    // show it: what every run reads at its start.
    spy_numbers::ParametriSpia ConfiguraParametri() const;

    // The formation dialog's copies.
    void copiaInRilevazione(const std::vector<int> &numeri) override;
    void copiaInVerifica(const std::vector<int> &numeri) override;

    bool ricercaInCorso() const;
    EsecutoreRicerca *esecutore() const;
    const std::vector<spy_numbers::CasoSpia> &casi() const;

signals:
    void ricercaTerminata();

private:
    void apertura();
    void collegaSelezione();
    void collegaComandi();
    void sceltaCambiata();
    void alterna(spy_numbers::Tavola t, int riga, int colonna);
    void tutte(spy_numbers::Tavola t, bool marcate);
    // A number board cleared, then these numbers marked on it.
    void soloNumeri(spy_numbers::Tavola t, std::span<const int> numeri);

    // The window's commands.
    void classifica(int dimensione);
    void avviaRicerca(spy_numbers::Ricerca ricerca);
    void ricercaFinita(spy_numbers::Ricerca ricerca, bool interrotta);
    void doppioClicClassifica(int riga);
    void doppioClicMigliori(int riga);
    void doppioClicRuota(int colonna);
    void ruoteDaMigliori();
    void abbinamenti();
    void doppioClicAbbinamento(int riga);
    void doppioClicCaso(int riga);
    void stampa();
    void copia();
    void dipingiCasi();
    void dipingiVerifica();

    core::ui::MainWindow &m_principale;
    ControlliSpia m_c;
    spy_numbers::TavoleSpia m_tavole = spy_numbers::TavoleSpia::apertura();
    EsecuzioneNumeroSpiaSelezionati *m_esecuzione = nullptr;
    QString m_cartellaStampa;
};

} // namespace spy_numbers::ui
