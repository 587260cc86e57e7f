#pragma once

#include "SelezionaTutto.h"
#include "TabelleCoppie.h"

#include "core/TabelleNumeri.h"
#include "methods/Metodo.h"
#include "methods/ParametriMetodi.h"

#include <cstddef>
#include <memory>

// The number and pair tables the author's methods read, built once.
inline const methods::Tabelle &tabelleMetodi()
{
    static const auto numeri = [] {
        auto built = std::make_unique<core::TabelleNumeri>();
        core::InizializzaTabelle(*built);
        return built;
    }();
    static const methods::Tabelle t{*numeri, tabelleCoppie()};
    return t;
}

// Settings of the author's methods with every number 1..90, every wheel and
// every position selected, over draws 1..fine; colpi and check boxes as a
// fresh window has them.
inline methods::ParametriMetodi tuttoSelezionato(int fine)
{
    methods::ParametriMetodi p;
    p.estrazioneInizio = 1;
    p.estrazioneFine = fine;
    selezionaTutto(p);
    return p;
}
