#pragma once

#include <array>
#include <cstdint>

namespace core {

// For every pair of values 0..99 the three measures the rules compare, so a scan
// reads them with one lookup: plane 0 the sum brought into 1..90, plane 1 the
// circular distance 1..45, plane 2 the difference. A number paired with itself
// has distance and difference 45. Any pair holding 0 or a value above 90 reads 0
// in every plane, so an empty wheel never matches a target.
// Wheel relations are read with the smaller wheel index first.
struct TabelleCoppie
{
    enum Piano { Somma = 0, Distanza = 1, Differenza = 2 };

    std::array<std::array<std::array<std::uint8_t, 3>, 100>, 100> TabellaAmbi{};
    std::array<std::array<bool, 11>, 11> RuoteDiametrali{};
    std::array<std::array<bool, 11>, 11> RuoteAdiacenti{};
    std::array<std::array<bool, 11>, 11> RuoteGemelle{};

    std::uint8_t somma(int a, int b) const { return TabellaAmbi[a][b][Somma]; }
    std::uint8_t distanza(int a, int b) const { return TabellaAmbi[a][b][Distanza]; }
    std::uint8_t differenza(int a, int b) const { return TabellaAmbi[a][b][Differenza]; }
};

// Builds the pair table and the wheel relations (the main window's Settaggi).
void CostruisciTabelleCoppie(TabelleCoppie &tabelle);

} // namespace core
