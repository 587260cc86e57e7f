#include "core/RenameNoReplace.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace core {

bool renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to,
                     std::error_code &error)
{
    error.clear();
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    int failure = errno;
    // A file system without the exclusive rename still refuses a hard link
    // over an existing name.
    if (failure == EINVAL || failure == ENOSYS) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return true;
        }
        failure = errno;
    }
    error = std::error_code(failure, std::generic_category());
    return false;
}

} // namespace core
