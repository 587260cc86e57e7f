#pragma once

#include "methods/CasoMetodo.h"
#include "methods/ConvergenzeMetodi.h"
#include "methods/ElencoSfaldamenti.h"
#include "methods/Metodo.h"
#include "methods/ParametriMetodi.h"

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QTabWidget;

namespace core::ui {
class Grid;
class MainWindow;
} // namespace core::ui

namespace methods::ui {

// The controls of the methods window that a run reads or writes.
struct ControlliMetodi
{
    QComboBox *combo1 = nullptr;
    QCheckBox *ambata = nullptr, *treAmbi = nullptr, *quartina = nullptr, *tutte = nullptr,
              *nazionale = nullptr, *stop = nullptr;
    QTabWidget *sstab1 = nullptr, *sstab2 = nullptr;
    core::ui::Grid *fg1 = nullptr, *fg2 = nullptr, *fgstat = nullptr, *fg5 = nullptr,
                   *fg12 = nullptr, *fgc1 = nullptr, *fgc1Max = nullptr, *fgl = nullptr,
                   *fg10 = nullptr, *fgkk = nullptr;
};

// The runs of the methods window. Each run copies the shared selection and the
// window's check boxes into its params once, at its start, runs the engine over
// the draw store and keeps the typed result it painted: the list of hits, the
// report and the drill-downs of the convergences read these results, never a
// cell of a grid.
class EsecuzioneMetodi
{
public:
    EsecuzioneMetodi(core::ui::MainWindow &principale, const ControlliMetodi &controlli);

    // "METODO": the chosen method over the range, with its statistics.
    void metodo();
    // "IN GIOCO": methods 01 to 13 over the latest draws, with the convergences.
    void inGioco();
    // "Vedi previsioni": the report of the cases in play.
    void vediPrevisioni();
    // A double click on a case row of the detail grid or of the cases in play.
    void elenco(int riga, OrigineElenco griglia);

    // The drill-downs of the convergences fill their pop-up and tell whether it
    // opens; the window then shrinks the grids above it.
    bool casiDellAmbata(int riga);              // FgC1
    bool casiDelMassimo(int riga, int colonna); // fgc1Max
    void casiDellAmbo(int riga, int colonna);   // fg10, always opens

    const std::vector<CasoMetodo> &casiDettaglio() const { return *m_dettaglio; }
    const std::vector<CasoMetodo> &casiInGioco() const { return *m_inGioco; }
    OpzioniVerifica opzioni() const;

private:
    ParametriMetodi parametri() const;
    Tabelle tabelle() const;
    Avanzamento avanzamento() const;
    void svuotaConvergenzeAmbata();

    core::ui::MainWindow &m_principale;
    ControlliMetodi m_c;
    // What fg1 and fg2 show; the grids serve their rows from them.
    std::shared_ptr<const std::vector<CasoMetodo>> m_dettaglio;
    std::shared_ptr<const std::vector<CasoMetodo>> m_inGioco;
    std::optional<ConvergenzeMetodi> m_convergenze;
};

} // namespace methods::ui
