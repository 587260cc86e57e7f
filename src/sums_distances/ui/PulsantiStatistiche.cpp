#include "sums_distances/ui/PulsantiStatistiche.h"

#include "core/viewers/ui/AspettoFinestre.h"

namespace sums_distances::ui {

namespace {

using G = Statistiche::Griglia;
using P = QPageLayout::Orientation;
using O = Statistiche::Operazione;

const char *const Copia = "Copia negli appunti";
const char *const Stampa = "Stampa";

} // namespace

const std::array<PulsanteGriglia, 14> PulsantiGriglie = {{
    {"Command18", Copia, Azione::Copia, G::FG1},
    {"Command17", Stampa, Azione::StampaConConferma, G::FG1, P::Landscape},
    {"Command19", "Visualizza esiti riga selezionata", Azione::Operazione, G::FG1, P::Portrait,
     false, O::EsitiRigaSelezionata},
    {"Command12", Copia, Azione::Copia, G::FgC1},
    {"Command11", Stampa, Azione::Stampa, G::FgC1},
    {"Command14", Copia, Azione::Copia, G::fgc1Max},
    {"Command13", Stampa, Azione::Stampa, G::fgc1Max},
    {"Command16", Copia, Azione::Copia, G::fg10},
    {"Command15", Stampa, Azione::StampaConConferma, G::fg10, P::Landscape},
    {"Command7", Copia, Azione::Copia, G::fg3},
    {"Command10", "Vedi previsioni", Azione::Operazione, G::fg3, P::Portrait, true,
     O::VediPrevisioni},
    {"Command8", Stampa, Azione::StampaPrevisioni, G::fg3, P::Landscape},
    {"Command32", Copia, Azione::Copia, G::FgPR},
    {"Command6", Stampa, Azione::StampaPrevisioni, G::FgPR},
}};

QIcon icona(Azione azione)
{
    switch (azione) {
    case Azione::Copia:
        return core::viewers::ui::iconaCopia();
    case Azione::Stampa:
    case Azione::StampaConConferma:
    case Azione::StampaPrevisioni:
        return core::viewers::ui::iconaStampa();
    case Azione::Operazione:
        break;
    }
    return core::viewers::ui::iconaElenco();
}

} // namespace sums_distances::ui
