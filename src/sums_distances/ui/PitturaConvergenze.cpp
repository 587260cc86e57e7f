#include "sums_distances/ui/PitturaConvergenze.h"

#include "core/ui/Grid.h"
#include "sums_distances/ui/PitturaCasi.h"

namespace statistiche {

namespace {

using sommedistanze::Approfondimento;
using sommedistanze::ConvergenzeSommeDistanze;

constexpr vbcolour::Colour Segnato{0xFF00};
constexpr vbcolour::Colour NonSegnato{0xFFFFFF};
constexpr vbcolour::Colour Cornice{0xFF};
constexpr int LarghezzaCornice = 2; // pixels

// Rows first..last of a table from the engine's cell texts.
template <typename Cella> void scriviTabella(ui::Grid &grid, int righe, Cella cella)
{
    ui::GridModel &m = grid.model();
    const ui::GridModel::Bulk bulk(m);
    m.setRows(m.fixedRows());
    m.setRows(m.fixedRows() + righe);
    for (int r = 1; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c)
            m.setText(r, c, QString::fromStdString(cella(r, c)));
}

} // namespace

void riempiConvergenze(ui::Grid &fgc1, ui::Grid &fgc1Max, ui::Grid &fg10,
                       const ConvergenzeSommeDistanze &tabelle)
{
    scriviTabella(fgc1, 90, [&](int r, int c) { return tabelle.cellaAmbate(r, c); });
    // The row of maxima is the second fixed row: it stays, with its looks.
    scriviTabella(fgc1Max, tabelle.righeMassimi() - 1,
                  [&](int r, int c) { return tabelle.cellaMassimi(r, c); });
    scriviTabella(fg10, tabelle.righeCoppie(),
                  [&](int r, int c) { return tabelle.cellaCoppie(r, c); });
    const int ultima = fg10.rows() - 1;
    if (ultima >= 1)
        for (int c = 0; c < fg10.cols(); ++c)
            if (sommedistanze::colonnaFasciata(c))
                fg10.model().setBackground(ui::CellRange{1, c, ultima, c},
                                           sommedistanze::SfondoBandaCoppie);
}

void segnaRuote(ui::Grid &marcatori, const sommedistanze::Marcatori &segni)
{
    ui::GridModel &m = marcatori.model();
    if (segni.testa)
        m.setText(0, 0, QString::fromStdString(*segni.testa));
    for (int r = 1; r <= sommedistanze::GruppiConvergenza; ++r)
        m.setBackground(r, 0, segni.verdi[static_cast<std::size_t>(r - 1)] ? Segnato : NonSegnato);
}

void incornicia(ui::Grid &tabella, Approfondimento::Cornice cornice, int riga, int colonna)
{
    if (cornice == Approfondimento::Cornice::Invariata)
        return;
    const int ultima = tabella.rows() - 1;
    if (ultima >= 1)
        tabella.clearBorders(ui::CellRange{1, 0, ultima, tabella.cols() - 1});
    const ui::CellRange cornicePosta = cornice == Approfondimento::Cornice::Riga
                                           ? ui::CellRange{riga, 0, riga, tabella.cols() - 1}
                                           : ui::CellRange::cell(riga, colonna);
    tabella.setBorder(cornicePosta, Cornice, LarghezzaCornice);
}

void applicaApprofondimento(const Approfondimento &approfondimento,
                            const std::vector<sommedistanze::PrevisioneInGioco> &previsioni,
                            ui::Grid &tabella, int riga, int colonna, ui::Grid &elenco,
                            ui::Grid &marcatori)
{
    incornicia(tabella, approfondimento.cornice, riga, colonna);
    if (approfondimento.marcatori)
        segnaRuote(marcatori, *approfondimento.marcatori);
    if (!approfondimento.aggiornaElenco)
        return;
    std::vector<sommedistanze::RigaDettaglio> righe;
    for (std::size_t i : approfondimento.previsioni)
        if (i < previsioni.size())
            righe.push_back(previsioni[i].celle);
    // A listing only emptied keeps its widths.
    if (righe.empty())
        elenco.setRows(1);
    else
        riempiPrevisioni(elenco, righe);
}

} // namespace statistiche
