#include "spy_numbers/ClassificaRuoteRiferimento.h"

#include "spy_numbers/CasiSpia.h"

#include "core/ArchivioEstrazioni.h"

#include <algorithm>

namespace spy_numbers {

std::vector<RigaClassifica> classificaRuoteRiferimento(const core::ArchivioEstrazioni &archivio,
                                                       const ParametriSpia &p, int dimensione)
{
    std::vector<RigaClassifica> righe;
    for (const GruppoRuote &g : gruppiRuote(p.ruoteVerifica, dimensione)) {
        RigaClassifica riga{0, 0, g};
        int k = 0;
        for (int d = std::min(p.estrazioneScelta, archivio.numeroEstrazioni()); d >= 1; --d) {
            if (eCaso(archivio, p, d)) {
                ++k;
                const std::vector<Successo> successi = verificaCaso(archivio, p, d, g);
                riga.esiti += static_cast<int>(successi.size());
                if (!successi.empty())
                    ++riga.cc;
            }
            if (k >= p.presenze)
                break;
        }
        righe.push_back(riga);
    }
    return righe;
}

} // namespace spy_numbers
