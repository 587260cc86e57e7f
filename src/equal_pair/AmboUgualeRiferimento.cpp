#include "equal_pair/AmboUgualeRiferimento.h"

#include "equal_pair/AmboUguale.h"

#include "core/AmbiDueRuote.h"
#include "core/ArchivioEstrazioni.h"
#include "core/Indice.h"
#include "core/RelazioneRuote.h"
#include "core/RisultatiAusiliari.h"
#include "core/Selezione.h"
#include "core/TabelleCoppie.h"

#include <algorithm>
#include <cstdlib>

namespace equal_pair {

namespace {

using core::at;

std::int16_t cerchio(int v)
{
    return core::Fuori90(std::int64_t{v});
}

// Whether n is among the five numbers of wheel w in draw k. A wheel that was
// not drawn holds 0s, and 0 is no number: it never comes out.
bool uscito(const core::ArchivioEstrazioni &archivio, int k, int w, int n)
{
    if (n < 1 || n > 90)
        return false;
    for (int p = 1; p <= 5; ++p)
        if (archivio.numero(k, w, p) == n)
            return true;
    return false;
}

bool ordineAmmesso(Ordine ordine, int e1, int e2, int f1, int f2)
{
    if (ordine == Ordine::NumeriCrescenti)
        return e1 < e2 && f1 < f2;
    if (ordine == Ordine::NumeriDecrescenti)
        return e1 > e2 && f1 > f2;
    if (ordine == Ordine::StessaDisposizione)
        return e1 == f1;
    return true;
}

CasoAmboUguale scriviRiga(const core::ArchivioEstrazioni &archivio,
                          const core::TabelleCoppie &tabelle, RegolaAmbata regola,
                          const PostoCaso &posto)
{
    CasoAmboUguale c = descriviCaso(archivio, tabelle, posto);
    c.previsione = previsioneRiferimento(c.e1, c.e2, c.e3, c.e4, regola);
    return c;
}

} // namespace

Previsione previsioneRiferimento(int e1, int e2, int e3, int e4, RegolaAmbata regola)
{
    std::array<int, 4> s{e1, e2, e3, e4};
    std::sort(s.begin(), s.end());
    Previsione p;
    p.somme = {cerchio(s[0] + s[3]), cerchio(s[1] + s[2]), cerchio(s[2] + s[3]),
               cerchio(s[0] + s[1]), cerchio(s[0] + s[2]), cerchio(s[1] + s[3])};
    std::array<int, 100> conteggio{};
    for (const std::int16_t somma : p.somme)
        ++conteggio[at(somma)];
    for (int n = 1; n <= 90; ++n)
        if (conteggio[at(n)] > 0)
            p.distinte[at(p.numeroDistinte++)] = static_cast<std::int16_t>(n);

    int a = 0;
    switch (regola) {
    case RegolaAmbata::SommaMaggioreQuadratura:
        a = p.distinte[2];
        break;
    case RegolaAmbata::NumeroMaggiore:
        a = e1 > e2 ? e1 : e2;
        break;
    case RegolaAmbata::NumeroMinore:
        a = e1 < e2 ? e1 : e2;
        break;
    case RegolaAmbata::Media:
        a = (e1 + e2) / 2;
        break;
    case RegolaAmbata::Somma:
        a = cerchio(e1 + e2);
        break;
    case RegolaAmbata::Differenza:
        a = std::abs(e1 - e2);
        break;
    }
    p.ambata = static_cast<std::int16_t>(a);

    std::array<bool, 100> usato{};
    usato[at(a)] = true;
    int a1 = p.distinte[0];
    if (usato[at(a1)])
        a1 = cerchio(a1 + 1);
    usato[at(a1)] = true;
    int a2 = p.distinte[1];
    if (usato[at(a2)]) {
        a2 = cerchio(a2 + 1);
        if (usato[at(a2)])
            a2 = cerchio(a2 + 1);
    }
    p.abbinamento1 = static_cast<std::int16_t>(a1);
    p.abbinamento2 = static_cast<std::int16_t>(a2);
    return p;
}

int verificaCasoRiferimento(const core::ArchivioEstrazioni &archivio, CasoAmboUguale &caso,
                            int fine, int colpi)
{
    const Previsione &p = caso.previsione;
    const int d = caso.estrazione;
    const int w1 = caso.ruota1;
    const int w2 = caso.ruota2;
    int totale = 0;
    bool stop = false;
    bool somme = false;
    for (int k = d + 1; k <= d + colpi; ++k) {
        if (k > fine || stop)
            break;
        if (uscito(archivio, k, w1, p.ambata)) {
            caso.uscitaAmbata = Uscita::PrimaRuota;
            caso.colpoAmbata = k - d;
            stop = true;
        }
        if (uscito(archivio, k, w2, p.ambata)) {
            if (stop) {
                caso.uscitaAmbata = Uscita::Entrambe;
            } else {
                caso.uscitaAmbata = Uscita::SecondaRuota;
                caso.colpoAmbata = k - d;
                stop = true;
            }
        }
        int q = 0;
        for (int w = 0; w <= 9; ++w) {
            if (uscito(archivio, k, w, p.ambata) && uscito(archivio, k, w, p.abbinamento1)) {
                ++q;
                ++totale;
                caso.ruotaAmbi = w;
                caso.colpoEvento = k - d;
                caso.uscitoAbbinamento1 = true;
                stop = true;
            }
            if (uscito(archivio, k, w, p.ambata) && uscito(archivio, k, w, p.abbinamento2)) {
                ++q;
                ++totale;
                caso.ruotaAmbi = w;
                caso.colpoEvento = k - d;
                caso.uscitoAbbinamento2 = true;
                stop = true;
            }
        }
        if (q > 0)
            caso.ambi = q;
        for (int w : {w1, w2}) {
            SommeUscite uscite;
            for (int pos = 1; pos <= 5; ++pos) {
                const int n = archivio.numero(k, w, pos);
                if (n >= 0 && n <= 99) {
                    int conteggio = 0;
                    for (const std::int16_t somma : p.somme)
                        conteggio += somma == n;
                    if (conteggio > 0)
                        uscite.numeri[at(uscite.quanti++)] = static_cast<std::int16_t>(n);
                }
            }
            if (uscite.quanti >= 2) {
                (w == w1 ? caso.somme1 : caso.somme2) = uscite;
                caso.colpoEvento = k - d;
                somme = true;
            }
        }
        if (somme)
            break;
    }
    return totale;
}

RisultatoAmboUguale rilevaAmbiUgualiRiferimento(const core::ArchivioEstrazioni &archivio,
                                                const core::TabelleCoppie &tabelle,
                                                const ParametriAmboUguale &grezzi,
                                                const Avanzamento &avanzamento)
{
    const ParametriAmboUguale params = normalizza(grezzi);
    const Intervallo range = intervallo(params, archivio.numeroEstrazioni());
    RisultatoAmboUguale r = inizioRisultato(params, range, archivio.numeroEstrazioni());
    std::vector<int> casiPerEstrazione(at(archivio.numeroEstrazioni() + 1), 0);
    for (int d = range.inizio; d <= range.fine; ++d) {
        if (avanzamento && d % 25 == 0)
            avanzamento(d, range.fine);
        const auto candidato = [&] [[gnu::always_inline]] (const core::CoppiaAmbi &ambi) {
            const int e1 = archivio.numero(d, ambi.w1, ambi.p1);
            const int e2 = archivio.numero(d, ambi.w1, ambi.p2);
            const int f1 = archivio.numero(d, ambi.w2, ambi.p3);
            const int f2 = archivio.numero(d, ambi.w2, ambi.p4);
            bool caso = core::relazioneRuote(tabelle, params.tipoRuote, ambi,
                                             core::AltreRelazioni::ComeLibere);
            caso = caso && ((e1 == f1 && e2 == f2) || (e1 == f2 && e2 == f1));
            caso = caso && core::relazionePosizioni(params.tipoPosizioni, ambi);
            caso = caso && ordineAmmesso(params.ordine, e1, e2, f1, f2);
            if (!caso)
                return;
            int &trovati = casiPerEstrazione[at(d)];
            if (trovati == 0) {
                r.casi.push_back(
                    scriviRiga(archivio, tabelle, params.regola,
                               {d, ambi.w1, ambi.p1, ambi.p2, ambi.w2, ambi.p3, ambi.p4}));
                r.totaleAmbiTutte +=
                    verificaCasoRiferimento(archivio, r.casi.back(), range.fine, params.colpi);
            } else if (trovati == 1) {
                r.totaleAmbiTutte -= r.casi.back().ambi;
                r.casi.pop_back();
            }
            ++trovati;
        };
        core::perAmbiDueRuote(archivio, d, params, candidato);
    }
    return r;
}

} // namespace equal_pair
