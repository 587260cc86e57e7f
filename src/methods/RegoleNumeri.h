#pragma once

#include "core/RisultatiAusiliari.h"
#include "core/TabelleCoppie.h"
#include "core/TabelleNumeri.h"
#include "methods/Metodo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace methods {

// Small number rules shared by the methods' patterns and forecasts.
namespace regole {

inline std::int16_t f90(int v)
{
    return core::Fuori90(std::int64_t{v});
}
inline std::int16_t n16(int v)
{
    return static_cast<std::int16_t>(v);
}
// 90 - v, with 90 for v = 90 (never 0).
inline std::int16_t complemento90(int v)
{
    return n16(v == 90 ? 90 : 90 - v);
}
// v mod 90 for positive v, 0 read as 90.
inline std::int16_t modulo90(int v)
{
    const int r = v % 90;
    return n16(r == 0 ? 90 : r);
}
inline int tab(const core::TabelleNumeri::Tabella &t, int n)
{
    return (n >= 0 && n < 100) ? t[static_cast<std::size_t>(n)] : 0;
}
inline bool stessoAmbo(const NumeriCaso &n)
{
    return (n.x == n.a && n.y == n.b) || (n.x == n.b && n.y == n.a);
}
// The circular distance 1..45 of two different numbers; 0 for equal ones.
inline int distanzaCircolare(int a, int b)
{
    const int d = std::abs(a - b);
    return d > 45 ? 90 - d : d;
}
// The largest value 1..90 that occurs exactly twice among the values; 0 if none.
inline int massimoDoppio(const std::vector<int> &valori)
{
    std::array<int, 100> conta{};
    for (int v : valori)
        if (v >= 0 && v < 100)
            ++conta[static_cast<std::size_t>(v)];
    for (int v = 90; v >= 1; --v)
        if (conta[static_cast<std::size_t>(v)] == 2)
            return v;
    return 0;
}
// The six pair sums of the square a, b over x, y: the two ambi, the two
// columns, the two diagonals.
inline std::vector<int> sommeQuadrato(const NumeriCaso &n)
{
    return {f90(n.a + n.b), f90(n.x + n.y), f90(n.a + n.x),
            f90(n.b + n.y), f90(n.a + n.y), f90(n.b + n.x)};
}
// The partner of x in the same ambo as a, b.
inline int compagnoStessoAmbo(const Tabelle &, int a, int b, int x)
{
    return x == a ? b : (x == b ? a : 0);
}
inline int uno(const Tabelle &, int, int)
{
    return 1;
}

std::vector<PrimaRuota> ruoteSuccessive(int ultimaPrima, int ultimaSeconda);
std::vector<PrimaRuota> ruoteDistanti(int primaDa, int primaA, int passo);
std::vector<PrimaRuota> ruoteTutteTranne(int ultimaPrima, int ultimaSeconda);

} // namespace regole

} // namespace methods
