#include "methods/ScansioneRiferimento.h"

#include "core/ArchivioEstrazioni.h"
#include "methods/CorniceScansione.h"
#include "methods/VerificaRiferimento.h"

namespace methods {

using namespace cornice;

void trovaCasiRiferimento(const Metodo &m, const Tabelle &t,
                          const core::ArchivioEstrazioni &archivio, const ParametriMetodi &p, int d,
                          std::vector<CasoTrovato> &casi)
{
    for (const PrimaRuota &prima : m.ruote) {
        const int c = prima.ruota;
        if (!p.ruoteSelezionate[static_cast<std::size_t>(c)])
            continue;
        for (int p1 = 1; p1 <= 4; ++p1) {
            for (int p2 = p1 + 1; p2 <= 5; ++p2) {
                const int a = archivio.numero(d, c, p1), b = archivio.numero(d, c, p2);
                if (!posizioneR1(p, p1) || !posizioneR1(p, p2) || !numeroScelto(p, a) ||
                    !numeroScelto(p, b))
                    continue;
                for (int w2 : prima.seconde) {
                    if (!p.ruoteSelezionate[static_cast<std::size_t>(w2)])
                        continue;
                    auto prova = [&](int x, int y) {
                        const NumeriCaso n{a, b, x, y};
                        if (m.schema(t, n))
                            casi.push_back({c, w2, n});
                    };
                    switch (m.forma) {
                    case Forma::CoppiaPropria:
                        for (int q1 = 1; q1 <= 4; ++q1)
                            for (int q2 = q1 + 1; q2 <= 5; ++q2) {
                                const int x = archivio.numero(d, w2, q1);
                                const int y = archivio.numero(d, w2, q2);
                                if (provaR2(m, p, q1, x) && provaR2(m, p, q2, y))
                                    prova(x, y);
                            }
                        break;
                    case Forma::StessePosizioni:
                        if (provaR2(m, p, p1, archivio.numero(d, w2, p1)) &&
                            provaR2(m, p, p2, archivio.numero(d, w2, p2)))
                            prova(archivio.numero(d, w2, p1), archivio.numero(d, w2, p2));
                        break;
                    case Forma::NumeroSingolo:
                        for (int q = 1; q <= 5; ++q) {
                            const int z = archivio.numero(d, w2, q);
                            if ((q == p1 || q == p2) && provaR2(m, p, q, z))
                                prova(z, 0);
                        }
                        break;
                    }
                }
            }
        }
    }
}

RisultatoMetodo eseguiMetodoRiferimento(int numero, const core::ArchivioEstrazioni &archivio,
                                        const Tabelle &tabelle, const ParametriMetodi &params,
                                        const Avanzamento &avanzamento)
{
    const Metodo &m = metodo(numero);
    const ParametriMetodi p = normalizza(params);
    return cornice::scandisci(
        m, tabelle, archivio, p, avanzamento,
        [&](int d, std::vector<CasoTrovato> &casi) {
            trovaCasiRiferimento(m, tabelle, archivio, p, d, casi);
        },
        [&](CasoMetodo &caso, EsitiAmbata &esiti) {
            verificaCasoRiferimento(archivio, p, caso, esiti);
        });
}

} // namespace methods
