#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace core {
struct TabelleNumeri;
struct TabelleCoppie;
} // namespace core

namespace methods {

// The number tables a method's pattern and forecast read.
struct Tabelle
{
    const core::TabelleNumeri &numeri;
    const core::TabelleCoppie &coppie;
};

// The numbers a scan found: a, b at p1 < p2 of the first wheel; on the second
// wheel the pair x, y, or the single number z held in x (y is then 0).
struct NumeriCaso
{
    int a = 0, b = 0, x = 0, y = 0;
};

// Where the numbers of the second wheel stand.
enum class Forma {
    CoppiaPropria,   // a pair of its own positions q1 < q2
    StessePosizioni, // the numbers at p1 and p2
    NumeroSingolo,   // one number at p1 or p2
};

enum class Registrazione {
    UnaPerEstrazione, // a draw gives a row only when it holds exactly one case
    OgniCaso,         // every case gives a row where the scan finds it
};

// Which second wheels the fast scan tries for a pair of its own: every one, or
// those holding both numbers of the first wheel's pair.
enum class Candidati { Tutte, ConLaCoppia };

// The forecast of a case before de-duplication.
struct Previsione
{
    std::int16_t ambata = 0;
    std::array<std::int16_t, 3> abbinamenti{};
    int numeroAbbinamenti = 3; // the later cells stay empty and out of de-duplication
    bool deduplica = true;     // EliminaDoppioni over the ambata and the abbinamenti
};

// The wheels of a scan: each first wheel in order, with its second wheels in
// ascending order.
struct PrimaRuota
{
    int ruota = 0;
    std::vector<int> seconde;
};

// One author's method: everything that is its own. The scan frame does the
// rest: the draw loop, the standard tests on the first wheel (selected wheel,
// allowed positions, selected numbers), the shape on the second wheel, the
// recording rule, the case row and its check.
struct Metodo
{
    int numero = 0;
    const char *nome = "";   // its entry in the method list, after the number
    const char *titolo = ""; // column 0 of its case rows
    Registrazione registrazione = Registrazione::UnaPerEstrazione;
    Forma forma = Forma::CoppiaPropria;
    bool posizioniR2 = true; // the second wheel's positions must be allowed
    bool numeriR2 = true;    // the second wheel's numbers must be selected
    int numeriMostrati = 4;  // how many of a, b, x, y the row shows
    std::vector<PrimaRuota> ruote;

    // The pattern, tested on every candidate the shape gives.
    bool (*schema)(const Tabelle &, const NumeriCaso &) = nullptr;
    Previsione (*previsione)(const Tabelle &, const NumeriCaso &, int ruota1, int ruota2) = nullptr;

    // For the fast scan only, a consequence of the pattern: the key of a pair
    // of numbers, 0 when the pair cannot be the first wheel's pair of a case.
    // With a single number on the second wheel it is the only number z that the
    // pattern accepts there; with the numbers at the same positions, a value
    // that the second wheel's pair must share; with a pair of its own, 1.
    int (*chiave)(const Tabelle &, int a, int b) = nullptr;
    // With a pair of its own: which second wheels can match, and the only
    // partner y of a number x there (0: none).
    Candidati candidati = Candidati::Tutte;
    int (*compagno)(const Tabelle &, int a, int b, int x) = nullptr;
};

constexpr int NumeroMetodi = 14;

// Method 1..14.
const Metodo &metodo(int numero);

// The method list entry: number in two digits, a blank, the name ("01 Quorvale").
std::string voceElencoMetodi(int numero);
std::vector<std::string> vociElencoMetodi(); // methods 1..14 in order

} // namespace methods
