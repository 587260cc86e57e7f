#pragma once

#include <filesystem>
#include <system_error>

namespace core {

// Gives `from` the name `to` only if nothing has that name, checked by the
// file system in the same step, so that a file appearing meanwhile is never
// replaced. False with `error` set when it fails (std::errc::file_exists when
// `to` is taken); `from` is then left as it was.
bool renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to,
                     std::error_code &error);

} // namespace core
