#pragma once

#include "methods/CasoMetodo.h"
#include "methods/ParametriMetodi.h"

namespace core {
class ArchivioEstrazioni;
}

namespace methods {

class MaschereMetodi;

// The forecast check of a case: its ambata and abbinamenti followed over the
// colpi draws after the case's draw, whatever the end of the range; a draw past
// the newest one holds no numbers. The ticked tests run in this order:
// - "Ambata": every position of the case's two wheels holding the ambata
//   counts once ("Q1") and adds to the ambata counters by wheel and position;
// - "3 ambi": for each abbinamento above 0, the ambo with the ambata on either
//   case wheel, one count per wheel ("Q2");
// - "Quartina": two, three or four of the forecast numbers above 0 on one case
//   wheel ("42", "43", "44");
// - "3 ambi a tutte": the three ambi on any wheel Bari..Venezia, or up to
//   Nazionale when it is included ("QT").
// Each test records the colpo of its first hit. With "Stop 1° esito" each test
// ends after the first draw in which it hit, so one test's hit never cuts
// another short. A case with any hit is positive.
void verificaCaso(const core::ArchivioEstrazioni &archivio, const MaschereMetodi &maschere,
                  const ParametriMetodi &params, CasoMetodo &caso, EsitiAmbata &esiti);

} // namespace methods
