#pragma once

#include "core/CopiaSelezione.h"

#include <array>
#include <functional>

namespace core {
struct Selezione;
}

namespace sums_distances {

// What one run of the sums and distances analysis reads, copied from the shared
// selection at the start of the run so that a run never sees the panel change
// under it. Numbers are 1..90, wheels 0..10, positions 1..5.
struct ParametriSommeDistanze
{
    int estrazioneInizio = 1;
    int estrazioneFine = 0;
    std::array<bool, 100> numeriSelezionati{}; // only 1..90 can be on
    std::array<bool, 11> ruoteSelezionate{};
    std::array<bool, 6> posizioniR1{}; // 1..5: first ambo of a case
    std::array<bool, 6> posizioniR2{}; // 1..5: second ambo of a case
    int colpi = 10;
    int tipoRuote = 0;     // Selezione::TipoRuote; 4 "Uguali" runs the one-wheel scan
    int tipoPosizioni = 0; // Selezione::TipoPosizioni; any other value acts as "Libere"
    bool modoSomma = false;
    bool modoDistanza = true;
    int valoreSommaDistanza = 15;
    bool triploSommativo = false;     // the ambata rule; "Somma comune" when false
    bool consentiRipetizione = false; // the two ambi of a case may share a number

    bool unaRuota() const;
};

// The run's settings from the shared selection and the window's "Consenti
// ripetizione numeri" box. The engine drops entries 0 and 91..99 of the
// numbers as the run starts, so an empty wheel (0) or the archive's
// placeholder (99) never counts as chosen.
ParametriSommeDistanze daSelezione(const core::Selezione &selezione, bool consentiRipetizione);

// The params made safe to index with, and the draws a run walks: a start below
// 1 reads as 1, a range end past the newest draw as the newest draw.
using core::intervallo;
using core::normalizza;
using Intervallo = core::Intervallo;

// Progress of a run: (value, maximum), as the main window's bar takes them.
using Avanzamento = std::function<void(int valore, int massimo)>;

} // namespace sums_distances
