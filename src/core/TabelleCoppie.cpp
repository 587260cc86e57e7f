#include "core/TabelleCoppie.h"

#include <cstdlib>

namespace core {

void CostruisciTabelleCoppie(TabelleCoppie &t)
{
    for (int a = 1; a <= 90; ++a) {
        for (int b = a; b <= 90; ++b) {
            int somma = (a + b) % 90;
            if (somma == 0)
                somma = 90;
            int differenza = std::abs(b - a);
            if (differenza == 0)
                differenza = 45;
            const int distanza = differenza > 45 ? 90 - differenza : differenza;
            for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
                t.TabellaAmbi[x][y][TabelleCoppie::Somma] = static_cast<std::uint8_t>(somma);
                t.TabellaAmbi[x][y][TabelleCoppie::Distanza] = static_cast<std::uint8_t>(distanza);
                t.TabellaAmbi[x][y][TabelleCoppie::Differenza] =
                    static_cast<std::uint8_t>(differenza);
            }
        }
    }

    for (int w = 0; w <= 4; ++w)
        t.RuoteDiametrali[w][w + 5] = true;
    for (int w = 0; w <= 9; ++w)
        t.RuoteAdiacenti[w][w + 1] = true;
    t.RuoteAdiacenti[0][9] = true; // Bari-Venezia close the circle of the ten wheels
    t.RuoteAdiacenti[9][0] = true;
    for (int w = 0; w <= 4; ++w)
        t.RuoteGemelle[w][9 - w] = true;
}

} // namespace core
