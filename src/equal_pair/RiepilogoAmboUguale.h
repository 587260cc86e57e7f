#pragma once

#include "core/TestaRiepilogo.h"
#include "equal_pair/RisultatoAmboUguale.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace equal_pair {

// How a case of the run stands: positive (see CasoAmboUguale::positivo), in
// play when it is not positive and its draw lies in the last colpi draws of
// the range (its check window reaches past the range end), negative otherwise.
enum class Esito : std::uint8_t { Negativo, Positivo, InGioco };

// The counts of the summary page, from the cases of a run.
//
// - totali: the cases of the run; valide = totali - inGioco; negative =
//   totali - positive - inGioco.
// - ambatePrima / ambateSeconda: cases whose ambata came out on the first /
//   second wheel; on both in one draw counts for both. ambateTotali is their sum.
// - ambiATutte: partners that came out with the ambata (0..2 a case).
// - ambiInTerzina / terni: case wheels that showed exactly two / three of the
//   case's distinct sums.
// - ambiATutteNumero: the run's total of ambi of an ambata with a partner.
// - percentuale: rows Positive..AmbiATutteNumero as count x 100 / valide;
//   none when no case is valid, so no cell ever shows a division by zero.
struct RiepilogoAmboUguale : core::TestaRiepilogo
{
    // The rows of the summary grid FG2 after the head's, 9 "Ambi a tutte" ..
    // 12 "Ambi a tutte N°".
    enum Riga {
        AmbiATutte = AmbateTotali + 1,
        AmbiInTerzina,
        Terni,
        AmbiATutteNumero,
    };
    static constexpr int Righe = 12;

    std::array<int, Righe + 1> dato{}; // by Riga; entry 0 unused
    std::array<std::optional<double>, Righe + 1> percentuale{};

    // The first draw whose check window reaches past the range end:
    // range end - colpi + 1.
    int sogliaInGioco = 0;
    // One per case of the run, in its order.
    std::vector<Esito> esiti;
    // The oldest case in play, where the grid's current row stays after the
    // marking; none when no case is in play.
    std::optional<std::size_t> rigaCorrente;

    // A run without cases writes no summary.
    bool vuoto() const { return esiti.empty(); }
};

// The summary of a run. The count of cases is the run's own, not a figure
// read back from another window.
RiepilogoAmboUguale riepiloga(const RisultatoAmboUguale &risultato);

// The cases in play that can still be played at the newest draw: those in
// play whose draw is not below newest draw - colpi, newest first, as indices
// into the run's cases.
std::vector<std::size_t> casiInGioco(const RisultatoAmboUguale &risultato,
                                     const RiepilogoAmboUguale &riepilogo);

} // namespace equal_pair
