#pragma once

#include "sums_distances/ConvergenzeSommeDistanze.h"
#include "sums_distances/CronologiaEsiti.h"
#include "sums_distances/PresentazioneConvergenze.h"
#include "sums_distances/PrevisioniInCorso.h"
#include "sums_distances/ReportPrevisioni.h"
#include "sums_distances/RisultatoSommeDistanze.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace core::ui {
class MainWindow;
}

namespace sums_distances::ui {

// The runs of the sums and distances window. "ELABORAZIONE" and "PREVISIONI IN
// CORSO" read the params once from the shared selection and the window's
// "Consenti ripetizione numeri", run the engine over the shared draw store,
// write the count box and the progress bar, and keep the typed results: the
// painting, the case views, the outcome chronology, the report and the
// drill-downs of the convergence tables read these, never a cell.
class EsecuzioneStatistiche
{
public:
    explicit EsecuzioneStatistiche(core::ui::MainWindow &principale);

    // "ELABORAZIONE": the scan of the selection, one wheel under "Uguali".
    void elaborazione(bool consentiRipetizioneNumeri);
    // "PREVISIONI IN CORSO": the scans at the newest draw for every target.
    void previsioniInCorso(bool consentiRipetizioneNumeri);

    // A scan's result kept as a run's own: the last scan, and the cases FG1
    // shows, which a scan without a mode leaves as they were. The forecasts
    // in play and their convergences are forgotten.
    void tieni(std::shared_ptr<const sums_distances::RisultatoSommeDistanze> scansione);
    // The forecasts in play of a run kept, with their convergences when a
    // target was swept; a run that could not start keeps none, and leaves the
    // cases alone.
    void tieniPrevisioni(sums_distances::PrevisioniInCorso previsioni);

    // The last scan, as it is painted.
    std::shared_ptr<const sums_distances::RisultatoSommeDistanze> scansioneCondivisa() const
    {
        return m_scansione;
    }
    const sums_distances::PrevisioniInCorso &previsioni() const { return m_previsioni; }
    // The convergence tables of the forecasts in play; none when no target
    // was swept.
    const sums_distances::ConvergenzeSommeDistanze *convergenze() const;

    // A double click on a convergence table: what the forecasts behind the
    // cell rewrite. The ambata table names its number (0 on the header),
    // since the player may have sorted it.
    sums_distances::Approfondimento approfondisciAmbata(int numero) const;
    sums_distances::Approfondimento approfondisciMassimo(int riga, int colonna) const;
    sums_distances::Approfondimento approfondisciCoppia(int riga, int colonna) const;

    // The case of a typed row of FG1's cases (the grid's source row); none
    // past the cases.
    std::optional<sums_distances::CasoSommeDistanze> caso(int indice) const;
    // The outcome chronology of a case, over the colpi chosen now.
    std::vector<sums_distances::EventoCronologia>
    cronologia(const sums_distances::CasoSommeDistanze &caso) const;
    // The rows of the report of the forecasts in play.
    std::vector<sums_distances::RigaReport> report() const;
    // Title of the printed forecasts in play: the range end, the wheel
    // relation and the wheels of the main window.
    QString titoloPrevisioni() const;

private:
    void dimenticaPrevisioni();

    core::ui::MainWindow &m_principale;
    // The position relation of the last analysis run, which the forecasts in
    // play keep.
    int m_tipoPosizioni;
    std::shared_ptr<const sums_distances::RisultatoSommeDistanze> m_scansione;
    // Shared with FG1, which serves its rows from it.
    std::shared_ptr<const sums_distances::RisultatoSommeDistanze> m_risultato;
    sums_distances::PrevisioniInCorso m_previsioni;
    sums_distances::ConvergenzeSommeDistanze m_convergenze;
};

} // namespace sums_distances::ui
