#pragma once

#include "core/SigleRuote.h"

#include <QString>

#include <cstddef>

namespace core::ui {

// A wheel's code as the grids show it: "BA" .. "NZ", and "TU" for all wheels;
// an index that is neither shows nothing.
inline QString siglaRuota(int ruota)
{
    if (ruota < 0 || ruota >= static_cast<int>(SigleRuote.size()))
        return {};
    const std::string_view s = SigleRuote[static_cast<std::size_t>(ruota)];
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace core::ui
