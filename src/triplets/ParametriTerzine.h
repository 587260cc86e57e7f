#pragma once

#include <array>
#include <functional>

namespace core {
struct Selezione;
}

namespace triplets {

// What one base-case search of the triplet lab reads, copied from the shared
// selection when the search starts, so that it never sees the panel change
// under it. Numbers are 1..90, wheels 0..10, positions 1..5.
struct ParametriTerzine
{
    int estrazioneInizio = 1;
    int estrazioneFine = 0;
    std::array<bool, 100> numeriSelezionati{}; // only 1..90 can be on
    std::array<bool, 11> ruoteSelezionate{};
    std::array<bool, 6> posizioniR1{}; // 1..5: the ambo of the first wheel
    std::array<bool, 6> posizioniR2{}; // 1..5: the ambo of the second wheel
    int colpi = 10;
    int tipoRuote = 0;     // Selezione::TipoRuote
    int tipoPosizioni = 0; // Selezione::TipoPosizioni; any other value acts as "Libere"
    bool modoSomma = false;
    bool modoDistanza = true;
    int valoreSommaDistanza = 15;
    bool numeriRipetuti = false; // the two ambi of a case may share a number
};

// The search's settings from the shared selection and the window's "Numeri
// ripetuti" box. Entries 0 and 91..99 of the numbers are dropped, so an empty
// wheel (0) or the archive's placeholder (99) never takes part; a start below
// 1 reads as 1 and an end past the newest draw as the newest draw.
ParametriTerzine daSelezione(const core::Selezione &selezione, bool numeriRipetuti,
                             int numeroEstrazioni);

// Progress of a run: (value, maximum), as the main window's bar takes them.
using Avanzamento = std::function<void(int valore, int massimo)>;

} // namespace triplets
