#include "triplets/CinquinaSpiona.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Indice.h"
#include "core/SigleRuote.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace triplets {

namespace {

using core::at;

bool numero(int n)
{
    return n >= 1 && n <= 90;
}

using Insieme = std::array<bool, 100>;

Insieme insiemeSpia(const core::ArchivioEstrazioni &archivio, const ParametriCinquina &p)
{
    Insieme spia{};
    for (int w = 0; w < 11; ++w)
        for (int q = 1; q <= 5; ++q)
            if (p.ruoteRilevazione[at(w)] && p.posizioni[at(q)]) {
                const int n = archivio.numero(p.riferimento, w, q);
                if (numero(n))
                    spia[at(n)] = true;
            }
    return spia;
}

std::vector<PresenzaSpia> raccogliPresenze(const core::ArchivioEstrazioni &archivio,
                                           const ParametriCinquina &p)
{
    const Insieme spia = insiemeSpia(archivio, p);
    std::vector<PresenzaSpia> risultato;
    for (int d = std::min(p.riferimento, archivio.numeroEstrazioni());
         d >= 1 && static_cast<int>(risultato.size()) < p.presenze; --d)
        for (int w = 0; w < 11; ++w) {
            if (!p.ruoteRilevazione[at(w)])
                continue;
            PresenzaSpia r;
            r.estrazione = d;
            r.ruota = w;
            int quanti = 0;
            for (int q = 1; q <= 5; ++q) {
                const std::int16_t n = archivio.numero(d, w, q);
                r.numeri[at(q - 1)] = n;
                r.spia[at(q - 1)] = p.posizioni[at(q)] && numero(n) && spia[at(n)];
                quanti += r.spia[at(q - 1)];
            }
            if (quanti >= 2)
                risultato.push_back(r);
        }
    return risultato;
}

// Calls f(n) for every number of the play wheels in draw d, in wheel and position order.
template <typename F>
void perNumeriGioco(const core::ArchivioEstrazioni &archivio, const ParametriCinquina &p, int d,
                    F f)
{
    if (d < 1 || d > archivio.numeroEstrazioni())
        return;
    for (int w = 0; w < 11; ++w)
        if (p.ruoteGioco[at(w)])
            for (int q = 1; q <= 5; ++q) {
                const int n = archivio.numero(d, w, q);
                if (numero(n))
                    f(n, w);
            }
}

void contaFinestre(const core::ArchivioEstrazioni &archivio, RisultatoCinquina &r)
{
    const ParametriCinquina &p = r.params;
    for (const PresenzaSpia &s : r.presenze) {
        Insieme uscito{};
        for (int d = s.estrazione + 1; d <= s.estrazione + p.colpi; ++d)
            perNumeriGioco(archivio, p, d, [&](int n, int) {
                ++r.numeri[at(n)].pres;
                uscito[at(n)] = true;
            });
        for (int n = 1; n <= 90; ++n)
            r.numeri[at(n)].cc += uscito[at(n)];
    }
}

void delta(const core::ArchivioEstrazioni &archivio, RisultatoCinquina &r)
{
    const ParametriCinquina &p = r.params;
    const int vecchia = r.presenze.back().estrazione;
    const int recente = r.presenze.front().estrazione;
    r.arco = recente - vecchia + 1;
    for (int d = vecchia; d <= recente; ++d)
        perNumeriGioco(archivio, p, d, [&](int n, int) { ++r.numeri[at(n)].frequenza; });
    const int o = static_cast<int>(std::count(p.ruoteGioco.begin(), p.ruoteGioco.end(), true));
    double massimo = 0;
    for (int n = 1; n <= 90; ++n) {
        StatisticaNumero &x = r.numeri[at(n)];
        x.delta = deltaStatistico(x.frequenza, *r.arco, o);
        if (x.delta)
            massimo = std::max(massimo, *x.delta);
    }
    if (massimo <= 0)
        return;
    for (int n = 1; n <= 90; ++n)
        if (StatisticaNumero &x = r.numeri[at(n)]; x.delta)
            x.barra = *x.delta * 100.0 / massimo;
}

void colori(const core::ArchivioEstrazioni &archivio, RisultatoCinquina &r)
{
    const PresenzaSpia &prima = r.presenze.front();
    for (int d = prima.estrazione + 1; d <= prima.estrazione + r.params.colpi; ++d)
        perNumeriGioco(archivio, r.params, d,
                       [&](int n, int) { r.numeri[at(n)].colore = ColoreNumero::UscitoDopoPrima; });
    for (const std::int16_t n : prima.numeri)
        if (numero(n) && r.numeri[at(n)].colore == ColoreNumero::UscitoDopoPrima)
            r.numeri[at(n)].colore = ColoreNumero::QuintettoUscito;
}

} // namespace

std::optional<double> deltaStatistico(int frequenza, int arco, int ruoteGioco)
{
    if (frequenza <= 0 || ruoteGioco <= 0)
        return std::nullopt;
    const double s = arco;
    const double delta = frequenza - (s / (18 * ruoteGioco) - s / frequenza);
    // One decimal, as the list shows it and as its bars read it back.
    return std::round(delta * 10.0) / 10.0;
}

RisultatoCinquina ricercaCinquina(const core::ArchivioEstrazioni &archivio,
                                  const ParametriCinquina &params)
{
    RisultatoCinquina r;
    r.params = params;
    r.presenze = raccogliPresenze(archivio, params);
    contaFinestre(archivio, r);
    if (!r.presenze.empty()) {
        delta(archivio, r);
        colori(archivio, r);
    }
    std::array<int, 91> pres{};
    for (int n = 1; n <= 90; ++n)
        pres[at(n)] = r.numeri[at(n)].pres;
    r.ordine = ordinePerConteggio(pres);
    return r;
}

MarcatureSpia primiColpi(const core::ArchivioEstrazioni &archivio,
                         const RisultatoCinquina &risultato, int numeroScelto)
{
    MarcatureSpia m;
    m.numero = numeroScelto;
    for (const PresenzaSpia &s : risultato.presenze) {
        ColpoSpia c;
        for (int d = s.estrazione + 1; d <= s.estrazione + risultato.params.colpi && !c.colpo; ++d)
            perNumeriGioco(archivio, risultato.params, d, [&](int n, int w) {
                if (n != numeroScelto)
                    return;
                c.colpo = d - s.estrazione;
                c.ruote += core::LettereRuote[at(w)];
            });
        m.colpi.push_back(c);
    }
    return m;
}

std::array<int, 91> CercaAmbi(const core::ArchivioEstrazioni &archivio,
                              const RisultatoCinquina &risultato, const MarcatureSpia &marcature)
{
    std::array<int, 91> k{};
    const std::size_t righe = std::min(risultato.presenze.size(), marcature.colpi.size());
    for (std::size_t i = 0; i < righe; ++i) {
        if (marcature.colpi[i].colpo <= 0)
            continue;
        const int h = risultato.presenze[i].estrazione + marcature.colpi[i].colpo;
        perNumeriGioco(archivio, risultato.params, h, [&](int n, int) {
            if (n != marcature.numero)
                ++k[at(n)];
        });
    }
    return k;
}

std::vector<int> ordinePerConteggio(const std::array<int, 91> &conteggi)
{
    std::vector<int> ordine(90);
    std::iota(ordine.begin(), ordine.end(), 1);
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int x, int y) { return conteggi[at(x)] > conteggi[at(y)]; });
    return ordine;
}

} // namespace triplets
