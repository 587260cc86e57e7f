#pragma once

#include "core/VbColour.h"

#include <array>
#include <optional>

namespace core {

// Every colour the windows show, each written once: the old platform's named
// colours, the shades that the main window builds at loading for every window,
// the softer and darker shades of the analyses, the greys of the grid, the
// start form's colours, the five highlight colours chosen by a count of hits,
// and the outcome colours that the detail grids of the analyses share. Cells,
// style sheets and painting all take their colours from here by name.
namespace palette {

using vbcolour::Colour;

using vbcolour::Bianco;
using vbcolour::Blu;
using vbcolour::Ciano;
using vbcolour::Giallo;
using vbcolour::Nero;
using vbcolour::Rosso;
using vbcolour::Verde;

inline constexpr Colour GialloChiaro{0x00C0FFFF};
inline constexpr Colour GialloMedio{0x0080FFFF};
inline constexpr Colour VerdeChiaro{0x00C0FFC0};
inline constexpr Colour VerdeMedio{0x0080FF80};
inline constexpr Colour VerdeScuro{0x0000C000};
inline constexpr Colour Rosa{0x00FF80FF};
inline constexpr Colour ArancioChiaro{0x00C0E0FF};
inline constexpr Colour ArancioMedio{0x0080C0FF};
inline constexpr Colour Arancio{0x000080FF};
inline constexpr Colour RossoChiaro{0x00C0C0FF};
inline constexpr Colour Salmone{0x008080FF};
inline constexpr Colour BluChiaro{0x00FFC0C0};
inline constexpr Colour CianoChiaro{0x00FFFFC0};
inline constexpr Colour CianoMedio{0x00FFFF80};

// The softer shades of the analyses' grids and reports.
inline constexpr Colour VerdeMenta = vbcolour::rgb(150, 255, 150);
inline constexpr Colour VerdePallido = vbcolour::rgb(200, 255, 200);
inline constexpr Colour VerdeTenue = vbcolour::rgb(220, 255, 220);
inline constexpr Colour GialloPaglia = vbcolour::rgb(255, 255, 150);
inline constexpr Colour GialloCrema = vbcolour::rgb(255, 255, 170);
inline constexpr Colour GialloPallido = vbcolour::rgb(255, 255, 200);
inline constexpr Colour RosaAntico = vbcolour::rgb(255, 180, 180);
inline constexpr Colour RosaPallido = vbcolour::rgb(255, 200, 200);
inline constexpr Colour RosaTenue = vbcolour::rgb(255, 220, 220);
inline constexpr Colour Celeste = vbcolour::rgb(150, 200, 255);
inline constexpr Colour CianoPallido = vbcolour::rgb(200, 255, 255);
inline constexpr Colour Pervinca = vbcolour::rgb(180, 180, 255);
inline constexpr Colour Lavanda = vbcolour::rgb(210, 210, 255);
inline constexpr Colour LavandaChiaro = vbcolour::rgb(220, 220, 255);
inline constexpr Colour Magenta = vbcolour::rgb(255, 0, 255);

// The dark shades of texts.
inline constexpr Colour BluScuro = vbcolour::rgb(0, 0, 192);
inline constexpr Colour VerdeBosco = vbcolour::rgb(0, 128, 0); // "green" of a style sheet
inline constexpr Colour VerdePino = vbcolour::rgb(0, 125, 0);
inline constexpr Colour VerdeCupo = vbcolour::rgb(0, 100, 0);

// The greys, from the lightest: cell backgrounds, the grid's fixed cells and
// lines, frames.
inline constexpr Colour GrigioPerla = vbcolour::rgb(230, 230, 230);
inline constexpr Colour GrigioChiaro = vbcolour::rgb(224, 224, 224);
inline constexpr Colour GrigioNebbia = vbcolour::rgb(220, 220, 220);
inline constexpr Colour Argento = vbcolour::rgb(192, 192, 192);
inline constexpr Colour GrigioMedio = vbcolour::rgb(144, 144, 144);
inline constexpr Colour Grigio = vbcolour::rgb(128, 128, 128); // "gray" of a style sheet

// The start form: its green baize, the gold of the program's name, the pale
// text on the baize and the dark red of the numbers on its balls.
inline constexpr Colour VerdeTavolo = vbcolour::rgb(0, 70, 45);
inline constexpr Colour VerdeTavoloScuro = vbcolour::rgb(0, 30, 20);
inline constexpr Colour Oro = vbcolour::rgb(255, 215, 0);
inline constexpr Colour VerdeNebbia = vbcolour::rgb(230, 240, 230);
inline constexpr Colour RossoScuro = vbcolour::rgb(120, 0, 0);

// Indexed by a count 1..5; element 0 holds 0, as the windows index it directly.
inline constexpr std::array<Colour, 6> ColoriEvidenza{Nero,         VerdeMedio, Giallo,
                                                      ArancioMedio, BluChiaro,  Rosa};

// The highlight of a count; a count outside 1..5 gives 0 (black), as element
// 0 does, instead of reading past the table.
constexpr Colour coloreEvidenza(int quanti)
{
    return quanti >= 1 && quanti <= 5 ? ColoriEvidenza[static_cast<std::size_t>(quanti)] : Nero;
}

// Where a case's forecast came out, in the detail grids: on the first wheel,
// on the second, on both.
inline constexpr Colour EsitoPrimaRuota = Verde;
inline constexpr Colour EsitoSecondaRuota = Giallo;
inline constexpr Colour EsitoEntrambe = vbcolour::rgb(255, 120, 120);
// The head cell of a positive case and of a case still in play; the forecast
// cells of a case in play, and the red frame round its row.
inline constexpr Colour TestaPositivo = Blu;
inline constexpr Colour TestaInGioco = Rosso;
inline constexpr Colour PrevisioneInGioco = vbcolour::rgb(255, 150, 150);
inline constexpr Colour CorniceInGioco = Rosso;

// The background of a forecast cell for where it came out, for the outcome
// enums of the analyses (Nessuna, PrimaRuota, SecondaRuota, Entrambe); none
// when it did not come out, so the cell keeps the grid's own colour.
template <typename Uscita> constexpr std::optional<Colour> coloreUscita(Uscita uscita)
{
    switch (uscita) {
    case Uscita::PrimaRuota:
        return EsitoPrimaRuota;
    case Uscita::SecondaRuota:
        return EsitoSecondaRuota;
    case Uscita::Entrambe:
        return EsitoEntrambe;
    case Uscita::Nessuna:
        break;
    }
    return std::nullopt;
}

} // namespace palette

} // namespace core
