#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {
class ArchivioEstrazioni;
}

namespace triplets {

// What one run of the spy quintet reads, from the window's own selection.
struct ParametriCinquina
{
    int riferimento = 0; // the reference draw R
    std::array<bool, 11> ruoteRilevazione{};
    std::array<bool, 11> ruoteGioco{};
    std::array<bool, 6> posizioni{}; // 1..5: the watched positions
    int presenze = 9;                // presences wanted, 1..100
    int colpi = 9;                   // draws that follow each presence, 1..20
};

// A presence: a draw d <= R and a detection wheel holding at least two spy
// numbers at watched positions.
struct PresenzaSpia
{
    int estrazione = 0;
    int ruota = 0;
    std::array<std::int16_t, 5> numeri{};
    std::array<bool, 5> spia{}; // watched position holding a spy number
};

enum class ColoreNumero {
    Normale,
    UscitoDopoPrima, // came out on a play wheel in the window of the first presence
    QuintettoUscito, // ... and stands in the first presence's five numbers
};

struct StatisticaNumero
{
    int cc = 0;                  // presence windows in which it came out
    int pres = 0;                // times it came out in all windows
    int frequenza = 0;           // F: times it came out over the span
    std::optional<double> delta; // shown to one decimal
    std::optional<double> barra; // percentage of the largest delta
    ColoreNumero colore = ColoreNumero::Normale;
};

// One run of the spy quintet.
//
// The spy set is the numbers 1..90 of draw R on the detection wheels at the
// watched positions (an empty wheel gives none). The walk goes back from R to
// draw 1 and stops after the draw in which the presences reach the number
// wanted. A presence window is d + 1 .. d + colpi, read only up to the newest
// draw. Span S = first presence's draw - last presence's draw + 1.
// Delta(n) = F(n) - (S / (18 o) - S / F(n)), with o the play wheels, rounded
// to one decimal; it stays empty when no presence, no play wheel or F(n) = 0.
// The bars are delta x 100 / M, M the largest delta shown; none when M <= 0.
struct RisultatoCinquina
{
    ParametriCinquina params;                  // the selection of the run, kept for the later steps
    std::vector<PresenzaSpia> presenze;        // newest first
    std::array<StatisticaNumero, 91> numeri{}; // 1..90
    std::optional<int> arco;
    // The numbers 1..90 in the order of the list: Pres descending, then by number.
    std::vector<int> ordine;
};

// F - (S / (18 o) - S / F) to one decimal; none without play wheels or when
// the number never came out (F = 0).
std::optional<double> deltaStatistico(int frequenza, int arco, int ruoteGioco);

RisultatoCinquina ricercaCinquina(const core::ArchivioEstrazioni &archivio,
                                  const ParametriCinquina &params);

// The first hit of a number in one presence window: its colpo (0: none) and the
// letters of the play wheels on which it came out in that draw, in wheel order.
struct ColpoSpia
{
    int colpo = 0;
    std::string ruote;
};

// The marks of a double-clicked number: one per presence, and the number itself.
struct MarcatureSpia
{
    int numero = 0;
    std::vector<ColpoSpia> colpi;
};

MarcatureSpia primiColpi(const core::ArchivioEstrazioni &archivio,
                         const RisultatoCinquina &risultato, int numero);

// CercaAmbi: for every number m 1..90 other than the marked one, how many
// times it came out on the run's play wheels in the hit draws of the marks.
std::array<int, 91> CercaAmbi(const core::ArchivioEstrazioni &archivio,
                              const RisultatoCinquina &risultato, const MarcatureSpia &marcature);

// The numbers 1..90 by count descending, then by number.
std::vector<int> ordinePerConteggio(const std::array<int, 91> &conteggi);

} // namespace triplets
