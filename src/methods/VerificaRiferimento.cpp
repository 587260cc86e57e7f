#include "methods/VerificaRiferimento.h"

#include "core/ArchivioEstrazioni.h"
#include "methods/RegoleVerifica.h"

#include <array>

namespace methods {

namespace {

using namespace regole_verifica;

struct Insieme
{
    std::array<bool, 100> dentro{};
    void aggiungi(int n)
    {
        if (n >= 0 && n < 100)
            dentro[static_cast<std::size_t>(n)] = true;
    }
};

int numeroRiferimento(const core::ArchivioEstrazioni &archivio, int e, int w, int p)
{
    return e <= archivio.numeroEstrazioni() ? archivio.numero(e, w, p) : 0;
}

int contaRiferimento(const core::ArchivioEstrazioni &archivio, int e, int w, const Insieme &s)
{
    int n = 0;
    for (int p = 1; p <= 5; ++p) {
        const int v = numeroRiferimento(archivio, e, w, p);
        if (v >= 0 && v < 100 && s.dentro[static_cast<std::size_t>(v)])
            ++n;
    }
    return n;
}

Insieme insiemeAmbo(const std::array<int, 4> &f, int k)
{
    Insieme s;
    s.aggiungi(f[0]);
    if (f[static_cast<std::size_t>(k)] > 0)
        s.aggiungi(f[static_cast<std::size_t>(k)]);
    return s;
}

} // namespace

void verificaCasoRiferimento(const core::ArchivioEstrazioni &archivio,
                             const ParametriMetodi &params, CasoMetodo &caso, EsitiAmbata &esiti)
{
    const OpzioniVerifica &o = params.verifica;
    const int g = caso.estrazione, r1 = caso.ruota1, r2 = caso.ruota2, a = caso.ambata;
    const std::array<int, 4> f = numeriPrevisione(caso);
    EsitoCaso &x = caso.esito;
    x = EsitoCaso{};
    bool esito = false;

    if (o.ambata) {
        for (int e = g + 1; e <= g + params.colpi; ++e) {
            bool trovato = false;
            for (int p = 1; p <= 5; ++p) {
                const int u = numeroRiferimento(archivio, e, r1, p);
                const int v = numeroRiferimento(archivio, e, r2, p);
                if (u != a && v != a)
                    continue;
                if (u == a) {
                    ++esiti.prima[static_cast<std::size_t>(p)];
                    ++esiti.ruote[static_cast<std::size_t>(r1)][static_cast<std::size_t>(p)];
                }
                if (v == a) {
                    ++esiti.seconda[static_cast<std::size_t>(p)];
                    ++esiti.ruote[static_cast<std::size_t>(r2)][static_cast<std::size_t>(p)];
                }
                trovato = true;
                segnaColpo(x.colpoAmbata, e - g);
                ++x.ambate;
            }
            esito = esito || trovato;
            if (trovato && o.stopPrimoEsito)
                break;
        }
    }
    if (o.treAmbi) {
        for (int e = g + 1; e <= g + params.colpi; ++e) {
            bool trovato = false;
            for (int k = 1; k <= 3; ++k) {
                const Insieme s = insiemeAmbo(f, k);
                const int n1 = contaRiferimento(archivio, e, r1, s);
                const int n2 = contaRiferimento(archivio, e, r2, s);
                x.ambi += (n1 == 2) + (n2 == 2);
                if (n1 == 2 || n2 == 2) {
                    trovato = true;
                    segnaColpo(x.colpoAmbi, e - g);
                }
            }
            esito = esito || trovato;
            if (trovato && o.stopPrimoEsito)
                break;
        }
    }
    if (o.quartina) {
        Insieme s;
        for (int v : f)
            if (v > 0)
                s.aggiungi(v);
        for (int e = g + 1; e <= g + params.colpi; ++e) {
            const int n1 = contaRiferimento(archivio, e, r1, s);
            const int n2 = contaRiferimento(archivio, e, r2, s);
            const bool trovato = n1 >= 2 || n2 >= 2;
            if (trovato)
                segnaColpo(x.colpoQuartina, e - g);
            for (int n : {n1, n2}) {
                x.quartina2 += n == 2;
                x.quartina3 += n == 3;
                x.quartina4 += n == 4;
            }
            esito = esito || trovato;
            if (trovato && o.stopPrimoEsito)
                break;
        }
    }
    if (o.treAmbiATutte) {
        for (int e = g + 1; e <= g + params.colpi; ++e) {
            bool trovato = false;
            for (int k = 1; k <= 3; ++k) {
                const Insieme s = insiemeAmbo(f, k);
                for (int w = 0; w <= ultimaRuotaTutte(params); ++w) {
                    if (contaRiferimento(archivio, e, w, s) == 2) {
                        ++x.ambiTutte;
                        trovato = true;
                        segnaColpo(x.colpoTutte, e - g);
                    }
                }
            }
            esito = esito || trovato;
            if (trovato && o.stopPrimoEsito)
                break;
        }
    }
    x.positivo = esito;
}

} // namespace methods
