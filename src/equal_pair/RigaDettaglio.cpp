#include "equal_pair/RigaDettaglio.h"

#include "core/Indice.h"
#include "core/Palette.h"
#include "core/SigleRuote.h"
#include "core/VbText.h"

namespace equal_pair {

namespace {

using core::at;

std::string sigla(int ruota)
{
    return ruota >= 0 && ruota < core::NumeroRuote ? std::string(core::SigleRuote[at(ruota)])
                                                   : std::string();
}

void testi(RigaDettaglio &r, const CasoAmboUguale &c)
{
    const Previsione &p = c.previsione;
    const std::array<std::string, ColonneDettaglio> t{std::string(),
                                                      std::to_string(c.estrazione),
                                                      c.data,
                                                      std::to_string(c.ruota1),
                                                      sigla(c.ruota1),
                                                      std::to_string(c.p1),
                                                      std::to_string(c.p2),
                                                      std::to_string(c.e1),
                                                      std::to_string(c.e2),
                                                      std::to_string(c.ruota2),
                                                      sigla(c.ruota2),
                                                      std::to_string(c.q1),
                                                      std::to_string(c.q2),
                                                      std::to_string(c.e3),
                                                      std::to_string(c.e4),
                                                      std::to_string(c.distanza),
                                                      std::to_string(p.somme[0]),
                                                      std::to_string(p.somme[1]),
                                                      std::to_string(p.somme[2]),
                                                      std::to_string(p.somme[3]),
                                                      std::to_string(p.somme[4]),
                                                      std::to_string(p.somme[5]),
                                                      std::string(),
                                                      std::string(),
                                                      core::vbtext::numberOrEmpty(c.colpoAmbata),
                                                      std::to_string(p.ambata),
                                                      std::to_string(p.abbinamento1),
                                                      std::to_string(p.abbinamento2),
                                                      sigla(c.ruotaAmbi),
                                                      core::vbtext::numberOrEmpty(c.ambi),
                                                      testoSomme(c.somme1),
                                                      core::vbtext::numberOrEmpty(c.somme1.quanti),
                                                      testoSomme(c.somme2),
                                                      core::vbtext::numberOrEmpty(c.somme2.quanti),
                                                      core::vbtext::numberOrEmpty(c.colpoEvento)};
    for (std::size_t i = 0; i < t.size(); ++i)
        r[i].testo = t[i];
}

void fascia(RigaDettaglio &r, int da, int a, core::vbcolour::Colour colore)
{
    for (int c = da; c <= a; ++c)
        r[at(c)].sfondo = colore;
}

} // namespace

std::string testoSomme(const SommeUscite &somme)
{
    std::string testo;
    for (int i = 0; i < somme.quanti; ++i) {
        if (i > 0)
            testo += '-';
        testo += core::vbtext::twoDigits(somme.numeri[at(i)]);
    }
    return testo;
}

RigaDettaglio rigaDettaglio(const CasoAmboUguale &caso, Esito esito)
{
    RigaDettaglio r;
    testi(r, caso);
    // What the check coloured.
    r[colonna::Ambata].sfondo = core::palette::coloreUscita(caso.uscitaAmbata);
    if (caso.uscitoAbbinamento1)
        r[26].sfondo = core::palette::Ciano;
    if (caso.uscitoAbbinamento2)
        r[27].sfondo = core::palette::Ciano;
    // The bands of the finished search.
    fascia(r, 4, 8, core::palette::VerdeMenta);
    fascia(r, 10, 14, core::palette::GialloPaglia);
    fascia(r, 16, 17, core::palette::Lavanda);
    fascia(r, 20, 21, core::palette::Lavanda);
    fascia(r, 30, 31, core::palette::Pervinca);
    fascia(r, 32, 33, core::palette::GrigioNebbia);
    for (const int c : {7, 8, 13, 14}) {
        r[at(c)].colore = core::palette::Rosso;
        r[at(c)].grassetto = true;
    }
    r[colonna::Ambata].grassetto = true;
    // The summary's marks.
    if (esito == Esito::Positivo)
        r[colonna::Testa].sfondo = core::palette::TestaPositivo;
    if (esito == Esito::InGioco) {
        r[colonna::Testa].sfondo = core::palette::TestaInGioco;
        fascia(r, 25, 29, core::palette::PrevisioneInGioco);
    }
    return r;
}

} // namespace equal_pair
