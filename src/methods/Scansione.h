#pragma once

#include "methods/CasoMetodo.h"
#include "methods/Metodo.h"
#include "methods/ParametriMetodi.h"

namespace core {
class ArchivioEstrazioni;
}

namespace methods {

// One run of an author's method over the draws of the range, ascending. In each
// draw the frame tries the method's wheels in order: a first wheel c that is
// selected, its positions p1 < p2 allowed for the first wheel with selected
// numbers a, b; then each of c's second wheels that is selected, with the
// numbers the method's shape gives there and the tests it keeps. The order is
// draw, c, p1, p2, second wheel, its positions. Each match of the pattern is a
// case. Under "once per draw" a draw gives its row only when it holds exactly
// one case; under "every case" each case gives a row in scan order.
//
// A row gets the method's forecast (de-duplicated unless the method says not),
// then the forecast check (verificaCaso) over the following colpi. Rows whose
// draw is at least the range end - colpi + 1 are still in play.
// `avanzamento(d, fine)` is called at every draw d that is a multiple of 10.
RisultatoMetodo eseguiMetodo(int numero, const core::ArchivioEstrazioni &archivio,
                             const Tabelle &tabelle, const ParametriMetodi &params,
                             const Avanzamento &avanzamento = {});
// The same run over params already made safe by normalizza, as the run of the
// cases in play passes them to each method.
RisultatoMetodo eseguiMetodoNormalizzato(int numero, const core::ArchivioEstrazioni &archivio,
                                         const Tabelle &tabelle, const ParametriMetodi &p,
                                         const Avanzamento &avanzamento = {});

// The case row of a found case: its numbers, the forecast and its
// de-duplication. The outcome is left for the check.
struct CasoTrovato
{
    int ruota1 = 0;
    int ruota2 = 0;
    NumeriCaso numeri;

    friend bool operator==(const CasoTrovato &, const CasoTrovato &) = default;
};
CasoMetodo rigaCaso(const Metodo &metodo, const Tabelle &tabelle,
                    const core::ArchivioEstrazioni &archivio, int estrazione,
                    const CasoTrovato &caso);

} // namespace methods
