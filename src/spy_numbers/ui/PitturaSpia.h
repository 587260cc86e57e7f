#pragma once

#include "spy_numbers/ClassificaRuote.h"
#include "spy_numbers/PresentazioneSpia.h"
#include "spy_numbers/RicercaMigliori.h"
#include "spy_numbers/TavoleSpia.h"
#include "spy_numbers/VerificaCasistiche.h"

#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace core {
class ArchivioEstrazioni;
}
namespace core::ui {
class Grid;
}
namespace core::viewers::ui {
class Estrazioni_minielenco;
}

namespace spy_numbers::ui {

struct ControlliSpia;

// Paints the spy-numbers window's grids from the typed results, through the
// texts and looks of the presentation beside the engine.

QString qs(std::string_view testo);

// The grid of a board, and its cell colours from the marks.
core::ui::Grid &grigliaTavola(const ControlliSpia &c, spy_numbers::Tavola t);
void tavola(const ControlliSpia &c, const spy_numbers::TavoleSpia &tavole, spy_numbers::Tavola t);
void tavole(const ControlliSpia &c, const spy_numbers::TavoleSpia &tavole);

// The texts and colours the window shows before any run.
void apertura(const ControlliSpia &c);

// The draw strip: the detection wheel's code and the chosen draw's numbers.
void ruotaScelta(core::ui::Grid &fgRuota, const core::ArchivioEstrazioni &archivio, int estrazione,
                 int ruota);

void tabellaCasi(core::ui::Grid &fgK, const std::vector<spy_numbers::RigaCasi> &righe,
                 const core::ArchivioEstrazioni &archivio, int ruotaRilevazione);
// The summary and the successes by sorte; without cases both are emptied.
void riepilogo(core::ui::Grid &fgEsiti, core::ui::Grid &fg15,
               const spy_numbers::EsitoVerifica &esito);
void gioco(core::ui::Grid &fGy, const spy_numbers::RigaGioco &riga);

void classifica(core::ui::Grid &fg3R, const std::vector<spy_numbers::RigaClassifica> &righe,
                int dimensione, bool colora);
void classificaScelta(core::ui::Grid &fg3R, int riga);

// A search's grid before it runs: its places and the columns it uses.
void preparaMigliori(core::ui::Grid &fgZ, spy_numbers::Ricerca ricerca);
// Its rows, and their colours (ColoraFgZ), empty places included.
void migliori(core::ui::Grid &fgZ, const std::vector<spy_numbers::RigaMigliore> &righe,
              spy_numbers::Ricerca ricerca);
void coloraMigliori(core::ui::Grid &fgZ);
void miglioreScelto(core::ui::Grid &fgZ, int riga);

void abbinamenti(core::ui::Grid &fg1, const std::array<int, 91> &conteggi,
                 const std::vector<int> &ordine);

// The mini draw list on the draw of a success, its hits marked.
void mostraSuccesso(core::viewers::ui::Estrazioni_minielenco &mini,
                    const spy_numbers::Successo &successo);

} // namespace spy_numbers::ui
