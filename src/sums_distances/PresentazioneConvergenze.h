#pragma once

#include "core/Palette.h"
#include "sums_distances/ConvergenzeSommeDistanze.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sums_distances {

// How the window's three convergence tables show the engine's convergences,
// and what a double-click on them rewrites: rows and columns of the grids,
// cell texts, bands and frames. No Qt here; the window paints from it.

// The grids' data rows and cell texts. A count of zero is an empty cell in
// the ambata table; outside a list a cell is empty.
std::string cellaAmbate(const ConvergenzeSommeDistanze &c, int riga,
                        int colonna);                // rows 1..90, columns 0..12
int righeMassimi(const ConvergenzeSommeDistanze &c); // rows 1.., the maxima in row 1
std::string cellaMassimi(const ConvergenzeSommeDistanze &c, int riga, int colonna); // 0..11
int righeCoppie(const ConvergenzeSommeDistanze &c);                                 // rows 1..
std::string cellaCoppie(const ConvergenzeSommeDistanze &c, int riga,
                        int colonna); // columns 0..23: count, pair

// The wheel bands of the pair table: both columns of Cagliari, Genova,
// Napoli, Roma and Venezia.
inline constexpr core::vbcolour::Colour SfondoBandaCoppie = core::palette::GialloPallido;
constexpr bool colonnaFasciata(int colonna)
{
    const int gruppo = colonna / 2;
    return colonna >= 0 && gruppo <= 9 && gruppo % 2 == 1;
}

// The drill-downs of a double-click on a convergence table, as what the
// window rewrites.
struct Marcatori
{
    std::optional<std::string> testa;            // row 0 of FgTA / FgTU; none: it keeps its text
    std::array<bool, GruppiConvergenza> verdi{}; // rows 1..12 green, else white

    friend bool operator==(const Marcatori &, const Marcatori &) = default;
};

struct Approfondimento
{
    enum class Cornice {
        Invariata, // the table's frame stays as it is
        Riga,      // the table's frames cleared, the clicked row framed red, 2 px
        Cella,     // the table's frames cleared, the clicked cell framed red, 2 px
    };
    // The listing (FGL for the ambata tables, fgkk for the pair table) is cut
    // back to its header and gets these forecasts, by index, in their order.
    bool aggiornaElenco = false;
    std::vector<std::size_t> previsioni;
    std::optional<Marcatori> marcatori; // FgTA / FgTU, when rewritten
    Cornice cornice = Cornice::Invariata;

    friend bool operator==(const Approfondimento &, const Approfondimento &) = default;
};

// FgC1 row 1..90: the forecasts whose ambata is that row's number, whatever
// column was clicked. The header row only empties the listing.
Approfondimento approfondisciAmbata(const ConvergenzeSommeDistanze &tabelle,
                                    const std::vector<PrevisioneInGioco> &previsioni, int riga);

// fgc1Max cell: a number of a list (row 2 on) marks every group whose list of
// maxima holds it and lists its forecasts. The row of maxima holds counts,
// not numbers, and an empty cell holds nothing: both whiten the markers and
// empty the listing.
Approfondimento approfondisciMassimo(const ConvergenzeSommeDistanze &tabelle,
                                     const std::vector<PrevisioneInGioco> &previsioni, int riga,
                                     int colonna);

// fg10 cell: a pair marks every group whose list holds it and lists the
// forecasts with the pair as ambata and partner, in either order. A count
// column only empties the listing; the header row changes nothing; an empty
// pair cell marks nothing and lists nothing.
Approfondimento approfondisciCoppia(const ConvergenzeSommeDistanze &tabelle,
                                    const std::vector<PrevisioneInGioco> &previsioni, int riga,
                                    int colonna);

} // namespace sums_distances
