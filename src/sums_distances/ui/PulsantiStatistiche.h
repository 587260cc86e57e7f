#pragma once

#include "sums_distances/ui/Statistiche.h"

#include <QIcon>
#include <QPageLayout>

namespace sums_distances::ui {

enum class Azione { Copia, Stampa, StampaConConferma, StampaPrevisioni, Operazione };

// The small picture buttons beside the grids: what each does, on which grid.
struct PulsanteGriglia
{
    const char *nome;
    const char *suggerimento;
    Azione azione;
    Statistiche::Griglia griglia;
    QPageLayout::Orientation orientamento = QPageLayout::Portrait;
    bool sfondo = true; // the light green of the print and copy buttons
    Statistiche::Operazione operazione = Statistiche::Operazione::EsitiRigaSelezionata;
};

extern const std::array<PulsanteGriglia, 14> PulsantiGriglie;

// The picture of a button; the old pictures are not kept.
QIcon icona(Azione azione);

} // namespace sums_distances::ui
