#pragma once

#include "ArchivioDiProva.h"
#include "ParametriMetodiAperti.h"
#include "RealArchive.h"

#include "core/ArchivioEstrazioni.h"
#include "core/TabelleNumeri.h"
#include "methods/Metodo.h"
#include "methods/ParametriMetodi.h"
#include "methods/Scansione.h"
#include "methods/ScansioneRiferimento.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

// Both engines, so that every behaviour is checked on each.
struct MotoreMetodi
{
    const char *nome;
    methods::RisultatoMetodo (*esegui)(int, const core::ArchivioEstrazioni &,
                                       const methods::Tabelle &, const methods::ParametriMetodi &,
                                       const methods::Avanzamento &);
};

inline const std::array<MotoreMetodi, 2> &motoriMetodi()
{
    static const std::array<MotoreMetodi, 2> m{
        {{"veloce", &methods::eseguiMetodo}, {"riferimento", &methods::eseguiMetodoRiferimento}}};
    return m;
}

// Runs a method on both engines, checks that they agree and returns the rows.
inline methods::RisultatoMetodo eseguiEntrambi(int metodo, const core::ArchivioEstrazioni &archivio,
                                               const methods::ParametriMetodi &p)
{
    const methods::RisultatoMetodo veloce =
        methods::eseguiMetodo(metodo, archivio, tabelleMetodi(), p);
    const methods::RisultatoMetodo riferimento =
        methods::eseguiMetodoRiferimento(metodo, archivio, tabelleMetodi(), p);
    EXPECT_EQ(veloce, riferimento) << "method " << metodo;
    return veloce;
}
