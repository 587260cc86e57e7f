#pragma once

#include "core/CellaDettaglio.h"
#include "core/VbColour.h"
#include "triplets/CasoBase.h"
#include "triplets/LaboratorioTerzine.h"
#include "triplets/VistaCompatta.h"

#include <array>
#include <optional>
#include <string>

namespace triplets {

// How the triplet lab shows its typed results: the texts, colours and bold of
// every cell of its grids, and its bars, as plain data that the window paints.

using CellaDettaglio = core::CellaDettaglio;

inline constexpr int ColonneDettaglio = 22; // FG1
inline constexpr int ColonneCompatte = 15;  // fg2
using RigaDettaglio = std::array<CellaDettaglio, ColonneDettaglio>;
using RigaCompatta = std::array<CellaDettaglio, ColonneCompatte>;

// Columns of the detail grid.
namespace colonna {
inline constexpr int Testa = 0;
inline constexpr int PrimaTerzina = 16; // "Terzina 1" .. "Terzina 5" follow
inline constexpr int Colpi = 21;        // "Cs"
} // namespace colonna

// The case's row as the search writes it: columns 1 to 15 (draw, date, the two
// wheels with their positions and numbers, the shared value) and the look of
// every column the search formats, also the terzina and colpi columns that the
// choices fill later. Column 0 carries the head colour of the search: red for
// a case within the last colpi draws of the archive.
RigaDettaglio rigaCaso(const CasoBase &caso, const std::string &data, bool inGioco);

// The head colour of case i after a choice and the compact view that follows
// it: blue when a chosen terzina won it within the range, red when it is in
// play now, otherwise none (the fixed column's own colour).
std::optional<core::vbcolour::Colour> testaCaso(const LaboratorioTerzine &lab,
                                                const VistaCompatta &vista, int i);

// The case's row of the compact grid: the copies of the detail grid, then the
// outcome of the chosen terzine. A counter that never grew stays empty, and so
// does every outcome cell of a case without an outcome. Column 0 is blue for a
// case won within the range.
RigaCompatta rigaCompatta(const CasoBase &caso, const std::string &data, const EsitoCompatto &esito,
                          bool vinto);

// One row of the summary grid: its figure, its percentage text and its bar.
struct RigaRiepilogoMostrata
{
    std::string figura;
    std::string percentuale; // empty without valid cases
    std::optional<double> barra;
    std::optional<core::vbcolour::Colour> coloreBarra; // rows with a bar
};

// The summary: rows 1 to 9 of the summary grid (index by RigaRiepilogo), and
// the one cell of positives and negatives with its bar.
struct RiepilogoMostrato
{
    std::array<RigaRiepilogoMostrata, 10> righe{};
    std::string testoPositive; // "+P / -N"
    std::optional<double> barraPositive;
    core::vbcolour::Colour coloreBarraPositive{};
};

// separatore: the locale's decimal separator.
RiepilogoMostrato riepilogoMostrato(const VistaCompatta &vista, char separatore);

// One slot of the chosen terzine, as its row of FgK and of FgT5 shows it: the
// terzina, its number of won cases (empty while it won none) and its bar.
struct SceltaMostrata
{
    std::string terzina;
    std::string vinte;
    double barra = 0;
};

std::array<SceltaMostrata, LaboratorioTerzine::MassimoScelte>
scelteMostrate(const LaboratorioTerzine &lab);

} // namespace triplets
