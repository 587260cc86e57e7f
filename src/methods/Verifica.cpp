#include "methods/Verifica.h"

#include "core/ArchivioEstrazioni.h"
#include "methods/MaschereMetodi.h"
#include "methods/RegoleVerifica.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace methods {

namespace {

using namespace regole_verifica;

// The distinct forecast numbers above 0 of a set, as the masks count them.
struct Numeri
{
    std::array<int, 4> n{};
    int quanti = 0;
    void aggiungi(int v)
    {
        if (v <= 0 || v > 99)
            return;
        for (int i = 0; i < quanti; ++i)
            if (n[static_cast<std::size_t>(i)] == v)
                return;
        n[static_cast<std::size_t>(quanti++)] = v;
    }
};

Numeri ambo(const std::array<int, 4> &f, int k)
{
    Numeri s;
    s.aggiungi(f[0]);
    s.aggiungi(f[static_cast<std::size_t>(k)]);
    return s;
}

// Set bits of a wheel mask, which rarely has more than one.
int bitAccesi(std::uint16_t m)
{
    int n = 0;
    for (; m; m = static_cast<std::uint16_t>(m & (m - 1)))
        ++n;
    return n;
}

class Lettore
{
public:
    Lettore(const core::ArchivioEstrazioni &archivio, const MaschereMetodi &maschere)
        : m_archivio(archivio), m_maschere(maschere)
    {
    }

    // False for a draw past the newest one: no numbers, no hit.
    bool apri(int e)
    {
        if (!m_maschere.contiene(e))
            return false;
        m_ruote = m_maschere.ruoteDi(e);
        m_irregolare = m_maschere.irregolare(e);
        m_e = e;
        return true;
    }
    std::uint16_t ruote(int n) const { return m_ruote[n]; }
    int conta(int w, const Numeri &s) const
    {
        int c = 0;
        if (!m_irregolare) {
            for (int i = 0; i < s.quanti; ++i)
                c += (m_ruote[s.n[static_cast<std::size_t>(i)]] >> w) & 1;
            return c;
        }
        const std::int16_t *numeri = m_archivio.ruota(m_e, w);
        for (int p = 0; p < 5; ++p)
            for (int i = 0; i < s.quanti; ++i)
                c += numeri[p] == s.n[static_cast<std::size_t>(i)];
        return c;
    }
    // How many wheels of `ruote` hold exactly two numbers of the set.
    int ruoteConDue(std::uint16_t ruoteAmmesse, const Numeri &s) const
    {
        if (s.quanti < 2)
            return m_irregolare ? contaLente(ruoteAmmesse, s) : 0;
        if (m_irregolare)
            return contaLente(ruoteAmmesse, s);
        return bitAccesi(
            static_cast<std::uint16_t>(m_ruote[s.n[0]] & m_ruote[s.n[1]] & ruoteAmmesse));
    }
    const std::int16_t *numeri(int w) const { return m_archivio.ruota(m_e, w); }

private:
    int contaLente(std::uint16_t ruoteAmmesse, const Numeri &s) const
    {
        int r = 0;
        for (int w = 0; w < 11; ++w)
            if (((ruoteAmmesse >> w) & 1) && conta(w, s) == 2)
                ++r;
        return r;
    }

    const core::ArchivioEstrazioni &m_archivio;
    const MaschereMetodi &m_maschere;
    const std::uint16_t *m_ruote = nullptr;
    bool m_irregolare = false;
    int m_e = 0;
};

} // namespace

void verificaCaso(const core::ArchivioEstrazioni &archivio, const MaschereMetodi &maschere,
                  const ParametriMetodi &params, CasoMetodo &caso, EsitiAmbata &esiti)
{
    const OpzioniVerifica &o = params.verifica;
    const int g = caso.estrazione, r1 = caso.ruota1, r2 = caso.ruota2, a = caso.ambata;
    const std::array<int, 4> f = numeriPrevisione(caso);
    const std::array<Numeri, 3> ambi{ambo(f, 1), ambo(f, 2), ambo(f, 3)};
    Numeri quartina;
    for (int v : f)
        quartina.aggiungi(v);
    const auto ruoteCaso = static_cast<std::uint16_t>((1u << r1) | (1u << r2));
    const auto tutte = static_cast<std::uint16_t>((1u << (ultimaRuotaTutte(params) + 1)) - 1);
    const bool ambataValida = a > 0 && a < 100;

    EsitoCaso &x = caso.esito;
    x = EsitoCaso{};
    bool stopAmbata = !o.ambata || !ambataValida, stopAmbi = !o.treAmbi;
    bool stopQuartina = !o.quartina, stopTutte = !o.treAmbiATutte;
    Lettore l(archivio, maschere);
    for (int e = g + 1; e <= g + params.colpi; ++e) {
        if (!l.apri(e))
            break;
        const int colpo = e - g;
        if (!stopAmbata && (l.ruote(a) & ruoteCaso)) {
            const std::int16_t *u = l.numeri(r1), *v = l.numeri(r2);
            for (int p = 1; p <= 5; ++p) {
                const bool su = u[p - 1] == a, sv = v[p - 1] == a;
                if (!su && !sv)
                    continue;
                if (su) {
                    ++esiti.prima[static_cast<std::size_t>(p)];
                    ++esiti.ruote[static_cast<std::size_t>(r1)][static_cast<std::size_t>(p)];
                }
                if (sv) {
                    ++esiti.seconda[static_cast<std::size_t>(p)];
                    ++esiti.ruote[static_cast<std::size_t>(r2)][static_cast<std::size_t>(p)];
                }
                ++x.ambate;
            }
            segnaColpo(x.colpoAmbata, colpo);
            stopAmbata = o.stopPrimoEsito;
        }
        if (!stopAmbi) {
            bool trovato = false;
            for (const Numeri &s : ambi) {
                const int n = l.ruoteConDue(ruoteCaso, s);
                x.ambi += n;
                trovato = trovato || n > 0;
            }
            if (trovato) {
                segnaColpo(x.colpoAmbi, colpo);
                stopAmbi = o.stopPrimoEsito;
            }
        }
        if (!stopQuartina) {
            const int n1 = l.conta(r1, quartina), n2 = l.conta(r2, quartina);
            for (int n : {n1, n2}) {
                x.quartina2 += n == 2;
                x.quartina3 += n == 3;
                x.quartina4 += n == 4;
            }
            if (n1 >= 2 || n2 >= 2) {
                segnaColpo(x.colpoQuartina, colpo);
                stopQuartina = o.stopPrimoEsito;
            }
        }
        if (!stopTutte) {
            int n = 0;
            for (const Numeri &s : ambi)
                n += l.ruoteConDue(tutte, s);
            if (n > 0) {
                x.ambiTutte += n;
                segnaColpo(x.colpoTutte, colpo);
                stopTutte = o.stopPrimoEsito;
            }
        }
        if (stopAmbata && stopAmbi && stopQuartina && stopTutte)
            break;
    }
    x.positivo = x.colpoAmbata || x.colpoAmbi || x.colpoQuartina || x.colpoTutte;
}

} // namespace methods
