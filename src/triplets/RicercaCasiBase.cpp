#include "triplets/RicercaCasiBase.h"

#include "core/ArchivioEstrazioni.h"
#include "core/CopiaSelezione.h"
#include "core/Indice.h"
#include "core/RelazioneRuote.h"
#include "core/Selezione.h"
#include "core/TabelleCoppie.h"

#include <array>

namespace triplets {

namespace {

using core::at;

// An ambo of one wheel in one draw that shows the target.
struct Ambo
{
    std::int8_t p, q;
    std::int16_t x, y;
};

struct AmbiRuota
{
    std::array<Ambo, 10> ambi;
    int quanti = 0;
};

class Scansione
{
public:
    Scansione(const core::ArchivioEstrazioni &archivio, const core::TabelleCoppie &tabelle,
              const ParametriTerzine &params)
        : m_archivio(archivio), m_params(params)
    {
        const int t = params.valoreSommaDistanza;
        for (int a = 1; a <= 90; ++a)
            for (int b = 1; b <= 90; ++b)
                m_bersaglio[at(a)][at(b)] =
                    params.numeriSelezionati[at(a)] && params.numeriSelezionati[at(b)] &&
                    (params.modoDistanza ? tabelle.distanza(a, b) : tabelle.somma(a, b)) == t;
        for (int w1 = 0; w1 < 11; ++w1)
            for (int w2 = w1 + 1; w2 < 11; ++w2)
                m_ruote[at(w1)][at(w2)] = params.ruoteSelezionate[at(w1)] &&
                                          params.ruoteSelezionate[at(w2)] &&
                                          core::ruoteInRelazione(tabelle, params.tipoRuote, w1, w2,
                                                                 core::AltreRelazioni::ComeUguali);
    }

    // The one case of draw d, or false when none or several pass.
    bool estrazione(int d, CasoBase &caso)
    {
        for (int w = 0; w < 11; ++w) {
            raccogli(d, w, m_params.posizioniR1, m_r1[at(w)]);
            raccogli(d, w, m_params.posizioniR2, m_r2[at(w)]);
        }
        int trovati = 0;
        for (int w1 = 0; w1 < 10; ++w1)
            for (int w2 = w1 + 1; w2 < 11; ++w2) {
                if (!m_ruote[at(w1)][at(w2)])
                    continue;
                const AmbiRuota &r1 = m_r1[at(w1)];
                const AmbiRuota &r2 = m_r2[at(w2)];
                for (int i = 0; i < r1.quanti; ++i)
                    for (int j = 0; j < r2.quanti; ++j) {
                        if (!passa(r1.ambi[at(i)], r2.ambi[at(j)]))
                            continue;
                        if (++trovati > 1)
                            return false;
                        caso = componi(d, w1, r1.ambi[at(i)], w2, r2.ambi[at(j)]);
                    }
            }
        return trovati == 1;
    }

private:
    void raccogli(int d, int w, const std::array<bool, 6> &posizioni, AmbiRuota &risultato) const
    {
        risultato.quanti = 0;
        const std::int16_t *n = m_archivio.ruota(d, w);
        for (int p = 1; p <= 4; ++p)
            for (int q = p + 1; q <= 5; ++q) {
                const int x = n[p - 1];
                const int y = n[q - 1];
                if (!posizioni[at(p)] || !posizioni[at(q)] || x < 0 || x > 99 || y < 0 || y > 99 ||
                    !m_bersaglio[at(x)][at(y)])
                    continue;
                risultato.ambi[at(risultato.quanti++)] = {
                    static_cast<std::int8_t>(p), static_cast<std::int8_t>(q), n[p - 1], n[q - 1]};
            }
    }

    bool passa(const Ambo &x, const Ambo &y) const
    {
        if (!m_params.numeriRipetuti && (x.x == y.x || x.x == y.y || x.y == y.x || x.y == y.y))
            return false;
        return core::relazionePosizioni(m_params.tipoPosizioni, {0, x.p, x.q, 0, y.p, y.q});
    }

    CasoBase componi(int d, int w1, const Ambo &x, int w2, const Ambo &y) const
    {
        CasoBase c;
        c.estrazione = d;
        c.fineFinestra = d + m_params.colpi;
        c.w1 = static_cast<std::int8_t>(w1);
        c.p1 = x.p;
        c.p2 = x.q;
        c.a1 = x.x;
        c.a2 = x.y;
        c.w2 = static_cast<std::int8_t>(w2);
        c.p3 = y.p;
        c.p4 = y.q;
        c.b1 = y.x;
        c.b2 = y.y;
        c.valore = m_params.valoreSommaDistanza;
        return c;
    }

    const core::ArchivioEstrazioni &m_archivio;
    const ParametriTerzine &m_params;
    std::array<std::array<bool, 100>, 100> m_bersaglio{};
    std::array<std::array<bool, 11>, 11> m_ruote{};
    std::array<AmbiRuota, 11> m_r1{};
    std::array<AmbiRuota, 11> m_r2{};
};

AmbiUsciti registraUscite(const core::ArchivioEstrazioni &archivio,
                          const std::vector<CasoBase> &casi, const Avanzamento &avanzamento)
{
    const int n = static_cast<int>(casi.size());
    AmbiUsciti ambi(n);
    for (int i = 0; i < n; ++i) {
        if (avanzamento)
            avanzamento(i + 1, n + 1);
        const CasoBase &c = casi[at(i)];
        const int fine = std::min(c.fineFinestra, archivio.numeroEstrazioni());
        for (int e = c.estrazione + 1; e <= fine; ++e)
            for (const int w : {int{c.w1}, int{c.w2}}) {
                const std::int16_t *x = archivio.ruota(e, w);
                for (int p = 0; p < 4; ++p)
                    for (int q = p + 1; q < 5; ++q)
                        ambi.segna(x[p], x[q], i);
            }
    }
    return ambi;
}

} // namespace

std::vector<std::size_t> casiDistanziati(const std::vector<CasoBase> &casi, int colpi)
{
    std::vector<std::size_t> tenuti;
    for (std::size_t i = 0; i < casi.size(); ++i)
        if (tenuti.empty() || casi[i].estrazione - casi[tenuti.back()].estrazione >= colpi)
            tenuti.push_back(i);
    return tenuti;
}

int casiInGioco(const std::vector<CasoBase> &casi, int numeroEstrazioni, int colpi)
{
    int quanti = 0;
    for (auto c = casi.rbegin(); c != casi.rend(); ++c) {
        if (numeroEstrazioni - c->estrazione + 1 > colpi)
            break;
        ++quanti;
    }
    return quanti;
}

RisultatoRicerca ricercaCasiBase(const core::ArchivioEstrazioni &archivio,
                                 const core::TabelleCoppie &tabelle, const ParametriTerzine &params,
                                 const Avanzamento &avanzamento)
{
    RisultatoRicerca r;
    r.colpi = params.colpi;
    r.numeroEstrazioni = archivio.numeroEstrazioni();
    if (params.modoDistanza && params.valoreSommaDistanza > 45) {
        r.esito = EsitoRicerca::DistanzaOltre45;
        return r;
    }
    Scansione scansione(archivio, tabelle, params);
    std::vector<CasoBase> trovati;
    const core::Intervallo range = core::intervallo(params, archivio.numeroEstrazioni());
    for (int d = range.inizio; d <= range.fine; ++d) {
        if (avanzamento && d % 10 == 0)
            avanzamento(d, range.fine);
        CasoBase caso;
        if (scansione.estrazione(d, caso))
            trovati.push_back(caso);
    }
    r.casiTrovati = static_cast<int>(trovati.size());
    for (const std::size_t i : casiDistanziati(trovati, params.colpi))
        r.casi.push_back(trovati[i]);
    r.ambi = registraUscite(archivio, r.casi, avanzamento);
    r.inGioco = casiInGioco(r.casi, r.numeroEstrazioni, params.colpi);
    return r;
}

} // namespace triplets
