#include "methods/Scansione.h"

#include "core/ArchivioEstrazioni.h"
#include "core/RisultatiAusiliari.h"
#include "methods/CorniceScansione.h"
#include "methods/MaschereMetodi.h"
#include "methods/ScansioneRiferimento.h"
#include "methods/Verifica.h"

#include <array>
#include <bit>
#include <vector>

namespace methods {

namespace {

using namespace cornice;

// --- The cases of a draw, only where the pattern can match ---------------------

class Ricerca
{
public:
    Ricerca(const Metodo &m, const Tabelle &t, const core::ArchivioEstrazioni &archivio,
            const ParametriMetodi &p, const MaschereMetodi &maschere)
        : m_m(m), m_t(t), m_archivio(archivio), m_p(p), m_maschere(maschere)
    {
        for (int w = 0; w < 11; ++w)
            if (p.ruoteSelezionate[static_cast<std::size_t>(w)])
                m_scelte = static_cast<std::uint16_t>(m_scelte | (1u << w));
        for (const PrimaRuota &prima : m.ruote) {
            m_prime.push_back(prima.ruota);
            std::uint16_t s = 0;
            for (int w : prima.seconde)
                s = static_cast<std::uint16_t>(s | (1u << w));
            m_seconde.push_back(static_cast<std::uint16_t>(s & m_scelte));
        }
        for (int q = 1; q <= 5; ++q)
            if (posizioneR1(p, q))
                m_posizioni.push_back(q);
        // The key of every pair of values the store can hold, so that the scan
        // reads it instead of asking the method.
        m_chiavi.resize(100 * 100);
        for (int a = 0; a < 100; ++a)
            for (int b = 0; b < 100; ++b)
                m_chiavi[static_cast<std::size_t>(a * 100 + b)] =
                    static_cast<std::uint8_t>(m.chiave(t, a, b));
    }

    void trova(int d, std::vector<CasoTrovato> &casi)
    {
        if (m_maschere.irregolare(d)) {
            trovaCasiRiferimento(m_m, m_t, m_archivio, m_p, d, casi);
            return;
        }
        m_d = d;
        m_ruote = m_maschere.ruoteDi(d);
        const std::uint8_t *chiavi = m_chiavi.data();
        const std::size_t primeRuote = m_m.ruote.size();
        for (std::size_t i = 0; i < primeRuote; ++i) {
            const int c = m_prime[i];
            const std::uint16_t seconde = m_seconde[i];
            if (!((m_scelte >> c) & 1) || seconde == 0)
                continue;
            // The numbers of the first wheel that pass the standard tests, with
            // their positions, in position order.
            const std::int16_t *r1 = m_archivio.ruota(d, c);
            std::array<int, 5> numeri{}, posizioni{};
            int quanti = 0;
            for (int q : m_posizioni) {
                const int n = r1[q - 1];
                if (numeroScelto(m_p, n)) {
                    numeri[static_cast<std::size_t>(quanti)] = n;
                    posizioni[static_cast<std::size_t>(quanti++)] = q;
                }
            }
            if (!puoDareCasi(numeri, quanti, seconde))
                continue;
            for (int i1 = 0; i1 < quanti; ++i1) {
                const int a = numeri[static_cast<std::size_t>(i1)];
                for (int i2 = i1 + 1; i2 < quanti; ++i2) {
                    const int b = numeri[static_cast<std::size_t>(i2)];
                    const int k = chiavi[a * 100 + b];
                    if (k == 0)
                        continue;
                    const std::uint16_t candidate = candidati(seconde, a, b, k);
                    if (candidate != 0)
                        coppia(c, candidate, posizioni[static_cast<std::size_t>(i1)],
                               posizioni[static_cast<std::size_t>(i2)], a, b, k, casi);
                }
            }
        }
    }

private:
    // False when no pair of the numbers can find a second wheel: with a pair of
    // its own that must hold both numbers, some candidate wheel has to hold two
    // of them.
    bool puoDareCasi(const std::array<int, 5> &numeri, int quanti, std::uint16_t seconde) const
    {
        if (m_m.forma != Forma::CoppiaPropria || m_m.candidati != Candidati::ConLaCoppia)
            return true;
        std::uint16_t una = 0, due = 0;
        for (int i = 0; i < quanti; ++i) {
            const std::uint16_t w = m_ruote[numeri[static_cast<std::size_t>(i)]];
            due = static_cast<std::uint16_t>(due | (una & w));
            una = static_cast<std::uint16_t>(una | w);
        }
        return (due & seconde) != 0;
    }

    int chiave(int a, int b) const
    {
        return (a >= 0 && a < 100 && b >= 0 && b < 100)
                   ? m_chiavi[static_cast<std::size_t>(a * 100 + b)]
                   : 0;
    }

    // The second wheels that can hold a match for the pair a, b of key k.
    std::uint16_t candidati(std::uint16_t seconde, int a, int b, int k) const
    {
        if (m_m.forma == Forma::NumeroSingolo)
            return static_cast<std::uint16_t>(seconde & m_ruote[k]); // k is the z sought
        if (m_m.forma == Forma::CoppiaPropria && m_m.candidati == Candidati::ConLaCoppia)
            return static_cast<std::uint16_t>(seconde & m_ruote[a] & m_ruote[b]);
        return seconde;
    }

    void coppia(int c, std::uint16_t seconde, int p1, int p2, int a, int b, int k,
                std::vector<CasoTrovato> &casi) const
    {
        while (seconde) {
            const int w2 = std::countr_zero(static_cast<unsigned>(seconde));
            seconde = static_cast<std::uint16_t>(seconde & (seconde - 1));
            const std::int16_t *r2 = m_archivio.ruota(m_d, w2);
            auto prova = [&](int x, int y) {
                const NumeriCaso n{a, b, x, y};
                if (m_m.schema(m_t, n))
                    casi.push_back({c, w2, n});
            };
            switch (m_m.forma) {
            case Forma::CoppiaPropria:
                for (int q1 = 1; q1 <= 4; ++q1) {
                    const int x = r2[q1 - 1];
                    const int y = m_m.compagno(m_t, a, b, x);
                    const int q2 = posizione(r2, y);
                    if (q2 > q1 && provaR2(m_m, m_p, q1, x) && provaR2(m_m, m_p, q2, y))
                        prova(x, y);
                }
                break;
            case Forma::StessePosizioni: {
                const int x = r2[p1 - 1], y = r2[p2 - 1];
                if (chiave(x, y) == k && provaR2(m_m, m_p, p1, x) && provaR2(m_m, m_p, p2, y))
                    prova(x, y);
                break;
            }
            case Forma::NumeroSingolo:
                for (int q : {p1, p2})
                    if (r2[q - 1] == k && provaR2(m_m, m_p, q, k))
                        prova(k, 0);
                break;
            }
        }
    }

    static int posizione(const std::int16_t *ruota, int n)
    {
        if (n < 1 || n > 90)
            return 0;
        for (int q = 1; q <= 5; ++q)
            if (ruota[q - 1] == n)
                return q;
        return 0;
    }

    const Metodo &m_m;
    const Tabelle &m_t;
    const core::ArchivioEstrazioni &m_archivio;
    const ParametriMetodi &m_p;
    const MaschereMetodi &m_maschere;
    std::uint16_t m_scelte = 0;
    std::vector<int> m_prime;
    std::vector<std::uint16_t> m_seconde;
    std::vector<int> m_posizioni;
    std::vector<std::uint8_t> m_chiavi;
    const std::uint16_t *m_ruote = nullptr;
    int m_d = 0;
};

} // namespace

CasoMetodo rigaCaso(const Metodo &m, const Tabelle &t, const core::ArchivioEstrazioni &archivio,
                    int estrazione, const CasoTrovato &trovato)
{
    CasoMetodo c;
    c.metodo = m.numero;
    c.estrazione = estrazione;
    c.data = archivio.data(estrazione);
    c.ruota1 = trovato.ruota1;
    c.ruota2 = trovato.ruota2;
    const NumeriCaso &n = trovato.numeri;
    c.numeri = {static_cast<std::int16_t>(n.a), static_cast<std::int16_t>(n.b),
                static_cast<std::int16_t>(n.x), static_cast<std::int16_t>(n.y)};
    c.numeroNumeri = m.numeriMostrati;
    for (int i = m.numeriMostrati; i < 4; ++i)
        c.numeri[static_cast<std::size_t>(i)] = 0;

    const Previsione p = m.previsione(t, n, trovato.ruota1, trovato.ruota2);
    c.ambata = p.ambata;
    c.abbinamenti = p.abbinamenti;
    c.numeroAbbinamenti = p.numeroAbbinamenti;
    if (p.deduplica && p.numeroAbbinamenti > 0) {
        core::NumeriPrevisione lista{};
        lista[0] = static_cast<std::int16_t>(1 + p.numeroAbbinamenti);
        lista[1] = p.ambata;
        for (int k = 0; k < p.numeroAbbinamenti; ++k)
            lista[static_cast<std::size_t>(k + 2)] = p.abbinamenti[static_cast<std::size_t>(k)];
        core::EliminaDoppioni(lista);
        for (int k = 0; k < p.numeroAbbinamenti; ++k)
            c.abbinamenti[static_cast<std::size_t>(k)] = lista[static_cast<std::size_t>(k + 2)];
    }
    for (int k = c.numeroAbbinamenti; k < 3; ++k)
        c.abbinamenti[static_cast<std::size_t>(k)] = 0;
    return c;
}

RisultatoMetodo eseguiMetodo(int numero, const core::ArchivioEstrazioni &archivio,
                             const Tabelle &tabelle, const ParametriMetodi &params,
                             const Avanzamento &avanzamento)
{
    return eseguiMetodoNormalizzato(numero, archivio, tabelle, normalizza(params), avanzamento);
}

RisultatoMetodo eseguiMetodoNormalizzato(int numero, const core::ArchivioEstrazioni &archivio,
                                         const Tabelle &tabelle, const ParametriMetodi &p,
                                         const Avanzamento &avanzamento)
{
    const Metodo &m = metodo(numero);
    const MaschereMetodi &maschere = maschereArchivio(archivio);
    Ricerca ricerca(m, tabelle, archivio, p, maschere);
    return cornice::scandisci(
        m, tabelle, archivio, p, avanzamento,
        [&](int d, std::vector<CasoTrovato> &casi) { ricerca.trova(d, casi); },
        [&](CasoMetodo &caso, EsitiAmbata &esiti) {
            verificaCaso(archivio, maschere, p, caso, esiti);
        });
}

} // namespace methods
