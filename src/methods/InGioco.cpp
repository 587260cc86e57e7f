#include "methods/InGioco.h"

#include "core/ArchivioEstrazioni.h"
#include "methods/Scansione.h"

#include <algorithm>

namespace methods {

int inizioInGioco(int numeroEstrazioni, int colpi)
{
    return std::max(1, numeroEstrazioni - colpi);
}

RisultatoInGioco eseguiInGioco(const core::ArchivioEstrazioni &archivio, const Tabelle &tabelle,
                               const ParametriMetodi &params, const Avanzamento &avanzamento)
{
    ParametriMetodi p = normalizza(params);
    RisultatoInGioco r;
    r.inizio = inizioInGioco(archivio.numeroEstrazioni(), p.colpi);
    r.fine = std::max(p.estrazioneFine, r.inizio);
    p.estrazioneInizio = r.inizio;
    p.estrazioneFine = r.fine;
    for (int m = 1; m <= UltimoMetodoInGioco; ++m) {
        RisultatoMetodo uno = eseguiMetodoNormalizzato(m, archivio, tabelle, p, avanzamento);
        r.casi.insert(r.casi.end(), std::make_move_iterator(uno.casi.begin()),
                      std::make_move_iterator(uno.casi.end()));
    }
    return r;
}

} // namespace methods
