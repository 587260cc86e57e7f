#include "archive/Esportazioni.h"

#include "core/ArchivioEstrazioni.h"
#include "core/VbText.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace archive {

namespace {

constexpr int ClassicWheels = 10;
constexpr int Nazionale = 10;

// A two-character part of a date text as a number; 0 when it holds none.
int datePart(const std::string &date, std::size_t from)
{
    if (from + 2 > date.size())
        return 0;
    return static_cast<int>(
        core::vbtext::roundHalfEven(core::vbtext::leadingNumber(date.substr(from, 2))));
}

std::string yearPart(const std::string &date)
{
    return date.size() >= 2 ? date.substr(date.size() - 2) : date;
}

void appendInt16(std::string &out, int value)
{
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    out += static_cast<char>(bits & 0xff);
    out += static_cast<char>(bits >> 8);
}

// The store holds 0..90 and 99: always two digits.
void appendTwoDigits(std::string &out, int n)
{
    out += static_cast<char>('0' + n / 10 % 10);
    out += static_cast<char>('0' + n % 10);
}

void appendClassicDigits(std::string &out, const core::ArchivioEstrazioni &store, int d)
{
    for (int w = 0; w < ClassicWheels; ++w) {
        const std::int16_t *numbers = store.ruota(d, w);
        for (int p = 0; p < core::ArchivioEstrazioni::Posizioni; ++p)
            appendTwoDigits(out, numbers[p]);
    }
}

std::filesystem::path realPath(const std::filesystem::path &path)
{
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::absolute(path, error).lexically_normal() : real;
}

bool sameFile(const std::filesystem::path &a, const std::filesystem::path &b)
{
    if (realPath(a) == realPath(b))
        return true;
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// A descriptor closed on every path out.
class Descrittore
{
public:
    explicit Descrittore(int fd) : m_fd(fd) {}
    ~Descrittore()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descrittore(const Descrittore &) = delete;
    Descrittore &operator=(const Descrittore &) = delete;

    int fd() const { return m_fd; }
    // Closes now; false when the close reports a failed write.
    bool chiudi()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Writes `bytes` as the whole new file `path` and waits until they are on the disk.
bool scriviSulDisco(const std::filesystem::path &path, const std::string &bytes)
{
    Descrittore file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.fd() < 0)
        return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file.fd(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return ::fsync(file.fd()) == 0 && file.chiudi();
}

void sincronizzaCartella(const std::filesystem::path &folder)
{
    Descrittore cartella(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The file is already in place: a folder that cannot be synced changes
    // nothing of what the export wrote.
    if (cartella.fd() >= 0)
        ::fsync(cartella.fd());
}

} // namespace

std::string recordDatiIii(const core::ArchivioEstrazioni &store, int d)
{
    const std::string &date = store.data(d);
    std::string record;
    record.reserve(110);
    appendInt16(record, datePart(date, 0));
    appendInt16(record, datePart(date, 3));
    appendInt16(record, datePart(yearPart(date), 0));
    appendClassicDigits(record, store, d);
    appendInt16(record, store.progressivoMese(d));
    appendInt16(record, store.progressivoAnno(d));
    return record;
}

std::string rigaDati32(const core::ArchivioEstrazioni &store, int d)
{
    const std::string &date = store.data(d);
    const auto cut = [&](std::size_t from) {
        return from + 2 <= date.size() ? date.substr(from, 2) : std::string{};
    };
    std::string line = "\"";
    line.reserve(116);
    appendClassicDigits(line, store, d);
    return line + yearPart(date) + cut(3) + cut(0) +
           core::vbtext::twoDigits(store.progressivoMese(d)) +
           core::vbtext::twoDigits(store.progressivoAnno(d)) + "\"\r\n";
}

std::optional<std::string> rigaNazionale(const core::ArchivioEstrazioni &store, int d)
{
    const int first = store.numero(d, Nazionale, 1);
    if (first < 1 || first > 90)
        return std::nullopt;
    char index[16];
    std::snprintf(index, sizeof index, "%05d", d);
    std::string line = std::string(index) + "-";
    for (int p = 1; p <= core::ArchivioEstrazioni::Posizioni; ++p)
        appendTwoDigits(line, store.numero(d, Nazionale, p));
    return line + "\r\n";
}

std::string contenutoEsportazione(const core::ArchivioEstrazioni &store, Formato format,
                                  const std::function<void(int)> &progress)
{
    const int n = store.numeroEstrazioni();
    std::string out;
    out.reserve(static_cast<std::size_t>(n) * 114);
    for (int d = 1; d <= n; ++d) {
        if (d % 10 == 0 && progress)
            progress(d);
        switch (format) {
        case Formato::DatiIii:
            out += recordDatiIii(store, d);
            break;
        case Formato::Dati32:
            out += rigaDati32(store, d);
            break;
        case Formato::Nazionale:
            if (auto line = rigaNazionale(store, d))
                out += *line;
            break;
        }
    }
    return out;
}

EsitoFile scriviSostituendo(const std::filesystem::path &target, const std::string &bytes)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error))
        return EsitoFile::CartellaMancante;
    fs::path scratch = target;
    scratch += ".scrittura-" + std::to_string(static_cast<long>(::getpid()));
    // The bytes reach the disk before the rename, or a crash could leave an
    // empty file under the name of a good export.
    if (!scriviSulDisco(scratch, bytes)) {
        fs::remove(scratch, error);
        return EsitoFile::ErroreScrittura;
    }
    fs::rename(scratch, target, error);
    if (error) {
        fs::remove(scratch, error);
        return EsitoFile::ErroreScrittura;
    }
    // The rename itself lasts once the folder's entry is on the disk.
    sincronizzaCartella(folder);
    return EsitoFile::Scritto;
}

bool destinazioneProtetta(const std::filesystem::path &target,
                          const std::vector<std::filesystem::path> &kept)
{
    for (const std::filesystem::path &file : kept) {
        if (file.empty())
            continue;
        // The engine names a journal after the real file, not after a link to it.
        const std::string real = realPath(file).string();
        for (const char *suffix : {"", "-journal", "-wal", "-shm"})
            if (sameFile(target, std::filesystem::path(file.string() + suffix)) ||
                realPath(target) == std::filesystem::path(real + suffix))
                return true;
    }
    return false;
}

} // namespace archive
