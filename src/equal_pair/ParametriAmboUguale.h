#pragma once

#include "core/CopiaSelezione.h"

#include <array>
#include <functional>

namespace core {
struct Selezione;
}

namespace equal_pair {

// The order options of the window: which way round the ambo must stand on the
// two wheels for a draw to count.
enum class Ordine {
    NumeriCrescenti,    // "Numeri crescenti": smaller number first on both wheels
    NumeriDecrescenti,  // "Numeri decrescenti": larger number first on both wheels
    StessaDisposizione, // "Stessa disposizione": the same order on both wheels
    Tutto,              // "Tutto": either order
};

// The ambata rules of the list "Rilevazione ambata", by list index.
enum class RegolaAmbata {
    SommaMaggioreQuadratura = 0, // the largest of three distinct sums; 0 when only two
    NumeroMaggiore = 1,
    NumeroMinore = 2,
    Media = 3,      // integer part of the mean of the two numbers
    Somma = 4,      // the sum of the two numbers on the circle 1..90
    Differenza = 5, // the plain difference, 1..89
};
inline constexpr int NumeroRegole = 6;

// What one run of the equal-pair analysis reads, copied from the shared
// selection and the window's choices at the start of the run, so that a run
// never sees the panel change under it. Numbers 1..90, wheels 0..10,
// positions 1..5.
struct ParametriAmboUguale
{
    int estrazioneInizio = 1;
    int estrazioneFine = 0;
    std::array<bool, 100> numeriSelezionati{}; // only 1..90 can be on
    std::array<bool, 11> ruoteSelezionate{};
    std::array<bool, 6> posizioniR1{}; // 1..5: positions of the ambo on the first wheel
    std::array<bool, 6> posizioniR2{}; // 1..5: positions of the ambo on the second wheel
    int colpi = 10;
    int tipoRuote = 0;     // Selezione::TipoRuote; "Uguali" finds nothing, -1 acts as "Libere"
    int tipoPosizioni = 0; // Selezione::TipoPosizioni; -1 acts as "Libere"
    Ordine ordine = Ordine::Tutto;
    RegolaAmbata regola = RegolaAmbata::SommaMaggioreQuadratura;
};

// The run's settings from the shared selection and the window's order option
// and ambata rule. The engine drops entries 0 and 91..99 of the numbers as the
// run starts, so an empty wheel (0) or the archive's placeholder (99) never
// forms a case.
ParametriAmboUguale daSelezione(const core::Selezione &selezione, Ordine ordine,
                                RegolaAmbata regola);

// The params made safe to index with, and the draws a run walks: a start below
// 1 reads as 1, an end past the newest draw as the newest draw.
using core::intervallo;
using core::normalizza;
using Intervallo = core::Intervallo;

// Progress of a run: (value, maximum), as the main window's bar takes them.
using Avanzamento = std::function<void(int valore, int massimo)>;

} // namespace equal_pair
