#pragma once

// What the sums and distances tests share: the pair tables, settings with
// everything selected, both engines side by side and a ready-made case.
#include "ArchivioDiProva.h"
#include "ParametriAperti.h"
#include "TabelleCoppie.h"

#include "core/ArchivioEstrazioni.h"
#include "core/TabelleCoppie.h"
#include "sums_distances/ParametriSommeDistanze.h"
#include "sums_distances/RisultatoSommeDistanze.h"
#include "sums_distances/SommeDistanze.h"
#include "sums_distances/SommeDistanzeRiferimento.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

inline const core::TabelleCoppie &tabelle()
{
    return tabelleCoppie();
}

// Every number, wheel and position on; distance 15 over the whole store.
inline sums_distances::ParametriSommeDistanze parametriAperti(int fine)
{
    sums_distances::ParametriSommeDistanze p = tuttiSelezionati();
    p.estrazioneInizio = 1;
    p.estrazioneFine = fine;
    return p;
}

// The two engines side by side, so that every behaviour is checked on both.
struct Motore
{
    const char *nome;
    sums_distances::RisultatoSommeDistanze (*esegui)(const core::ArchivioEstrazioni &,
                                                     const core::TabelleCoppie &,
                                                     const sums_distances::ParametriSommeDistanze &,
                                                     const sums_distances::Avanzamento &);
};

inline const std::array<Motore, 2> &motori()
{
    static const std::array<Motore, 2> m{{{"veloce", &sums_distances::rilevaCasi},
                                          {"riferimento", &sums_distances::rilevaCasiRiferimento}}};
    return m;
}

// Names a parametrised case after its row's `nome`.
struct NomeCaso
{
    template <class Riga> std::string operator()(const ::testing::TestParamInfo<Riga> &i) const
    {
        return i.param.nome;
    }
};

// Sum 90 on Bari (1-89) and Cagliari (44-46) in draw 1: ambata 45, partners
// 43 47 90 and the added 1.
struct Somma90
{
    ArchivioDiProva prova{12};
    sums_distances::ParametriSommeDistanze p = parametriAperti(12);

    Somma90()
    {
        prova.ruota(1, 0, {1, 89, 0, 0, 0}).ruota(1, 1, {44, 46, 0, 0, 0});
        p.estrazioneInizio = 1;
        p.modoSomma = true;
        p.modoDistanza = false;
        p.valoreSommaDistanza = 90;
    }
    sums_distances::CasoSommeDistanze caso() const
    {
        return sums_distances::rilevaCasi(prova.archivio(), tabelle(), p, {}).casi.at(0);
    }
};
