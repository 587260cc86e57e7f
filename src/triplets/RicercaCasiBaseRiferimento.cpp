#include "triplets/RicercaCasiBaseRiferimento.h"

#include "core/AmbiDueRuote.h"
#include "core/ArchivioEstrazioni.h"
#include "core/Indice.h"
#include "core/RelazioneRuote.h"
#include "core/Selezione.h"
#include "core/TabelleCoppie.h"

#include <algorithm>

namespace triplets {

namespace {

using core::at;

struct Candidato
{
    int d, w1, p1, p2, a1, a2, w2, p3, p4, b1, b2;
};

class Riferimento
{
public:
    Riferimento(const core::ArchivioEstrazioni &archivio, const core::TabelleCoppie &tabelle,
                const ParametriTerzine &params)
        : m_archivio(archivio), m_tabelle(tabelle), m_params(params),
          m_perEstrazione(at(archivio.numeroEstrazioni() + 1), 0)
    {
    }

    std::vector<CasoBase> scansione()
    {
        const ParametriTerzine &p = m_params;
        for (int d = p.estrazioneInizio; d <= p.estrazioneFine; ++d) {
            const auto candidato = [&] [[gnu::always_inline]] (const core::CoppiaAmbi &a) {
                prova({d, a.w1, a.p1, a.p2, numero(d, a.w1, a.p1), numero(d, a.w1, a.p2), a.w2,
                       a.p3, a.p4, numero(d, a.w2, a.p3), numero(d, a.w2, a.p4)});
            };
            core::perAmbiDueRuote(m_archivio, d, p, candidato);
        }
        return m_righe;
    }

private:
    int numero(int d, int w, int p) const { return m_archivio.numero(d, w, p); }

    void prova(const Candidato &c)
    {
        if (!core::relazioneRuote(m_tabelle, m_params.tipoRuote,
                                  {c.w1, c.p1, c.p2, c.w2, c.p3, c.p4},
                                  core::AltreRelazioni::ComeUguali))
            return;
        if (!m_params.numeriRipetuti &&
            (c.a1 == c.b1 || c.a1 == c.b2 || c.a2 == c.b1 || c.a2 == c.b2))
            return;
        const int t = m_params.valoreSommaDistanza;
        if (m_params.modoDistanza) {
            if (!(m_tabelle.distanza(c.a1, c.a2) == m_tabelle.distanza(c.b1, c.b2) &&
                  m_tabelle.distanza(c.a1, c.a2) == t))
                return;
        } else if (!(m_tabelle.somma(c.a1, c.a2) == m_tabelle.somma(c.b1, c.b2) &&
                     m_tabelle.somma(c.a1, c.a2) == t)) {
            return;
        }
        ESEGUEDISTANZA(c);
    }

    void ESEGUEDISTANZA(const Candidato &c)
    {
        if (!core::relazionePosizioni(m_params.tipoPosizioni, {c.w1, c.p1, c.p2, c.w2, c.p3, c.p4}))
            return;
        std::int16_t &contatore = m_perEstrazione[at(c.d)];
        if (contatore == 1) {
            m_righe.pop_back();
            contatore = 2;
            return;
        }
        if (contatore >= 2) {
            ++contatore;
            return;
        }
        contatore = 1;
        CasoBase r;
        r.estrazione = c.d;
        r.fineFinestra = c.d + m_params.colpi;
        r.w1 = static_cast<std::int8_t>(c.w1);
        r.p1 = static_cast<std::int8_t>(c.p1);
        r.p2 = static_cast<std::int8_t>(c.p2);
        r.a1 = static_cast<std::int16_t>(c.a1);
        r.a2 = static_cast<std::int16_t>(c.a2);
        r.w2 = static_cast<std::int8_t>(c.w2);
        r.p3 = static_cast<std::int8_t>(c.p3);
        r.p4 = static_cast<std::int8_t>(c.p4);
        r.b1 = static_cast<std::int16_t>(c.b1);
        r.b2 = static_cast<std::int16_t>(c.b2);
        r.valore =
            m_params.modoDistanza ? m_tabelle.distanza(c.a1, c.a2) : m_tabelle.somma(c.a1, c.a2);
        m_righe.push_back(r);
    }

    const core::ArchivioEstrazioni &m_archivio;
    const core::TabelleCoppie &m_tabelle;
    const ParametriTerzine &m_params;
    std::vector<std::int16_t> m_perEstrazione;
    std::vector<CasoBase> m_righe;
};

// Of every run of rows closer than colpi to an unmarked row, the first stays.
std::vector<CasoBase> chiudiCasi(const std::vector<CasoBase> &righe, int colpi)
{
    std::vector<bool> marcata(righe.size(), false);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (marcata[i])
            continue;
        for (std::size_t j = i + 1; j < righe.size(); ++j) {
            if (righe[j].estrazione - righe[i].estrazione >= colpi)
                break;
            marcata[j] = true;
        }
    }
    std::vector<CasoBase> casi;
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (!marcata[i])
            casi.push_back(righe[i]);
    return casi;
}

AmbiUscitiRiferimento uscite(const core::ArchivioEstrazioni &archivio,
                             const std::vector<CasoBase> &casi)
{
    AmbiUscitiRiferimento ambi(static_cast<int>(casi.size()));
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const CasoBase &c = casi[i];
        for (int e = c.estrazione + 1; e <= c.fineFinestra; ++e) {
            if (e > archivio.numeroEstrazioni())
                break;
            for (int p = 1; p <= 4; ++p)
                for (int q = p + 1; q <= 5; ++q)
                    for (const int w : {int{c.w1}, int{c.w2}}) {
                        const int x = archivio.numero(e, w, p);
                        const int y = archivio.numero(e, w, q);
                        if (x < 0 || x > 99 || y < 0 || y > 99)
                            continue;
                        ambi(x, y, static_cast<int>(i)) = 1;
                        ambi(y, x, static_cast<int>(i)) = 1;
                    }
        }
    }
    return ambi;
}

} // namespace

RicercaRiferimento ricercaCasiBaseRiferimento(const core::ArchivioEstrazioni &archivio,
                                              const core::TabelleCoppie &tabelle,
                                              const ParametriTerzine &params)
{
    RicercaRiferimento risultato;
    RisultatoRicerca &r = risultato.risultato;
    r.colpi = params.colpi;
    r.numeroEstrazioni = archivio.numeroEstrazioni();
    if (params.modoDistanza && params.valoreSommaDistanza > 45) {
        r.esito = EsitoRicerca::DistanzaOltre45;
        return risultato;
    }
    const std::vector<CasoBase> righe = Riferimento(archivio, tabelle, params).scansione();
    r.casiTrovati = static_cast<int>(righe.size());
    r.casi = chiudiCasi(righe, params.colpi);
    risultato.ambi = uscite(archivio, r.casi);
    for (std::size_t i = r.casi.size(); i-- > 0;) {
        if (archivio.numeroEstrazioni() - r.casi[i].estrazione + 1 > params.colpi)
            break;
        ++r.inGioco;
    }
    return risultato;
}

} // namespace triplets
