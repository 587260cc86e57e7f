#include "spy_numbers/ClassificaRuote.h"

#include "spy_numbers/CasiSpia.h"

#include "core/ArchivioEstrazioni.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace spy_numbers {

namespace {

// Per case and wheel, bit j set when the draw j + 1 after the case was a
// success on that wheel.
using SuccessiRuote = std::array<std::uint32_t, 11>;

SuccessiRuote successiDelCaso(const core::ArchivioEstrazioni &archivio, const ParametriSpia &p,
                              int d)
{
    SuccessiRuote maschere{};
    const int ultima = ultimaOsservata(archivio, p, d);
    // Colpi never exceeds 20, so the watched draws fit one word.
    for (int dd = d + 1; dd <= std::min(ultima, d + 32); ++dd)
        for (int w = 0; w < 11; ++w) {
            if (!p.ruoteVerifica[static_cast<std::size_t>(w)])
                continue;
            const std::int16_t *numeri = archivio.ruota(dd, w);
            int colpiti = 0;
            for (int pos = 1; pos <= 5; ++pos)
                colpiti += p.posizioniVerifica[static_cast<std::size_t>(pos)] &&
                           p.verifica(numeri[pos - 1]);
            if (colpiti > 0 && colpiti >= p.sorte)
                maschere[static_cast<std::size_t>(w)] |= std::uint32_t{1} << (dd - d - 1);
        }
    return maschere;
}

void conta(const SuccessiRuote &caso, bool interoPeriodo, RigaClassifica &riga)
{
    std::uint32_t unione = 0;
    for (int w : riga.gruppo)
        unione |= caso[static_cast<std::size_t>(w)];
    if (unione == 0)
        return;
    ++riga.cc;
    // Without "Intero periodo" the watching ends with the first draw that
    // succeeded: only the wheels of that draw count.
    const std::uint32_t osservate = interoPeriodo ? ~std::uint32_t{0} : unione & (~unione + 1);
    for (int w : riga.gruppo)
        riga.esiti += std::popcount(caso[static_cast<std::size_t>(w)] & osservate);
}

} // namespace

std::vector<RigaClassifica> classificaRuote(const core::ArchivioEstrazioni &archivio,
                                            const ParametriSpia &p, int dimensione)
{
    std::vector<RigaClassifica> righe;
    for (const GruppoRuote &g : gruppiRuote(p.ruoteVerifica, dimensione))
        righe.push_back({0, 0, g});
    if (righe.empty())
        return righe;
    std::vector<SuccessiRuote> casi;
    for (const CasoSpia &caso : rilevazioneCasistiche(archivio, p))
        casi.push_back(successiDelCaso(archivio, p, caso.estrazione));
    for (RigaClassifica &riga : righe)
        for (const SuccessiRuote &caso : casi)
            conta(caso, p.interoPeriodo, riga);
    return righe;
}

void ordinaClassifica(std::vector<RigaClassifica> &righe, int dimensione)
{
    std::stable_sort(righe.begin(), righe.end(),
                     [dimensione](const RigaClassifica &a, const RigaClassifica &b) {
                         return dimensione == 1 ? a.esiti > b.esiti : a.cc > b.cc;
                     });
}

} // namespace spy_numbers
