#include "core/BloccoCartella.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

bool scrivibile(const std::filesystem::path &cartella)
{
    return ::access(cartella.c_str(), W_OK) == 0;
}

// What stands under the lock file's name, or the system's reason, in words.
std::string causaApertura(const std::filesystem::path &fileBlocco, int errore)
{
    struct stat stato = {};
    if (::lstat(fileBlocco.c_str(), &stato) == 0) {
        if (S_ISLNK(stato.st_mode))
            return "è un collegamento simbolico, non un file";
        if (S_ISDIR(stato.st_mode))
            return "è una cartella, non un file";
    }
    switch (errore) {
    case ENOENT:
        return "la cartella non esiste";
    case ENOTDIR:
        return "una parte del percorso non è una cartella";
    case EACCES:
    case EPERM:
        return "permesso negato";
    case ENOSPC:
        return "il disco è pieno";
    default:
        return "errore di sistema " + std::to_string(errore);
    }
}

// An exclusive, non-blocking flock of fd, retried when a signal breaks it:
// 0, or the errno of the refusal.
int blocca(int fd)
{
    int esito = 0;
    do
        esito = ::flock(fd, LOCK_EX | LOCK_NB);
    while (esito != 0 && errno == EINTR);
    return esito == 0 ? 0 : errno;
}

} // namespace

BloccoCartella BloccoCartella::prendi(const std::filesystem::path &cartella)
{
    const std::filesystem::path fileBlocco = cartella / NomeFileBlocco;
    // Close-on-exec: a viewer the program starts must not keep the folder held
    // after the program has ended. No symlink is followed: one pointing
    // elsewhere would lock, or create, a file that is not this folder's.
    int fd = ::open(fileBlocco.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int errore = errno;
        if ((errore != EROFS && errore != EACCES) || scrivibile(cartella))
            return BloccoCartella(-1, Esito::NonDisponibile, causaApertura(fileBlocco, errore));
        // A folder that cannot be written: a lock file already there is still
        // held, read-only, so that two programs looking at the same folder
        // never both save into an archive kept elsewhere.
        fd = ::open(fileBlocco.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return BloccoCartella(-1, Esito::SolaLettura);
    }
    const int errore = blocca(fd);
    if (errore == 0)
        return BloccoCartella(fd, scrivibile(cartella) ? Esito::Preso : Esito::SolaLettura);
    ::close(fd);
    if (errore == EWOULDBLOCK)
        return BloccoCartella(-1, Esito::GiaAperto);
    return BloccoCartella(-1, Esito::NonDisponibile, causaApertura(fileBlocco, errore));
}

BloccoCartella::BloccoCartella(BloccoCartella &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_esito(other.m_esito), m_causa(std::move(other.m_causa))
{
}

BloccoCartella &BloccoCartella::operator=(BloccoCartella &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_esito = other.m_esito;
        m_causa = std::move(other.m_causa);
    }
    return *this;
}

BloccoCartella::~BloccoCartella()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::string testoCartellaGiaAperta(const std::filesystem::path &cartella)
{
    return "Il programma è già aperto sulla cartella " + cartella.string() + ".";
}

std::string testoBloccoNonDisponibile(const std::filesystem::path &cartella,
                                      const std::string &causa)
{
    return "Impossibile riservare la cartella del programma: " +
           (cartella / NomeFileBlocco).string() + " non si apre in lettura e scrittura (" + causa +
           "). Senza questo blocco un altro programma aperto sulla stessa cartella salverebbe "
           "sopra le modifiche di questo: nessun file è stato toccato.";
}

std::string testoCartellaSolaLettura(const std::filesystem::path &cartella)
{
    return "La cartella del programma " + cartella.string() +
           " è in sola lettura: le estrazioni si possono consultare, ma nulla può esservi "
           "salvato.";
}

} // namespace core
