#pragma once

#include "core/CellaDettaglio.h"
#include "core/Palette.h"
#include "spy_numbers/CasiSpia.h"
#include "spy_numbers/ClassificaRuote.h"
#include "spy_numbers/RicercaMigliori.h"
#include "spy_numbers/TavoleSpia.h"
#include "spy_numbers/VerificaCasistiche.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class ArchivioEstrazioni;
}

namespace spy_numbers {

// How the spy-numbers window shows its typed results: the cells of each grid's
// rows (plain integers without leading zeros, wheel codes, the colours and bold
// of the columns), the summary's bars, and the boards' mark colours. A cell's
// empty text or unset colour keeps what the grid already shows.

using core::CellaDettaglio;
using core::vbcolour::Colour;

using core::palette::Bianco;

// "BA" .. "NZ" for wheels 0..10; empty for anything else.
std::string_view sigla(int ruota);
std::string testo(int n);

// ---- boards

// A marked cell's colour: orange for the spy numbers and the detection
// positions, green for the others. An unmarked cell is white.
Colour coloreMarca(Tavola t);
Colour sfondoTavola(const TavoleSpia &tavole, Tavola t, int cella);

// ---- the case table FgK

inline constexpr int ColonneCasi = 20;

// One row of the case table. A collection gives one row per case with only
// its spy numbers; a verification opens each case with a row showing its five
// numbers and adds a row for each further success.
struct RigaCasi
{
    int caso = 0;                         // the case number on a verification's case row, else 0
    int estrazione = 0;                   // the case draw; 0 on a success row
    std::array<std::int16_t, 5> numeri{}; // positions 1..5; 0 leaves the cell empty
    std::array<bool, 5> spia{};           // orange: a spy number in a detection position
    int progressivo = 0;                  // running success number; 0 none
    std::optional<Successo> successo;
    bool negativo = false; // a case row without success
};

std::vector<RigaCasi> righeElenco(const std::vector<CasoSpia> &casi);
std::vector<RigaCasi> righeVerifica(const EsitoVerifica &esito);
// The case draws in ascending order as numbers (999 before 1000); rows of
// the same draw keep their order.
void ordinaPerEstrazione(std::vector<RigaCasi> &righe);

// A data row's texts with the columns' colours, the orange of a spy number,
// the highlight of the hits, the red number of a negative case.
std::array<CellaDettaglio, ColonneCasi>
celleCasi(const RigaCasi &riga, const core::ArchivioEstrazioni &archivio, int ruotaRilevazione);

// ---- the summary FgEsiti and the successes by sorte Fg15

struct RigaEsiti
{
    std::string_view etichetta;
    int valore = 0;
    Colour barra;
    double percento = 0; // of the cases found; above 100 allowed
    friend bool operator==(const RigaEsiti &, const RigaEsiti &) = default;
};

inline constexpr std::array<std::string_view, 4> EtichetteEsiti{"N° Casi", "Positivi", "Negativi",
                                                                "Esiti"};

// "N° Casi" shows the cases found, and every bar is a share of them. Empty
// when the verification found no case: the summary is cleared.
std::vector<RigaEsiti> riepilogoEsiti(const EsitoVerifica &esito);
// Columns 0..4 for sorte 1..5; a count of zero leaves its cell empty.
std::array<CellaDettaglio, 5> successiPerSorte(const EsitoVerifica &esito);

// ---- the wheel-group ranking FG3R

// A ranked row's texts, with the columns' colours only when the ranking is `colorata`.
std::array<CellaDettaglio, 6> celleClassifica(const RigaClassifica &riga, int dimensione,
                                              bool colorata);
// The R cells of the row whose play is shown, and of the others.
inline constexpr Colour RigaClassificaScelta = core::palette::ArancioMedio;

// ---- the best-number searches FgZ

inline constexpr int ColonneMigliori = 8;
std::array<CellaDettaglio, ColonneMigliori> celleMigliori(const RigaMigliore &riga,
                                                          Ricerca ricerca);
std::array<bool, ColonneMigliori> colonneNascoste(Ricerca ricerca);
// Rows below the header: every row of a one-number search, the 500 places of a pair search.
int righeMigliori(Ricerca ricerca, std::size_t trovate);
CellaDettaglio aspettoMigliori(int colonna);
// The text of the row whose play is shown, and of the others.
inline constexpr Colour TestoMiglioreScelto = core::palette::Rosso;
inline constexpr Colour TestoMigliore = core::palette::Nero;

// ---- companions Fg1, the play fGy and the draw strip FgRuota

inline constexpr Colour NumeroAbbinamento = core::palette::GialloMedio;

// The play row: the wheels in cells 0..3, the numbers ascending in 4..13.
inline constexpr int CelleGioco = 14;
using RigaGioco = std::array<CellaDettaglio, CelleGioco>;
RigaGioco rigaGioco(const GruppoRuote &ruote, const std::vector<int> &numeri);
// "Ruote gioco  " and two blanks before each filled cell of the play.
std::string titoloStampa(const RigaGioco &gioco);
// The looks of the play row and the draw strip without texts, given when the window opens.
RigaGioco aspettoGioco();
std::array<CellaDettaglio, 6> aspettoRuota();

} // namespace spy_numbers
