#pragma once

#include "spy_numbers/CasiSpia.h"
#include "spy_numbers/ParametriSpia.h"
#include "spy_numbers/TavoleSpia.h"
#include "spy_numbers/ui/ControlliSpia.h"
#include "spy_numbers/ui/DestinazioneFormazioni.h"

#include <QWidget>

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
// held as data and painted; every run reads it once, at its start. This file
// builds the controls and turns their events into calls of the runs.
class NumeroSpiaSelezionati : public QWidget, public DestinazioneFormazioni
{
    Q_OBJECT

public:
    explicit NumeroSpiaSelezionati(core::ui::MainWindow &principale, QWidget *parent = nullptr);
    ~NumeroSpiaSelezionati() override;

    // Where a print goes when the machine has no printer; empty: the program folder.
    void setCartellaStampa(const QString &cartella);

    // Public operations.
    spy_numbers::ParametriSpia ConfiguraParametri() const;
    void RilevazioneCasistiche();
    int RilevazioneEstrazioneIniziale();

    // The formation dialog's copies.
    void copiaInRilevazione(const std::vector<int> &numeri) override;
    void copiaInVerifica(const std::vector<int> &numeri) override;

    bool ricercaInCorso() const;
    EsecutoreRicerca *esecutore() const;
    const std::vector<spy_numbers::CasoSpia> &casi() const;

signals:
    void ricercaTerminata();

private:
    QWidget *costruisciStriscia();
    QWidget *costruisciSinistra();
    QWidget *costruisciSchede();
    QWidget *costruisciCentro();
    QWidget *costruisciDestra();
    void apertura();
    void collegaSelezione();
    void collegaComandi();
    void sceltaCambiata();
    void alterna(spy_numbers::Tavola t, int riga, int colonna);
    void tutte(spy_numbers::Tavola t, bool marcate);

    core::ui::MainWindow &m_principale;
    ControlliSpia m_c;
    spy_numbers::TavoleSpia m_tavole = spy_numbers::TavoleSpia::apertura();
    EsecuzioneNumeroSpiaSelezionati *m_esecuzione = nullptr;
};

} // namespace spy_numbers::ui
