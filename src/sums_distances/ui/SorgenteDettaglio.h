#pragma once

#include "core/ui/GridSource.h"
#include "sums_distances/RisultatoSommeDistanze.h"

#include <memory>

namespace sums_distances::ui {

// The cases of a run as the rows of FG1, served cell by cell when the grid
// paints, sorts, copies, prints or measures them: a run of thousands of cases
// makes no cell until one is shown. The cells are the presentation's
// (cellaDettaglio), so a served row shows what a written row would.
class SorgenteDettaglio : public core::ui::GridSource
{
public:
    explicit SorgenteDettaglio(std::shared_ptr<const sums_distances::RisultatoSommeDistanze> casi);

    int rows() const override;
    QString text(int row, int col) const override;
    Look look(int row, int col) const override;

private:
    std::shared_ptr<const sums_distances::RisultatoSommeDistanze> m_risultato;
};

} // namespace sums_distances::ui
