#pragma once

#include "sums_distances/CasoSommeDistanze.h"
#include "sums_distances/ParametriSommeDistanze.h"

#include <utility>
#include <vector>

namespace sums_distances {

// How a scan ended. Only Completata walked the draws: after the other two the
// window leaves its case count as it was and runs no summary.
enum class EsitoScansione {
    Completata,
    // Neither the sum nor the distance mode is set: the scan stops before it
    // touches anything, so the detail grid keeps the rows it had.
    NessunaModalita,
    // A distance above 45, which no circular distance reaches: the detail grid
    // is emptied, nothing else changes.
    DistanzaOltre45,
};

// The cases of one run, in the order of the scan's loops: by draw, then first
// wheel, second wheel, p1, p2, p3, p4.
struct RisultatoSommeDistanze
{
    EsitoScansione esito = EsitoScansione::Completata;
    bool unaRuota = false;  // the one-wheel scan ("Uguali") produced the cases
    int estrazioneFine = 0; // the range end the check and "in play" used
    int colpi = 0;
    std::vector<CasoSommeDistanze> casi;
};

// What both engines start a run from: the settings made safe once, the range
// of a store of numeroEstrazioni draws, and a result with the one-wheel flag,
// the range end and colpi of those settings, no cases, and the outcome
// NessunaModalita or DistanzaOltre45 when the settings leave nothing to scan;
// Completata when the draws are to be walked.
struct InizioCorsa
{
    ParametriSommeDistanze params;
    Intervallo range;
    RisultatoSommeDistanze risultato;
};
InizioCorsa iniziaCorsa(const ParametriSommeDistanze &richiesti, int numeroEstrazioni);

// One run of an engine: scansione fills the result from the start of the run
// only when the settings leave draws to walk; otherwise the result is the
// refusal as it stands.
template <class Scansione>
RisultatoSommeDistanze eseguiCorsa(const ParametriSommeDistanze &richiesti, int numeroEstrazioni,
                                   Scansione scansione)
{
    InizioCorsa inizio = iniziaCorsa(richiesti, numeroEstrazioni);
    if (inizio.risultato.esito == EsitoScansione::Completata)
        scansione(inizio);
    return std::move(inizio.risultato);
}

// Walks the draws of the range in order, each given to scansione, and moves
// the progress bar every 10 draws.
template <class Scansione>
void scorriEstrazioni(const Intervallo &range, const Avanzamento &avanzamento, Scansione scansione)
{
    for (int d = range.inizio; d <= range.fine; ++d) {
        if (d % 10 == 0 && avanzamento)
            avanzamento(d, range.fine);
        scansione(d);
    }
}

} // namespace sums_distances
