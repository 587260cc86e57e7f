#pragma once

#include "core/VbColour.h"

#include <array>

namespace core {

// The named cell colours that the main window builds at loading for every
// window, and the five highlight colours chosen by a count of hits.
namespace palette {

using vbcolour::Colour;

inline constexpr Colour GialloChiaro{0x00C0FFFF};
inline constexpr Colour GialloMedio{0x0080FFFF};
inline constexpr Colour Giallo{0x0000FFFF};
inline constexpr Colour VerdeChiaro{0x00C0FFC0};
inline constexpr Colour VerdeMedio{0x0080FF80};
inline constexpr Colour Verde{0x0000FF00};
inline constexpr Colour VerdeScuro{0x0000C000};
inline constexpr Colour Rosa{0x00FF80FF};
inline constexpr Colour ArancioChiaro{0x00C0E0FF};
inline constexpr Colour ArancioMedio{0x0080C0FF};
inline constexpr Colour Arancio{0x000080FF};
inline constexpr Colour RossoChiaro{0x00C0C0FF};
inline constexpr Colour BluChiaro{0x00FFC0C0};
inline constexpr Colour CianoChiaro{0x00FFFFC0};

// Indexed by a count 1..5; element 0 holds 0, as the windows index it directly.
inline constexpr std::array<Colour, 6> ColoriEvidenza{Colour{0},          Colour{0x0080FF80},
                                                      Colour{0x0000FFFF}, Colour{0x0080C0FF},
                                                      Colour{0x00FFC0C0}, Colour{0x00FF80FF}};

// The highlight of a count; a count outside 1..5 gives 0 (black), as element
// 0 does, instead of reading past the table.
constexpr Colour coloreEvidenza(int quanti)
{
    return quanti >= 1 && quanti <= 5 ? ColoriEvidenza[static_cast<std::size_t>(quanti)]
                                      : Colour{0};
}

} // namespace palette

} // namespace core
