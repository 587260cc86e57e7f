#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

struct Installazione;
struct SharedState;

// The start-up's work, without a window: the program database and its
// settings table, the number tables, the recorded archive, the settings the
// start-up reads and the checks on their values. The start form shows what
// these report and asks the user where they say so.

// Steps up to the archive in use. A program database that cannot be used
// ends the program; a missing or unreadable archive asks for a choice.
struct EsitoApertura
{
    std::optional<std::string> erroreProgramma; // the engine's text; the program ends
    bool primoAvvio = false;                    // no archive recorded: the first-run box
    std::optional<std::string> erroreArchivio;  // the recorded archive did not open, and why
};
EsitoApertura apriProgramma(SharedState &stato, const Installazione &installazione);

// Opens `path` as the archive in use, in place of the former one: nothing on
// success, else the message naming the cause. A database without the draws
// table opens, leaving the keyed table closed, which the load reports later.
std::optional<std::string> apriArchivio(SharedState &stato, const Installazione &installazione,
                                        const std::string &percorso);

// One row of the settings view: Parametro, Valore1, Valore2.
using RigaParametro = std::array<std::string, 3>;

// The settings in key order, and the site address read from them: the row
// whose key is "IndirizzoInternet" with exactly that case. A view that cannot
// be read gives no rows and leaves the address as it was.
std::vector<RigaParametro> leggiImpostazioni(SharedState &stato);

// "EstrazioneIniziale": an absent key leaves ValoreEstrazioneIniziale as it
// is; a value that is null or does not fit a 16-bit integer leaves it too and
// gives the text of the anomaly.
std::optional<std::string> leggiEstrazioneIniziale(SharedState &stato);

} // namespace core
