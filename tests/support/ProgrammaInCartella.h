#pragma once

#include "ArchivioDbDiProva.h"
#include "app/FinestreApplicazione.h"
#include "core/CaricamentoArchivio.h"
#include "core/ParametriProgramma.h"
#include "core/SharedState.h"
#include "core/windows/Container.h"

#include <cstdlib>
#include <memory>

// The program as it starts over a program folder of its own
// (VORDANETTO_CARTELLA): its settings database, an archive database loaded
// into the draw store, and the main window with the program's table of
// windows, loaded and not shown. Without draws the archive database is empty.
class ProgrammaInCartella
{
public:
    ProgrammaInCartella(const std::string &name,
                        const std::vector<archive::ArchiveTextFile::Draw> &draws,
                        const std::string &ini = {})
        : m_archive(name, draws.empty() ? std::vector{estrazioneProva("01/01/2000", 1)} : draws)
    {
        ::setenv("VORDANETTO_CARTELLA", m_archive.folder().path().c_str(), 1);
        ::unsetenv("VORDANETTO_DB_PASSWORD");
        if (!ini.empty())
            m_archive.folder().write("vordanetto.ini", ini);
        core::SharedState &state = core::shared();
        state.reimposta();
        state.databaseProgramma.emplace(
            core::db::Database::open((m_archive.folder() / "DbVordanetto2027.mdb").string(), "",
                                     core::db::Database::Mode::ReadWriteCreate));
        core::CreaTabellaParametri(*state.databaseProgramma);
        state.RsParametri.emplace(*state.databaseProgramma);
        state.databaseArchivio.emplace(m_archive.apri());
        if (draws.empty())
            state.databaseArchivio->execute("DELETE FROM EstrazioniLotto");
        state.PercorsoArchivioCorrente = m_archive.path().string();
        core::CaricaArchivio(*state.databaseArchivio, 1, state.archivio);
        m_main = std::make_unique<core::windows::Container>(app::registroFinestre());
        m_main->carica();
    }
    ~ProgrammaInCartella()
    {
        m_main.reset();
        core::shared().reimposta();
        ::unsetenv("VORDANETTO_CARTELLA");
    }
    ProgrammaInCartella(const ProgrammaInCartella &) = delete;
    ProgrammaInCartella &operator=(const ProgrammaInCartella &) = delete;

    core::windows::Container *main() const { return m_main.get(); }
    const ArchivioDbDiProva &archive() const { return m_archive; }

private:
    ArchivioDbDiProva m_archive;
    std::unique_ptr<core::windows::Container> m_main;
};
