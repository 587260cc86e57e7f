#include "core/IniPredefinito.h"

#include "core/Installazione.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace core {

namespace {

[[noreturn]] void fallito(const fs::path &percorso, int errore)
{
    throw fs::filesystem_error("vordanetto.ini", percorso,
                               std::error_code(errore, std::generic_category()));
}

void scriviTutto(const fs::path &percorso, const std::string &testo)
{
    const int fd =
        ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        fallito(percorso, errno);
    std::size_t scritti = 0;
    while (scritti < testo.size()) {
        const ssize_t n = ::write(fd, testo.data() + scritti, testo.size() - scritti);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int errore = n < 0 ? errno : ENOSPC;
            ::close(fd);
            fallito(percorso, errore);
        }
        scritti += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        fallito(percorso, errno);
}

// Gives `scratch` the name `target` unless something already has it. False
// when it has; the scratch file is then gone either way.
bool rinominaSenzaSovrascrivere(const fs::path &scratch, const fs::path &destinazione)
{
    if (::renameat2(AT_FDCWD, scratch.c_str(), AT_FDCWD, destinazione.c_str(), RENAME_NOREPLACE) ==
        0)
        return true;
    int errore = errno;
    // A file system without the exclusive rename still refuses a hard link
    // over an existing name.
    if (errore == EINVAL || errore == ENOSYS) {
        if (::link(scratch.c_str(), destinazione.c_str()) == 0) {
            ::unlink(scratch.c_str());
            return true;
        }
        errore = errno;
    }
    ::unlink(scratch.c_str());
    if (errore == EEXIST)
        return false;
    fallito(destinazione, errore);
}

} // namespace

std::string testoIniPredefinito()
{
    return "; Impostazioni di questa installazione di Vordanetto 2027.\n"
           "; Una voce vuota vale come assente.\n"
           "\n"
           "[Database]\n"
           "; Password dei database; vuota: file SQLite senza cifratura. Un database si apre solo "
           "con la password con cui è stato creato: cambiarla rende illeggibili quelli già "
           "creati.\n"
           "Password=\n"
           "\n"
           "[Aggiornamento]\n"
           "; Indirizzo (http o https) da cui CONTROLLO AGGIORNAMENTI scarica l'archivio; un "
           "indirizzo con il solo sito riceve il percorso abituale del file.\n"
           "Indirizzo=\n"
           "\n"
           "[Esportazioni]\n"
           "; Cartella dell'esportazione DATI32.III; vuota: RDMS3 nella cartella del programma.\n"
           "CartellaRDMS3=\n";
}

bool creaIniPredefinito(const fs::path &cartella)
{
    const fs::path ini = cartella / NomeFileIni;
    std::error_code errore;
    if (fs::symlink_status(ini, errore).type() != fs::file_type::not_found && !errore)
        return false;
    const fs::path scratch = ini.string() + ".nuovo";
    try {
        scriviTutto(scratch, testoIniPredefinito());
    } catch (...) {
        ::unlink(scratch.c_str());
        throw;
    }
    return rinominaSenzaSovrascrivere(scratch, ini);
}

} // namespace core
