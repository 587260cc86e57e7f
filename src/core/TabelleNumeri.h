#pragma once

#include <array>
#include <cstdint>

namespace core {

// The classic lotto properties of every number 1..90. Every table has 100
// entries so that any value the draw store may hold (0 for no number, 99 for
// an unknown one) can index it safely; entry 0 and entries 91..99 read 0.
struct TabelleNumeri
{
    using Tabella = std::array<std::int16_t, 100>;

    // Built by InizializzaTabelle at start-up.
    Tabella Diametrale{};        // n +/- 45
    Tabella DiametraleDecina{};  // n +/- 5 within its decade; 5 <-> 90
    Tabella DecinaNaturale{};    // 1-10 -> 1 ... 81-90 -> 9
    Tabella TerzinaSimmetrica{}; // ((n - 1) mod 30) + 1
    Tabella TerzinaDecina{};     // {1,4,7} {2,5,8} {3,6,9} of each decade, 1..27; tens 0
    Tabella Vertibile{};         // digits swapped, twins 11 <-> 19 ... 88 <-> 89

    // Built by CaricaFormazioniNumeri when the main window loads.
    Tabella DecinaCabalistica{}; // n div 10, 90 -> 0
    Tabella Cadenza{};           // n mod 10
    Tabella Figura{};            // n mod 9, 0 -> 9
    Tabella Gruppo18{};          // ((n - 1) mod 18) + 1
    Tabella Gruppo15{};          // ((n - 1) mod 15) + 1
    Tabella GruppoVertibile{};   // k for k, 10k, 11k, 10k + 9 (k = 1..8), else 0
};

void InizializzaTabelle(TabelleNumeri &tabelle);
void CaricaFormazioniNumeri(TabelleNumeri &tabelle);

} // namespace core
