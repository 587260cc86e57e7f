#include "sums_distances/RisultatoSommeDistanze.h"

namespace sums_distances {

InizioCorsa iniziaCorsa(const ParametriSommeDistanze &richiesti, int numeroEstrazioni)
{
    InizioCorsa inizio{normalizza(richiesti), {}, {}};
    const ParametriSommeDistanze &params = inizio.params;
    inizio.range = intervallo(params, numeroEstrazioni);
    RisultatoSommeDistanze &risultato = inizio.risultato;
    risultato.unaRuota = params.unaRuota();
    risultato.estrazioneFine = inizio.range.fine;
    risultato.colpi = params.colpi;
    if (!params.modoSomma && !params.modoDistanza)
        risultato.esito = EsitoScansione::NessunaModalita;
    else if (params.modoDistanza && params.valoreSommaDistanza > 45)
        risultato.esito = EsitoScansione::DistanzaOltre45;
    return inizio;
}

} // namespace sums_distances
