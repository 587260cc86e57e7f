#pragma once

#include "RealArchive.h"
#include "app/FinestreApplicazione.h"
#include "core/SharedState.h"
#include "core/TabelleNumeri.h"
#include "core/windows/Container.h"

#include <memory>
#include <string>
#include <vector>

// The shared store as a history of `estrazioni` draws with every wheel blank,
// dated as the synthetic archives are; tests write the wheels they need.
inline void storiaVuota(int estrazioni)
{
    core::shared().reimposta();
    std::vector<archive::ArchiveTextFile::Draw> draws = archivioSintetico(estrazioni);
    for (archive::ArchiveTextFile::Draw &draw : draws)
        draw.wheels.fill(std::string());
    riempiArchivio(draws, core::shared().archivio);
    core::InizializzaTabelle(core::shared().tabelle);
}

// The program's main window over such a store, with the real table of
// windows: what a window is given by its factory.
class Principale
{
public:
    explicit Principale(int estrazioni = 500)
    {
        storiaVuota(estrazioni);
        m_main = std::make_unique<core::windows::Container>(app::registroFinestre());
        m_main->carica();
    }
    ~Principale()
    {
        m_main.reset();
        core::shared().reimposta();
    }
    Principale(const Principale &) = delete;
    Principale &operator=(const Principale &) = delete;

    core::windows::Container &operator*() const { return *m_main; }

private:
    std::unique_ptr<core::windows::Container> m_main;
};
