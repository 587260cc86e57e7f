// Builds an archive database from an archive text file, after checking every
// line of it. The database password comes from VORDANETTO_DB_PASSWORD (empty:
// a plain SQLite file). Exit 0 when written, 1 on a bad file or a failed
// write (nothing is then written), 2 on a usage error.
#include "archive/ArchiveDatabase.h"
#include "archive/ArchiveTextFile.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::cerr << "uso: crea-archivio [--sovrascrivi] TESTO.txt ARCHIVIO.mdb\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> files;
    bool overwrite = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--sovrascrivi")
            overwrite = true;
        else if (argument.size() > 1 && argument[0] == '-')
            return usage();
        else
            files.push_back(argument);
    }
    if (files.size() != 2)
        return usage();
    const std::string &text = files[0];
    const std::string &archive = files[1];

    const ArchiveTextFile::Result parsed = ArchiveTextFile::read(text);
    if (!parsed.ok()) {
        std::cerr << text << ": " << parsed.error->message() << "\n";
        return 1;
    }
    if (parsed.draws.empty()) {
        std::cerr << text << ": nessuna estrazione\n";
        return 1;
    }

    const char *password = std::getenv("VORDANETTO_DB_PASSWORD");
    try {
        ArchiveDatabase::create(archive, password ? password : "", parsed.draws,
                                overwrite ? ArchiveDatabase::Overwrite::Yes
                                          : ArchiveDatabase::Overwrite::No);
    } catch (const std::exception &error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    std::cout << parsed.draws.size() << " estrazioni scritte in " << archive << "\n";
    return 0;
}
