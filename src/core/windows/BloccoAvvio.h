#pragma once

#include "core/BloccoCartella.h"

#include <filesystem>
#include <optional>

namespace core::windows {

// The program's hold on its folder for the whole run, taken before anything
// is opened. When the folder is held by another program, or its lock file
// cannot be opened, a box says so and nothing is returned: the program ends
// having touched nothing. A folder that cannot be written still opens, to
// look at the draws, after a box saying that nothing can be saved there.
std::optional<BloccoCartella> prendiCartellaAllAvvio(const std::filesystem::path &cartella);

} // namespace core::windows
