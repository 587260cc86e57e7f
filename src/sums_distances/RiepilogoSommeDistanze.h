#pragma once

#include "core/TestaRiepilogo.h"
#include "core/VbColour.h"
#include "sums_distances/RisultatoSommeDistanze.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sums_distances {

// How a case of the run ended. A case is positive when its ambata or two
// sum-set numbers on one wheel came out within its check; a case that is not
// positive is still in play when its draw lies in the last colpi draws of the
// range (from sogliaInGioco on), since its check window reaches past the range
// end; every other case is negative.
enum class Esito : std::uint8_t { Negativo, Positivo, InGioco };

// The marks a summarised case gets in the detail grid: the head cell blue for
// a positive case; for a case in play the head red, the ambata and partner
// cells light red and a red frame of width 1 around the whole row.
struct SegniRiga
{
    std::optional<core::vbcolour::Colour> testa;
    std::optional<core::vbcolour::Colour> previsione; // columns 25..29
    bool cornice = false;

    friend bool operator==(const SegniRiga &, const SegniRiga &) = default;
};
SegniRiga segniRiga(Esito esito);

// The counts of a run's summary page, from its cases.
//
// - totali: the cases of the run; inGioco, positive as above; valide =
//   totali - inGioco; negative = totali - positive - inGioco.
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
struct RiepilogoSommeDistanze : core::TestaRiepilogo
{
    // The rows of the summary grid after the head's, 9 "Ambi secchi" ..
    // 13 "Cinquina", in order.
    enum Riga {
        AmbiSecchi = AmbateTotali + 1,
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

    // The first draw whose check window reaches past the range end:
    // range end - colpi + 1.
    int sogliaInGioco = 0;
    // One per case of the run, in its order.
    std::vector<Esito> esiti;
    // The topmost case in play, where the grid's selection and current row
    // stay after the marking; none when no case is in play.
    std::optional<std::size_t> rigaCorrente;

    // A run without cases leaves the summary grids and the detail grid as they
    // were.
    bool vuoto() const { return esiti.empty(); }
    // Whether the grid writes a Dato for this row: a one-wheel run leaves
    // "Ambate 2° ruota" empty.
    bool scritto(int riga) const { return !(unaRuota && riga == AmbateSeconda); }
};

// The summary of a run, one-wheel or two-wheel after the run's own kind. The
// classification uses the run's range end and colpi; the count of cases is
// the run's own.
RiepilogoSommeDistanze riepiloga(const RisultatoSommeDistanze &risultato);

} // namespace sums_distances
