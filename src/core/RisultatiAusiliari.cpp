#include "core/RisultatiAusiliari.h"

#include "core/SigleRuote.h"
#include "core/VbText.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cmath>
#include <string>

namespace core {

std::int16_t Fuori90(std::int64_t v, RisultatiAusiliari *risultati)
{
    std::int64_t r = v % 90; // truncating: keeps the sign of v
    if (r == 0)
        r = 90;
    const auto valore = static_cast<std::int16_t>(r);
    if (risultati)
        risultati->ValoreFuori90 = valore;
    return valore;
}

std::int16_t Fuori90(double v, RisultatiAusiliari *risultati)
{
    if (!std::isfinite(v))
        return Fuori90(std::int64_t{0}, risultati);
    // The remainder of a whole double is exact however large it is, so no
    // finite value needs to fit a whole-number type first.
    return Fuori90(static_cast<std::int64_t>(std::fmod(std::nearbyint(v), 90.0)), risultati);
}

std::optional<std::int16_t> Fuori90(std::string_view testo, RisultatiAusiliari *risultati)
{
    const double valore = vbtext::leadingNumber(testo);
    if (!vbtext::hasLeadingNumber(testo) || !std::isfinite(valore))
        return std::nullopt;
    return Fuori90(valore, risultati);
}

void EliminaDoppioni(NumeriPrevisione &numeri)
{
    const int quanti = std::clamp<int>(numeri[0], 0, 10);
    if (quanti < 1)
        return;
    // Numbers outside 0..99 never reach here from the forecasts; they are
    // brought onto the circle first so the set of taken numbers stays in range.
    auto normalizza = [](int n) {
        return (n < 0 || n > 99) ? static_cast<int>(Fuori90(std::int64_t{n < 0 ? -n : n})) : n;
    };
    std::bitset<100> presi;
    numeri[1] = static_cast<std::int16_t>(normalizza(numeri[1]));
    presi.set(static_cast<std::size_t>(numeri[1]));
    for (int i = 2; i <= quanti; ++i) {
        int n = normalizza(numeri[i]);
        while (presi.test(static_cast<std::size_t>(n))) {
            ++n;
            if (n == 91)
                n = 1;
            if (n > 99)
                n = 1;
        }
        numeri[i] = static_cast<std::int16_t>(n);
        presi.set(static_cast<std::size_t>(n));
    }
}

int IndiceRuota(std::string_view codice, RisultatiAusiliari &risultati)
{
    if (codice.size() >= 2) {
        std::string testa;
        for (char c : codice.substr(0, 2))
            testa += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (int w = 0; w < NumeroRuote; ++w) {
            if (SigleRuote[w] == testa) {
                risultati.RuotaTrovata = w;
                return w;
            }
        }
    }
    return risultati.RuotaTrovata.value_or(0);
}

} // namespace core
