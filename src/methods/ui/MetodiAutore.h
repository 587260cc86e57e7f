#pragma once

#include "methods/CasoMetodo.h"
#include "methods/ParametriMetodi.h"
#include "methods/ui/EsecuzioneMetodi.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <vector>

class QCheckBox;
class QComboBox;
class QTabWidget;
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
// the grid, and one on that pop-up closes it. The window reads its list and
// boxes into the run's options, calls its runs (EsecuzioneMetodi), which keep
// the typed results, and paints those results (PitturaMetodi).
class MetodiAutore : public QWidget
{
    Q_OBJECT

public:
    // The window reaches the rest of the program through the main window: its
    // shared selection (range, count box, progress bar) and the viewers it fills.
    explicit MetodiAutore(core::ui::MainWindow &principale, QWidget *parent = nullptr);

    // "METODO", "IN GIOCO" and "Vedi previsioni".
    void metodo();
    void inGioco();
    void vediPrevisioni();

    core::ui::Grid *griglia(const QString &nome) const;
    const std::vector<methods::CasoMetodo> &casiDettaglio() const
    {
        return m_esecuzione.casiDettaglio();
    }
    const std::vector<methods::CasoMetodo> &casiInGioco() const
    {
        return m_esecuzione.casiInGioco();
    }
    // The boxes of the forecast check, as they stand.
    methods::OpzioniVerifica opzioni() const;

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
    void stampa(core::ui::Grid *griglia, bool conferma, bool orizzontale);
    void copia(const core::ui::Grid *griglia);
    // A pop-up shows below the grids it shrinks; closing it gives them back
    // their full height.
    void popup(core::ui::Grid *popup, QWidget *sopra, bool aperto);

    // A double click on a case row lists its hits.
    void elenco(int riga, methods::OrigineElenco griglia);
    // The drill-downs of the convergences: the cases behind a number of FgC1,
    // a cell of fgc1Max or of fg10, marked, in the pop-up below the grid.
    void casiDellAmbata(int riga);
    void casiDelMassimo(int riga, int colonna);
    void casiDellAmbo(int riga, int colonna);
    void casiScelti(core::ui::Grid *sotto, QWidget *sopra, const std::vector<std::size_t> &casi);
    void dipingiMetodo();
    void dipingiInGioco();

    core::ui::MainWindow &m_principale;
    EsecuzioneMetodi m_esecuzione;
    QComboBox *m_combo1 = nullptr;
    QCheckBox *m_ambata = nullptr, *m_treAmbi = nullptr, *m_quartina = nullptr, *m_tutte = nullptr,
              *m_nazionale = nullptr, *m_stop = nullptr;
    QTabWidget *m_sstab1 = nullptr, *m_sstab2 = nullptr;
    core::ui::Grid *m_fg1 = nullptr, *m_fg2 = nullptr, *m_fgstat = nullptr, *m_fg5 = nullptr,
                   *m_fg12 = nullptr, *m_fgc1 = nullptr, *m_fgc1Max = nullptr, *m_fgl = nullptr,
                   *m_fg10 = nullptr, *m_fgkk = nullptr;
    QWidget *m_sopraFGL = nullptr;  // FgC1 and fgc1Max with their buttons
    QWidget *m_sopraFgkk = nullptr; // fg10 with its buttons
    QString m_cartellaStampa;
};

// The factory of the program's table of windows.
QWidget *creaMetodiAutore(core::ui::MainWindow &principale);

} // namespace methods::ui
