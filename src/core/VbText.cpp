#include "core/VbText.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace core {

namespace vbtext {

namespace {

struct Scan
{
    bool found = false;
    double value = 0.0;
};

Scan scanLeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    double sign = 1.0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        sign = text[i] == '-' ? -1.0 : 1.0;
        ++i;
    }
    Scan scan;
    double value = 0.0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10.0 + (text[i] - '0');
        scan.found = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value += (text[i] - '0') * scale;
            scale /= 10.0;
            scan.found = true;
            ++i;
        }
    }
    scan.value = scan.found ? sign * value : 0.0;
    return scan;
}

} // namespace

double leadingNumber(std::string_view text)
{
    return scanLeadingNumber(text).value;
}

bool hasLeadingNumber(std::string_view text)
{
    return scanLeadingNumber(text).found;
}

std::int64_t roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);
    // 2^63 is exact as a double; -2^63 is the least 64-bit value itself.
    if (rounded >= 0x1p63)
        return std::numeric_limits<std::int64_t>::max();
    if (rounded < -0x1p63)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

std::optional<std::int16_t> toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> toInt16(std::string_view text)
{
    // The whole text must be a number, blanks around it allowed.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const std::string_view number = text.substr(first, last - first + 1);
    std::size_t i = (number[0] == '+' || number[0] == '-') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < number.size(); ++i) {
        if (number[i] >= '0' && number[i] <= '9')
            digits = true;
        else if (number[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return toInt16(scanLeadingNumber(number).value);
}

std::string numberOrEmpty(int value)
{
    return value != 0 ? std::to_string(value) : std::string();
}

std::string twoDigits(int value)
{
    // Draw numbers, days and months, written without a format call: the detail
    // grids write this text for every case a run found.
    if (value >= 0 && value <= 99)
        return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string percentText(double value, char decimalSeparator)
{
    // The format rounds a half away from zero (1 of 32 is 3.125, shown 3.13),
    // where printf would round it to even.
    if (std::isfinite(value))
        value = std::round(value * 100.0) / 100.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    // "###" writes no digit for a zero integer part: "0.50" -> ".50", "-0.50" -> "-.50".
    const std::size_t start = (text[0] == '-') ? 1 : 0;
    if (text.compare(start, 2, "0.") == 0)
        text.erase(start, 1);
    for (char &c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

} // namespace vbtext

} // namespace core
