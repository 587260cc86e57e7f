#include "spy_numbers/CasiSpia.h"

#include "core/ArchivioEstrazioni.h"

#include <algorithm>

namespace spy_numbers {

ParametriSpia parametriIniziali(int estrazioneScelta)
{
    ParametriSpia p;
    p.ruoteVerifica.fill(true);
    for (int pos = 1; pos <= 5; ++pos) {
        p.posizioniVerifica[static_cast<std::size_t>(pos)] = true;
        p.posizioniRilevazione[static_cast<std::size_t>(pos)] = true;
    }
    p.estrazioneScelta = estrazioneScelta;
    return p;
}

CasoSpia casoDi(const core::ArchivioEstrazioni &archivio, const ParametriSpia &p, int d)
{
    CasoSpia caso;
    caso.estrazione = d;
    const std::int16_t *numeri = archivio.ruota(d, p.ruotaRilevazione);
    for (int pos = 1; pos <= 5; ++pos)
        if (p.posizioniRilevazione[static_cast<std::size_t>(pos)] && p.spia(numeri[pos - 1]))
            caso.spie[static_cast<std::size_t>(pos - 1)] = numeri[pos - 1];
    return caso;
}

bool eCaso(const core::ArchivioEstrazioni &archivio, const ParametriSpia &p, int d)
{
    const CasoSpia caso = casoDi(archivio, p, d);
    const auto trovate =
        std::count_if(caso.spie.begin(), caso.spie.end(), [](std::int16_t n) { return n != 0; });
    return trovate >= p.quantita;
}

namespace {

// The chosen draw brought inside the store, so that a stale setting never
// reads past the newest draw.
int sceltaNellArchivio(const core::ArchivioEstrazioni &archivio, const ParametriSpia &p)
{
    return std::min(p.estrazioneScelta, archivio.numeroEstrazioni());
}

} // namespace

std::vector<CasoSpia> rilevazioneCasistiche(const core::ArchivioEstrazioni &archivio,
                                            const ParametriSpia &p)
{
    std::vector<CasoSpia> casi;
    if (p.presenze <= 0)
        return casi;
    for (int d = sceltaNellArchivio(archivio, p); d >= 1; --d) {
        if (!eCaso(archivio, p, d))
            continue;
        casi.push_back(casoDi(archivio, p, d));
        if (static_cast<int>(casi.size()) >= p.presenze)
            break;
    }
    return casi;
}

int rilevazioneEstrazioneIniziale(const core::ArchivioEstrazioni &archivio, const ParametriSpia &p)
{
    int k = 0;
    for (int d = sceltaNellArchivio(archivio, p); d >= 1; --d)
        if (eCaso(archivio, p, d) && ++k >= p.presenze)
            return d;
    return 1;
}

std::vector<CasoSpia> casiInAvanti(const core::ArchivioEstrazioni &archivio, const ParametriSpia &p,
                                   int inizio)
{
    std::vector<CasoSpia> casi;
    const int scelta = sceltaNellArchivio(archivio, p);
    for (int d = std::max(inizio, 1); d <= scelta && static_cast<int>(casi.size()) < p.presenze;
         ++d)
        if (eCaso(archivio, p, d))
            casi.push_back(casoDi(archivio, p, d));
    return casi;
}

int ultimaOsservata(const core::ArchivioEstrazioni &archivio, const ParametriSpia &p, int d)
{
    int ultima = std::min(d + p.colpi, archivio.numeroEstrazioni());
    if (p.stopVerifica)
        ultima = std::min(ultima, p.estrazioneScelta);
    return ultima;
}

std::vector<Successo> verificaCaso(const core::ArchivioEstrazioni &archivio, const ParametriSpia &p,
                                   int d, const GruppoRuote &ruote)
{
    std::vector<Successo> successi;
    const int ultima = ultimaOsservata(archivio, p, d);
    for (int dd = d + 1; dd <= ultima; ++dd) {
        for (int w : ruote) {
            Successo s{dd, w, dd - d, 0, {}};
            const std::int16_t *numeri = archivio.ruota(dd, w);
            for (int pos = 1; pos <= 5; ++pos)
                if (p.posizioniVerifica[static_cast<std::size_t>(pos)] &&
                    p.verifica(numeri[pos - 1])) {
                    s.colpiti[static_cast<std::size_t>(pos - 1)] = numeri[pos - 1];
                    ++s.colpi;
                }
            if (s.colpi >= p.sorte && s.colpi > 0)
                successi.push_back(s);
        }
        if (!p.interoPeriodo && !successi.empty())
            break;
    }
    return successi;
}

} // namespace spy_numbers
