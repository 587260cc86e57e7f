#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace core {

inline constexpr const char *NomeFileBlocco = "vordanetto.lock";

// The hold of one process on a program folder: two programs saving into the
// same databases would overwrite each other's edits. The hold is an flock(2)
// on "vordanetto.lock" in the folder, so the system drops it when the process
// ends, however it ends: a crash never leaves the folder held. The file itself
// stays, empty; a second process only opens it.
class BloccoCartella
{
public:
    enum class Esito {
        Preso,          // this process holds the folder
        GiaAperto,      // another process (or another hold of this one) has it
        NonDisponibile, // the lock file cannot be opened: causa() says why
        SolaLettura,    // the folder cannot be written, so nothing can be saved there:
                        // held only when its lock file was already there
    };

    static BloccoCartella prendi(const std::filesystem::path &cartella);

    BloccoCartella(BloccoCartella &&other) noexcept;
    BloccoCartella &operator=(BloccoCartella &&other) noexcept;
    BloccoCartella(const BloccoCartella &) = delete;
    BloccoCartella &operator=(const BloccoCartella &) = delete;
    ~BloccoCartella();

    Esito esito() const { return m_esito; }
    // Why the lock file cannot be opened, in Italian; empty otherwise.
    const std::string &causa() const { return m_causa; }

private:
    BloccoCartella(int fd, Esito esito, std::string causa = {})
        : m_fd(fd), m_esito(esito), m_causa(std::move(causa))
    {
    }
    int m_fd = -1;
    Esito m_esito = Esito::NonDisponibile;
    std::string m_causa;
};

// "Il programma è già aperto sulla cartella X." for a second start.
std::string testoCartellaGiaAperta(const std::filesystem::path &cartella);

// The refusal of a start whose lock cannot be taken, naming the lock file and
// the cause.
std::string testoBloccoNonDisponibile(const std::filesystem::path &cartella,
                                      const std::string &causa);

// The warning of a start on a folder that cannot be written.
std::string testoCartellaSolaLettura(const std::filesystem::path &cartella);

} // namespace core
