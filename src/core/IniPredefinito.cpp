#include "core/IniPredefinito.h"

#include "core/Installazione.h"
#include "core/RenameNoReplace.h"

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
    // A new file of its own: nothing already under the name is written through.
    const int fd =
        ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
    const int sincronizzato = ::fsync(fd) == 0 ? 0 : errno;
    const int chiuso = ::close(fd) == 0 ? 0 : errno;
    if (sincronizzato != 0 || chiuso != 0)
        fallito(percorso, sincronizzato != 0 ? sincronizzato : chiuso);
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
    // The process id keeps two runs at once off each other's scratch file; one
    // under this id can only be left by a dead process that had it before.
    const fs::path scratch = ini.string() + ".nuovo-" + std::to_string(::getpid());
    ::unlink(scratch.c_str());
    try {
        scriviTutto(scratch, testoIniPredefinito());
    } catch (...) {
        ::unlink(scratch.c_str());
        throw;
    }
    if (renameNoReplace(scratch, ini, errore))
        return true;
    ::unlink(scratch.c_str());
    if (errore == std::errc::file_exists)
        return false;
    fallito(ini, errore.value());
}

} // namespace core
