#include "sums_distances/RiepilogoSommeDistanze.h"

#include "core/Indice.h"
#include "core/Palette.h"
#include "sums_distances/ColoriEsito.h"

namespace sums_distances {

namespace {

bool suPrima(Uscita u)
{
    return u == Uscita::PrimaRuota || u == Uscita::Entrambe;
}

bool suSeconda(Uscita u)
{
    return u == Uscita::SecondaRuota || u == Uscita::Entrambe;
}

void contaCinquina(RiepilogoSommeDistanze &r, const CinquinaRuota &c)
{
    switch (c.quanti) {
    case 2:
        ++r.dato[RiepilogoSommeDistanze::AmbiInCinquina];
        break;
    case 3:
        ++r.dato[RiepilogoSommeDistanze::TerniInCinquina];
        break;
    case 4:
        ++r.dato[RiepilogoSommeDistanze::QuaterneInCinquina];
        break;
    case 5:
        ++r.dato[RiepilogoSommeDistanze::Cinquine];
        break;
    default:
        break;
    }
}

using core::at;

// Positions and wheels as tallies index them; anything else reads as "no hit".
std::size_t posizione(int p)
{
    return p >= 1 && p <= 5 ? at(p) : 0;
}

} // namespace

SegniRiga segniRiga(Esito esito)
{
    switch (esito) {
    case Esito::Positivo:
        return {core::palette::TestaPositivo, std::nullopt, false};
    case Esito::InGioco:
        return {core::palette::TestaInGioco, core::palette::PrevisioneInGioco, true};
    case Esito::Negativo:
        break;
    }
    return {};
}

RiepilogoSommeDistanze riepiloga(const RisultatoSommeDistanze &risultato)
{
    using R = RiepilogoSommeDistanze;
    R r;
    r.unaRuota = risultato.unaRuota;
    r.sogliaInGioco = risultato.estrazioneFine - risultato.colpi + 1;
    r.esiti.reserve(risultato.casi.size());
    auto &dato = r.dato;
    for (const CasoSommeDistanze &c : risultato.casi) {
        if (suPrima(c.uscitaAmbata))
            ++dato[R::AmbatePrima];
        if (!r.unaRuota && suSeconda(c.uscitaAmbata))
            ++dato[R::AmbateSeconda];
        for (int i = 0; i < c.numeroAbbinamenti; ++i) {
            const Uscita u = c.abbinamenti[at(i)].uscita;
            dato[R::AmbiSecchi] += u == Uscita::Entrambe ? 2 : u == Uscita::Nessuna ? 0 : 1;
        }
        contaCinquina(r, c.cinquina1);
        contaCinquina(r, c.cinquina2);
        Esito esito = Esito::Negativo;
        if (c.positivo()) {
            esito = Esito::Positivo;
            ++dato[R::Positive];
        } else if (c.estrazione >= r.sogliaInGioco) {
            esito = Esito::InGioco;
            ++dato[R::InGioco];
            if (!r.rigaCorrente)
                r.rigaCorrente = r.esiti.size();
        }
        r.esiti.push_back(esito);
        if (!r.unaRuota) {
            const std::size_t p1 = posizione(c.posizioneAmbata1);
            const std::size_t p2 = posizione(c.posizioneAmbata2);
            ++r.ambatePosizioneR1[p1];
            ++r.ambatePosizioneR2[p2];
            if (c.ruota1 >= 0 && c.ruota1 < 11)
                ++r.ambateRuotaPosizione[at(c.ruota1)][p1];
            if (c.ruota2 >= 0 && c.ruota2 < 11)
                ++r.ambateRuotaPosizione[at(c.ruota2)][p2];
        }
    }
    core::chiudiTestaRiepilogo(dato, r.percentuale, static_cast<int>(risultato.casi.size()),
                               R::Cinquine);
    for (int p = 1; p <= 5; ++p) {
        r.totalePrima += r.ambatePosizioneR1[at(p)];
        r.totaleSeconda += r.ambatePosizioneR2[at(p)];
    }
    return r;
}

} // namespace sums_distances
