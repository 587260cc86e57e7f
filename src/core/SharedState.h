#pragma once

#include "core/ArchivioEstrazioni.h"
#include "core/ParametriProgramma.h"
#include "core/RisultatiAusiliari.h"
#include "core/Selezione.h"
#include "core/TabelleCoppie.h"
#include "core/TabelleNumeri.h"
#include "core/db/Database.h"
#include "core/db/Recordset.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace core {

// The one module that holds what every window shares while the program runs:
// the open databases and the settings table, the draw store, the number and
// pair tables and the helpers' kept results. The selection is the main
// window's model (core::ui::SharedSelection), not a global.
struct SharedState
{
    // Program database and its settings table, open from start-up to the end.
    std::optional<db::Database> databaseProgramma;
    std::optional<ParametriProgramma> RsParametri;

    // The archive in use: its database and EstrazioniLotto for keyed access.
    std::optional<db::Database> databaseArchivio;
    std::optional<db::Recordset> RsEstrazioni;
    std::string PercorsoArchivioCorrente;
    std::string IndirizzoSito;
    std::int16_t ValoreEstrazioneIniziale = 0;

    ArchivioEstrazioni archivio; // the draw store
    TabelleNumeri tabelle;
    TabelleCoppie coppie;
    RisultatiAusiliari risultatiAusiliari;

    // Back to the state of a program just started (used between window tests).
    void reimposta()
    {
        chiudiArchivio();
        RsParametri.reset();
        databaseProgramma.reset();
        PercorsoArchivioCorrente.clear();
        IndirizzoSito.clear();
        ValoreEstrazioneIniziale = 0;
        archivio = ArchivioEstrazioni{};
        risultatiAusiliari = RisultatiAusiliari{};
    }

    // Replaces the archive in use; the recordset goes first, as it refers to
    // the database it was opened on.
    void chiudiArchivio()
    {
        RsEstrazioni.reset();
        databaseArchivio.reset();
    }
};

SharedState &shared();

} // namespace core
