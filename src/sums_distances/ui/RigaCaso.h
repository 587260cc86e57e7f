#pragma once

#include "sums_distances/CasoSommeDistanze.h"

#include <QString>

#include <array>
#include <vector>

namespace statistiche {

// One partner of the ambata as the detail grid shows it.
struct AbbinamentoRiga
{
    int numero = 0; // 0: no partner in this cell
    // Added after a sum that occurs twice: bold red, never marked as a hit.
    bool aggiunto = false;
    sommedistanze::Uscita uscita = sommedistanze::Uscita::Nessuna;
};

// One case as a row of the detail grid FG1: what each of its 37 columns shows
// and the colours of its outcome. Plain values, so that the engine's records
// and hand-made test rows map onto it alike.
struct RigaCaso
{
    // The case: draw, first wheel with its ambo, second wheel with its ambo.
    int estrazione = 0;
    QString data; // dd/mm/yyyy
    int ruota1 = 0;
    int p1 = 0, p2 = 0, e1 = 0, e2 = 0;
    int ruota2 = 0; // equal to ruota1 in a one-wheel case
    int p3 = 0, p4 = 0, e3 = 0, e4 = 0;
    int valore = 0; // "DS": the target sum or distance

    // The forecast: O1, O2, V1, V2, D1, D2, then SC, TS, the ambata and partners.
    std::array<int, 6> somme{};
    int sommaComune = 0;
    int totale = 0;
    int ambata = 0;
    std::array<AbbinamentoRiga, 4> abbinamenti{};

    // The outcome; 0 or empty where nothing happened.
    int colpoAmbata = 0;
    sommedistanze::Uscita uscitaAmbata = sommedistanze::Uscita::Nessuna;
    std::array<std::vector<int>, 2> cinquine; // sum-set numbers drawn on each wheel
    int colpoCinquina = 0;
    int posizioneAmbata1 = 0; // 1..5, 0 when the ambata did not come out there
    int posizioneAmbata2 = 0;

    // Marks of the summary on the head cell.
    bool positivo = false;
    bool inGioco = false;

    // A two-wheel case always has its first wheel before its second.
    bool unaRuota() const { return ruota1 == ruota2; }
};

// The row of an engine case.
RigaCaso rigaDaCaso(const sommedistanze::CasoSommeDistanze &caso);

} // namespace statistiche
