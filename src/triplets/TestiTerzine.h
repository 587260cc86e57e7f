#pragma once

#include "triplets/LaboratorioTerzine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace triplets {

struct EsitoCompatto;

// How the lab writes its numbers as text.

// The terzina as its column header: three two-digit numbers joined by "-" (05-17-88).
std::string testoTerzina(Terzina t);
// A terzina's win on a case: the numbers of the first wheel, then those of the
// second, two digits each, joined by "-"; the two lists apart by one blank.
std::string testoVincita(const VincitaTerzina &v);
// The colpi of a case's wins: one blank before each (" 3 5").
std::string testoColpi(const std::vector<int> &colpi);
// The outcome lists of the compact view: plain integers joined by "-", the
// lists apart by one blank ("5-17 3-4").
std::string testoEsiti(const std::vector<std::vector<std::int16_t>> &esiti);

// "##.0": one decimal after the given separator, no leading zero below 1
// (0.5 shows ",5", 29.44 shows "29,4").
std::string testoUnDecimale(double valore, char separatore);

} // namespace triplets
