#pragma once

#include "core/Palette.h"
#include "sums_distances/CasoSommeDistanze.h"
#include "sums_distances/ParametriSommeDistanze.h"
#include "sums_distances/RigaDettaglio.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core {
class ArchivioEstrazioni;
struct TabelleCoppie;
} // namespace core

namespace sums_distances {

// One forecast still in play at the newest draw: a case of the sweep of one
// target whose summary marked it in play.
struct PrevisioneInGioco
{
    bool somma = false; // found by the sum sweep, else by the distance sweep
    int valore = 0;     // the target of that sweep
    bool unaRuota = false;
    CasoSommeDistanze caso;
    // The case's detail row as its summary left it (ambata and partners light
    // red); the head cell is empty and uncoloured. The forecasts grid shows
    // columns 1..29 of it.
    RigaDettaglio celle;
    int colpo = 0; // draws since the case: newest draw - its draw, 0..colpi-1

    friend bool operator==(const PrevisioneInGioco &, const PrevisioneInGioco &) = default;
};

// The short grid's columns: 0 empty, "Data ricavo", "Ruote", "Ambata",
// "Ambi secchi", "Cinquina", "Colpo".
inline constexpr int ColonneSintetico = 7;
using RigaSintetica = std::array<std::string, ColonneSintetico>;

// The looks of the short grid's columns over its data rows.
namespace coloriSintetico {
inline constexpr core::vbcolour::Colour SfondoRuote = core::palette::RosaAntico;
inline constexpr core::vbcolour::Colour TestoAmbata = core::palette::Blu; // bold
inline constexpr core::vbcolour::Colour SfondoAmbi = core::palette::GialloPallido;
inline constexpr core::vbcolour::Colour SfondoCinquina = core::palette::VerdePallido;
} // namespace coloriSintetico

// The result of "PREVISIONI IN CORSO".
struct PrevisioniInCorso
{
    // False when the store holds fewer draws than colpi (or colpi is below
    // 1): no sweep ran and the range stays as it was.
    bool eseguita = false;
    Intervallo intervallo; // newest - colpi + 1 .. newest, what the main window shows after
    int numeroEstrazioni = 0;
    int colpi = 0;
    bool somme = false;    // the sum sweep ran (1..90)
    bool distanze = false; // the distance sweep ran (1..45)
    // Sums before distances, targets ascending, each target in the order of
    // its cases.
    std::vector<PrevisioneInGioco> previsioni;
    std::vector<RigaSintetica> sintetico; // one per forecast, same order

    int conteggio() const { return static_cast<int>(previsioni.size()); }

    // The mode and target the main window is left with: those of the last
    // sweep that ran (distance 45, else sum 90); none when neither ran, and
    // the window keeps its own.
    struct Bersaglio
    {
        bool somma = false;
        int valore = 0;

        friend bool operator==(const Bersaglio &, const Bersaglio &) = default;
    };
    std::optional<Bersaglio> bersaglioFinale() const
    {
        if (distanze)
            return Bersaglio{false, 45};
        if (somme)
            return Bersaglio{true, 90};
        return std::nullopt;
    }
};

// Every forecast in play at the newest draw, for every sum 1..90 (somme) and
// every distance 1..45 (distanze). The range is moved to the last colpi draws:
// its end to the newest draw, its start to newest - colpi + 1, so that a case
// in play is one whose check has not yet run its colpi, and its "Colpo" never
// exceeds colpi. The one-wheel scan runs when the wheel relation is "Uguali".
// Everything else (numbers, wheels, positions, relations, ambata rule, shared
// numbers) comes from params.
PrevisioniInCorso previsioniInCorso(const core::ArchivioEstrazioni &archivio,
                                    const core::TabelleCoppie &tabelle,
                                    const ParametriSommeDistanze &params, bool somme,
                                    bool distanze);

// The short row of a forecast: the date, both wheel codes, the ambata as its
// cell reads, the four ambi secchi two spaces apart, the cinquina joined by
// "-" and "colpo di colpi". Numbers in two digits; an empty partner stays
// empty, so its pair ends in a bare "-".
RigaSintetica rigaSintetica(const PrevisioneInGioco &previsione, int colpi);

} // namespace sums_distances
