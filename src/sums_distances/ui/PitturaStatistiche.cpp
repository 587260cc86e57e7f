#include "sums_distances/ui/PitturaStatistiche.h"

#include "core/ui/Grid.h"
#include "sums_distances/RiepilogoSommeDistanze.h"
#include "sums_distances/ui/PitturaCasi.h"
#include "sums_distances/ui/PitturaConvergenze.h"
#include "sums_distances/ui/PitturaPrevisioni.h"
#include "sums_distances/ui/PitturaRiepilogo.h"
#include "sums_distances/ui/Statistiche.h"

#include <vector>

namespace sums_distances::ui {

namespace {

// The convergence tables of the forecasts in play, then their page.
void dipingiConvergenze(Statistiche &finestra,
                        const sums_distances::ConvergenzeSommeDistanze &convergenze)
{
    riempiConvergenze(*finestra.FgC1(), *finestra.fgc1Max(), *finestra.fg10(), convergenze);
    finestra.mostraPagina(2);
}

} // namespace

void svuotaRiepilogo(Statistiche &finestra, bool ancheFg12)
{
    for (core::ui::Grid *grid :
         {finestra.Fg5(), ancheFg12 ? finestra.Fg12() : nullptr, finestra.FG2()})
        if (grid)
            grid->model().clearText(core::ui::CellRange{1, 1, grid->rows() - 1, grid->cols() - 1});
    for (int r = 1; r < finestra.FG2()->rows(); ++r)
        finestra.FG2()->model().setFloodPercent(r, 2, 0);
}

void svuotaPrevisioni(Statistiche &finestra)
{
    for (core::ui::Grid *grid : {finestra.fg10(), finestra.FgC1(), finestra.fg3(), finestra.FgPR()})
        grid->setRows(1);
    // Cut to one row and grown again: the row of maxima comes back plain.
    core::ui::Grid *massimi = finestra.fgc1Max();
    massimi->setRows(1);
    massimi->setRows(2);
    massimi->setFixedRows(2);
}

void dipingiRisultato(Statistiche &finestra,
                      std::shared_ptr<const sums_distances::RisultatoSommeDistanze> risultato)
{
    finestra.mostraPagina(0);
    svuotaRiepilogo(finestra, !risultato->unaRuota);
    if (risultato->esito == sums_distances::EsitoScansione::Completata)
        riempiRiepilogo(*finestra.FG2(), *finestra.Fg5(), *finestra.Fg12(),
                        sums_distances::riepiloga(*risultato));
    riempiDettaglio(*finestra.FG1(), std::move(risultato));
    svuotaPrevisioni(finestra);
    finestra.FG1()->scrollToEnd();
}

void svuotaPerPrevisioni(Statistiche &finestra)
{
    for (core::ui::Grid *grid : {finestra.fg3(), finestra.FgPR(), finestra.FgC1(), finestra.FGL(),
                                 finestra.fg10(), finestra.fgkk()})
        grid->setRows(1);
    finestra.fgc1Max()->setRows(2);
    for (core::ui::Grid *grid : {finestra.FgTU(), finestra.FgTA()})
        segnaRuote(*grid, {std::string(), {}});
}

void dipingiPrevisioni(Statistiche &finestra, const sums_distances::PrevisioniInCorso &previsioni,
                       const sums_distances::ConvergenzeSommeDistanze *convergenze)
{
    std::vector<sums_distances::RigaDettaglio> righe;
    righe.reserve(previsioni.previsioni.size());
    for (const sums_distances::PrevisioneInGioco &p : previsioni.previsioni)
        righe.push_back(p.celle);
    riempiPrevisioni(*finestra.fg3(), righe);
    if (convergenze)
        dipingiConvergenze(finestra, *convergenze);
    if (!righe.empty()) {
        riempiSintetico(*finestra.FgPR(), previsioni.sintetico);
        evidenziaAmbate(*finestra.FgC1());
    }
    finestra.FG1()->setRows(1);
    svuotaRiepilogo(finestra, true);
    evidenziaMassimi(*finestra.fgc1Max());
}

} // namespace sums_distances::ui
