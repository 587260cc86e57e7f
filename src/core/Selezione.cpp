#include "core/Selezione.h"

#include "core/VbText.h"

#include <algorithm>

namespace core {

std::optional<int> leggiColpi(std::string_view testo)
{
    if (!vbtext::hasLeadingNumber(testo))
        return std::nullopt;
    const std::int64_t valore = vbtext::roundHalfEven(vbtext::leadingNumber(testo));
    if (valore < 1)
        return std::nullopt;
    return static_cast<int>(std::min<std::int64_t>(valore, Selezione::ColpiMassimi));
}

} // namespace core
