#include "triplets/VistaCompatta.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Indice.h"
#include "triplets/LaboratorioTerzine.h"

#include <algorithm>

namespace triplets {

namespace {

using core::at;

// Adds the outcome of one terzina on one wheel; true when it is one.
bool aggiungi(const std::int16_t *ruota, Terzina t, std::vector<std::vector<std::int16_t>> &esiti,
              int &ambi, int &terni)
{
    std::vector<std::int16_t> numeri = numeriDellaTerzina(ruota, t);
    if (numeri.size() < 2)
        return false;
    ambi += numeri.size() == 2;
    terni += numeri.size() == 3;
    esiti.push_back(std::move(numeri));
    return true;
}

EsitoCompatto esitoDelCaso(const LaboratorioTerzine &lab, const core::ArchivioEstrazioni &archivio,
                           int i)
{
    EsitoCompatto e;
    const CasoBase &c = lab.caso(i);
    const int fine = std::min(c.fineFinestra, archivio.numeroEstrazioni());
    for (int d = c.estrazione + 1; d <= fine && e.colpo == 0; ++d)
        for (const Terzina &t : lab.terzine()) {
            if (t.vuota())
                continue;
            const bool prima =
                aggiungi(archivio.ruota(d, c.w1), t, e.esitiPrima, e.ambiPrima, e.terniPrima);
            const bool seconda =
                aggiungi(archivio.ruota(d, c.w2), t, e.esitiSeconda, e.ambiSeconda, e.terniSeconda);
            if (prima || seconda)
                e.colpo = d - c.estrazione;
        }
    return e;
}

} // namespace

VistaCompatta vistaCompatta(const LaboratorioTerzine &lab, const core::ArchivioEstrazioni &archivio,
                            int estrazioneFine, int colpi)
{
    VistaCompatta v;
    const int n = lab.casi();
    v.esiti.resize(at(n));
    v.inGioco.assign(at(n), false);
    int positive = 0, ambi1 = 0, ambi2 = 0, terni = 0, inGioco = 0;
    for (int i = 0; i < n; ++i) {
        if (lab.coperto(i))
            v.esiti[at(i)] = esitoDelCaso(lab, archivio, i);
        if (!lab.vinto(i))
            continue;
        const EsitoCompatto &e = v.esiti[at(i)];
        ++positive;
        ambi1 += e.ambiPrima;
        ambi2 += e.ambiSeconda;
        terni += e.terniPrima + e.terniSeconda;
    }
    for (int i = n - 1; i >= 0 && lab.caso(i).estrazione >= estrazioneFine - colpi + 1; --i)
        if (!lab.vinto(i)) {
            v.inGioco[at(i)] = true;
            ++inGioco;
        }
    const int valide = n - inGioco;
    v.figure[Totali] = n;
    v.figure[Valide] = valide;
    v.figure[InGioco] = inGioco;
    v.figure[Positive] = positive;
    v.figure[Negative] = n - positive - inGioco;
    v.figure[AmbiPrimaRuota] = ambi1;
    v.figure[AmbiSecondaRuota] = ambi2;
    v.figure[AmbiTotali] = ambi1 + ambi2;
    v.figure[Terni] = terni;
    if (valide > 0) {
        for (int r = Positive; r <= Terni; ++r)
            v.percentuali[at(r)] = v.figure[at(r)] * 100.0 / valide;
        v.barraPositive = v.percentuali[Positive];
        v.tuttePositive = positive == valide;
    }
    return v;
}

} // namespace triplets
