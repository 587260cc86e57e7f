#pragma once

#include "core/TabelleCoppie.h"

#include <memory>

// The pair tables, built on first use and kept for the whole program.
inline const core::TabelleCoppie &tabelleCoppie()
{
    static const auto t = [] {
        auto built = std::make_unique<core::TabelleCoppie>();
        core::CostruisciTabelleCoppie(*built);
        return built;
    }();
    return *t;
}
