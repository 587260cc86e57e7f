#include "equal_pair/RiepilogoAmboUguale.h"

#include "core/Indice.h"

namespace equal_pair {

namespace {

using core::at;

void contaSomme(RiepilogoAmboUguale &r, const SommeUscite &s)
{
    if (s.quanti == 2)
        ++r.dato[RiepilogoAmboUguale::AmbiInTerzina];
    else if (s.quanti == 3)
        ++r.dato[RiepilogoAmboUguale::Terni];
}

void conta(RiepilogoAmboUguale &r, const CasoAmboUguale &c)
{
    using R = RiepilogoAmboUguale;
    const Uscita u = c.uscitaAmbata;
    r.dato[R::AmbatePrima] += u == Uscita::PrimaRuota || u == Uscita::Entrambe;
    r.dato[R::AmbateSeconda] += u == Uscita::SecondaRuota || u == Uscita::Entrambe;
    r.dato[R::AmbiATutte] += int{c.uscitoAbbinamento1} + int{c.uscitoAbbinamento2};
    contaSomme(r, c.somme1);
    contaSomme(r, c.somme2);
}

} // namespace

RiepilogoAmboUguale riepiloga(const RisultatoAmboUguale &risultato)
{
    using R = RiepilogoAmboUguale;
    R r;
    r.sogliaInGioco = risultato.estrazioneFine - risultato.colpi + 1;
    const std::vector<CasoAmboUguale> &casi = risultato.casi;
    r.esiti.assign(casi.size(), Esito::Negativo);
    for (std::size_t i = 0; i < casi.size(); ++i) {
        conta(r, casi[i]);
        if (casi[i].positivo()) {
            r.esiti[i] = Esito::Positivo;
            ++r.dato[R::Positive];
        }
    }
    // From the newest case back to the first one before the open window.
    for (std::size_t i = casi.size(); i-- > 0 && casi[i].estrazione >= r.sogliaInGioco;) {
        if (r.esiti[i] == Esito::Positivo)
            continue;
        r.esiti[i] = Esito::InGioco;
        ++r.dato[R::InGioco];
        r.rigaCorrente = i;
    }
    r.dato[R::AmbiATutteNumero] = risultato.totaleAmbiTutte;
    core::chiudiTestaRiepilogo(r.dato, r.percentuale, static_cast<int>(casi.size()),
                               R::AmbiATutteNumero);
    return r;
}

std::vector<std::size_t> casiInGioco(const RisultatoAmboUguale &risultato,
                                     const RiepilogoAmboUguale &riepilogo)
{
    std::vector<std::size_t> inGioco;
    const int soglia = risultato.numeroEstrazioni - risultato.colpi;
    const std::vector<CasoAmboUguale> &casi = risultato.casi;
    for (std::size_t i = casi.size(); i-- > 0 && casi[i].estrazione >= soglia;)
        if (i < riepilogo.esiti.size() && riepilogo.esiti[i] == Esito::InGioco)
            inGioco.push_back(i);
    return inGioco;
}

} // namespace equal_pair
