#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

// The shared selection that the analyses read: the range of draws, the chosen
// numbers, wheels and positions, colpi, the wheel and position relations, and
// the sum or distance target. The main window's controls show it; each of
// their handlers updates it, so what the screen shows is what a run uses.
struct Selezione
{
    static constexpr int ColpiMassimi = 50;

    enum TipoRuote : int {
        RuoteNonValide = -1,
        RuoteLibere = 0,
        RuoteDiametrali = 1,
        RuoteAdiacenti = 2,
        RuoteGemelle = 3,
        RuoteUguali = 4
    };
    enum TipoPosizioni : int {
        PosizioniNonValide = -1,
        PosizioniLibere = 0,
        PosizioniAdiacenti = 1,
        PosizioniIsotope = 2
    };

    int EstrazioneInizio = 1;
    int EstrazioneFine = 0;
    std::array<bool, 100> NumeriSelezionati{}; // used 1..90
    std::array<bool, 11> RuoteSelezionate{};
    std::array<bool, 6> PosizioniR1{}; // used 1..5
    std::array<bool, 6> PosizioniR2{}; // used 1..5
    int Colpi = 10;
    int TipoRuote = RuoteLibere;
    int TipoPosizioni = PosizioniLibere;
    bool ModoSomma = false;
    bool ModoDistanza = true;
    int ValoreSommaDistanza = 15;
    bool TriploSommativo = false;
};

// Colpi from the text of the colpi box: the number at its start. A text with no
// number, or a number below 1, gives nothing (the caller keeps the colpi it
// had); a number above 50 is read as 50, the longest check the lists offer.
std::optional<int> leggiColpi(std::string_view testo);

} // namespace core
