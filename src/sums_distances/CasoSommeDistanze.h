#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace sums_distances {

// Where a number of the forecast came out in the draw of the ambata's hit: on
// the first wheel of the case (green in the grid), on the second (yellow), or on
// both in the same draw (light red). A one-wheel case only knows PrimaRuota.
enum class Uscita : std::uint8_t { Nessuna, PrimaRuota, SecondaRuota, Entrambe };

// One partner of the ambata (A1..A4), in the order the rule found it.
struct Abbinamento
{
    std::int16_t numero = 0;
    // Added by "Somma comune" after a sum that occurs twice: shown in bold red,
    // and never marked as a hit.
    bool aggiunto = false;
    Uscita uscita = Uscita::Nessuna;

    friend bool operator==(const Abbinamento &, const Abbinamento &) = default;
};

// The numbers of the sum set drawn together on one wheel in the draw that ended
// the check, in extraction-position order ("Cinq 1" / "Cinq 2"); quanti is 0
// when that wheel gave no such event, else 2..5.
struct CinquinaRuota
{
    std::array<std::int16_t, 5> numeri{};
    int quanti = 0;

    friend bool operator==(const CinquinaRuota &, const CinquinaRuota &) = default;
};

// One case of the analysis: two ambi of one draw that both show the target,
// the forecast built from their four numbers, and how it fared in the following
// colpi. One row of the detail grid; the summaries, the forecasts in play and
// the case views read these fields, never the grid.
struct CasoSommeDistanze
{
    // The case.
    int estrazione = 0;
    std::string data; // dd/mm/yyyy
    int ruota1 = 0;
    int p1 = 0, p2 = 0;
    std::int16_t e1 = 0, e2 = 0;
    int ruota2 = 0; // equal to ruota1 in a one-wheel case
    int p3 = 0, p4 = 0;
    std::int16_t e3 = 0, e4 = 0;
    int valore = 0; // "DS": the sum or distance of (e1, e2), the target

    // The forecast.
    std::array<std::int16_t, 4> ordinati{}; // the four numbers ascending by value
    // O1, O2, V1, V2, D1, D2 in 1..90: s1+s4, s2+s3, s3+s4, s1+s2, s1+s3, s2+s4.
    std::array<std::int16_t, 6> somme{};
    // How many of the six sums equal each number 0..99, with 3 on the numbers
    // that "Somma comune" added: the sum set is every number above 0.
    std::array<std::uint8_t, 100> conteggioSomme{};
    std::int16_t sommaComune = 0; // "SC": smallest number occurring twice or more
    std::int16_t totale = 0;      // "TS": sum of the four numbers in 1..90
    bool triploSommativo = false; // which rule chose the ambata
    std::int16_t ambata = 0;      // TS under "Triplo sommativo", SC under "Somma comune"
    std::array<Abbinamento, 4> abbinamenti{};
    int numeroAbbinamenti = 0;

    // The check over the following colpi, never past the range end.
    int colpiVerificati = 0; // length of the check window: min(colpi, range end - draw)
    int colpoAmbata = 0;     // "Cs": colpo of the ambata's first hit, 0 if none
    Uscita uscitaAmbata = Uscita::Nessuna;
    int posizioneAmbata1 = 0; // 1..5 on the first wheel in the hit draw, 0 if not there
    int posizioneAmbata2 = 0; // the same on the second wheel (two-wheel cases only)
    CinquinaRuota cinquina1;
    CinquinaRuota cinquina2; // always empty in a one-wheel case
    int colpoCinquina = 0;   // colpo of the draw that ended the check that way, 0 if none
    // Negative cases whose check window reaches past the range end: still open.
    bool inGioco = false;

    constexpr bool positivo() const { return colpoAmbata > 0 || colpoCinquina > 0; }
    // The partner cells A1..A4 of the forecast, an empty one as 0.
    constexpr std::array<int, 4> numeriAbbinamenti() const
    {
        std::array<int, 4> b{};
        for (std::size_t i = 0; static_cast<int>(i) < numeroAbbinamenti && i < b.size(); ++i)
            b[i] = abbinamenti[i].numero;
        return b;
    }

    friend bool operator==(const CasoSommeDistanze &, const CasoSommeDistanze &) = default;
};

} // namespace sums_distances
