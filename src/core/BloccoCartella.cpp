#include "core/BloccoCartella.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace core {

BloccoCartella BloccoCartella::prendi(const std::filesystem::path &cartella)
{
    // Close-on-exec: a viewer the program starts must not keep the folder held
    // after the program has ended.
    const int fd = ::open((cartella / NomeFileBlocco).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return BloccoCartella(-1, Esito::NonDisponibile);
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return BloccoCartella(fd, Esito::Preso);
    const Esito esito = errno == EWOULDBLOCK ? Esito::GiaAperto : Esito::NonDisponibile;
    ::close(fd);
    return BloccoCartella(-1, esito);
}

BloccoCartella::BloccoCartella(BloccoCartella &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_esito(other.m_esito)
{
}

BloccoCartella &BloccoCartella::operator=(BloccoCartella &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_esito = other.m_esito;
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

} // namespace core
