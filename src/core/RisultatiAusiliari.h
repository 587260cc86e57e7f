#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

// The numbers of one forecast: element 0 is the count (0..10), elements 1..count
// the numbers in their order.
using NumeriPrevisione = std::array<std::int16_t, 11>;

// Results that the helpers keep between calls, because callers read them back
// right after a call: the latest Fuori90 value and the latest wheel found.
struct RisultatiAusiliari
{
    std::int16_t ValoreFuori90 = 0;
    std::optional<int> RuotaTrovata; // unset until a wheel is found; reads as 0
};

// Brings a value onto the circle 1..90: v mod 90 with a remainder of 0 read as
// 90. The remainder keeps the sign of v (no caller passes a negative value).
std::int16_t Fuori90(std::int64_t v, RisultatiAusiliari *risultati = nullptr);
// A value that is not whole is rounded first, halves to the even one. Any
// finite value has its place; an infinity or NaN reads as 0, so 90.
std::int16_t Fuori90(double v, RisultatiAusiliari *risultati = nullptr);
// A text is read as the number it holds; a text with no number, or one too
// long to read as a finite value, fails and leaves the kept value as it was.
std::optional<std::int16_t> Fuori90(std::string_view testo,
                                    RisultatiAusiliari *risultati = nullptr);

// Makes the numbers of a forecast distinct in place: the first stays, each later
// number already taken moves up the circle (91 becomes 1) to the next free one.
// Count and order are kept. A count above 10 is read as 10.
void EliminaDoppioni(NumeriPrevisione &numeri);

// The wheel index 0..10 of a wheel code or name from its first two letters, in
// any case ("Nazionale" reads as Napoli, 5; "NZ" is 10). A text that names no
// wheel returns the wheel found last, 0 before any.
int IndiceRuota(std::string_view codice, RisultatiAusiliari &risultati);

} // namespace core
