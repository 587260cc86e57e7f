#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace core::viewers {

// The squaring of a case: four numbers at the corners of a square, the six
// pair sums on its sides and diagonals and the sum of all four in the middle,
// each brought into 1..90 (a multiple of 90 reads 90, never 0).
//
// Corners are named after the viewer's boxes: q1 top left (E4), q2 top right
// (E1), q3 bottom left (E3), q4 bottom right (E2).
struct Quadratura
{
    std::int16_t so1 = 0; // top side, q1 + q2
    std::int16_t so2 = 0; // bottom side, q3 + q4
    std::int16_t sv1 = 0; // left side, q1 + q3
    std::int16_t sv2 = 0; // right side, q2 + q4
    std::int16_t sd1 = 0; // diagonal top left to bottom right, q1 + q4
    std::int16_t sd2 = 0; // diagonal top right to bottom left, q2 + q3
    std::int16_t ts = 0;  // centre, q1 + q2 + q3 + q4

    friend bool operator==(const Quadratura &, const Quadratura &) = default;
};

// Any whole value onto the circle 1..90. A negative value goes round the
// circle the other way (-1 reads 89), so a label never leaves 1..90.
std::int16_t cerchio90(std::int64_t valore);

Quadratura CalcolaQuadratura(int q1, int q2, int q3, int q4);

// A corner's text as the viewer reads it: the number it starts with, rounded
// to the nearest whole value and held within 16 bits; empty or non-numeric
// text reads 0.
std::int16_t leggiAngolo(std::string_view testo);

// Where a case's four numbers go: sorted ascending, the smallest to q2 (E1),
// then q4 (E2), q3 (E3) and the largest to q1 (E4). Returns q1..q4 at [0..3].
std::array<int, 4> angoliDelCaso(std::array<int, 4> numeri);

} // namespace core::viewers
