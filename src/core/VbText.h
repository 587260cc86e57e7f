#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The old platform's rules for reading numbers from text and writing numbers
// as text, kept in one place because stored files and the analyses' results
// depend on them: the leading-number reading of a text, rounding halves to the
// even neighbour, the 16-bit conversion that can fail, and the "00" / "###.00"
// formats.
namespace vbtext {

// The number at the start of a text: blanks skipped, one sign allowed, digits
// with an optional decimal point and fraction; reading stops at the first
// character that cannot continue the number. No number read gives 0.
double leadingNumber(std::string_view text);

// True when the text starts (after blanks) with something leadingNumber reads.
bool hasLeadingNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4).
// A value beyond the 64-bit range, infinities included, gives the nearer end
// of the range; NaN gives 0, as a text with no number does.
std::int64_t roundHalfEven(double value);

// Conversion to a 16-bit integer: the rounded value, or nothing when the text
// is not a number as a whole (blanks around it allowed) or the value lies
// outside -32768..32767.
std::optional<std::int16_t> toInt16(std::string_view text);
std::optional<std::int16_t> toInt16(double value);

// "#": the number, or an empty text for 0 ("" for 0, "7", "-3", "1234").
std::string numberOrEmpty(int value);

// "00": at least two digits, a leading zero below 10 ("05", "90", "123").
std::string twoDigits(int value);

// "###.00": two decimals, no leading zero (0 shows ".00", 25 shows "25.00",
// 0.5 shows ".50"), with the given decimal separator.
std::string percentText(double value, char decimalSeparator = ',');

} // namespace vbtext

} // namespace core
