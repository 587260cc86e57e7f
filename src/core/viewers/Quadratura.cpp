#include "core/viewers/Quadratura.h"

#include "core/VbText.h"

#include <algorithm>
#include <limits>

namespace core::viewers {

std::int16_t cerchio90(std::int64_t valore)
{
    const std::int64_t r = ((valore % 90) + 90) % 90;
    return static_cast<std::int16_t>(r == 0 ? 90 : r);
}

Quadratura CalcolaQuadratura(int q1, int q2, int q3, int q4)
{
    Quadratura q;
    q.sv1 = cerchio90(std::int64_t{q1} + q3);
    q.sv2 = cerchio90(std::int64_t{q4} + q2);
    q.sd1 = cerchio90(std::int64_t{q1} + q4);
    q.sd2 = cerchio90(std::int64_t{q3} + q2);
    q.so1 = cerchio90(std::int64_t{q1} + q2);
    q.so2 = cerchio90(std::int64_t{q3} + q4);
    q.ts = cerchio90(std::int64_t{q1} + q2 + q3 + q4);
    return q;
}

std::int16_t leggiAngolo(std::string_view testo)
{
    const std::int64_t valore = vbtext::roundHalfEven(vbtext::leadingNumber(testo));
    return static_cast<std::int16_t>(
        std::clamp<std::int64_t>(valore, std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max()));
}

std::array<int, 4> angoliDelCaso(std::array<int, 4> numeri)
{
    std::sort(numeri.begin(), numeri.end());
    // q1 = E4, q2 = E1, q3 = E3, q4 = E2
    return {numeri[3], numeri[0], numeri[2], numeri[1]};
}

} // namespace core::viewers
