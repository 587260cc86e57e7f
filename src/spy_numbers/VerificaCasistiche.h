#pragma once

#include "spy_numbers/CasiSpia.h"
#include "spy_numbers/GruppoRuote.h"
#include "spy_numbers/ParametriSpia.h"

#include <array>
#include <cstdint>
#include <vector>

namespace core {
class ArchivioEstrazioni;
}

namespace spy_numbers {

// One case of a verification: its draw, the five numbers of the detection
// wheel in that draw (with which of them are spy numbers in detection
// positions) and the successes of the play after it.
struct CasoVerificato
{
    int estrazione = 0;
    std::array<std::int16_t, 5> numeri{};
    std::array<bool, 5> spia{};
    std::vector<Successo> successi;
};

// The play of a chosen row verified case by case, the cases oldest first.
struct EsitoVerifica
{
    std::vector<CasoVerificato> casi;
    int esiti = 0; // successes in all
    int positivi = 0;
    int negativi = 0;
    std::array<int, 6> perSorte{}; // [s]: successes with exactly s hits, s = 1..5
};

// VerificaCasistiche: the cases between the window start and the chosen
// draw, each verified on the play wheels with the verification numbers of p.
EsitoVerifica verificaCasistiche(const core::ArchivioEstrazioni &archivio, const ParametriSpia &p,
                                 int inizio, const GruppoRuote &ruoteGioco);

// Companions of the hits: for every success, the numbers drawn on its wheel
// in its draw that are not among its hits, counted once per success. Entry n
// for the number n, 1..90.
std::array<int, 91> abbinamenti(const core::ArchivioEstrazioni &archivio,
                                const std::vector<Successo> &successi);

// The numbers 1..90 most frequent first; equal counts in number order.
std::vector<int> ordineAbbinamenti(const std::array<int, 91> &conteggi);

} // namespace spy_numbers
