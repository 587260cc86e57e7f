#include "spy_numbers/Formazioni.h"

#include "core/TabelleNumeri.h"

namespace spy_numbers {

bool nellaClasse(const core::TabelleNumeri &t, Formazione f, int k, int n)
{
    if (n < 1 || n > 90)
        return false;
    const auto i = static_cast<std::size_t>(n);
    switch (f) {
    case Formazione::Decine:
        return t.DecinaCabalistica[i] == k;
    case Formazione::Cadenze:
        return t.Cadenza[i] == k;
    case Formazione::Figure:
        return t.Figura[i] == k;
    case Formazione::Radicali:
        return k >= 1 && t.GruppoVertibile[i] == k;
    case Formazione::CinquinePentagonali:
        return t.Gruppo18[i] == k;
    case Formazione::SestineEsagonali:
        return t.Gruppo15[i] == k;
    case Formazione::Gemelli:
        return n % 11 == 0;
    case Formazione::TerzineSimmetriche:
        return t.TerzinaSimmetrica[i] == k;
    }
    return false;
}

std::vector<int> numeriDellaClasse(const core::TabelleNumeri &tabelle, Formazione f, int k)
{
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
        if (nellaClasse(tabelle, f, k, n))
            numeri.push_back(n);
    return numeri;
}

} // namespace spy_numbers
