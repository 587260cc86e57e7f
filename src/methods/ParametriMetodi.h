#pragma once

#include "core/CopiaSelezione.h"

#include <array>
#include <functional>

namespace core {
struct Selezione;
}

namespace methods {

// The check boxes of the methods window that the forecast check reads: which
// tests follow a forecast, whether "3 ambi a tutte" also looks at Nazionale, and
// whether a test ends at its first hit.
struct OpzioniVerifica
{
    bool ambata = true;        // "Ambata"
    bool treAmbi = true;       // "3 ambi"
    bool quartina = true;      // "Quartina"
    bool treAmbiATutte = true; // "3 ambi a tutte"
    bool includeNazionale = false;
    bool stopPrimoEsito = false; // each test ends after the first draw in which it hit
};

// What one run of a method reads, copied from the shared selection at its start
// so that a run never sees the panel change under it. Numbers 1..90, wheels
// 0..10, positions 1..5; colpi 1..50.
struct ParametriMetodi
{
    int estrazioneInizio = 1;
    int estrazioneFine = 0;
    std::array<bool, 100> numeriSelezionati{}; // only 1..90 can be on
    std::array<bool, 11> ruoteSelezionate{};
    std::array<bool, 6> posizioniR1{}; // 1..5: the pair of the first wheel
    std::array<bool, 6> posizioniR2{}; // 1..5: the numbers of the second wheel
    int colpi = 10;
    OpzioniVerifica verifica;
};

// The run's settings from the shared selection and the window's check boxes;
// the engine makes them safe as the run starts.
ParametriMetodi daSelezione(const core::Selezione &selezione, const OpzioniVerifica &verifica);

// Safe to index with: only numbers 1..90 and positions 1..5 can be on, colpi
// is brought into 1..50.
ParametriMetodi normalizza(ParametriMetodi params);

// The draws a run scans: a start below 1 reads as 1, an end past the newest
// draw as the newest draw.
using core::intervallo;
using Intervallo = core::Intervallo;

// Progress of a run: (value, maximum), as the main window's bar takes them.
using Avanzamento = std::function<void(int valore, int massimo)>;

} // namespace methods
