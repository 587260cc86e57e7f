#include "spy_numbers/VerificaCasistiche.h"

#include "core/ArchivioEstrazioni.h"

#include <algorithm>
#include <numeric>

namespace spy_numbers {

EsitoVerifica verificaCasistiche(const core::ArchivioEstrazioni &archivio, const ParametriSpia &p,
                                 int inizio, const GruppoRuote &ruoteGioco)
{
    EsitoVerifica esito;
    for (const CasoSpia &caso : casiInAvanti(archivio, p, inizio)) {
        CasoVerificato v;
        v.estrazione = caso.estrazione;
        const std::int16_t *numeri = archivio.ruota(caso.estrazione, p.ruotaRilevazione);
        for (std::size_t i = 0; i < 5; ++i) {
            v.numeri[i] = numeri[i];
            v.spia[i] = caso.spie[i] != 0;
        }
        v.successi = verificaCaso(archivio, p, caso.estrazione, ruoteGioco);
        for (const Successo &s : v.successi)
            ++esito.perSorte[static_cast<std::size_t>(std::clamp(s.colpi, 0, 5))];
        esito.esiti += static_cast<int>(v.successi.size());
        ++(v.successi.empty() ? esito.negativi : esito.positivi);
        esito.casi.push_back(std::move(v));
    }
    return esito;
}

std::array<int, 91> abbinamenti(const core::ArchivioEstrazioni &archivio,
                                const std::vector<Successo> &successi)
{
    std::array<int, 91> conteggi{};
    for (const Successo &s : successi) {
        const std::int16_t *numeri = archivio.ruota(s.estrazione, s.ruota);
        for (int pos = 0; pos < 5; ++pos) {
            const int n = numeri[pos];
            const bool colpito =
                std::find(s.colpiti.begin(), s.colpiti.end(), n) != s.colpiti.end();
            if (!colpito && n >= 1 && n <= 90)
                ++conteggi[static_cast<std::size_t>(n)];
        }
    }
    return conteggi;
}

std::vector<int> ordineAbbinamenti(const std::array<int, 91> &conteggi)
{
    std::vector<int> numeri(90);
    std::iota(numeri.begin(), numeri.end(), 1);
    std::stable_sort(numeri.begin(), numeri.end(), [&conteggi](int a, int b) {
        return conteggi[static_cast<std::size_t>(a)] > conteggi[static_cast<std::size_t>(b)];
    });
    return numeri;
}

} // namespace spy_numbers
