#include "core/viewers/Ritardi.h"

#include "core/ArchivioEstrazioni.h"

#include <algorithm>

namespace core::viewers {

namespace {

TabellaRitardi vuota(int estrazione, const std::array<bool, 11> &ruote)
{
    TabellaRitardi t;
    t.estrazione = estrazione;
    t.ruote = ruote;
    for (auto &riga : t.ritardi)
        riga.fill(TabellaRitardi::NessunRitardo);
    t.sel.fill(TabellaRitardi::NessunRitardo);
    t.massimi.fill(TabellaRitardi::NessunRitardo);
    return t;
}

// Sel and the largest delay of each wheel, from the delays.
void chiudi(TabellaRitardi &t)
{
    for (std::size_t n = 1; n <= 90; ++n)
        for (std::size_t w = 0; w < 11; ++w) {
            const int r = t.ritardi[n][w];
            if (r == TabellaRitardi::NessunRitardo)
                continue;
            if (t.sel[n] == TabellaRitardi::NessunRitardo || r < t.sel[n])
                t.sel[n] = r;
            t.massimi[w] = std::max(t.massimi[w], r);
        }
}

// The newest draw the walk can read: draws past the store hold no numbers.
int ultimaLeggibile(const ArchivioEstrazioni &archivio, int estrazione)
{
    return std::min(estrazione, archivio.numeroEstrazioni());
}

} // namespace

TabellaRitardi::Evidenza TabellaRitardi::evidenza(int n, int w) const
{
    const int r = ritardo(n, w);
    if (r == NessunRitardo || !ruote[static_cast<std::size_t>(w)])
        return Evidenza::Nessuna;
    if (r == selDi(n))
        return Evidenza::UgualeSel;
    if (r == massimi[static_cast<std::size_t>(w)])
        return Evidenza::Massimo;
    return Evidenza::Nessuna;
}

TabellaRitardi CalcolaRitardi(const ArchivioEstrazioni &archivio, int estrazione,
                              const std::array<bool, 11> &ruote,
                              const std::array<bool, 6> &posizioni)
{
    TabellaRitardi t = vuota(estrazione, ruote);
    // With no position allowed no number can be met: nothing to walk.
    if (std::none_of(posizioni.begin() + 1, posizioni.end(), [](bool attivo) { return attivo; }))
        return t;
    const int ultima = ultimaLeggibile(archivio, estrazione);
    // One walk back per wheel, stopping once every number has been met.
    for (int w = 0; w < 11; ++w) {
        if (!ruote[static_cast<std::size_t>(w)])
            continue;
        int mancanti = 90;
        for (int k = ultima; k >= 1 && mancanti > 0; --k) {
            const std::int16_t *numeri = archivio.ruota(k, w);
            for (int p = 1; p <= 5; ++p) {
                const int n = numeri[p - 1];
                if (!posizioni[static_cast<std::size_t>(p)] || n < 1 || n > 90)
                    continue;
                int &cella = t.ritardi[static_cast<std::size_t>(n)][static_cast<std::size_t>(w)];
                if (cella == TabellaRitardi::NessunRitardo) {
                    cella = estrazione - k;
                    --mancanti;
                }
            }
        }
    }
    chiudi(t);
    return t;
}

TabellaRitardi CalcolaRitardiRiferimento(const ArchivioEstrazioni &archivio, int estrazione,
                                         const std::array<bool, 11> &ruote,
                                         const std::array<bool, 6> &posizioni)
{
    TabellaRitardi t = vuota(estrazione, ruote);
    const int ultima = ultimaLeggibile(archivio, estrazione);
    for (int n = 1; n <= 90; ++n)
        for (int w = 0; w < 11; ++w) {
            if (!ruote[static_cast<std::size_t>(w)])
                continue;
            bool trovato = false;
            for (int k = ultima; k >= 1 && !trovato; --k)
                for (int p = 1; p <= 5 && !trovato; ++p)
                    if (posizioni[static_cast<std::size_t>(p)] && archivio.numero(k, w, p) == n) {
                        t.ritardi[static_cast<std::size_t>(n)][static_cast<std::size_t>(w)] =
                            estrazione - k;
                        trovato = true;
                    }
        }
    chiudi(t);
    return t;
}

} // namespace core::viewers
