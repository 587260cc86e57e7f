#include "sums_distances/MaschereEstrazioni.h"

#include "core/ArchivioEstrazioni.h"

#include <algorithm>
#include <array>

namespace sums_distances {

namespace {

// The bit of each number 1..90; the other values, 0 among them, set none.
constexpr std::array<Maschera90, 100> Bit = [] {
    std::array<Maschera90, 100> bit{};
    for (int n = 1; n <= 90; ++n)
        bit[static_cast<std::size_t>(n)].aggiungi(n);
    return bit;
}();

} // namespace

MaschereEstrazioni::MaschereEstrazioni(const core::ArchivioEstrazioni &archivio, int da, int a)
    : m_da(da)
{
    m_maschere.resize(static_cast<std::size_t>(std::max(0, a - da + 1)) * 11);
    // Without a branch per number: the store's numbers fall anywhere.
    Maschera90 *risultato = m_maschere.data();
    for (int d = da; d <= a; ++d) {
        for (int w = 0; w < 11; ++w) {
            const std::int16_t *numeri = archivio.ruota(d, w);
            std::uint64_t basso = 0, alto = 0, ripetuti = 0;
            for (int i = 0; i < 5; ++i) {
                const auto n = static_cast<std::uint16_t>(numeri[i]);
                const Maschera90 &b = Bit[n < Bit.size() ? n : 0u];
                ripetuti |= (basso & b.basso) | (alto & b.alto);
                basso |= b.basso;
                alto |= b.alto;
            }
            *risultato++ = {basso | std::uint64_t{ripetuti != 0}, alto};
        }
    }
}

} // namespace sums_distances
