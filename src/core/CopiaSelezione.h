#pragma once

#include "core/Selezione.h"

#include <algorithm>
#include <cstddef>

namespace core {

// The draws a run walks and checks.
struct Intervallo
{
    int inizio = 1;
    int fine = 0;
};

// A start below 1 reads as 1 and an end past the newest draw as the newest
// draw: no check ever reads a draw that the store does not hold.
inline Intervallo intervalloNellArchivio(int inizio, int fine, int numeroEstrazioni)
{
    return {std::max(inizio, 1), std::min(fine, numeroEstrazioni)};
}

// What an analysis copies from the shared selection at the start of a run: the
// range, the chosen numbers, wheels and positions, and colpi, and, where its
// params have them, the wheel and position relations, the sum or distance
// target and the ambata rule. The analysis adds its window's own choices.
template <class Parametri> Parametri parametriDaSelezione(const Selezione &selezione)
{
    Parametri p;
    p.estrazioneInizio = selezione.EstrazioneInizio;
    p.estrazioneFine = selezione.EstrazioneFine;
    p.numeriSelezionati = selezione.NumeriSelezionati;
    p.ruoteSelezionate = selezione.RuoteSelezionate;
    p.posizioniR1 = selezione.PosizioniR1;
    p.posizioniR2 = selezione.PosizioniR2;
    p.colpi = selezione.Colpi;
    if constexpr (requires { p.tipoRuote; })
        p.tipoRuote = selezione.TipoRuote;
    if constexpr (requires { p.tipoPosizioni; })
        p.tipoPosizioni = selezione.TipoPosizioni;
    if constexpr (requires { p.valoreSommaDistanza; }) {
        p.modoSomma = selezione.ModoSomma;
        p.modoDistanza = selezione.ModoDistanza;
        p.valoreSommaDistanza = selezione.ValoreSommaDistanza;
    }
    if constexpr (requires { p.triploSommativo; })
        p.triploSommativo = selezione.TriploSommativo;
    return p;
}

// A run's params made safe to index with: only numbers 1..90 and positions
// 1..5 can be on, so an empty wheel (0) or the archive's placeholder (99)
// never forms a case. An engine does it once, as its run starts, so that
// params built by hand are as safe as those copied from the selection.
template <class Parametri> Parametri normalizza(Parametri p)
{
    p.numeriSelezionati[0] = false;
    for (std::size_t n = 91; n < p.numeriSelezionati.size(); ++n)
        p.numeriSelezionati[n] = false;
    p.posizioniR1[0] = false;
    p.posizioniR2[0] = false;
    return p;
}

// The draws a run with these params walks: its range brought inside the store.
template <class Parametri> Intervallo intervallo(const Parametri &params, int numeroEstrazioni)
{
    return intervalloNellArchivio(params.estrazioneInizio, params.estrazioneFine, numeroEstrazioni);
}

} // namespace core
