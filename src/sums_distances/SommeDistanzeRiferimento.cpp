#include "sums_distances/SommeDistanzeRiferimento.h"

#include "core/AmbiDueRuote.h"
#include "core/ArchivioEstrazioni.h"
#include "core/Indice.h"
#include "core/RelazioneRuote.h"
#include "core/RisultatiAusiliari.h"
#include "core/Selezione.h"
#include "core/TabelleCoppie.h"

#include <algorithm>
#include <utility>

namespace sums_distances {

namespace {

using core::at;

std::int16_t fuori90(int v)
{
    return core::Fuori90(static_cast<std::int64_t>(v));
}

void aggiungi(CasoSommeDistanze &caso, int numero, bool aggiunto)
{
    if (caso.numeroAbbinamenti >= static_cast<int>(caso.abbinamenti.size()))
        return;
    caso.abbinamenti[at(caso.numeroAbbinamenti++)] = {static_cast<std::int16_t>(numero), aggiunto,
                                                      Uscita::Nessuna};
}

struct Corsa
{
    const core::ArchivioEstrazioni &archivio;
    const core::TabelleCoppie &tabelle;
    const ParametriSommeDistanze &params;
    int fine;
    RisultatoSommeDistanze &risultato;

    int numero(int d, int w, int p) const { return archivio.numero(d, w, p); }

    void registra(int d, int w1, int p1, int p2, int w2, int p3, int p4, bool unaRuota)
    {
        if (!core::relazionePosizioni(params.tipoPosizioni, {w1, p1, p2, w2, p3, p4}))
            return;
        CasoSommeDistanze caso;
        caso.estrazione = d;
        caso.data = archivio.data(d);
        caso.ruota1 = w1;
        caso.p1 = p1;
        caso.p2 = p2;
        caso.e1 = static_cast<std::int16_t>(numero(d, w1, p1));
        caso.e2 = static_cast<std::int16_t>(numero(d, w1, p2));
        caso.ruota2 = w2;
        caso.p3 = p3;
        caso.p4 = p4;
        caso.e3 = static_cast<std::int16_t>(numero(d, w2, p3));
        caso.e4 = static_cast<std::int16_t>(numero(d, w2, p4));
        caso.valore =
            params.modoSomma ? tabelle.somma(caso.e1, caso.e2) : tabelle.distanza(caso.e1, caso.e2);
        costruisciPrevisioneRiferimento(caso, params.triploSommativo);
        if (unaRuota)
            verificaUnaRuota(caso);
        else
            verificaDueRuote(caso);
        risultato.casi.push_back(std::move(caso));
    }

    int finestra(int d) const { return std::max(0, std::min(params.colpi, fine - d)); }

    void chiudi(CasoSommeDistanze &caso) const
    {
        caso.inGioco = !caso.positivo() && caso.estrazione + params.colpi > fine;
    }

    // The sum-set numbers drawn on wheel w in draw k, in position order.
    CinquinaRuota cinquina(const CasoSommeDistanze &caso, int k, int w) const
    {
        CinquinaRuota c;
        for (int p = 1; p <= 5; ++p) {
            const int x = numero(k, w, p);
            if (caso.conteggioSomme[at(x)] > 0)
                c.numeri[at(c.quanti++)] = static_cast<std::int16_t>(x);
        }
        if (c.quanti < 2)
            c = {};
        return c;
    }

    Abbinamento *trova(CasoSommeDistanze &caso, int x) const
    {
        for (int i = 0; i < caso.numeroAbbinamenti; ++i)
            if (caso.abbinamenti[at(i)].numero == x)
                return &caso.abbinamenti[at(i)];
        return nullptr;
    }

    void verificaDueRuote(CasoSommeDistanze &caso) const
    {
        const int d = caso.estrazione;
        caso.colpiVerificati = finestra(d);
        const int a = caso.ambata;
        for (int k = d + 1; k <= d + caso.colpiVerificati; ++k) {
            Uscita nota = Uscita::Nessuna;
            if (caso.colpoAmbata == 0) {
                for (int p = 1; p <= 5; ++p) {
                    if (a == numero(k, caso.ruota1, p)) {
                        caso.posizioneAmbata1 = p;
                        nota = nota != Uscita::Nessuna ? Uscita::Entrambe : Uscita::PrimaRuota;
                        caso.uscitaAmbata = nota;
                    }
                    if (a == numero(k, caso.ruota2, p)) {
                        caso.posizioneAmbata2 = p;
                        nota = nota != Uscita::Nessuna ? Uscita::Entrambe : Uscita::SecondaRuota;
                        caso.uscitaAmbata = nota;
                    }
                }
            }
            if (nota != Uscita::Nessuna) {
                caso.colpoAmbata = k - d;
                const bool prima = nota == Uscita::PrimaRuota || nota == Uscita::Entrambe;
                const bool seconda = nota == Uscita::SecondaRuota || nota == Uscita::Entrambe;
                for (int p = 1; p <= 5; ++p) {
                    if (prima) {
                        const int x = numero(k, caso.ruota1, p);
                        if (caso.conteggioSomme[at(x)] == 1)
                            if (Abbinamento *ab = trova(caso, x))
                                ab->uscita = ab->uscita == Uscita::SecondaRuota
                                                 ? Uscita::Entrambe
                                                 : Uscita::PrimaRuota;
                    }
                    if (seconda) {
                        const int x = numero(k, caso.ruota2, p);
                        if (caso.conteggioSomme[at(x)] == 1)
                            if (Abbinamento *ab = trova(caso, x))
                                ab->uscita = ab->uscita == Uscita::PrimaRuota
                                                 ? Uscita::Entrambe
                                                 : Uscita::SecondaRuota;
                    }
                }
            }
            caso.cinquina1 = cinquina(caso, k, caso.ruota1);
            caso.cinquina2 = cinquina(caso, k, caso.ruota2);
            if (caso.cinquina1.quanti > 0 || caso.cinquina2.quanti > 0) {
                caso.colpoCinquina = k - d;
                break;
            }
        }
        chiudi(caso);
    }

    void verificaUnaRuota(CasoSommeDistanze &caso) const
    {
        const int d = caso.estrazione;
        caso.colpiVerificati = finestra(d);
        const int a = caso.ambata;
        for (int k = d + 1; k <= d + caso.colpiVerificati; ++k) {
            bool uscita = false;
            if (caso.colpoAmbata == 0) {
                for (int p = 1; p <= 5; ++p) {
                    if (a == numero(k, caso.ruota1, p)) {
                        caso.uscitaAmbata = Uscita::PrimaRuota;
                        uscita = true;
                        break;
                    }
                }
            }
            if (uscita) {
                caso.colpoAmbata = k - d;
                for (int p = 1; p <= 5; ++p) {
                    const int x = numero(k, caso.ruota1, p);
                    if (caso.conteggioSomme[at(x)] == 1)
                        if (Abbinamento *ab = trova(caso, x))
                            ab->uscita = Uscita::PrimaRuota;
                }
            }
            caso.cinquina1 = cinquina(caso, k, caso.ruota1);
            if (caso.cinquina1.quanti > 0) {
                caso.colpoCinquina = k - d;
                break;
            }
        }
        chiudi(caso);
    }

    bool mostraValore(int e1, int e2, int e3, int e4) const
    {
        const int t = params.valoreSommaDistanza;
        if (params.modoDistanza && tabelle.distanza(e1, e2) == t && tabelle.distanza(e3, e4) == t)
            return true;
        return params.modoSomma && tabelle.somma(e1, e2) == t && tabelle.somma(e3, e4) == t;
    }

    bool condividonoNumero(int e1, int e2, int e3, int e4) const
    {
        return !params.consentiRipetizione && (e1 == e3 || e1 == e4 || e2 == e3 || e2 == e4);
    }

    bool relazioneRuote(int w1, int p1, int p2, int w2, int p3, int p4) const
    {
        return core::relazioneRuote(tabelle, params.tipoRuote, {w1, p1, p2, w2, p3, p4},
                                    core::AltreRelazioni::ComeLibere);
    }

    bool scelto(int d, int w, int p, const std::array<bool, 6> &posizioni) const
    {
        return posizioni[at(p)] && params.numeriSelezionati[at(numero(d, w, p))];
    }

    void scansioneDueRuote(int d)
    {
        const auto candidato = [&] [[gnu::always_inline]] (const core::CoppiaAmbi &a) {
            const int e1 = numero(d, a.w1, a.p1), e2 = numero(d, a.w1, a.p2);
            const int e3 = numero(d, a.w2, a.p3), e4 = numero(d, a.w2, a.p4);
            if (!relazioneRuote(a.w1, a.p1, a.p2, a.w2, a.p3, a.p4))
                return;
            if (condividonoNumero(e1, e2, e3, e4))
                return;
            if (mostraValore(e1, e2, e3, e4))
                registra(d, a.w1, a.p1, a.p2, a.w2, a.p3, a.p4, false);
        };
        core::perAmbiDueRuote(archivio, d, params, candidato);
    }

    void scansioneUnaRuota(int d)
    {
        const auto &r1 = params.posizioniR1;
        const auto &r2 = params.posizioniR2;
        for (int w = 0; w <= 10; ++w) {
            if (!params.ruoteSelezionate[at(w)])
                continue;
            for (int p1 = 1; p1 <= 4; ++p1) {
                if (!scelto(d, w, p1, r1))
                    continue;
                for (int p2 = p1 + 1; p2 <= 5; ++p2) {
                    if (!scelto(d, w, p2, r1))
                        continue;
                    for (int p3 = p1; p3 <= 4; ++p3) {
                        if (!scelto(d, w, p3, r2))
                            continue;
                        for (int p4 = p3 + 1; p4 <= 5; ++p4) {
                            if (!scelto(d, w, p4, r2))
                                continue;
                            if (!relazioneRuote(w, p1, p2, w, p3, p4))
                                continue;
                            const int e1 = numero(d, w, p1), e2 = numero(d, w, p2);
                            const int e3 = numero(d, w, p3), e4 = numero(d, w, p4);
                            if (condividonoNumero(e1, e2, e3, e4))
                                continue;
                            if (mostraValore(e1, e2, e3, e4))
                                registra(d, w, p1, p2, w, p3, p4, true);
                        }
                    }
                }
            }
        }
    }
};

} // namespace

void costruisciPrevisioneRiferimento(CasoSommeDistanze &caso, bool triploSommativo)
{
    std::array<std::int16_t, 4> s{caso.e1, caso.e2, caso.e3, caso.e4};
    std::sort(s.begin(), s.end());
    caso.ordinati = s;
    caso.somme = {fuori90(s[0] + s[3]), fuori90(s[1] + s[2]), fuori90(s[2] + s[3]),
                  fuori90(s[0] + s[1]), fuori90(s[0] + s[2]), fuori90(s[1] + s[3])};
    auto &conteggio = caso.conteggioSomme;
    conteggio.fill(0);
    for (const std::int16_t somma : caso.somme)
        ++conteggio[at(somma)];
    caso.totale = fuori90(caso.somme[0] + caso.somme[1]);
    caso.sommaComune = 0;
    for (int n = 1; n <= 90; ++n) {
        if (conteggio[at(n)] >= 2) {
            caso.sommaComune = static_cast<std::int16_t>(n);
            break;
        }
    }
    caso.triploSommativo = triploSommativo;
    caso.numeroAbbinamenti = 0;
    caso.abbinamenti = {};

    if (triploSommativo) {
        const int a = caso.totale;
        caso.ambata = caso.totale;
        for (int n = 1; n <= 90; ++n)
            if (n != a && conteggio[at(n)] == 1)
                aggiungi(caso, n, false);
        if (caso.numeroAbbinamenti == 2)
            for (int n = 1; n <= 90; ++n)
                if (n != a && conteggio[at(n)] == 2)
                    aggiungi(caso, n, false);
        return;
    }

    const int a = caso.sommaComune;
    caso.ambata = caso.sommaComune;
    for (int n = 1; n <= 90; ++n) {
        if (n == a)
            continue;
        if (conteggio[at(n)] == 1) {
            aggiungi(caso, n, false);
        } else if (conteggio[at(n)] == 2) {
            aggiungi(caso, n, false);
            // The partner that completes a repeated sum: the next free number
            // round the circle of 90.
            int x = n;
            do
                x = x == 90 ? 1 : x + 1;
            while (conteggio[at(x)] != 0);
            aggiungi(caso, x, true);
            conteggio[at(x)] = 3;
        }
    }
}

RisultatoSommeDistanze rilevaCasiRiferimento(const core::ArchivioEstrazioni &archivio,
                                             const core::TabelleCoppie &tabelle,
                                             const ParametriSommeDistanze &richiesti,
                                             const Avanzamento &avanzamento)
{
    return eseguiCorsa(richiesti, archivio.numeroEstrazioni(), [&](InizioCorsa &inizio) {
        const bool unaRuota = inizio.params.unaRuota();
        Corsa corsa{archivio, tabelle, inizio.params, inizio.range.fine, inizio.risultato};
        scorriEstrazioni(inizio.range, avanzamento, [&](int d) {
            if (unaRuota)
                corsa.scansioneUnaRuota(d);
            else
                corsa.scansioneDueRuote(d);
        });
    });
}

} // namespace sums_distances
