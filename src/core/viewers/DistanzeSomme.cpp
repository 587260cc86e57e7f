#include "core/viewers/DistanzeSomme.h"

#include "core/ArchivioEstrazioni.h"
#include "core/TabelleCoppie.h"

#include <algorithm>

namespace core::viewers {

namespace {

bool qualsiasi(const std::array<bool, 5> &celle)
{
    return std::any_of(celle.begin(), celle.end(), [](bool attivo) { return attivo; });
}

// The pair table has room for 0..99; anything else reads as no number.
int valido(int n)
{
    return n >= 0 && n <= 99 ? n : 0;
}

} // namespace

bool MarcatureDistanzeSomme::ruotaConVerdi(int w) const
{
    return qualsiasi(verdi[static_cast<std::size_t>(w)]);
}

bool MarcatureDistanzeSomme::ruotaConGialli(int w) const
{
    return qualsiasi(gialli[static_cast<std::size_t>(w)]);
}

int distanzaDelValore(int valore)
{
    const int d = valore <= 45 ? valore : 90 - valore;
    return d == 0 ? 45 : d;
}

MarcatureDistanzeSomme MarcaDistanzeSomme(const ArchivioEstrazioni &archivio,
                                          const TabelleCoppie &coppie, int estrazione, int valore)
{
    MarcatureDistanzeSomme m;
    m.estrazione = estrazione;
    m.valore = valore;
    m.distanza = distanzaDelValore(valore);
    if (estrazione >= 1 && estrazione <= archivio.numeroEstrazioni())
        for (std::size_t w = 0; w < 11; ++w)
            for (std::size_t p = 0; p < 5; ++p)
                m.numeri[w][p] = static_cast<std::int16_t>(valido(
                    archivio.numero(estrazione, static_cast<int>(w), static_cast<int>(p) + 1)));

    // Per wheel and pair of positions: does the pair match at the distance,
    // at the sum? The two-wheel boxes compare these.
    std::array<std::array<std::array<bool, 5>, 5>, 11> allaDistanza{};
    std::array<std::array<std::array<bool, 5>, 5>, 11> allaSomma{};
    // The pair table reads 0 for a pair holding no number: a value outside the
    // board would match every such pair.
    if (valore < 1 || valore > 90)
        return m;
    for (std::size_t w = 0; w < 11; ++w)
        for (std::size_t p1 = 0; p1 < 4; ++p1)
            for (std::size_t p2 = p1 + 1; p2 < 5; ++p2) {
                const int a = m.numeri[w][p1];
                const int b = m.numeri[w][p2];
                allaDistanza[w][p1][p2] = coppie.distanza(a, b) == m.distanza;
                allaSomma[w][p1][p2] = coppie.somma(a, b) == valore;
                if (allaDistanza[w][p1][p2])
                    m.verdi[w][p1] = m.verdi[w][p2] = true;
                if (allaSomma[w][p1][p2])
                    m.gialli[w][p1] = m.gialli[w][p2] = true;
            }

    for (std::size_t w1 = 0; w1 < 10; ++w1)
        for (std::size_t w2 = w1 + 1; w2 < 11; ++w2)
            for (std::size_t p1 = 0; p1 < 4; ++p1)
                for (std::size_t p2 = p1 + 1; p2 < 5; ++p2) {
                    if (allaDistanza[w1][p1][p2] && allaDistanza[w2][p1][p2])
                        m.riquadriDistanze[w1][p1] = m.riquadriDistanze[w1][p2] =
                            m.riquadriDistanze[w2][p1] = m.riquadriDistanze[w2][p2] = true;
                    if (allaSomma[w1][p1][p2] && allaSomma[w2][p1][p2])
                        m.riquadriSomme[w1][p1] = m.riquadriSomme[w1][p2] =
                            m.riquadriSomme[w2][p1] = m.riquadriSomme[w2][p2] = true;
                }
    return m;
}

} // namespace core::viewers
