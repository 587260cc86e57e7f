#pragma once

#include "triplets/CinquinaSpiona.h"

#include <array>

namespace core {
class ArchivioEstrazioni;
}

namespace triplets::ui {

// The window's own selection: its three boards, as data; the cells' colours
// are painted from it.
struct TabelloniCinquina
{
    std::array<bool, 11> rilevazione{}; // exactly one wheel, kept so by the window
    std::array<bool, 11> gioco{};
    std::array<bool, 6> posizioni{}; // 1..5

    int ruotaRilevazione() const; // the first wheel on; 11 when none
};

// The runs of the spy quintet. "ELABORA" runs over the reference draw, the
// two counts and the boards the window read at its start, and keeps the
// result; a double click of a number keeps its marks, which the companions
// read.
class EsecuzioneTerzineSpione
{
public:
    explicit EsecuzioneTerzineSpione(const core::ArchivioEstrazioni &archivio);

    const triplets::RisultatoCinquina &risultato() const { return m_risultato; }
    const triplets::MarcatureSpia &marcature() const { return m_marcature; }

    // "ELABORA": the presence search; the marks of an earlier number go.
    void elabora(const triplets::ParametriCinquina &parametri);
    // The first colpi of the number on row `riga` of the number list; false
    // for a row that holds no number.
    bool marcaNumero(int riga);
    // The companions in the hit draws of the number last marked, and that is
    // the number left out, whatever row is selected since.
    std::array<int, 91> cercaAmbi() const;

private:
    const core::ArchivioEstrazioni &m_archivio;
    triplets::RisultatoCinquina m_risultato;
    triplets::MarcatureSpia m_marcature;
};

} // namespace triplets::ui
