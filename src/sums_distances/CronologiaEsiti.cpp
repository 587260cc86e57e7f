#include "sums_distances/CronologiaEsiti.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Palette.h"
#include "sums_distances/ColoriEsito.h"

#include <algorithm>

namespace sums_distances {

namespace {

EventoCronologia evento(EventoCronologia::Tipo tipo, int colpo, int ruota,
                        const std::int16_t *numeri)
{
    EventoCronologia e;
    e.tipo = tipo;
    e.colpo = colpo;
    e.ruota = ruota;
    std::copy(numeri, numeri + 5, e.numeri.begin());
    return e;
}

} // namespace

std::vector<EventoCronologia> cronologiaEsiti(const core::ArchivioEstrazioni &archivio,
                                              const CasoSommeDistanze &caso, int colpi)
{
    std::vector<EventoCronologia> eventi;
    if (caso.ambata < 1 || caso.ambata > 90)
        return eventi;
    std::array<bool, 100> previsione{};
    previsione[static_cast<std::size_t>(caso.ambata)] = true;
    for (int i = 0; i < caso.numeroAbbinamenti; ++i)
        previsione[static_cast<std::size_t>(caso.abbinamenti[static_cast<std::size_t>(i)].numero)] =
            true;
    // A one-wheel case carries its wheel in both columns and is read twice.
    const std::array<int, 2> ruote{caso.ruota1, caso.ruota2};

    const int d = caso.estrazione;
    const int ultima = std::min(d + colpi, archivio.numeroEstrazioni());
    for (int k = d + 1; k <= ultima; ++k) {
        for (const int w : ruote) {
            const std::int16_t *n = archivio.ruota(k, w);
            const auto dove = std::find(n, n + 5, caso.ambata);
            if (dove == n + 5)
                continue;
            EventoCronologia e = evento(EventoCronologia::Tipo::Ambata, k - d, w, n);
            e.quanti = 1;
            e.sfondi[static_cast<std::size_t>(dove - n)] = core::palette::EsitoPrimaRuota;
            eventi.push_back(e);
        }
        for (const int w : ruote) {
            const std::int16_t *n = archivio.ruota(k, w);
            const int m = static_cast<int>(std::count_if(
                n, n + 5, [&](std::int16_t x) { return previsione[static_cast<std::size_t>(x)]; }));
            if (m < 2)
                continue;
            EventoCronologia e = evento(EventoCronologia::Tipo::Numeri, k - d, w, n);
            e.quanti = m;
            for (std::size_t i = 0; i < 5; ++i)
                if (previsione[static_cast<std::size_t>(n[i])])
                    e.sfondi[i] = core::palette::coloreEvidenza(m);
            eventi.push_back(e);
        }
    }
    return eventi;
}

} // namespace sums_distances
