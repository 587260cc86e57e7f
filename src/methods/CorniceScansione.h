#pragma once

#include "core/ArchivioEstrazioni.h"
#include "methods/CasoMetodo.h"
#include "methods/Metodo.h"
#include "methods/ParametriMetodi.h"
#include "methods/Scansione.h"

#include <vector>

namespace methods {

// What the fast scan and the plain one share: the standard tests of the
// selection and the frame of a run, draw by draw over the range.
namespace cornice {

inline bool numeroScelto(const ParametriMetodi &p, int n)
{
    return n >= 0 && n < 100 && p.numeriSelezionati[static_cast<std::size_t>(n)];
}
inline bool posizioneR1(const ParametriMetodi &p, int q)
{
    return p.posizioniR1[static_cast<std::size_t>(q)];
}
// The standard tests on a position of the second wheel, as far as the method
// keeps them.
inline bool provaR2(const Metodo &m, const ParametriMetodi &p, int q, int n)
{
    return (!m.posizioniR2 || p.posizioniR2[static_cast<std::size_t>(q)]) &&
           (!m.numeriR2 || numeroScelto(p, n));
}

// The frame: `trova(d, casi)` gives the cases of draw d, `verifica` checks a
// row; the recording rule and the in-play mark are the frame's.
template <class Trova, class Verifica>
RisultatoMetodo scandisci(const Metodo &m, const Tabelle &t,
                          const core::ArchivioEstrazioni &archivio, const ParametriMetodi &params,
                          const Avanzamento &avanzamento, Trova &&trova, Verifica &&verifica)
{
    RisultatoMetodo r;
    const Intervallo iv = intervallo(params, archivio.numeroEstrazioni());
    std::vector<CasoTrovato> casi;
    auto registra = [&](int d, const CasoTrovato &c) {
        CasoMetodo caso = rigaCaso(m, t, archivio, d, c);
        verifica(caso, r.esiti);
        r.casi.push_back(std::move(caso));
    };
    for (int d = iv.inizio; d <= iv.fine; ++d) {
        if (d % 10 == 0 && avanzamento)
            avanzamento(d, iv.fine);
        casi.clear();
        trova(d, casi);
        if (m.registrazione == Registrazione::OgniCaso) {
            for (const CasoTrovato &c : casi)
                registra(d, c);
        } else if (casi.size() == 1) {
            registra(d, casi.front());
        }
    }
    const int primaInGioco = iv.fine - params.colpi + 1;
    for (CasoMetodo &caso : r.casi)
        caso.inGioco = caso.estrazione >= primaInGioco;
    return r;
}

} // namespace cornice

} // namespace methods
