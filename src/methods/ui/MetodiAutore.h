#pragma once

#include "methods/CasoMetodo.h"
#include "methods/ParametriMetodi.h"
#include "methods/ui/EsecuzioneMetodi.h"

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <vector>

class QToolButton;

namespace core::ui {
class Grid;
class MainWindow;
} // namespace core::ui

namespace methods::ui {

// The window of the author's methods, "Metodi di Fenzolari": the list of the
// fourteen methods, "METODO" (one method over the range, with its outcome
// statistics), "IN GIOCO" (methods 01 to 13 over the latest draws, with the
// convergences of their forecasts), the boxes of the forecast check, and three
// pages of grids with their print, copy and help buttons. A double click on a
// case lists its hits; one on a convergence opens the cases behind it below
// the grid, and one on that pop-up closes it.
class MetodiAutore : public QWidget
{
    Q_OBJECT

public:
    // The window reaches the rest of the program through the main window: its
    // shared selection (range, count box, progress bar) and the viewers it fills.
    explicit MetodiAutore(core::ui::MainWindow &principale, QWidget *parent = nullptr);
    ~MetodiAutore() override;

    // "METODO", "IN GIOCO" and "Vedi previsioni".
    void metodo() { m_esecuzione->metodo(); }
    void inGioco() { m_esecuzione->inGioco(); }
    void vediPrevisioni() { m_esecuzione->vediPrevisioni(); }

    core::ui::Grid *griglia(const QString &nome) const;
    const std::vector<methods::CasoMetodo> &casiDettaglio() const
    {
        return m_esecuzione->casiDettaglio();
    }
    const std::vector<methods::CasoMetodo> &casiInGioco() const
    {
        return m_esecuzione->casiInGioco();
    }
    methods::OpzioniVerifica opzioni() const { return m_esecuzione->opzioni(); }

    // Where printing writes its PDF on a machine without a printer.
    void setCartellaStampa(const QString &cartella) { m_cartellaStampa = cartella; }

private:
    void costruisci();
    QWidget *paginaDettaglio();
    QWidget *paginaStatistiche();
    QWidget *paginaInGioco();
    QWidget *paginaConvergenzeAmbata();
    QWidget *paginaConvergenzeAmbi();
    void carica();
    QToolButton *pulsante(const char *nome, const QString &suggerimento, QWidget *parent);
    void stampa(core::ui::Grid *grid, bool conferma, bool orizzontale);
    void copia(const core::ui::Grid *grid);
    void aiuto(int contesto);
    // A pop-up shows below the grids it shrinks; closing it gives them back
    // their full height.
    void popup(core::ui::Grid *popup, QWidget *sopra, bool aperto);

    core::ui::MainWindow &m_principale;
    ControlliMetodi m_c;
    QWidget *m_sopraFGL = nullptr;  // FgC1 and fgc1Max with their buttons
    QWidget *m_sopraFgkk = nullptr; // fg10 with its buttons
    QString m_cartellaStampa;
    std::unique_ptr<EsecuzioneMetodi> m_esecuzione;
};

// The factory of the program's table of windows.
QWidget *creaMetodiAutore(core::ui::MainWindow &principale);

} // namespace methods::ui
