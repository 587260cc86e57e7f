#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

// Reads the five numbers of a wheel field "nn-nn-nn-nn-nn" by fixed character
// positions (1-2, 4-5, 7-8, 10-11, 13-14), not by the separators. Each piece is
// read as the number at its start; a piece past the end of the text reads 0.
// Anything that is not a lotto number 1..90 or the archive's placeholder 99
// (a sign, garbage, 91..98, a fraction) is stored as 0, no number, so that no
// later table lookup can leave its range.
std::array<std::int16_t, 5> leggiRuota(std::string_view campo);

} // namespace core
