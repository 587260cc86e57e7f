#include "methods/Metodo.h"

#include "methods/RegoleNumeri.h"

#include <cstdio>
#include <stdexcept>

namespace methods {

std::vector<Metodo> metodiDaUnoACinque();
std::vector<Metodo> metodiDaSeiAQuattordici();

namespace regole {

// Every first wheel 0..ultimaPrima with every later wheel up to ultimaSeconda.
std::vector<PrimaRuota> ruoteSuccessive(int ultimaPrima, int ultimaSeconda)
{
    std::vector<PrimaRuota> r;
    for (int c = 0; c <= ultimaPrima; ++c) {
        PrimaRuota p{c, {}};
        for (int w = c + 1; w <= ultimaSeconda; ++w)
            p.seconde.push_back(w);
        r.push_back(p);
    }
    return r;
}

// First wheels primaDa..primaA, each with the one wheel `passo` after it.
std::vector<PrimaRuota> ruoteDistanti(int primaDa, int primaA, int passo)
{
    std::vector<PrimaRuota> r;
    for (int c = primaDa; c <= primaA; ++c)
        r.push_back({c, {c + passo}});
    return r;
}

// Every first wheel 0..ultimaPrima with every other wheel 0..ultimaSeconda.
std::vector<PrimaRuota> ruoteTutteTranne(int ultimaPrima, int ultimaSeconda)
{
    std::vector<PrimaRuota> r;
    for (int c = 0; c <= ultimaPrima; ++c) {
        PrimaRuota p{c, {}};
        for (int w = 0; w <= ultimaSeconda; ++w)
            if (w != c)
                p.seconde.push_back(w);
        r.push_back(p);
    }
    return r;
}

} // namespace regole

namespace {

const std::vector<Metodo> &tutti()
{
    static const std::vector<Metodo> m = [] {
        std::vector<Metodo> v = metodiDaUnoACinque();
        for (Metodo &x : metodiDaSeiAQuattordici())
            v.push_back(std::move(x));
        return v;
    }();
    return m;
}

} // namespace

const Metodo &metodo(int numero)
{
    for (const Metodo &m : tutti())
        if (m.numero == numero)
            return m;
    throw std::out_of_range("no such method");
}

std::string voceElencoMetodi(int numero)
{
    char testo[8];
    std::snprintf(testo, sizeof testo, "%02d ", numero);
    return testo + std::string(metodo(numero).nome);
}

std::vector<std::string> vociElencoMetodi()
{
    std::vector<std::string> voci;
    for (int n = 1; n <= NumeroMetodi; ++n)
        voci.push_back(voceElencoMetodi(n));
    return voci;
}

} // namespace methods
