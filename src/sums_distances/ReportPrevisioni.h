#pragma once

#include "core/Palette.h"
#include "sums_distances/PrevisioniInCorso.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sums_distances {

// One line of the report of the forecasts in play ("Vedi previsioni").
struct RigaReport
{
    std::string testo;
    bool intestazione = false; // the head line of a forecast: bold, SfondoIntestazioneReport

    friend bool operator==(const RigaReport &, const RigaReport &) = default;
};

inline constexpr core::vbcolour::Colour SfondoIntestazioneReport = core::palette::VerdePallido;
inline constexpr int RigheBloccoReport = 8;

// The eight lines of a forecast: the head (draw, date, "Colpo c  di colpi"
// counted from the newest draw), the ambata, the four ambi, the whole
// cinquina, an empty line. Numbers in two digits; an empty partner reads 00.
std::array<RigaReport, RigheBloccoReport> bloccoReport(const PrevisioneInGioco &previsione,
                                                       int numeroEstrazioni, int colpi);

// The blocks of every forecast, in order; nothing when there is none.
std::vector<RigaReport> reportPrevisioni(const std::vector<PrevisioneInGioco> &previsioni,
                                         int numeroEstrazioni, int colpi);

// The enabled wheels as eleven characters: each wheel's initial, or "*" when
// it is not selected (Napoli and Nazionale both read "N").
std::string bandiereRuote(const std::array<bool, 11> &ruoteSelezionate);

// The job title of a print of the forecasts in play, from the main window's
// end label ("draw date"), its wheel-relation text and the enabled wheels.
std::string titoloPrevisioni(std::string_view etichettaFine, std::string_view filtroRuote,
                             const std::array<bool, 11> &ruoteSelezionate);

} // namespace sums_distances
