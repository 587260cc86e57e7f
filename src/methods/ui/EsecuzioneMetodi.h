#pragma once

#include "methods/CasoMetodo.h"
#include "methods/ConvergenzeMetodi.h"
#include "methods/ElencoSfaldamenti.h"
#include "methods/Metodo.h"
#include "methods/ParametriMetodi.h"
#include "methods/ReportInGioco.h"
#include "methods/StatisticheMetodo.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace core::ui {
class MainWindow;
} // namespace core::ui

namespace methods::ui {

// A case with its hits, as the list of hits shows it.
struct ElencoCaso
{
    CasoMetodo caso;
    std::vector<Sfaldamento> sfaldamenti;
};

// The runs of the methods window. Each run copies the shared selection and the
// window's check boxes, which the window reads and passes, into its params
// once, at its start, runs the engine over the draw store, moves the progress
// bar, writes the count box and keeps the typed result the window paints: the
// list of hits, the report and the drill-downs of the convergences read these
// results, never a cell of a grid.
class EsecuzioneMetodi
{
public:
    explicit EsecuzioneMetodi(core::ui::MainWindow &principale);

    // "METODO": the method `numero` over the range, with its statistics; the
    // cases in play and their convergences are dropped. False, and nothing
    // run, for a number that names no method.
    bool metodo(int numero, const OpzioniVerifica &opzioni);
    // "IN GIOCO": methods 01 to 13 over the latest draws, with the
    // convergences; the range start moves to the one the run uses. When it
    // gathers cases, the detail and its statistics are dropped.
    void inGioco(const OpzioniVerifica &opzioni);
    // "Vedi previsioni": the lines of the report of the cases in play.
    std::vector<RigaReportMetodi> previsioni(const OpzioniVerifica &opzioni) const;
    // The case of a row of the detail grid or of the cases in play (row 1 is
    // the first case), with its hits; none on the header or past the cases.
    std::optional<ElencoCaso> elenco(int riga, OrigineElenco griglia,
                                     const OpzioniVerifica &opzioni) const;

    // The drill-downs of the convergences: the cases in play behind a number
    // of FgC1, a cell of fgc1Max (none for an empty cell) and a cell of fg10.
    std::vector<std::size_t> casiDellAmbata(int numero) const;
    std::optional<std::vector<std::size_t>> casiDelMassimo(int riga, int colonna) const;
    std::vector<std::size_t> casiDellAmbo(int riga, int colonna) const;

    const std::vector<CasoMetodo> &casiDettaglio() const { return *m_dettaglio; }
    const std::vector<CasoMetodo> &casiInGioco() const { return *m_inGioco; }
    // The same, shared with the grids that serve the cases as their rows.
    std::shared_ptr<const std::vector<CasoMetodo>> dettaglioCondiviso() const
    {
        return m_dettaglio;
    }
    std::shared_ptr<const std::vector<CasoMetodo>> inGiocoCondiviso() const { return m_inGioco; }
    const StatisticheMetodo &statistiche() const { return m_statistiche; }
    const EsitiAmbata &esiti() const { return m_esiti; }
    // The convergences of the cases in play; none after "METODO".
    const std::optional<ConvergenzeMetodi> &convergenze() const { return m_convergenze; }

private:
    ParametriMetodi parametri(const OpzioniVerifica &opzioni) const;
    Tabelle tabelle() const;
    Avanzamento avanzamento() const;

    core::ui::MainWindow &m_principale;
    std::shared_ptr<const std::vector<CasoMetodo>> m_dettaglio;
    std::shared_ptr<const std::vector<CasoMetodo>> m_inGioco;
    StatisticheMetodo m_statistiche{};
    EsitiAmbata m_esiti{};
    std::optional<ConvergenzeMetodi> m_convergenze;
};

} // namespace methods::ui
