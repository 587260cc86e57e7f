#include "archive/ArchiveTextFile.h"

#include "archive/FailureText.h"
#include "archive/LocalTimeNow.h"
#include "core/DataEstrazione.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace archive {

namespace {

constexpr std::array<const char *, ArchiveTextFile::Wheels> WheelNames = {
    "Bari",    "Cagliari", "Firenze", "Genova",  "Milano",   "Napoli",
    "Palermo", "Roma",     "Torino",  "Venezia", "Nazionale"};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool allBlank(std::string_view text)
{
    for (const char c : text)
        if (!isBlank(c))
            return false;
    return true;
}

// A wheel not drawn is written as spaces; a tab there is a damaged field, not
// an empty wheel.
bool allSpaces(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// A piece of a line as the user can read it on a terminal: printable ASCII
// as it is, every other byte (escape sequences, NUL, broken UTF-8) as \xNN.
std::string escaped(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            shown += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            shown += code;
        }
    }
    return shown;
}

std::string quoted(char c)
{
    return "'" + escaped(std::string_view(&c, 1)) + "'";
}

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// A byte-order mark would only show as a first line of the wrong length.
std::optional<std::string> byteOrderMark(std::string_view text)
{
    static const std::pair<std::string_view, const char *> marks[] = {
        {Utf8ByteOrderMark, "UTF-8 (EF BB BF)"},
        {"\xFF\xFE", "UTF-16 (FF FE)"},
        {"\xFE\xFF", "UTF-16 (FE FF)"},
    };
    for (const auto &[mark, name] : marks)
        if (text.substr(0, mark.size()) == mark)
            return std::string("il file inizia con il segno BOM dell'") + name +
                   ", che il formato non ammette: va salvato come testo semplice, senza BOM";
    return std::nullopt;
}

// Why a 14-character wheel field is neither blank nor five distinct numbers 01..90
// (or, where the placeholder is allowed, the archive's "99" in a slot).
std::optional<std::string> checkField(std::string_view field, bool placeholder)
{
    if (allSpaces(field))
        return std::nullopt;
    for (const char c : field)
        if (c == ' ')
            return "campo in parte vuoto";
    bool seen[91] = {};
    for (std::size_t p = 0; p < 5; ++p) {
        const std::size_t at = 3 * p;
        if (p > 0 && field[at - 1] != '-')
            return "separatore " + quoted(field[at - 1]) + " al posto di '-'";
        for (std::size_t i = at; i < at + 2; ++i)
            if (field[i] < '0' || field[i] > '9')
                return "carattere non valido " + quoted(field[i]);
        const int number = (field[at] - '0') * 10 + (field[at + 1] - '0');
        const std::string text(field.substr(at, 2));
        if (placeholder && number == 99)
            continue;
        if (number < 1 || number > 90)
            return "numero " + text + " fuori da 01-90";
        if (seen[number])
            return "numero " + text + " ripetuto";
        seen[number] = true;
    }
    return std::nullopt;
}

// The lines of a text, without their line ends; a final line end opens no line.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    return lines;
}

ArchiveTextFile::Result failure(int line, std::string reason)
{
    ArchiveTextFile::Result result;
    result.error = ArchiveTextFile::Error{line, std::move(reason)};
    return result;
}

} // namespace

std::string ArchiveTextFile::Error::message() const
{
    return line > 0 ? "riga " + std::to_string(line) + ": " + reason : reason;
}

namespace {

std::optional<std::string> checkLength(std::string_view line)
{
    if (line.size() != ArchiveTextFile::LineLength)
        return "lunga " + std::to_string(line.size()) +
               (line.size() == 1 ? " carattere" : " caratteri") + " invece di " +
               std::to_string(ArchiveTextFile::LineLength);
    if (line.substr(ArchiveTextFile::LineLength - 2) != "pr")
        return "non termina con \"pr\"";
    return std::nullopt;
}

} // namespace

std::optional<std::string> ArchiveTextFile::checkLine(std::string_view line, Numbers numbers,
                                                      const core::DataEstrazione &today)
{
    if (auto reason = checkLength(line))
        return reason;
    const std::string_view date = line.substr(0, DateLength);
    const auto day = core::leggiDataTesto(date);
    if (!day)
        return "data non valida (" + escaped(date) + ")";
    if (day->giorniDal1970() > today.giorniDal1970())
        return "data " + std::string(date) + " successiva a oggi (" + today.testo() + ")";
    int drawn = 0;
    for (int k = 0; k < Wheels; ++k) {
        const std::string_view field = line.substr(fieldOffset(k), FieldLength);
        if (auto reason = checkField(field, numbers == Numbers::WithPlaceholder))
            return "ruota di " + std::string(WheelNames[static_cast<std::size_t>(k)]) + ": " +
                   *reason;
        drawn += allSpaces(field) ? 0 : 1;
    }
    if (drawn == 0)
        return "nessun numero: tutte le undici ruote sono vuote";
    return std::nullopt;
}

core::DataEstrazione ArchiveTextFile::oggi()
{
    const std::tm local = localTimeNow();
    return core::DataEstrazione{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

ArchiveTextFile::Draw ArchiveTextFile::cutLine(std::string_view line)
{
    const auto cut = [&](std::size_t from, std::size_t count) {
        return from < line.size() ? line.substr(from, count) : std::string_view{};
    };
    Draw draw;
    draw.date = std::string(cut(0, DateLength));
    for (int k = 0; k < Wheels; ++k) {
        const std::string_view field = cut(fieldOffset(k), FieldLength);
        // A wheel not drawn is blank in the file and empty in the archive.
        if (!allBlank(field))
            draw.wheels[static_cast<std::size_t>(k)] = std::string(field);
    }
    return draw;
}

ArchiveTextFile::Result ArchiveTextFile::parse(std::string_view text, Mode mode)
{
    std::vector<std::string_view> lines = splitLines(text);
    Result result;
    if (mode == Mode::Lenient) {
        for (std::string_view line : lines) {
            while (!line.empty() && isBlank(line.front()))
                line.remove_prefix(1);
            Draw draw = cutLine(line);
            if (!draw.date.empty())
                result.draws.push_back(std::move(draw));
        }
        return result;
    }

    if (auto mark = byteOrderMark(text))
        return failure(1, *mark);
    // Blank lines after the last draw are harmless, such as an extra line end.
    while (!lines.empty() && allBlank(lines.back()))
        lines.pop_back();
    result.draws.reserve(lines.size());
    const core::DataEstrazione today = oggi();
    long previousDay = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (allBlank(lines[i]))
            return failure(number, "riga vuota");
        if (auto reason = checkLine(lines[i], Numbers::Lotto, today))
            return failure(number, *reason);
        Draw draw = cutLine(lines[i]);
        const long day = core::leggiDataTesto(draw.date)->giorniDal1970();
        if (i > 0 && day <= previousDay)
            return failure(number, "data " + draw.date + " non successiva a " +
                                       result.draws.back().date + " della riga precedente");
        previousDay = day;
        result.draws.push_back(std::move(draw));
    }
    return result;
}

ArchiveTextFile::Result ArchiveTextFile::read(const std::filesystem::path &path, Mode mode)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return failure(0, "è una cartella, non un file");
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"),
                                                                &std::fclose);
    if (!file)
        return failure(0, "impossibile aprire il file: " + archive::systemCause(errno));
    std::string text;
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, count);
    if (std::ferror(file.get()))
        return failure(0, "impossibile leggere il file: " + archive::systemCause(errno));
    return parse(text, mode);
}

std::string_view ArchiveTextFile::withoutByteOrderMark(std::string_view text)
{
    if (text.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark)
        text.remove_prefix(Utf8ByteOrderMark.size());
    return text;
}

std::optional<ArchiveTextFile::Error> ArchiveTextFile::firstLineFault(std::string_view text)
{
    std::string_view first = withoutByteOrderMark(text);
    first = first.substr(0, first.find('\n'));
    if (!first.empty() && first.back() == '\r')
        first.remove_suffix(1);
    if (auto reason = checkLength(first))
        return Error{1, *reason};
    return std::nullopt;
}

} // namespace archive
