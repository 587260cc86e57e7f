// Builds an archive database from an archive text file, after checking every
// line of it. With --sovrascrivi it replaces an existing archive, whose former
// content stays in a copy beside it named with the date and time (the tool
// says where). The database password comes from VORDANETTO_DB_PASSWORD (empty:
// a plain SQLite file). Exit 0 when written, 1 on a bad file or a failed
// write (nothing is then written), 2 on a usage error. Every message is in
// Italian and names the file it is about.
#include "archive/ArchiveDatabase.h"
#include "archive/ArchiveTextFile.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::cerr << "uso: crea-archivio [--sovrascrivi] TESTO.txt ARCHIVIO.mdb\n";
    return 2;
}

int refuse(const std::string &file, const std::string &reason)
{
    std::cerr << file << ": " << reason << "\n";
    return 1;
}

// The same file under two names (another spelling, a link) would have the
// archive written over its own source.
bool sameFile(const std::string &a, const std::string &b)
{
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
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

    if (sameFile(text, archive))
        return refuse(archive, "è lo stesso file del testo " + text +
                                   ": l'archivio lo sostituirebbe; nessun file è stato toccato");
    try {
        const archive::ArchiveTextFile::Result parsed =
            archive::ArchiveDatabase::readTextFile(text);
        if (!parsed.ok())
            return refuse(text, parsed.error->message());
        const auto count = parsed.draws.size();

        const char *password = std::getenv("VORDANETTO_DB_PASSWORD");
        const auto former = archive::ArchiveDatabase::create(
            archive, password ? password : "", parsed.draws,
            overwrite ? archive::ArchiveDatabase::Overwrite::KeepingCopy
                      : archive::ArchiveDatabase::Overwrite::No);
        std::cout << count << " estrazioni scritte in " << archive << "\n";
        if (former && former->unreadable.empty())
            std::cout << "l'archivio di prima è conservato in " << former->copy.string() << "\n";
        else if (former)
            std::cout << "l'archivio di prima non si apriva (" << former->unreadable
                      << ") ed è stato spostato così com'era in " << former->copy.string() << "\n";
    } catch (const std::bad_alloc &) {
        return refuse(text, "memoria esaurita");
    } catch (const std::exception &error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
