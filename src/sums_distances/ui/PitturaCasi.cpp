#include "sums_distances/ui/PitturaCasi.h"

#include "core/Palette.h"
#include "core/ui/Grid.h"
#include "core/ui/ScriviCelle.h"
#include "sums_distances/ColoriEsito.h"
#include "sums_distances/ui/SorgenteDettaglio.h"

#include <algorithm>

namespace sums_distances::ui {

void incorniciaInGioco(core::ui::Grid &griglia, int riga)
{
    griglia.setBorder(core::ui::CellRange{riga, 0, riga, griglia.cols() - 1},
                      core::palette::CorniceInGioco, 1);
}

void riempiDettaglio(core::ui::Grid &fg1,
                     std::shared_ptr<const sums_distances::RisultatoSommeDistanze> risultato)
{
    using sums_distances::EsitoScansione;
    if (risultato->esito == EsitoScansione::NessunaModalita)
        return;
    core::ui::GridModel &modello = fg1.model();
    int primaInGioco = -1;
    {
        const core::ui::GridModel::Bulk bulk(modello);
        // Down to the header first, so that no look of the former rows stays.
        modello.setSource(nullptr);
        modello.setRows(1);
        modello.setSource(std::make_shared<SorgenteDettaglio>(risultato));
        for (std::size_t i = 0; i < risultato->casi.size(); ++i) {
            const sums_distances::CasoSommeDistanze &caso = risultato->casi[i];
            if (caso.inGioco && !caso.positivo()) {
                const int riga = 1 + static_cast<int>(i);
                incorniciaInGioco(fg1, riga);
                if (primaInGioco < 0)
                    primaInGioco = riga;
            }
        }
    }
    if (risultato->esito != EsitoScansione::Completata)
        return;
    fg1.autoSize(colonna::Cinquina1);
    fg1.autoSize(colonna::Cinquina2);
    // The summary's pass from the bottom up ends on the topmost case in play.
    if (primaInGioco > 0)
        fg1.select(core::ui::CellRange{primaInGioco, 0, primaInGioco, fg1.cols() - 1});
}

void riempiDettaglio(core::ui::Grid &fg1, const sums_distances::RisultatoSommeDistanze &risultato)
{
    riempiDettaglio(fg1, std::make_shared<const sums_distances::RisultatoSommeDistanze>(risultato));
}

void riempiPrevisioni(core::ui::Grid &griglia,
                      const std::vector<sums_distances::RigaDettaglio> &righe)
{
    core::ui::GridModel &modello = griglia.model();
    {
        const core::ui::GridModel::Bulk bulk(modello);
        modello.setRows(1);
        modello.setRows(1 + static_cast<int>(righe.size()));
        for (std::size_t i = 0; i < righe.size(); ++i)
            core::ui::scriviCelle(modello, 1 + static_cast<int>(i), righe[i], colonna::Estrazione);
    }
    griglia.autoSize(0, griglia.cols() - 1);
}

} // namespace sums_distances::ui
