#include "triplets/ParametriTerzine.h"

#include "core/CopiaSelezione.h"
#include "core/Selezione.h"

namespace triplets {

ParametriTerzine daSelezione(const core::Selezione &selezione, bool numeriRipetuti,
                             int numeroEstrazioni)
{
    auto p = core::normalizza(core::parametriDaSelezione<ParametriTerzine>(selezione));
    const core::Intervallo range = core::intervallo(p, numeroEstrazioni);
    p.estrazioneInizio = range.inizio;
    p.estrazioneFine = range.fine;
    p.numeriRipetuti = numeriRipetuti;
    return p;
}

} // namespace triplets
