#include "sums_distances/ui/RigaCaso.h"

#include <algorithm>
#include <cstddef>

namespace statistiche {

namespace {

std::vector<int> numeriCinquina(const sommedistanze::CinquinaRuota &cinquina)
{
    const auto quanti = static_cast<std::size_t>(std::clamp(cinquina.quanti, 0, 5));
    return {cinquina.numeri.begin(), cinquina.numeri.begin() + static_cast<std::ptrdiff_t>(quanti)};
}

} // namespace

RigaCaso rigaDaCaso(const sommedistanze::CasoSommeDistanze &caso)
{
    RigaCaso riga;
    riga.estrazione = caso.estrazione;
    riga.data = QString::fromStdString(caso.data);
    riga.ruota1 = caso.ruota1;
    riga.p1 = caso.p1;
    riga.p2 = caso.p2;
    riga.e1 = caso.e1;
    riga.e2 = caso.e2;
    riga.ruota2 = caso.ruota2;
    riga.p3 = caso.p3;
    riga.p4 = caso.p4;
    riga.e3 = caso.e3;
    riga.e4 = caso.e4;
    riga.valore = caso.valore;
    for (std::size_t i = 0; i < riga.somme.size(); ++i)
        riga.somme[i] = caso.somme[i];
    riga.sommaComune = caso.sommaComune;
    riga.totale = caso.totale;
    riga.ambata = caso.ambata;
    const auto presenti = static_cast<std::size_t>(std::clamp(caso.numeroAbbinamenti, 0, 4));
    for (std::size_t i = 0; i < presenti; ++i) {
        const sommedistanze::Abbinamento &a = caso.abbinamenti[i];
        riga.abbinamenti[i] = AbbinamentoRiga{a.numero, a.aggiunto, a.uscita};
    }
    riga.colpoAmbata = caso.colpoAmbata;
    riga.uscitaAmbata = caso.uscitaAmbata;
    riga.cinquine = {numeriCinquina(caso.cinquina1), numeriCinquina(caso.cinquina2)};
    riga.colpoCinquina = caso.colpoCinquina;
    riga.posizioneAmbata1 = caso.posizioneAmbata1;
    riga.posizioneAmbata2 = caso.posizioneAmbata2;
    riga.positivo = caso.positivo();
    riga.inGioco = caso.inGioco && !riga.positivo;
    return riga;
}

} // namespace statistiche
