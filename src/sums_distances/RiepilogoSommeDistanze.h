#pragma once

#include "sums_distances/RisultatoSommeDistanze.h"

#include <array>
#include <optional>

namespace sommedistanze {

// The counts of a run's summary page, from its cases.
//
// - totali: the cases; inGioco: negative cases whose check window reaches past
//   the range end; valide = totali - inGioco; positive: the ambata or two
//   sum-set numbers on a wheel came out; negative = totali - positive - inGioco.
// - ambatePrima / ambateSeconda: cases whose ambata came out on their first /
//   second wheel (both when on both in one draw); a one-wheel run has no second
//   wheel: its ambateSeconda is 0 and not shown, and ambateTotali = ambatePrima.
// - ambiSecchi: partners that came out with the ambata, one per wheel.
// - ambiInCinquina .. cinquine: wheels on which 2, 3, 4 or 5 sum-set numbers
//   came out together in the draw that ended a check.
// - percentuali: rows "Positive" .. "Cinquina" as count x 100 / valide; none
//   when every case is in play, so no cell ever shows a division by zero.
// - the hit positions of the ambata, by first and second wheel of the cases
//   and by wheel (two-wheel runs only); position 0 collects the cases without
//   a hit there and is never shown.
struct RiepilogoSommeDistanze
{
    // The rows of the summary grid, 1 "Totali" .. 13 "Cinquina", in order.
    enum Riga {
        Totali = 1,
        Valide,
        InGioco,
        Positive,
        Negative,
        AmbatePrima,
        AmbateSeconda,
        AmbateTotali,
        AmbiSecchi,
        AmbiInCinquina,
        TerniInCinquina,
        QuaterneInCinquina,
        Cinquine,
    };
    static constexpr int Righe = 13;

    bool unaRuota = false;
    std::array<int, Righe + 1> dato{}; // by Riga; entry 0 unused
    // Rows Positive..Cinquina; nothing when valide is 0.
    std::array<std::optional<double>, Righe + 1> percentuale{};

    std::array<int, 6> ambatePosizioneR1{};
    std::array<int, 6> ambatePosizioneR2{};
    std::array<std::array<int, 6>, 11> ambateRuotaPosizione{};
    int totalePrima = 0;   // hits at a position 1..5 on the first wheel of the cases
    int totaleSeconda = 0; // the same on the second wheel

    // Whether the grid writes a Dato for this row: a one-wheel run leaves
    // "Ambate 2° ruota" empty.
    bool scritto(Riga riga) const { return !(unaRuota && riga == AmbateSeconda); }
};

RiepilogoSommeDistanze riepiloga(const RisultatoSommeDistanze &risultato);

} // namespace sommedistanze
