#pragma once

#include "core/CellaDettaglio.h"
#include "triplets/CinquinaSpiona.h"

#include <array>
#include <optional>
#include <string>

namespace triplets {

// How the spy quintet shows its typed results: the cells of its presence
// list and of its number list, and the marks of its selection boards.

inline constexpr int ColonnePresenze = 15; // Fg1
inline constexpr int ColonneNumeri = 4;    // FgE
using RigaPresenza = std::array<core::CellaDettaglio, ColonnePresenze>;

// A presence's row: its draw and date, its window d + 1 .. d + colpi, the
// detection wheel's code and index and its five numbers, the spy numbers at
// watched positions in green; the window in light yellow, the colpo column in
// yellow, the wheel code in bold on cyan.
RigaPresenza rigaPresenza(const PresenzaSpia &presenza, const std::string &data, int colpi);

// A number's row of the list: the number on yellow in red, light orange when
// it came out after the first presence, medium green when it also stands in
// the first presence's five; its CC, Pres and delta (one decimal, the locale's
// separator, empty when there is none), all in bold, and the delta's bar.
struct RigaNumero
{
    std::array<core::CellaDettaglio, ColonneNumeri> celle{};
    double barra = 0;
};

RigaNumero rigaNumero(int numero, const StatisticaNumero &statistica, char separatore);

// A board cell on (green) or off (white).
core::vbcolour::Colour coloreTabellone(bool acceso);

} // namespace triplets
