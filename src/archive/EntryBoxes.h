#pragma once

#include <array>
#include <string>
#include <string_view>

namespace archive {

// The 55 entry boxes of a draw: box k (1..55) holds position ((k - 1) mod 5) + 1
// of wheel (k - 1) div 5, Bari's five first and Nazionale's last.
inline constexpr int Caselle = 55;
using TestiCaselle = std::array<std::string, Caselle>;

// The input filter: what a box keeps of a text typed or assigned. One or two
// digits worth at most 90 stay, and so does "99"; anything else (a letter, a
// blank, a sign, 91..98, three characters) leaves the box empty.
std::string filtraCasella(std::string_view text);

// A box's text once it loses the focus: at least two digits ("5" -> "05");
// an empty box stays empty.
std::string formattaCasella(std::string_view text);

enum class Tasto { Invio, Destra, Sinistra, Su, Giu };

// The box that takes the focus after `key` on box k, within the grid of
// eleven rows of five: Right and Left wrap within the wheel, Up and Down
// between the Bari and Nazionale rows, Enter from 55 to 1.
int casellaSeguente(int k, Tasto key);

// The boxes filled from a pasted text: each run of digits is the next number,
// up to 55, its decimal value written with two digits ("007" gives "07"); a
// value of three digits or more leaves its box empty, as does the input
// filter for 91..98; boxes past the last number get "00".
TestiCaselle caselleIncollate(std::string_view text);

// The text stored for one wheel from its five boxes, joined by "-": each box
// as it stands (one digit written with two), an empty box as nothing between
// its dashes ("----" for five), except before a later box that holds
// something, where it is "00" so that the numbers keep their fixed
// positions. Five "00", as browsing shows a wheel not drawn, stay blank.
std::string testoRuota(const TestiCaselle &boxes, int wheel);

} // namespace archive
