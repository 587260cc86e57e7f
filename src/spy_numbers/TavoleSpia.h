#pragma once

#include "spy_numbers/ParametriSpia.h"

#include <array>
#include <cstddef>

namespace spy_numbers {

// The five selection boards of the spy-numbers window.
enum class Tavola {
    Spia,                // FgMS, the spy numbers 1..90
    Verifica,            // Fg90, the verification numbers 1..90, ten at most by click
    Ruote,               // Fgr, the verification wheels 0..10
    PosizioniVerifica,   // FgP, positions 1..5 at cells 0..4
    PosizioniRilevazione // FgPR, positions 1..5 at cells 0..4
};

// The marks of the boards, cell by cell: what the user selected, kept as
// data so that a run reads it and the boards' colours are painted from it.
// A number board's cell c holds the number c + 1 (nine rows of ten).
class TavoleSpia
{
public:
    static constexpr int VerificaMassimi = 10;

    // As the window opens: every wheel and position on, no number marked.
    static TavoleSpia apertura();

    static constexpr int celle(Tavola t)
    {
        return t == Tavola::Spia || t == Tavola::Verifica ? 90 : t == Tavola::Ruote ? 11 : 5;
    }

    bool marcata(Tavola t, int cella) const;
    int marcate(Tavola t) const;
    // A click: marks an unmarked cell, unmarks a marked one. The verification
    // board refuses an eleventh mark without a word. False when refused or
    // outside the board.
    bool alterna(Tavola t, int cella);
    void tutte(Tavola t, bool marcate);
    // Marks the cell of number n (1..90) of a number board; any other n marks nothing.
    void marcaNumero(Tavola t, int n);

    // The board part of ConfiguraParametri: every flag of p that a board holds.
    void inParametri(ParametriSpia &p) const;

private:
    std::array<bool, 90> &celleDi(Tavola t);
    const std::array<bool, 90> &celleDi(Tavola t) const;

    std::array<std::array<bool, 90>, 5> m_celle{};
};

} // namespace spy_numbers
