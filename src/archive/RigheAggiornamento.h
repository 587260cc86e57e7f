#pragma once

#include "archive/ControlloAggiornamenti.h"

#include <string>
#include <vector>

namespace archive {

// The lines of the update list after a check: from the last draw of the file
// to the first, "Manca estrazione del: " for a missing draw and "Errori
// Estrazione del " for a differing one, then "Nessuna anomalia rilevata" when
// no draw differs.
std::vector<std::string> righeControllo(const EsitoControllo &check);

// The lines after an update: in file order "Aggiunta estrazione del" or
// "Modificata estrazione del" joined to the date, then "aggiunti N° n record"
// when draws were added.
std::vector<std::string> righeAggiornamento(const EsitoAggiornamento &update);

} // namespace archive
