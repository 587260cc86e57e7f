#pragma once

#include <array>

class QLabel;

namespace core {
class ArchivioEstrazioni;
}
namespace core::ui {
class Grid;
}
namespace triplets {
struct MarcatureSpia;
struct RisultatoCinquina;
} // namespace triplets

namespace triplets::ui {

struct TabelloniCinquina;

// How the spy quintet paints its boards and its kept results, from the
// presentation beside the engine.

void dipingiTabelloni(core::ui::Grid &fgR, core::ui::Grid &fgG, core::ui::Grid &fgp,
                      const TabelloniCinquina &tabelloni);
// FgRuota: the detection wheel's code and its five numbers in draw d (empty
// for a draw the store lacks, or when no wheel is on).
void mostraRiferimento(core::ui::Grid &fgRuota, const core::ArchivioEstrazioni &archivio, int d,
                       int ruota);
void scriviPresenze(core::ui::Grid &fg1, const triplets::RisultatoCinquina &risultato,
                    const core::ArchivioEstrazioni &archivio);
void scriviNumeri(core::ui::Grid &fgE, const triplets::RisultatoCinquina &risultato);
// Label3: the span of the presences, blank when the search found none.
void scriviArco(QLabel &label3, const triplets::RisultatoCinquina &risultato);
// Columns 12 and 13 of the presence list: the colpo and wheels of each first hit.
void scriviMarcature(core::ui::Grid &fg1, const triplets::MarcatureSpia &marcature);
// FgSort: the 90 numbers by companion count, most frequent first.
void scriviCompagni(core::ui::Grid &fgSort, const std::array<int, 91> &conteggi);

} // namespace triplets::ui
