#include "sums_distances/SommeDistanze.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Indice.h"
#include "core/RelazioneRuote.h"
#include "core/Selezione.h"
#include "core/TabelleCoppie.h"
#include "sums_distances/MaschereEstrazioni.h"
#include "sums_distances/PrevisioneSommeDistanze.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace sums_distances {

namespace {

using core::at;

// The ten ambi of a wheel in the order of the loops p1, p2.
struct Coppia
{
    std::int8_t p1, p2;
};
constexpr std::array<Coppia, 10> TutteLeCoppie{
    {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}};

// An ambo of a draw that shows the target, with the modes in which it does.
struct Ambo
{
    std::int8_t pa, pb;
    std::int16_t ea, eb;
    std::uint8_t modi; // bit 0 distance, bit 1 sum
};

// A candidate that passed every test, kept small until the draw loop ends so
// that the records are then built once, in a vector of the exact size.
struct Posto
{
    std::int16_t d;
    std::int8_t w1, w2;
    Ambo x, y;
};

struct Ambi
{
    std::array<Ambo, 10> ambi;
    int quanti = 0;
};

class Scansione
{
public:
    Scansione(const core::ArchivioEstrazioni &archivio, const core::TabelleCoppie &tabelle,
              const ParametriSommeDistanze &params, Intervallo range,
              RisultatoSommeDistanze &risultato)
        : m_archivio(archivio), m_tabelle(tabelle), m_params(params), m_fine(range.fine),
          m_maschere(archivio, range.inizio, range.fine), m_risultato(risultato)
    {
        // Which pair of numbers shows the target, and in which mode: one lookup
        // per ambo in the loops. Unselected numbers, 0 and 99 show nothing.
        const int t = params.valoreSommaDistanza;
        for (int a = 1; a <= 90; ++a) {
            for (int b = 1; b <= 90; ++b) {
                if (!params.numeriSelezionati[at(a)] || !params.numeriSelezionati[at(b)])
                    continue;
                std::uint8_t modi = 0;
                if (params.modoDistanza && tabelle.distanza(a, b) == t)
                    modi |= 1u;
                if (params.modoSomma && tabelle.somma(a, b) == t)
                    modi |= 2u;
                m_corrisponde[at(a)][at(b)] = modi;
            }
        }
        for (const Coppia c : TutteLeCoppie) {
            if (params.posizioniR1[at(c.p1)] && params.posizioniR1[at(c.p2)])
                m_coppieR1[at(m_quanteR1++)] = c;
            if (params.posizioniR2[at(c.p1)] && params.posizioniR2[at(c.p2)])
                m_coppieR2[at(m_quanteR2++)] = c;
        }
        for (int w1 = 0; w1 < 11; ++w1)
            for (int w2 = 0; w2 < 11; ++w2)
                m_ruoteAmmesse[at(w1)][at(w2)] = core::ruoteInRelazione(
                    tabelle, params.tipoRuote, w1, w2, core::AltreRelazioni::ComeLibere);
    }

    void estrazione(int d)
    {
        for (int w = 0; w < 11; ++w) {
            if (!m_params.ruoteSelezionate[at(w)]) {
                m_r1[at(w)].quanti = 0;
                m_r2[at(w)].quanti = 0;
                continue;
            }
            const std::int16_t *n = m_archivio.ruota(d, w);
            raccogli(n, m_coppieR1, m_quanteR1, m_r1[at(w)]);
            raccogli(n, m_coppieR2, m_quanteR2, m_r2[at(w)]);
        }
        if (m_params.unaRuota())
            unaRuota(d);
        else
            dueRuote(d);
    }

    void registraTutti()
    {
        m_risultato.casi.reserve(m_posti.size());
        for (const Posto &posto : m_posti)
            registra(posto.d, posto.w1, posto.x, posto.w2, posto.y);
    }

private:
    void raccogli(const std::int16_t *n, const std::array<Coppia, 10> &coppie, int quante,
                  Ambi &risultato) const
    {
        risultato.quanti = 0;
        for (int i = 0; i < quante; ++i) {
            const Coppia c = coppie[at(i)];
            const std::int16_t a = n[c.p1 - 1];
            const std::int16_t b = n[c.p2 - 1];
            const std::uint8_t modi = m_corrisponde[at(a)][at(b)];
            if (modi != 0)
                risultato.ambi[at(risultato.quanti++)] = {c.p1, c.p2, a, b, modi};
        }
    }

    bool ammesso(const Ambo &x, const Ambo &y) const
    {
        if ((x.modi & y.modi) == 0)
            return false;
        if (!m_params.consentiRipetizione &&
            (x.ea == y.ea || x.ea == y.eb || x.eb == y.ea || x.eb == y.eb))
            return false;
        return core::relazionePosizioni(m_params.tipoPosizioni, {0, x.pa, x.pb, 0, y.pa, y.pb});
    }

    void dueRuote(int d)
    {
        for (int w1 = 0; w1 <= 9; ++w1) {
            const Ambi &primi = m_r1[at(w1)];
            if (primi.quanti == 0)
                continue;
            for (int w2 = w1 + 1; w2 <= 10; ++w2) {
                const Ambi &secondi = m_r2[at(w2)];
                if (secondi.quanti == 0 || !m_ruoteAmmesse[at(w1)][at(w2)])
                    continue;
                for (int i = 0; i < primi.quanti; ++i)
                    for (int j = 0; j < secondi.quanti; ++j)
                        if (ammesso(primi.ambi[at(i)], secondi.ambi[at(j)]))
                            m_posti.push_back({static_cast<std::int16_t>(d),
                                               static_cast<std::int8_t>(w1),
                                               static_cast<std::int8_t>(w2), primi.ambi[at(i)],
                                               secondi.ambi[at(j)]});
            }
        }
    }

    void unaRuota(int d)
    {
        for (int w = 0; w <= 10; ++w) {
            const Ambi &primi = m_r1[at(w)];
            const Ambi &secondi = m_r2[at(w)];
            for (int i = 0; i < primi.quanti; ++i) {
                const Ambo &x = primi.ambi[at(i)];
                for (int j = 0; j < secondi.quanti; ++j) {
                    const Ambo &y = secondi.ambi[at(j)];
                    // Each couple of ambi once, the lower first position first.
                    if (y.pa <= x.pa)
                        continue;
                    if (core::relazioneRuote(m_tabelle, m_params.tipoRuote,
                                             {w, x.pa, x.pb, w, y.pa, y.pb},
                                             core::AltreRelazioni::ComeLibere) &&
                        ammesso(x, y))
                        m_posti.push_back({static_cast<std::int16_t>(d),
                                           static_cast<std::int8_t>(w), static_cast<std::int8_t>(w),
                                           x, y});
                }
            }
        }
    }

    void registra(int d, int w1, const Ambo &x, int w2, const Ambo &y)
    {
        CasoSommeDistanze &caso = m_risultato.casi.emplace_back();
        caso.estrazione = d;
        caso.data = m_archivio.data(d);
        caso.ruota1 = w1;
        caso.p1 = x.pa;
        caso.p2 = x.pb;
        caso.e1 = x.ea;
        caso.e2 = x.eb;
        caso.ruota2 = w2;
        caso.p3 = y.pa;
        caso.p4 = y.pb;
        caso.e3 = y.ea;
        caso.e4 = y.eb;
        caso.valore =
            m_params.modoSomma ? m_tabelle.somma(x.ea, x.eb) : m_tabelle.distanza(x.ea, x.eb);
        costruisciPrevisione(caso, m_params.triploSommativo);
        verifica(caso, w1 == w2);
        caso.inGioco = !caso.positivo() && d + m_params.colpi > m_fine;
    }

    // The check over the next colpi. A following draw is read number by number
    // only when its masks show the ambata or two sum-set numbers on a wheel.
    void verifica(CasoSommeDistanze &caso, bool unaRuota) const
    {
        const int d = caso.estrazione;
        caso.colpiVerificati = std::max(0, std::min(m_params.colpi, m_fine - d));
        Maschera90 insieme;
        for (const std::int16_t s : caso.somme)
            insieme.aggiungi(s);
        for (int i = 0; i < caso.numeroAbbinamenti; ++i)
            if (caso.abbinamenti[at(i)].aggiunto)
                insieme.aggiungi(caso.abbinamenti[at(i)].numero);
        Maschera90 ambata;
        if (caso.ambata >= 1 && caso.ambata <= 90)
            ambata.aggiungi(caso.ambata);
        const int w1 = caso.ruota1;
        const int w2 = unaRuota ? caso.ruota1 : caso.ruota2;

        for (int k = d + 1; k <= d + caso.colpiVerificati; ++k) {
            const Maschera90 &m1 = m_maschere.ruota(k, w1);
            const Maschera90 &m2 = m_maschere.ruota(k, w2);
            const bool irregolare =
                MaschereEstrazioni::irregolare(m1) || MaschereEstrazioni::irregolare(m2);
            if (caso.colpoAmbata == 0 && (irregolare || !((m1 | m2) & ambata).vuota())) {
                if (unaRuota)
                    ambataUnaRuota(caso, k);
                else
                    ambataDueRuote(caso, k);
            }
            if (irregolare || (m1 & insieme).almenoDue() || (m2 & insieme).almenoDue()) {
                caso.cinquina1 = cinquina(caso, k, w1);
                if (!unaRuota)
                    caso.cinquina2 = cinquina(caso, k, w2);
                if (caso.cinquina1.quanti > 0 || caso.cinquina2.quanti > 0) {
                    caso.colpoCinquina = k - d;
                    return;
                }
            }
        }
    }

    CinquinaRuota cinquina(const CasoSommeDistanze &caso, int k, int w) const
    {
        CinquinaRuota c;
        const std::int16_t *n = m_archivio.ruota(k, w);
        for (int i = 0; i < 5; ++i)
            if (caso.conteggioSomme[at(n[i])] > 0)
                c.numeri[at(c.quanti++)] = n[i];
        if (c.quanti < 2)
            c = {};
        return c;
    }

    static void segna(CasoSommeDistanze &caso, int x, Uscita qui)
    {
        if (caso.conteggioSomme[at(x)] != 1)
            return;
        for (int i = 0; i < caso.numeroAbbinamenti; ++i) {
            Abbinamento &ab = caso.abbinamenti[at(i)];
            if (ab.numero != x)
                continue;
            // A partner already marked for the other wheel in this draw came
            // out on both.
            const Uscita altra =
                qui == Uscita::PrimaRuota ? Uscita::SecondaRuota : Uscita::PrimaRuota;
            ab.uscita = ab.uscita == altra ? Uscita::Entrambe : qui;
            return;
        }
    }

    void ambataDueRuote(CasoSommeDistanze &caso, int k) const
    {
        const std::int16_t *n1 = m_archivio.ruota(k, caso.ruota1);
        const std::int16_t *n2 = m_archivio.ruota(k, caso.ruota2);
        Uscita nota = Uscita::Nessuna;
        for (int i = 0; i < 5; ++i) {
            if (n1[i] == caso.ambata) {
                caso.posizioneAmbata1 = i + 1;
                nota = nota == Uscita::Nessuna ? Uscita::PrimaRuota : Uscita::Entrambe;
            }
            if (n2[i] == caso.ambata) {
                caso.posizioneAmbata2 = i + 1;
                nota = nota == Uscita::Nessuna ? Uscita::SecondaRuota : Uscita::Entrambe;
            }
        }
        if (nota == Uscita::Nessuna)
            return;
        caso.uscitaAmbata = nota;
        caso.colpoAmbata = k - caso.estrazione;
        const bool prima = nota != Uscita::SecondaRuota;
        const bool seconda = nota != Uscita::PrimaRuota;
        for (int i = 0; i < 5; ++i) {
            if (prima)
                segna(caso, n1[i], Uscita::PrimaRuota);
            if (seconda)
                segna(caso, n2[i], Uscita::SecondaRuota);
        }
    }

    void ambataUnaRuota(CasoSommeDistanze &caso, int k) const
    {
        const std::int16_t *n = m_archivio.ruota(k, caso.ruota1);
        if (std::find(n, n + 5, caso.ambata) == n + 5)
            return;
        caso.uscitaAmbata = Uscita::PrimaRuota;
        caso.colpoAmbata = k - caso.estrazione;
        for (int i = 0; i < 5; ++i)
            segna(caso, n[i], Uscita::PrimaRuota);
    }

    const core::ArchivioEstrazioni &m_archivio;
    const core::TabelleCoppie &m_tabelle;
    const ParametriSommeDistanze &m_params;
    int m_fine;
    MaschereEstrazioni m_maschere;
    RisultatoSommeDistanze &m_risultato;
    std::array<std::array<std::uint8_t, 100>, 100> m_corrisponde{};
    std::array<Coppia, 10> m_coppieR1{};
    std::array<Coppia, 10> m_coppieR2{};
    int m_quanteR1 = 0;
    int m_quanteR2 = 0;
    std::array<std::array<bool, 11>, 11> m_ruoteAmmesse{};
    std::array<Ambi, 11> m_r1{};
    std::array<Ambi, 11> m_r2{};
    std::vector<Posto> m_posti;
};

} // namespace

RisultatoSommeDistanze rilevaCasi(const core::ArchivioEstrazioni &archivio,
                                  const core::TabelleCoppie &tabelle,
                                  const ParametriSommeDistanze &richiesti,
                                  const Avanzamento &avanzamento)
{
    return eseguiCorsa(richiesti, archivio.numeroEstrazioni(), [&](InizioCorsa &inizio) {
        auto scansione = std::make_unique<Scansione>(archivio, tabelle, inizio.params, inizio.range,
                                                     inizio.risultato);
        scorriEstrazioni(inizio.range, avanzamento,
                         [&scansione](int d) { scansione->estrazione(d); });
        scansione->registraTutti();
    });
}

} // namespace sums_distances
