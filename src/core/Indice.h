#pragma once

#include <cstddef>

namespace core {

// The index of a draw, wheel, position or number (never negative) as the
// standard containers take it.
constexpr std::size_t at(int n)
{
    return static_cast<std::size_t>(n);
}

} // namespace core
