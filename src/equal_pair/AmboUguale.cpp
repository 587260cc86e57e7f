/*
 * Finds the draws in which two related wheels show the same pair of numbers, keeps those with
 * exactly one such case, and follows each kept case's forecast through the later draws.
 * rilevaAmbiUguali() builds the wheel masks for the range, then makes two passes: Scansione
 * searches draw by draw, and verificaCaso() fills in the outcomes. Masks pick out the wheels worth
 * reading, and the archive's own numbers settle positions and order. Wheels count from 0 to 10 and
 * positions from 1 to 5, while a wheel's raw array starts at 0.
 */
#include "equal_pair/AmboUguale.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Indice.h"
#include "core/RelazioneRuote.h"
#include "core/Selezione.h"
#include "core/TabelleCoppie.h"
#include "equal_pair/MaschereRuote.h"
#include "equal_pair/PrevisioneAmboUguale.h"

#include <algorithm>
#include <bit>

namespace equal_pair {

namespace {

using core::at;

// Holds what stays the same over the whole search, so that casi() can be called once per draw. The
// archive, tables, parameters and masks are kept by reference and must outlive the object.
class Scansione
{
public:
    Scansione(const core::ArchivioEstrazioni &archivio, const core::TabelleCoppie &tabelle,
              const ParametriAmboUguale &params, const MaschereRuote &maschere)
        : m_archivio(archivio), m_tabelle(tabelle), m_params(params), m_maschere(maschere),
          m_stessePosizioni(params.posizioniR1 == params.posizioniR2),
          m_tuttePosizioni(m_stessePosizioni &&
                           std::all_of(params.posizioniR1.begin() + 1, params.posizioniR1.end(),
                                       [](bool attivo) { return attivo; }))
    {
        for (int n = 1; n <= 90; ++n)
            m_scelti.aggiungi(n, params.numeriSelezionati[at(n)]);
        // Each pair of wheels is stored once, under its lower index: wheels 2 and 5 set bit 5 of
        // entry 2. Entry 10 stays empty, since no wheel follows it.
        for (int w1 = 0; w1 < 11; ++w1)
            for (int w2 = w1 + 1; w2 < 11; ++w2)
                if (params.ruoteSelezionate[at(w1)] && params.ruoteSelezionate[at(w2)] &&
                    core::ruoteInRelazione(tabelle, params.tipoRuote, w1, w2,
                                           core::AltreRelazioni::ComeLibere))
                    m_secondeRuote[at(w1)] |= 1u << w2;
    }

    // The cases of draw d, counted up to two; the first is kept in `caso`.
    int casi(int d, CasoAmboUguale &caso)
    {
        // All the wheels are masked before any pairing, because a wheel can be the second of one
        // pair and the first of another.
        for (int w = 0; w < 11; ++w) {
            m_r1[at(w)] = m_tuttePosizioni ? m_maschere.ruota(d, w) & m_scelti
                                           : numeri(d, w, m_params.posizioniR1);
            m_r2[at(w)] = m_stessePosizioni ? m_r1[at(w)] : numeri(d, w, m_params.posizioniR2);
        }
        int trovati = 0;
        for (int w1 = 0; w1 < 10; ++w1) {
            unsigned candidate = 0;
            // A bit set here only nominates a pair; casiCoppia() decides. A pair that sospetto()
            // turns down is not looked at again, so it must let through every pair that could hold
            // a case.
            for (int w2 = w1 + 1; w2 < 11; ++w2)
                candidate |= unsigned{sospetto(m_r1[at(w1)], m_r2[at(w2)])} << w2;
            // Each round clears the lowest bit set: 10100 in binary gives wheel 2, becomes 10000,
            // then gives wheel 4.
            for (candidate &= m_secondeRuote[at(w1)]; candidate != 0; candidate &= candidate - 1) {
                const int w2 = std::countr_zero(candidate);
                // Once a case has been found the pointer is null, so later pairs add to the count
                // without touching the case kept.
                trovati += casiCoppia(d, w1, w2, trovati == 0 ? &caso : nullptr);
                if (trovati >= 2)
                    return trovati;
            }
        }
        return trovati;
    }

private:
    // Applies the same test as scelto(), position allowed and number chosen, so a number found in
    // the mask can also be found again by position.
    NumeriRuota numeri(int d, int w, const std::array<bool, 6> &posizioni) const
    {
        NumeriRuota r;
        const std::int16_t *n = m_archivio.ruota(d, w);
        for (int p = 1; p <= 5; ++p)
            r.aggiungi(n[p - 1], posizioni[at(p)] && m_params.numeriSelezionati[at(n[p - 1])]);
        return r;
    }

    bool relazionePosizioni(int p1, int p2, int q1, int q2) const
    {
        return core::relazionePosizioni(m_params.tipoPosizioni, {0, p1, p2, 0, q1, q2});
    }

    // a and b are the first wheel's numbers in position order, c and e the second's. Both wheels
    // hold the same two numbers, so a == c alone settles b == e: 12, 45 against 45, 12 fails
    // StessaDisposizione.
    bool ordine(int a, int b, int c, int e) const
    {
        switch (m_params.ordine) {
        case Ordine::NumeriCrescenti:
            return a < b && c < e;
        case Ordine::NumeriDecrescenti:
            return a > b && c > e;
        case Ordine::StessaDisposizione:
            return a == c;
        case Ordine::Tutto:
            break;
        }
        return true;
    }

    bool scelto(const std::int16_t *n, const std::array<bool, 6> &posizioni, int p) const
    {
        return posizioni[at(p)] && m_params.numeriSelezionati[at(n[p - 1])];
    }

    // The cases of one pair of wheels. Only a draw with a single case keeps
    // it, so the order in which they are met does not matter.
    int casiCoppia(int d, int w1, int w2, CasoAmboUguale *primo) const
    {
        if (m_r1[at(w1)].ripete() || m_r2[at(w2)].ripete())
            return casiPosizioni(d, w1, w2, primo);
        return casiComuni(d, w1, w2, primo);
    }

    // Without repeats each number shows at one allowed position of a wheel, so
    // every ambo of the common numbers is one candidate: its positions on the
    // first wheel, and where the second wheel shows the same two numbers.
    int casiComuni(int d, int w1, int w2, CasoAmboUguale *primo) const
    {
        const std::int16_t *x = m_archivio.ruota(d, w1);
        const std::int16_t *y = m_archivio.ruota(d, w2);
        const NumeriRuota &r2 = m_r2[at(w2)];
        // Returns 0 when the number has no allowed position. The callers below first check that r2
        // contains it, which keeps 0 from becoming index -1 into y.
        const auto posizione = [&](int n) {
            for (int q = 1; q <= 5; ++q)
                if (y[q - 1] == n && scelto(y, m_params.posizioniR2, q))
                    return q;
            return 0;
        };
        int trovati = 0;
        for (int p1 = 1; p1 <= 4; ++p1) {
            const int a = x[p1 - 1];
            if (!scelto(x, m_params.posizioniR1, p1) || !r2.contiene(a))
                continue;
            for (int p2 = p1 + 1; p2 <= 5; ++p2) {
                const int b = x[p2 - 1];
                if (!scelto(x, m_params.posizioniR1, p2) || !r2.contiene(b))
                    continue;
                const int qa = posizione(a), qb = posizione(b);
                // The relation and order tests expect positions in ascending order. With a = 12 at
                // position 4 and b = 45 at position 2, q1 is 2 and q2 is 4, so the second wheel
                // reads 45, 12.
                const int q1 = std::min(qa, qb), q2 = std::max(qa, qb);
                if (relazionePosizioni(p1, p2, q1, q2) && ordine(a, b, y[q1 - 1], y[q2 - 1]) &&
                    trovato(trovati, primo, {d, w1, p1, p2, w2, q1, q2}))
                    return trovati;
            }
        }
        return trovati;
    }

    // A wheel that shows a number twice: every combination of positions, as
    // the loops of the analysis try them.
    int casiPosizioni(int d, int w1, int w2, CasoAmboUguale *primo) const
    {
        // With 7, 7, 30 on the first wheel and 7, 30 on the second, positions 1-3 and 2-3 both
        // match. If relation and order admit both, that makes two cases and the draw is dropped.
        const std::int16_t *x = m_archivio.ruota(d, w1);
        const std::int16_t *y = m_archivio.ruota(d, w2);
        int trovati = 0;
        for (int p1 = 1; p1 <= 4; ++p1) {
            if (!scelto(x, m_params.posizioniR1, p1))
                continue;
            for (int p2 = p1 + 1; p2 <= 5; ++p2) {
                if (!scelto(x, m_params.posizioniR1, p2))
                    continue;
                const int a = x[p1 - 1], b = x[p2 - 1];
                for (int q1 = 1; q1 <= 4; ++q1) {
                    if (!scelto(y, m_params.posizioniR2, q1))
                        continue;
                    for (int q2 = q1 + 1; q2 <= 5; ++q2) {
                        const int c = y[q1 - 1], e = y[q2 - 1];
                        // trovato() comes last because it counts: the tests before it must all
                        // have passed.
                        if (scelto(y, m_params.posizioniR2, q2) &&
                            ((a == c && b == e) || (a == e && b == c)) &&
                            relazionePosizioni(p1, p2, q1, q2) && ordine(a, b, c, e) &&
                            trovato(trovati, primo, {d, w1, p1, p2, w2, q1, q2}))
                            return trovati;
                    }
                }
            }
        }
        return trovati;
    }

    // Counts a case of the draw; true once two are found, which ends the draw.
    bool trovato(int &trovati, CasoAmboUguale *primo, const PostoCaso &posto) const
    {
        // Assigning the whole case also clears whatever an earlier draw left in the reused object.
        if (++trovati == 1 && primo) {
            *primo = descriviCaso(m_archivio, m_tabelle, posto);
            primo->previsione = previsione(primo->e1, primo->e2, m_params.regola);
        }
        return trovati >= 2;
    }

    const core::ArchivioEstrazioni &m_archivio;
    const core::TabelleCoppie &m_tabelle;
    const ParametriAmboUguale &m_params;
    const MaschereRuote &m_maschere;
    const bool m_stessePosizioni; // one set of masks serves both wheels of a pair
    // Initialised from m_stessePosizioni, so it must stay declared after it.
    const bool m_tuttePosizioni;  // the wheels' own masks serve, less the numbers not chosen
    NumeriRuota m_scelti;
    std::array<unsigned, 11>
        m_secondeRuote{}; // by first wheel: bit w2 for each wheel it pairs with
    // Refilled by casi() for every draw and read by the pair methods, so they describe only the
    // draw in progress.
    std::array<NumeriRuota, 11> m_r1{};
    std::array<NumeriRuota, 11> m_r2{};
};

// The distinct sums that wheel w shows in draw k, in position order, when two
// or more; the masks find the few draws worth reading number by number.
bool sommeSuRuota(const core::ArchivioEstrazioni &archivio, const MaschereRuote &maschere, int k,
                  int w, const Previsione &p, SommeUscite &uscite)
{
    const NumeriRuota &r = maschere.ruota(k, w);
    int viste = 0;
    for (int i = 0; i < p.numeroDistinte; ++i)
        viste += r.contiene(p.distinte[at(i)]);
    // A single sum seen in the mask may still stand at two positions when the wheel repeats a
    // number; the count by position below settles it.
    if (viste < 2 && !(viste == 1 && r.ripete()))
        return false;
    SommeUscite s;
    const std::int16_t *n = archivio.ruota(k, w);
    for (int i = 0; i < 5; ++i)
        if (p.eSomma(n[i]))
            s.numeri[at(s.quanti++)] = n[i];
    if (s.quanti < 2)
        return false;
    // Written only on success, so a wheel without enough sums leaves the caller's value as it was.
    uscite = s;
    return true;
}

} // namespace

// Reads the numbers back from the positions. The forecast and the outcomes are left at their
// defaults, for trovato() and verificaCaso() to fill in.
CasoAmboUguale descriviCaso(const core::ArchivioEstrazioni &archivio,
                            const core::TabelleCoppie &tabelle, const PostoCaso &posto)
{
    CasoAmboUguale c;
    const int d = posto.estrazione;
    c.estrazione = d;
    c.data = archivio.data(d);
    c.ruota1 = posto.ruota1;
    c.p1 = posto.p1;
    c.p2 = posto.p2;
    c.e1 = archivio.numero(d, c.ruota1, c.p1);
    c.e2 = archivio.numero(d, c.ruota1, c.p2);
    c.ruota2 = posto.ruota2;
    c.q1 = posto.q1;
    c.q2 = posto.q2;
    c.e3 = archivio.numero(d, c.ruota2, c.q1);
    c.e4 = archivio.numero(d, c.ruota2, c.q2);
    c.distanza = tabelle.distanza(c.e1, c.e2);
    return c;
}

// Checks the draws after the case and stops at the first with an event, so the outcomes all belong
// to one draw. The masks must reach as far as `fine`. If nothing happens, the outcome fields keep
// their values.
void verificaCaso(const core::ArchivioEstrazioni &archivio, const MaschereRuote &maschere,
                  CasoAmboUguale &caso, int fine, int colpi)
{
    const Previsione &p = caso.previsione;
    const int d = caso.estrazione;
    // A case at draw 100 with 5 colpi and `fine` at 103 is checked on 101 to 103; a case at `fine`
    // itself is not checked at all.
    const int ultima = std::min(d + colpi, fine);
    for (int k = d + 1; k <= ultima; ++k) {
        bool evento = false;
        if (maschere.ruota(k, caso.ruota1).contiene(p.ambata)) {
            caso.uscitaAmbata = Uscita::PrimaRuota;
            evento = true;
        }
        if (maschere.ruota(k, caso.ruota2).contiene(p.ambata)) {
            // Here `evento` can only mean that the first wheel showed the ambata, so this test
            // must directly follow that one.
            caso.uscitaAmbata = evento ? Uscita::Entrambe : Uscita::SecondaRuota;
            evento = true;
        }
        if (evento)
            caso.colpoAmbata = k - d;
        int ambi = 0;
        // Ambi are sought on wheels 0 to 9, not just the two of the case; wheel 10 is left out
        // even when it is the case's second wheel.
        for (int w = 0; w <= 9; ++w) {
            const NumeriRuota &r = maschere.ruota(k, w);
            if (!r.contiene(p.ambata))
                continue;
            for (auto [partner, uscito] : {std::pair{p.abbinamento1, &caso.uscitoAbbinamento1},
                                           std::pair{p.abbinamento2, &caso.uscitoAbbinamento2}})
                if (r.contiene(partner)) {
                    *uscito = true;
                    // The last wheel found stays: the ambata with both partners on wheel 3 and
                    // with one on wheel 7 gives 3 ambi and wheel 7.
                    caso.ruotaAmbi = w;
                    ++ambi;
                }
        }
        if (ambi > 0) {
            caso.ambi = ambi;
            caso.colpoEvento = k - d;
            evento = true;
        }
        // The pairs carry pointers, so the sums land in the case itself. Both wheels are read even
        // when the first already has an event.
        for (auto [w, uscite] :
             {std::pair{caso.ruota1, &caso.somme1}, std::pair{caso.ruota2, &caso.somme2}})
            if (sommeSuRuota(archivio, maschere, k, w, p, *uscite)) {
                caso.colpoEvento = k - d;
                evento = true;
            }
        if (evento)
            return;
    }
}

RisultatoAmboUguale rilevaAmbiUguali(const core::ArchivioEstrazioni &archivio,
                                     const core::TabelleCoppie &tabelle,
                                     const ParametriAmboUguale &grezzi,
                                     const Avanzamento &avanzamento)
{
    const ParametriAmboUguale params = normalizza(grezzi);
    const Intervallo range = intervallo(params, archivio.numeroEstrazioni());
    RisultatoAmboUguale risultato = inizioRisultato(params, range, archivio.numeroEstrazioni());
    // An empty range returns the initial result, before any masks are built.
    if (range.fine < range.inizio)
        return risultato;
    const MaschereRuote maschere(archivio, range.inizio, range.fine);
    Scansione scansione(archivio, tabelle, params, maschere);
    std::vector<CasoAmboUguale> &casi = risultato.casi;
    CasoAmboUguale caso;
    for (int d = range.inizio; d <= range.fine; ++d) {
        // Progress is reported on multiples of 25 only, so a range such as 101 to 120 reports
        // nothing.
        if (avanzamento && d % 25 == 0)
            avanzamento(d, range.fine);
        // A draw with two or more cases is discarded just like one with none.
        if (scansione.casi(d, caso) == 1)
            casi.push_back(caso);
    }
    for (CasoAmboUguale &c : casi) {
        // The check ends at the range's last draw, which is also where the masks end.
        verificaCaso(archivio, maschere, c, range.fine, params.colpi);
        risultato.totaleAmbiTutte += c.ambi;
    }
    return risultato;
}

} // namespace equal_pair
