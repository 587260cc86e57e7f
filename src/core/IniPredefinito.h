#pragma once

#include <filesystem>
#include <string>

namespace core {

// "vordanetto.ini" as a new program folder gets it: every key the program
// reads, empty, each under a line that says what it holds.
std::string testoIniPredefinito();

// Writes that file into `cartella` when nothing stands under its name there;
// an existing file, even one that appears while this runs, is never changed.
// The text is written whole under a scratch name first, so that a killed run
// never leaves half a file under the real name. True when the file was
// written. The file system's failures throw std::filesystem::filesystem_error.
bool creaIniPredefinito(const std::filesystem::path &cartella);

} // namespace core
