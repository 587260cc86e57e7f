#pragma once

#include "core/ui/GridSource.h"
#include "equal_pair/RiepilogoAmboUguale.h"
#include "equal_pair/RigaDettaglio.h"
#include "equal_pair/RisultatoAmboUguale.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace equal_pair::ui {

// The summary's mark of case i, as FG1 and the cases in play show it; a case
// the summary has no mark for shows as negative.
inline Esito esitoDi(const RiepilogoAmboUguale &riepilogo, std::size_t i)
{
    return i < riepilogo.esiti.size() ? riepilogo.esiti[i] : Esito::Negativo;
}

// The cases of a run as the rows of FG1, served when the grid paints, copies,
// prints or measures them, so a run of thousands of cases makes no cell until
// one is shown. The cells are the presentation's rows (rigaDettaglio), so a
// served row shows what a written row would; the texts of every column are
// listed once each, so sizing a column formats no cell.
class SorgenteModulouguale : public core::ui::GridSource
{
public:
    SorgenteModulouguale(std::shared_ptr<const RisultatoAmboUguale> risultato,
                         std::shared_ptr<const RiepilogoAmboUguale> riepilogo);

    int rows() const override;
    QString text(int row, int col) const override;
    Look look(int row, int col) const override;
    std::optional<std::vector<Text>> columnTexts(int col) const override;

private:
    // The view asks for a row's cells one after another: the row made last
    // is kept.
    const RigaDettaglio &riga(int row) const;

    std::shared_ptr<const RisultatoAmboUguale> m_risultato;
    std::shared_ptr<const RiepilogoAmboUguale> m_riepilogo;
    mutable int m_rigaFatta = -1;
    mutable RigaDettaglio m_riga;
    mutable std::optional<std::vector<std::vector<Text>>> m_testi; // by column
};

} // namespace equal_pair::ui
