#include "sums_distances/PrevisioniInCorso.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Indice.h"
#include "core/VbText.h"
#include "sums_distances/RiepilogoSommeDistanze.h"
#include "sums_distances/SommeDistanze.h"

namespace sums_distances {

namespace {

using core::at;

// Partner i of a case in two digits; a partner the case lacks stays empty.
std::string abbinamento(const CasoSommeDistanze &caso, int i)
{
    return i < caso.numeroAbbinamenti ? core::vbtext::twoDigits(caso.abbinamenti[at(i)].numero)
                                      : std::string();
}

void raccogli(const RisultatoSommeDistanze &esecuzione, bool somma, int valore,
              int numeroEstrazioni, PrevisioniInCorso &risultato)
{
    if (esecuzione.casi.empty())
        return;
    const RiepilogoSommeDistanze riepilogo = riepiloga(esecuzione);
    const SegniRiga segni = segniRiga(Esito::InGioco);
    for (std::size_t i = 0; i < esecuzione.casi.size(); ++i) {
        if (riepilogo.esiti[i] != Esito::InGioco)
            continue;
        PrevisioneInGioco &p = risultato.previsioni.emplace_back();
        p.somma = somma;
        p.valore = valore;
        p.unaRuota = esecuzione.unaRuota;
        p.caso = esecuzione.casi[i];
        p.celle = rigaDettaglio(p.caso, esecuzione.unaRuota);
        p.celle[0] = {};
        for (int c = 25; c <= 29; ++c)
            p.celle[at(c)].sfondo = segni.previsione;
        p.colpo = numeroEstrazioni - p.caso.estrazione;
    }
}

} // namespace

RigaSintetica rigaSintetica(const PrevisioneInGioco &previsione, int colpi)
{
    const RigaDettaglio &c = previsione.celle;
    RigaSintetica riga;
    riga[1] = c[2].testo;
    riga[2] = c[4].testo + " " + c[10].testo;
    riga[3] = c[25].testo;
    const std::string a = core::vbtext::twoDigits(previsione.caso.ambata);
    std::string cinquina = a;
    for (int i = 26; i <= 29; ++i) {
        const std::string b = abbinamento(previsione.caso, i - 26);
        if (i > 26)
            riga[4] += "  ";
        riga[4] += a + "-" + b;
        cinquina += "-" + b;
    }
    riga[5] = cinquina;
    riga[6] = std::to_string(previsione.colpo) + " di " + std::to_string(colpi);
    return riga;
}

PrevisioniInCorso previsioniInCorso(const core::ArchivioEstrazioni &archivio,
                                    const core::TabelleCoppie &tabelle,
                                    const ParametriSommeDistanze &params, bool somme, bool distanze)
{
    PrevisioniInCorso risultato;
    const int n = archivio.numeroEstrazioni();
    risultato.numeroEstrazioni = n;
    risultato.colpi = params.colpi;
    if (params.colpi < 1 || n < params.colpi)
        return risultato;
    risultato.eseguita = true;
    risultato.intervallo = {n - params.colpi + 1, n};
    risultato.somme = somme;
    risultato.distanze = distanze;

    ParametriSommeDistanze p = params;
    p.estrazioneInizio = risultato.intervallo.inizio;
    p.estrazioneFine = risultato.intervallo.fine;
    auto spazzata = [&](bool somma, int ultimo) {
        p.modoSomma = somma;
        p.modoDistanza = !somma;
        for (int t = 1; t <= ultimo; ++t) {
            p.valoreSommaDistanza = t;
            raccogli(rilevaCasi(archivio, tabelle, p), somma, t, n, risultato);
        }
    };
    if (somme)
        spazzata(true, 90);
    if (distanze)
        spazzata(false, 45);

    risultato.sintetico.reserve(risultato.previsioni.size());
    for (const PrevisioneInGioco &previsione : risultato.previsioni)
        risultato.sintetico.push_back(rigaSintetica(previsione, risultato.colpi));
    return risultato;
}

} // namespace sums_distances
