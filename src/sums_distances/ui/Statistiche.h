#pragma once

#include "sums_distances/PrevisioniInCorso.h"
#include "sums_distances/RisultatoSommeDistanze.h"
#include "sums_distances/ui/EsecuzioneStatistiche.h"

#include <QString>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QTabWidget;

namespace core::ui {
class Grid;
class MainWindow;
} // namespace core::ui

namespace sums_distances::ui {

// The sums and distances analysis window: the run buttons, the option on
// shared numbers, and three levels of tab pages with every grid in which the
// analysis shows its cases, summaries, forecasts in play and convergences.
// The window lays out and loads the grids; its buttons read the controls and
// call the runs of its EsecuzioneStatistiche, which keeps the typed results,
// and the window paints those (PitturaStatistiche and the other Pittura
// files); the case views, the drill-downs, the report and the prints read them.
class Statistiche : public QWidget
{
    Q_OBJECT

public:
    // The grids, in the order of the designs that build them.
    enum class Griglia {
        FG1,
        FG2,
        Fg5,
        Fg12,
        fg3,
        FgPR,
        FgC1,
        fgc1Max,
        FgTA,
        FGL,
        fg10,
        FgTU,
        fgkk,
        fgs,
    };
    static constexpr int NumeroGriglie = 14;

    // What a picture button beside a grid starts besides a copy or a print.
    enum class Operazione {
        EsitiRigaSelezionata, // outcome chronology of the selected case
        VediPrevisioni,       // the report of the forecasts in play
    };

    explicit Statistiche(core::ui::MainWindow &principale, QWidget *parent = nullptr);

    core::ui::Grid *griglia(Griglia g) const { return m_griglie[static_cast<std::size_t>(g)]; }
    core::ui::Grid *FG1() const { return griglia(Griglia::FG1); }
    core::ui::Grid *FG2() const { return griglia(Griglia::FG2); }
    core::ui::Grid *Fg5() const { return griglia(Griglia::Fg5); }
    core::ui::Grid *Fg12() const { return griglia(Griglia::Fg12); }
    core::ui::Grid *fg3() const { return griglia(Griglia::fg3); }
    core::ui::Grid *FgPR() const { return griglia(Griglia::FgPR); }
    core::ui::Grid *FgC1() const { return griglia(Griglia::FgC1); }
    core::ui::Grid *fgc1Max() const { return griglia(Griglia::fgc1Max); }
    core::ui::Grid *FgTA() const { return griglia(Griglia::FgTA); }
    core::ui::Grid *FGL() const { return griglia(Griglia::FGL); }
    core::ui::Grid *fg10() const { return griglia(Griglia::fg10); }
    core::ui::Grid *FgTU() const { return griglia(Griglia::FgTU); }
    core::ui::Grid *fgkk() const { return griglia(Griglia::fgkk); }
    core::ui::Grid *fgs() const { return griglia(Griglia::fgs); }

    QTabWidget *SSTab1() const { return m_sstab1; }
    QTabWidget *SSTab2() const { return m_sstab2; }
    QTabWidget *SSTab3() const { return m_sstab3; }

    // "Consenti ripetizione numeri": the two ambi of a case may share a number.
    bool consentiRipetizioneNumeri() const;

    // Brings a page of the outer tab control to the front, as a run does.
    void mostraPagina(int pagina);

    // "ELABORAZIONE" (both scans: one wheel under "Uguali") and "PREVISIONI
    // IN CORSO", each painted once it ran.
    void elaborazione();
    void previsioniInCorso();

    // Shows a scan's result as a run does: the cases page in front, the
    // summary blanked and, for a scan that walked the draws, written again;
    // FG1 rebuilt and scrolled to its end; the forecast grids emptied.
    void mostraRisultato(sums_distances::RisultatoSommeDistanze risultato);
    // Shows forecasts in play as the run does: the forecasts, their short
    // list and convergences, the detail and summary emptied.
    void mostraPrevisioniInCorso(sums_distances::PrevisioniInCorso previsioni);
    const EsecuzioneStatistiche &esecuzione() const { return m_esecuzione; }

    // A double click on a case: the range start or the square.
    void vistaCaso(int riga, int colonna);
    // The outcome chronology of FG1's current case, over the colpi chosen now.
    void esitiRigaSelezionata();
    // The report of the forecasts in play.
    void vediPrevisioni() const;
    // A double click on a convergence table: the forecasts behind a cell.
    void approfondisci(Griglia tabella, int riga, int colonna);

    // The print buttons print here when the machine has no printer; empty is
    // the program folder.
    void setCartellaStampa(const QString &cartella) { m_cartellaStampa = cartella; }

private:
    void creaGriglie();
    void creaPagine();
    QWidget *paginaDettaglio();
    QWidget *paginaRiepilogo();
    QWidget *paginaPrevisioniInGioco();
    QWidget *paginaConvergenzeAmbata();
    QWidget *paginaConvergenzeAmbi();
    QWidget *pulsantiGriglia(std::initializer_list<const char *> nomi, QWidget *parent);
    void azionePulsante(std::size_t indice);
    void dipingiScansione();
    void dipingiPrevisioni();
    // The case of a row of FG1, after any sort; none on the header, on an
    // empty grid or on a row the run did not serve.
    std::optional<sums_distances::CasoSommeDistanze> casoDellaRiga(int riga) const;

    // The loading, in its order.
    void carica();
    void caricaDettaglio();
    void caricaRiepilogo();
    void caricaPrevisioni();
    void caricaConvergenze();

    std::array<core::ui::Grid *, NumeroGriglie> m_griglie{};
    QTabWidget *m_sstab1 = nullptr;
    QTabWidget *m_sstab2 = nullptr;
    QTabWidget *m_sstab3 = nullptr;
    QCheckBox *m_chnu = nullptr;
    QString m_cartellaStampa;
    core::ui::MainWindow &m_principale;
    EsecuzioneStatistiche m_esecuzione;
};

// The window as the program's table of windows makes it.
QWidget *creaStatistiche(core::ui::MainWindow &principale);

} // namespace sums_distances::ui
