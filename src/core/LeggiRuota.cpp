#include "core/LeggiRuota.h"

#include "core/VbText.h"

namespace core {

std::array<std::int16_t, 5> leggiRuota(std::string_view campo)
{
    std::array<std::int16_t, 5> numeri{};
    for (std::size_t p = 0; p < 5; ++p) {
        const std::size_t inizio = 3 * p;
        if (inizio >= campo.size())
            break;
        const std::int64_t valore =
            vbtext::roundHalfEven(vbtext::leadingNumber(campo.substr(inizio, 2)));
        if ((valore >= 1 && valore <= 90) || valore == 99)
            numeri[p] = static_cast<std::int16_t>(valore);
    }
    return numeri;
}

} // namespace core
