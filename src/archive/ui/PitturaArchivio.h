#pragma once

#include "archive/ArchiveTextFile.h"
#include "archive/EntryBoxes.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace archive {
struct CalendarioAnno;
struct RigaControllo;
} // namespace archive
namespace core {
class ArchivioEstrazioni;
}
namespace core::ui {
class Grid;
}

namespace archive::ui {

class CasellaEstrazione;
using Caselle = std::array<CasellaEstrazione *, archive::Caselle>;

// Paints the archive window's typed data into its grids; nothing here reads a
// cell back.

// The header of the page: the date of the newest draw and the number of draws.
void dipingiIntestazione(QLabel &aggiornato, QLabel &numero, const core::ArchivioEstrazioni &store);

// Draw d of the store on display: its index and date, its numbers in the 55
// boxes with two digits ("00" for a number not drawn), its month and year
// ordinals; all empty for d = 0, as for an empty store.
void dipingiEstrazione(QLabel &indice, QLabel &data, const Caselle &caselle, QLabel &mensile,
                       QLabel &annuale, const core::ArchivioEstrazioni &store, int d);

// Texts put in the 55 boxes as they stand, box k from texts[k - 1].
void dipingiCaselle(const Caselle &caselle, const archive::TestiCaselle &texts);

// The lines of a check or an update added to the list box.
void dipingiRighe(QListWidget &list, const std::vector<std::string> &lines);

// Row d of the grid is draw d: the date in column 1, the eleven wheel fields
// in columns 2..12 as the archive keeps them. The header row stays. The grid
// serves the rows from `draws`, formatting a cell only when it is shown, so
// the whole archive costs what the screen holds.
using Estrazioni = std::shared_ptr<const std::vector<ArchiveTextFile::Draw>>;
void dipingiEstrazioni(core::ui::Grid &grid, Estrazioni draws);

// The year calendar: year and month (bold, on their colours) and one column
// per draw day holding the weekday number; the latest draw day of the latest
// month becomes the current cell.
void dipingiCalendario(core::ui::Grid &grid, const archive::CalendarioAnno &calendar);
// The weekday numbers of a painted calendar turned into their letters.
void dipingiSigleGiorni(core::ui::Grid &grid, const archive::CalendarioAnno &calendar);

// The marks of an update check over the rows dipingiEstrazioni painted: the
// date of a missing draw on orange, equal wheels on light green, the date of
// a differing draw in red bold.
void dipingiControllo(core::ui::Grid &grid, const std::vector<archive::RigaControllo> &righe);

} // namespace archive::ui
