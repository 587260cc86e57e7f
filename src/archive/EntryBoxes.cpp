#include "archive/EntryBoxes.h"

#include "core/VbText.h"

#include <algorithm>

namespace archive {

namespace {

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

int valueOf(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

constexpr int PerWheel = 5;

} // namespace

std::string filtraCasella(std::string_view text)
{
    if (text.size() > 2 || !std::all_of(text.begin(), text.end(), digit))
        return {};
    if (text == "99" || valueOf(text) <= 90)
        return std::string(text);
    return {};
}

std::string formattaCasella(std::string_view text)
{
    if (text.size() == 1)
        return "0" + std::string(text);
    return std::string(text);
}

int casellaSeguente(int k, Tasto key)
{
    const int position = (k - 1) % PerWheel; // 0..4
    switch (key) {
    case Tasto::Invio:
        return k == Caselle ? 1 : k + 1;
    case Tasto::Destra:
        return position == PerWheel - 1 ? k - (PerWheel - 1) : k + 1;
    case Tasto::Sinistra:
        return position == 0 ? k + (PerWheel - 1) : k - 1;
    case Tasto::Su:
        return k <= PerWheel ? k + (Caselle - PerWheel) : k - PerWheel;
    case Tasto::Giu:
        return k > Caselle - PerWheel ? k - (Caselle - PerWheel) : k + PerWheel;
    }
    return k;
}

TestiCaselle caselleIncollate(std::string_view text)
{
    TestiCaselle boxes;
    boxes.fill("00");
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size() && count < boxes.size()) {
        if (!digit(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && digit(text[i]))
            ++i;
        // The run's decimal value: leading zeros say nothing ("007" is 7),
        // and three significant digits are past any number a box takes.
        std::string_view run = text.substr(start, i - start);
        run.remove_prefix(std::min(run.find_first_not_of('0'), run.size()));
        boxes[count++] =
            run.size() <= 2 ? filtraCasella(core::vbtext::twoDigits(valueOf(run))) : std::string{};
    }
    return boxes;
}

std::string testoRuota(const TestiCaselle &boxes, int wheel)
{
    std::array<std::string, PerWheel> texts;
    for (int p = 0; p < PerWheel; ++p)
        texts[static_cast<std::size_t>(p)] =
            formattaCasella(filtraCasella(boxes[static_cast<std::size_t>(wheel * PerWheel + p)]));
    // Five zeros are how browsing shows a wheel not drawn: it stays blank.
    if (std::all_of(texts.begin(), texts.end(), [](const std::string &t) { return t == "00"; }))
        return {};
    std::string field;
    for (std::size_t p = 0; p < texts.size(); ++p) {
        // The field is read by fixed positions: an empty box before a later
        // number keeps its two characters, or that number would move.
        const bool laterNumber =
            std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(p) + 1, texts.end(),
                        [](const std::string &t) { return !t.empty(); });
        field += (p ? "-" : "") + (texts[p].empty() && laterNumber ? "00" : texts[p]);
    }
    return field;
}

} // namespace archive
