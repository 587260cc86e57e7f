#include "sums_distances/ui/PitturaConvergenze.h"

#include "core/Palette.h"
#include "core/ui/Grid.h"
#include "sums_distances/ui/PitturaCasi.h"

namespace sums_distances::ui {

namespace {

using sums_distances::Approfondimento;
using sums_distances::ConvergenzeSommeDistanze;

constexpr int LarghezzaCornice = 2; // pixels

// Rows first..last of a table from the engine's cell texts.
template <typename Cella> void scriviTabella(core::ui::Grid &griglia, int righe, Cella cella)
{
    core::ui::GridModel &m = griglia.model();
    const core::ui::GridModel::Bulk bulk(m);
    m.setRows(m.fixedRows());
    m.setRows(m.fixedRows() + righe);
    for (int r = 1; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c)
            m.setText(r, c, QString::fromStdString(cella(r, c)));
}

} // namespace

void riempiConvergenze(core::ui::Grid &fgc1, core::ui::Grid &fgc1Max, core::ui::Grid &fg10,
                       const ConvergenzeSommeDistanze &tabelle)
{
    scriviTabella(fgc1, 90, [&](int r, int c) { return cellaAmbate(tabelle, r, c); });
    // The row of maxima is the second fixed row: it stays, with its looks.
    scriviTabella(fgc1Max, righeMassimi(tabelle) - 1,
                  [&](int r, int c) { return cellaMassimi(tabelle, r, c); });
    scriviTabella(fg10, righeCoppie(tabelle),
                  [&](int r, int c) { return cellaCoppie(tabelle, r, c); });
    const int ultima = fg10.rows() - 1;
    if (ultima >= 1)
        for (int c = 0; c < fg10.cols(); ++c)
            if (sums_distances::colonnaFasciata(c))
                fg10.model().setBackground(core::ui::CellRange{1, c, ultima, c},
                                           sums_distances::SfondoBandaCoppie);
}

void segnaRuote(core::ui::Grid &marcatori, const sums_distances::Marcatori &segni)
{
    core::ui::GridModel &m = marcatori.model();
    if (segni.testa)
        m.setText(0, 0, QString::fromStdString(*segni.testa));
    for (int r = 1; r <= sums_distances::GruppiConvergenza; ++r)
        m.setBackground(r, 0,
                        segni.verdi[static_cast<std::size_t>(r - 1)] ? core::palette::Verde
                                                                     : core::palette::Bianco);
}

void incornicia(core::ui::Grid &tabella, Approfondimento::Cornice cornice, int riga, int colonna)
{
    if (cornice == Approfondimento::Cornice::Invariata)
        return;
    const int ultima = tabella.rows() - 1;
    if (ultima >= 1)
        tabella.clearBorders(core::ui::CellRange{1, 0, ultima, tabella.cols() - 1});
    const core::ui::CellRange cornicePosta =
        cornice == Approfondimento::Cornice::Riga
            ? core::ui::CellRange{riga, 0, riga, tabella.cols() - 1}
            : core::ui::CellRange::cell(riga, colonna);
    tabella.setBorder(cornicePosta, core::palette::Rosso, LarghezzaCornice);
}

void applicaApprofondimento(const Approfondimento &approfondimento,
                            const std::vector<sums_distances::PrevisioneInGioco> &previsioni,
                            core::ui::Grid &tabella, int riga, int colonna, core::ui::Grid &elenco,
                            core::ui::Grid &marcatori)
{
    incornicia(tabella, approfondimento.cornice, riga, colonna);
    if (approfondimento.marcatori)
        segnaRuote(marcatori, *approfondimento.marcatori);
    if (!approfondimento.aggiornaElenco)
        return;
    std::vector<sums_distances::RigaDettaglio> righe;
    for (std::size_t i : approfondimento.previsioni)
        if (i < previsioni.size())
            righe.push_back(previsioni[i].celle);
    // A listing only emptied keeps its widths.
    if (righe.empty())
        elenco.setRows(1);
    else
        riempiPrevisioni(elenco, righe);
}

} // namespace sums_distances::ui
