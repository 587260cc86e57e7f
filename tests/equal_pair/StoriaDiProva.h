#pragma once

#include "RealArchive.h"
#include "TabelleCoppie.h"

#include "core/ArchivioEstrazioni.h"
#include "equal_pair/AmboUguale.h"
#include "equal_pair/AmboUgualeRiferimento.h"
#include "equal_pair/ParametriAmboUguale.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

// A history of `estrazioni` draws with every wheel blank (all 0), dated as the
// synthetic archives are; tests write the wheels they need.
inline std::unique_ptr<core::ArchivioEstrazioni> storiaVuota(int estrazioni)
{
    std::vector<archive::ArchiveTextFile::Draw> draws = archivioSintetico(estrazioni);
    for (archive::ArchiveTextFile::Draw &draw : draws)
        draw.wheels.fill(std::string());
    auto archivio = std::make_unique<core::ArchivioEstrazioni>();
    riempiArchivio(draws, *archivio);
    return archivio;
}

// Writes the five numbers of wheel w in draw d (positions 1..5).
inline void scrivi(core::ArchivioEstrazioni &archivio, int d, int w, std::array<int, 5> numeri)
{
    for (int p = 1; p <= 5; ++p)
        archivio.setNumero(d, w, p,
                           static_cast<std::int16_t>(numeri[static_cast<std::size_t>(p - 1)]));
}

// Every number, wheel and position on, the range 1..fine, 10 colpi.
inline equal_pair::ParametriAmboUguale aperti(int fine)
{
    equal_pair::ParametriAmboUguale p;
    for (int n = 1; n <= 90; ++n)
        p.numeriSelezionati[static_cast<std::size_t>(n)] = true;
    p.ruoteSelezionate.fill(true);
    p.posizioniR1.fill(true);
    p.posizioniR2.fill(true);
    p.estrazioneFine = fine;
    return p;
}

// The two engines side by side, so that every behaviour is checked on both.
struct Motore
{
    const char *nome;
    equal_pair::RisultatoAmboUguale (*esegui)(const core::ArchivioEstrazioni &,
                                              const core::TabelleCoppie &,
                                              const equal_pair::ParametriAmboUguale &,
                                              const equal_pair::Avanzamento &);
};

inline const std::array<Motore, 2> &motori()
{
    static const std::array<Motore, 2> m{
        {{"veloce", &equal_pair::rilevaAmbiUguali},
         {"riferimento", &equal_pair::rilevaAmbiUgualiRiferimento}}};
    return m;
}

inline equal_pair::RisultatoAmboUguale esegui(const Motore &motore,
                                              const core::ArchivioEstrazioni &archivio,
                                              const equal_pair::ParametriAmboUguale &params)
{
    return motore.esegui(archivio, tabelleCoppie(), params, {});
}

// Names a parametrised case after its row's `nome`.
struct NomeCaso
{
    template <class Riga> std::string operator()(const ::testing::TestParamInfo<Riga> &i) const
    {
        return i.param.nome;
    }
};
