#include "core/Installazione.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string trimmed(const std::string &s)
{
    const auto begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    const auto end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

} // namespace

std::string valoreIni(const std::string &iniText, const std::string &section,
                      const std::string &key)
{
    std::istringstream lines(iniText);
    std::string line;
    std::string current;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            current = trimmed(line.substr(1, line.size() - 2));
            continue;
        }
        const auto equals = line.find('=');
        if (equals != std::string::npos && current == section &&
            trimmed(line.substr(0, equals)) == key)
            return trimmed(line.substr(equals + 1));
    }
    return {};
}

Installazione Installazione::rileva(const std::filesystem::path &executableFolder)
{
    Installazione result;
    const char *folder = std::getenv("VORDANETTO_CARTELLA");
    result.cartella = (folder && *folder) ? std::filesystem::path(folder) : executableFolder;
    if (const char *password = std::getenv("VORDANETTO_DB_PASSWORD")) {
        result.password = password;
    } else {
        std::ifstream ini(result.file(NomeFileIni));
        std::stringstream text;
        text << ini.rdbuf();
        result.password = valoreIni(text.str(), "Database", "Password");
    }
    return result;
}
