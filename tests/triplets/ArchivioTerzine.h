#pragma once

#include "ArchivioCasuale.h"
#include "ArchivioDiProva.h"
#include "SelezionaTutto.h"
#include "TabelleCoppie.h"

#include "core/ArchivioEstrazioni.h"
#include "core/TabelleCoppie.h"
#include "triplets/LaboratorioTerzine.h"
#include "triplets/ParametriTerzine.h"
#include "triplets/RicercaCasiBase.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

// The tests' hand-made draw histories, with the lab's base case ready to write.
class ArchivioTerzine : public ArchivioDiProva
{
public:
    using ArchivioDiProva::ArchivioDiProva;

    // A base case at distance 15 in draw d: 10-25 on Bari, 40-55 on Cagliari.
    ArchivioTerzine &caso(int d)
    {
        ruota(d, 0, {10, 25, 0, 0, 0}).ruota(d, 1, {40, 55, 0, 0, 0});
        return *this;
    }
};

// Every number, wheel and position on; distance 15 over draws 1..fine.
inline triplets::ParametriTerzine parametriTerzine(int fine, int colpi = 10)
{
    triplets::ParametriTerzine p;
    selezionaTutto(p);
    p.estrazioneInizio = 1;
    p.estrazioneFine = fine;
    p.colpi = colpi;
    return p;
}

// The lab after a search over draws 1..fine of the history.
inline triplets::LaboratorioTerzine laboratorio(const ArchivioTerzine &prova, int fine, int colpi)
{
    return triplets::LaboratorioTerzine(triplets::ricercaCasiBase(prova.archivio(), tabelleCoppie(),
                                                                  parametriTerzine(fine, colpi)));
}
