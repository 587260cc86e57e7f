#pragma once

#include "sums_distances/ConvergenzeSommeDistanze.h"
#include "sums_distances/PrevisioniInCorso.h"
#include "sums_distances/RisultatoSommeDistanze.h"
#include "sums_distances/ui/Statistiche.h"

#include <QString>

#include <memory>
#include <optional>

namespace core::ui {
class MainWindow;
}

namespace sums_distances::ui {

// The runs of the sums and distances window. "ELABORAZIONE" and "PREVISIONI IN
// CORSO" read the params once from the shared selection and the window's
// "Consenti ripetizione numeri", run the engine over the shared draw store,
// write the count box and the progress bar, and keep the typed results they
// painted: the case views, the outcome chronology, the report and the
// drill-downs of the convergence tables read these, never a cell.
class EsecuzioneStatistiche
{
public:
    EsecuzioneStatistiche(core::ui::MainWindow &principale, Statistiche &finestra);

    // "ELABORAZIONE": the scan of the selection, one wheel under "Uguali".
    void elaborazione();
    // "PREVISIONI IN CORSO": the scans at the newest draw for every target.
    void previsioniInCorso();

    // What a scan shows: the cases page in front, the summary blanked and, for
    // a scan that walked the draws, written again; FG1 rebuilt and scrolled to
    // its end; the forecast grids emptied. The result is kept.
    void mostraRisultato(std::shared_ptr<const sums_distances::RisultatoSommeDistanze> risultato);
    void mostraRisultato(const sums_distances::RisultatoSommeDistanze &risultato);
    // What the forecasts in play show: the forecasts, their short list and
    // convergences, the detail and summary emptied. Kept for the drill-downs.
    void mostraPrevisioniInCorso(sums_distances::PrevisioniInCorso previsioni);
    // The forecast grids and the convergence tables back to their headers.
    void svuotaPrevisioni();

    // The convergence tables from the forecasts in play, then their page.
    void convergenze();
    // The summary pages written again from the cases of the last run.
    void riscriviRiepilogo();
    // A double click on a convergence table: the forecasts behind a cell.
    void approfondisci(Statistiche::Griglia tabella, int riga, int colonna);

    // A double click on a case: the range start or the square.
    void vistaCaso(int riga, int colonna);
    // The outcome chronology of FG1's current case, over the colpi chosen now.
    void esitiRigaSelezionata();
    // The report of the forecasts in play.
    void vediPrevisioni() const;
    // Title of the printed forecasts in play: the range end, the wheel
    // relation and the wheels of the main window.
    QString titoloPrevisioni() const;

    // The case of FG1's current row in the last run shown; none on the
    // header, on an empty grid, or once the grid was emptied.
    std::optional<sums_distances::CasoSommeDistanze> casoCorrente() const;
    std::optional<sums_distances::CasoSommeDistanze> casoDellaRiga(int riga) const;
    const sums_distances::PrevisioniInCorso &previsioni() const { return m_previsioni; }

private:
    sums_distances::ParametriSommeDistanze parametri() const;

    core::ui::MainWindow &m_principale;
    Statistiche &m_finestra;
    // The position relation of the last analysis run, which the forecasts in
    // play keep.
    int m_tipoPosizioni;
    // Shared with FG1, which serves its rows from it.
    std::shared_ptr<const sums_distances::RisultatoSommeDistanze> m_risultato;
    sums_distances::PrevisioniInCorso m_previsioni;
    sums_distances::ConvergenzeSommeDistanze m_convergenze;
};

} // namespace sums_distances::ui
