#include "core/TabelleNumeri.h"

namespace core {

void InizializzaTabelle(TabelleNumeri &t)
{
    for (int n = 1; n <= 90; ++n) {
        t.Diametrale[n] = static_cast<std::int16_t>(n <= 45 ? n + 45 : n - 45);
        t.DecinaNaturale[n] = static_cast<std::int16_t>((n - 1) / 10 + 1);
        t.TerzinaSimmetrica[n] = static_cast<std::int16_t>((n - 1) % 30 + 1);

        const int decine = n / 10;
        const int unita = n % 10;
        t.TerzinaDecina[n] =
            static_cast<std::int16_t>(unita == 0 ? 0 : 3 * decine + (unita - 1) % 3 + 1);

        // Units 0..4 of a decade pair with units 5..9; the first decade counts
        // 90 as its 0, so 5 pairs with 90.
        const int base = (n == 90) ? 0 : decine * 10;
        const int cifra = (n == 90) ? 0 : unita;
        int compagno = cifra < 5 ? base + cifra + 5 : base + cifra - 5;
        if (compagno == 0)
            compagno = 90;
        t.DiametraleDecina[n] = static_cast<std::int16_t>(compagno);

        int invertito = unita * 10 + decine;
        if (decine == unita)
            invertito = decine * 10 + 9; // 11 -> 19 ... 88 -> 89
        else if (unita == 9 && decine >= 1 && decine <= 8)
            invertito = decine * 11; // 19 -> 11 ... 89 -> 88
        t.Vertibile[n] = static_cast<std::int16_t>(invertito);
    }
}

void CaricaFormazioniNumeri(TabelleNumeri &t)
{
    for (int n = 1; n <= 90; ++n) {
        t.DecinaCabalistica[n] = static_cast<std::int16_t>(n == 90 ? 0 : n / 10);
        t.Cadenza[n] = static_cast<std::int16_t>(n % 10);
        t.Figura[n] = static_cast<std::int16_t>(n % 9 == 0 ? 9 : n % 9);
        t.Gruppo18[n] = static_cast<std::int16_t>((n - 1) % 18 + 1);
        t.Gruppo15[n] = static_cast<std::int16_t>((n - 1) % 15 + 1);
        t.GruppoVertibile[n] = 0;
    }
    for (int k = 1; k <= 8; ++k)
        for (int n : {k, 10 * k, 11 * k, 10 * k + 9})
            t.GruppoVertibile[n] = static_cast<std::int16_t>(k);
}

} // namespace core
