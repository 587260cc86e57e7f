#pragma once

#include "core/Palette.h"
#include "core/VbColour.h"
#include "methods/CasoMetodo.h"
#include "methods/ElencoSfaldamenti.h"
#include "methods/StatisticheMetodo.h"

#include <array>
#include <optional>
#include <string>

namespace methods {

// How the methods window shows its typed results: the texts of a case row and
// the colours that format the detail grid. No arithmetic here.
namespace presentazione {

constexpr int ColonneCaso = 27;

// The header the detail grid, the grid of the cases in play and their pop-ups
// share, as a grid format string.
inline constexpr const char *IntestazioneCasi =
    "  |N° est|Data E|R1|R1|R2|R2|N1|N2|N3|N4|A|1|2|3|S1|S2|S4| | |Q1|Q2|42|43|44|ST|QT";

// Column 0 of a case row: the method's title in the detail grid, its entry in
// the method list among the cases in play.
std::string testoColonna0(const CasoMetodo &caso, OrigineElenco griglia);

// The 27 cells of a case row: column 0 as given, then draw, date, wheel
// indices and codes, numbers, forecast and outcome. Whole numbers in plain
// decimal; a cell with nothing to show is empty.
std::array<std::string, ColonneCaso> testiCaso(const CasoMetodo &caso, const std::string &colonna0);
// One of those cells, columns 1 to 26.
std::string testoCaso(const CasoMetodo &caso, int colonna);

// The column of each first colpo, in the order the earliest outcome tests them.
inline constexpr std::array<int, 4> ColonnePrimoColpo{15, 16, 17, 25};

// The formatting of the case rows after a run.
inline constexpr core::vbcolour::Colour SfondoRuote = core::palette::GialloCrema; // cols 3..6
inline constexpr core::vbcolour::Colour SfondoAbbinamenti = core::palette::RosaPallido;
inline constexpr core::vbcolour::Colour SfondoAmbata = core::palette::GialloPaglia;   // 15, 20
inline constexpr core::vbcolour::Colour SfondoAmbi = core::palette::VerdePallido;     // 16, 21
inline constexpr core::vbcolour::Colour SfondoQuartina = core::palette::CianoPallido; // 17, 22
inline constexpr core::vbcolour::Colour SegnoPositivo = core::palette::Blu;           // col 0
inline constexpr core::vbcolour::Colour SegnoInGioco = core::palette::Rosso;          // col 1
inline constexpr core::vbcolour::Colour SfondoAmbataPrevista = core::palette::Rosso;  // col 11
inline constexpr core::vbcolour::Colour PrimoColpo = core::palette::Rosa; // the earliest outcome
using core::palette::Bianco;

// The background every case row has in a column whatever its case, none for
// columns 0 to 2, 23 and 24.
std::optional<core::vbcolour::Colour> sfondoColonna(int colonna);
// The text colour every case row has in a column: white on the ambata.
inline constexpr std::optional<core::vbcolour::Colour> testoColonna(int colonna)
{
    return colonna == 11 ? std::optional<core::vbcolour::Colour>(Bianco) : std::nullopt;
}
// Cols 7 to 11, the case's numbers and its ambata, are bold.
inline constexpr bool colonnaInGrassetto(int colonna)
{
    return colonna >= 7 && colonna <= 11;
}

// The look of one cell of a case row: the column's colours, the positive mark
// in column 0, the in-play mark in column 1 and, where `primoEsito`, the
// earliest outcome's pink. Unset colours leave the grid's own.
struct AspettoCella
{
    std::optional<core::vbcolour::Colour> sfondo;
    std::optional<core::vbcolour::Colour> testo;
    bool grassetto = false;
};
AspettoCella aspettoCaso(const CasoMetodo &caso, int colonna, bool primoEsito);

// The same look from the few marks of a case that it depends on, kept once
// per row where a grid asks for many cells.
struct SegniCaso
{
    bool positivo = false;
    bool inGioco = false;
    std::array<bool, 4> primo{}; // the earliest colpi, as ColonnePrimoColpo
};
SegniCaso segniCaso(const CasoMetodo &caso, bool primoEsito);
AspettoCella aspettoCella(const SegniCaso &segni, int colonna);

// The flood bars of the statistics page: the rows with a percentage and the
// colour of their bar.
struct BarraStatistica
{
    int riga = 0;
    core::vbcolour::Colour colore;
};
inline constexpr std::array<BarraStatistica, 8> BarreStatistiche{{
    {StatisticheMetodo::Positive, core::palette::VerdeScuro},
    {StatisticheMetodo::Negative, core::palette::Rosso},
    {StatisticheMetodo::AmbateACopertura, core::palette::Arancio},
    {StatisticheMetodo::AmbiSecchiTotali, core::palette::ArancioMedio},
    {StatisticheMetodo::AmbiInSerie, core::palette::ArancioMedio},
    {StatisticheMetodo::TerniInSerie, core::palette::ArancioMedio},
    {StatisticheMetodo::QuaterneInSerie, core::palette::ArancioMedio},
    {StatisticheMetodo::AmbiATutte, core::palette::Rosa},
}};

// The convergences: every other wheel column of the ambata counts grey, the
// top counts light yellow, the ambi counted twice or more green.
inline constexpr core::vbcolour::Colour SfondoColonneAlterne = core::palette::GrigioPerla;
inline constexpr core::vbcolour::Colour SfondoMassimi = core::palette::Giallo;
inline constexpr core::vbcolour::Colour SfondoAmboRipetuto = core::palette::Verde;

// An ambo of the convergences: "05-48".
std::string testoAmbo(int primo, int secondo);

} // namespace presentazione

} // namespace methods
