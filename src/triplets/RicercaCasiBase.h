#pragma once

#include "triplets/AmbiUsciti.h"
#include "triplets/CasoBase.h"
#include "triplets/ParametriTerzine.h"

#include <vector>

namespace core {
class ArchivioEstrazioni;
struct TabelleCoppie;
} // namespace core

namespace triplets {

enum class EsitoRicerca {
    Completata,
    // A distance above 45, which no circular distance reaches: the search
    // stops before the draws, and the count box keeps its former value.
    DistanzaOltre45,
};

// CasiBase and AmbiUsciti of one base-case search.
struct RisultatoRicerca
{
    EsitoRicerca esito = EsitoRicerca::Completata;
    // Draws that held exactly one case, before the cases closer than colpi
    // to a kept one were dropped: what the count box shows after the scan.
    int casiTrovati = 0;
    int colpi = 0;              // colpi at the search: each case's window length
    int numeroEstrazioni = 0;   // the newest draw at the search
    std::vector<CasoBase> casi; // ascending by draw, at least colpi apart
    // The last inGioco cases lie within the last colpi draws of the archive.
    int inGioco = 0;
    AmbiUsciti ambi;
};

// The base-case search of the triplet lab over the draws of the range.
//
// A candidate of draw d is an ambo (p1 < p2) of a selected wheel w1 0..9 and
// an ambo (p3 < p4) of a later selected wheel w2, the first allowed by
// posizioniR1, the second by posizioniR2, all four numbers selected. It passes
// when the wheel relation holds ("Uguali" never holds for two wheels, so it
// finds nothing), the ambi share no number unless numeriRipetuti, both ambi
// show the target (circular distance in distance mode, else sum), and the
// position relation holds. A draw gives a case only when exactly one candidate
// passes. Of every run of cases closer than colpi draws to a kept case, the
// first stays. Each case then records the ambi drawn on its two wheels in the
// draws d + 1 .. d + colpi, up to the newest draw (not cut at the range end).
// `avanzamento(d, fine)` is called at every draw d that is a multiple of 10,
// then `(i, n + 1)` for every case i = 1..n as the outcomes are recorded.
RisultatoRicerca ricercaCasiBase(const core::ArchivioEstrazioni &archivio,
                                 const core::TabelleCoppie &tabelle, const ParametriTerzine &params,
                                 const Avanzamento &avanzamento = {});

// The draws of the cases kept when cases at least colpi apart are wanted: the
// first stays, and so does every later case colpi or more after the last kept.
std::vector<std::size_t> casiDistanziati(const std::vector<CasoBase> &casi, int colpi);

// How many of the last cases lie within the last colpi draws of the archive.
int casiInGioco(const std::vector<CasoBase> &casi, int numeroEstrazioni, int colpi);

} // namespace triplets
