#pragma once

#include "triplets/CronologiaTerzine.h"
#include "triplets/LaboratorioTerzine.h"
#include "triplets/PresenzeTerzine.h"
#include "triplets/VistaCompatta.h"

#include <optional>
#include <vector>

namespace core {
class ArchivioEstrazioni;
}
namespace core::ui {
class MainWindow;
}

namespace triplets::ui {

// The runs of the triplet lab. Each reads what it needs of the shared
// selection once, at its start (the search takes the window's "Numeri
// ripetuti" as the window read it),
// runs the engine, and keeps the typed result: the lab with its cases and
// choices, the last presence count, the terzine listed for the choice and
// the last compact view. The window paints from these and nothing else.
class EsecuzioneTerzine
{
public:
    explicit EsecuzioneTerzine(core::ui::MainWindow &principale);

    const core::ArchivioEstrazioni &archivio() const;
    const triplets::LaboratorioTerzine &laboratorio() const { return m_lab; }
    const triplets::PresenzeTerzine &presenze() const { return m_presenze; }
    const triplets::VistaCompatta &vista() const { return m_vista; }
    const std::vector<triplets::Terzina> &terzineElencate() const { return m_terzine; }
    int conteggioElencato() const { return m_conteggioElencato; }

    // The base-case search over the shared range, then the presence count when
    // it kept a case; the count box shows the draws found, then the cases
    // kept. A search that keeps none leaves nothing to count or choose. False
    // when no case was kept.
    bool ricavaSituazioneBase(bool numeriRipetuti);
    // The presence count over the cases not yet covered.
    void quantificazionePresenze();
    // The terzine of the count on row `riga` of the histogram (1: the highest);
    // false for a row that holds no count.
    bool elencaTerzine(int riga);
    // The choice of the terzina on row `riga` of the list, then the compact
    // view and the presence count again. False when the row holds no terzina
    // or five are chosen already: nothing changed.
    bool scegliTerzina(int riga);
    // The compact view with the range end and colpi as they stand now.
    void visualizzaCompatto();
    // The hits of the chosen terzine after the case, over the current colpi.
    std::vector<triplets::RigaCronologiaTerzine> cronologia(const triplets::CasoBase &caso) const;

private:
    triplets::Avanzamento avanzamento();

    core::ui::MainWindow &m_principale;
    triplets::LaboratorioTerzine m_lab;
    triplets::PresenzeTerzine m_presenze;
    triplets::VistaCompatta m_vista;
    std::vector<triplets::Terzina> m_terzine; // the list offered for the choice
    int m_conteggioElencato = 0;
};

} // namespace triplets::ui
