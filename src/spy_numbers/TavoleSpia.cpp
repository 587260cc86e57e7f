#include "spy_numbers/TavoleSpia.h"

#include <algorithm>

namespace spy_numbers {

TavoleSpia TavoleSpia::apertura()
{
    TavoleSpia t;
    t.tutte(Tavola::Ruote, true);
    t.tutte(Tavola::PosizioniVerifica, true);
    t.tutte(Tavola::PosizioniRilevazione, true);
    return t;
}

std::array<bool, 90> &TavoleSpia::celleDi(Tavola t)
{
    return m_celle[static_cast<std::size_t>(t)];
}

const std::array<bool, 90> &TavoleSpia::celleDi(Tavola t) const
{
    return m_celle[static_cast<std::size_t>(t)];
}

bool TavoleSpia::marcata(Tavola t, int cella) const
{
    return cella >= 0 && cella < celle(t) && celleDi(t)[static_cast<std::size_t>(cella)];
}

int TavoleSpia::marcate(Tavola t) const
{
    const std::array<bool, 90> &c = celleDi(t);
    return static_cast<int>(std::count(c.begin(), c.begin() + celle(t), true));
}

bool TavoleSpia::alterna(Tavola t, int cella)
{
    if (cella < 0 || cella >= celle(t))
        return false;
    bool &c = celleDi(t)[static_cast<std::size_t>(cella)];
    if (!c && t == Tavola::Verifica && marcate(t) >= VerificaMassimi)
        return false;
    c = !c;
    return true;
}

void TavoleSpia::tutte(Tavola t, bool marcate)
{
    std::array<bool, 90> &c = celleDi(t);
    std::fill(c.begin(), c.begin() + celle(t), marcate);
}

void TavoleSpia::marcaNumero(Tavola t, int n)
{
    if ((t == Tavola::Spia || t == Tavola::Verifica) && n >= 1 && n <= 90)
        celleDi(t)[static_cast<std::size_t>(n - 1)] = true;
}

void TavoleSpia::inParametri(ParametriSpia &p) const
{
    for (int w = 0; w < 11; ++w)
        p.ruoteVerifica[static_cast<std::size_t>(w)] = marcata(Tavola::Ruote, w);
    for (int c = 0; c < 5; ++c) {
        p.posizioniVerifica[static_cast<std::size_t>(c + 1)] =
            marcata(Tavola::PosizioniVerifica, c);
        p.posizioniRilevazione[static_cast<std::size_t>(c + 1)] =
            marcata(Tavola::PosizioniRilevazione, c);
    }
    p.numeriVerifica = {};
    p.numeriSpia = {};
    for (int n = 1; n <= 90; ++n) {
        p.numeriVerifica[static_cast<std::size_t>(n)] = marcata(Tavola::Verifica, n - 1);
        p.numeriSpia[static_cast<std::size_t>(n)] = marcata(Tavola::Spia, n - 1);
    }
}

} // namespace spy_numbers
