#pragma once

#include "equal_pair/CronologiaAmboUguale.h"
#include "equal_pair/ParametriAmboUguale.h"
#include "equal_pair/RiepilogoAmboUguale.h"
#include "equal_pair/RisultatoAmboUguale.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace core::ui {
class MainWindow;
}

namespace equal_pair::ui {

// The runs of the equal-pair window over the main window's selection and draw
// store. A run reads its parameters once, at its start, from the shared
// selection and the window's order option and ambata rule; it moves the
// progress bar, writes the count box and keeps the typed result with its
// summary and its cases in play, which the painting and every later step
// (chronology, case views, copy and print) read.
class EsecuzioneModulouguale
{
public:
    explicit EsecuzioneModulouguale(core::ui::MainWindow &principale);

    // "ELABORAZIONE": the search with its check over the shared range.
    void elaborazione(Ordine ordine, RegolaAmbata regola);
    // "IN GIOCO": the range becomes the latest colpi + 1 draws (from the first
    // draw when there are no more draws than colpi), then the search; the
    // count box then shows the cases in play.
    void inGioco(Ordine ordine, RegolaAmbata regola);
    // A result kept as a run's own, with its summary.
    void tieni(RisultatoAmboUguale risultato);

    const RisultatoAmboUguale &risultato() const { return *m_risultato; }
    const RiepilogoAmboUguale &riepilogo() const { return *m_riepilogo; }
    // The same, shared with a grid that serves the cases as its rows.
    std::shared_ptr<const RisultatoAmboUguale> risultatoCondiviso() const { return m_risultato; }
    std::shared_ptr<const RiepilogoAmboUguale> riepilogoCondiviso() const { return m_riepilogo; }
    // The cases in play at the newest draw, newest first (fg3's rows).
    const std::vector<std::size_t> &inGioco() const { return m_inGioco; }

    // The case of a row of the detail grid (row 1 is the first case); none on
    // the header or past the cases.
    std::optional<CasoAmboUguale> caso(int riga) const;
    // The chronology of a case over the colpi chosen now, not those of the run.
    std::vector<EventoCronologia> cronologia(const CasoAmboUguale &caso) const;
    // The title of the printed cases in play: the range end, the wheel
    // relation and the wheels as the main window shows them now.
    QString titoloStampa() const;

private:
    core::ui::MainWindow &m_principale;
    std::shared_ptr<const RisultatoAmboUguale> m_risultato;
    std::shared_ptr<const RiepilogoAmboUguale> m_riepilogo;
    std::vector<std::size_t> m_inGioco;
};

} // namespace equal_pair::ui
