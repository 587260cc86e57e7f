#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace core {
struct TabelleNumeri;
}

namespace spy_numbers {

// The classic formations of the numbers 1..90: each splits them into classes
// by an index k, the number of a class given by one table of properties.
enum class Formazione {
    Decine,
    Cadenze,
    Figure,
    Radicali,
    CinquinePentagonali,
    SestineEsagonali,
    Gemelli,
    TerzineSimmetriche
};

struct DescrizioneFormazione
{
    Formazione formazione;
    std::string_view nome;
};

inline constexpr std::array<DescrizioneFormazione, 8> Formazioni{{
    {Formazione::Decine, "Decine"},
    {Formazione::Cadenze, "Cadenze"},
    {Formazione::Figure, "Figure"},
    {Formazione::Radicali, "Radicali"},
    {Formazione::CinquinePentagonali, "Cinquine pentagonali"},
    {Formazione::SestineEsagonali, "Sestine esagonali"},
    {Formazione::Gemelli, "Gemelli"},
    {Formazione::TerzineSimmetriche, "Terzine simmetriche"},
}};

// Whether n belongs to class k of the formation. "Gemelli" has one class,
// whatever k: the numbers divisible by 11.
bool nellaClasse(const core::TabelleNumeri &tabelle, Formazione f, int k, int n);

// The numbers of class k, ascending; empty for an index without numbers.
std::vector<int> numeriDellaClasse(const core::TabelleNumeri &tabelle, Formazione f, int k);

} // namespace spy_numbers
