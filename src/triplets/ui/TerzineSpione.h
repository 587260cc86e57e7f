#pragma once

#include "triplets/ui/EsecuzioneTerzineSpione.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace core {
class ArchivioEstrazioni;
}
namespace core::ui {
class Grid;
class MainWindow;
} // namespace core::ui

namespace core::viewers::ui {
class DrawChooser;
}

namespace triplets::ui {

// "La cinquina spiona": a reference draw, one detection wheel with the
// positions watched on it, the play wheels, and how many presences of how
// many colpi to collect. The window keeps its own selection as data, painted
// into the colours of its three selection grids, and reads nothing of the
// main window's. EsecuzioneTerzineSpione keeps the result of its last run and
// the marks of the last double-clicked number, which the later steps read.
class TerzineSpione : public QWidget
{
    Q_OBJECT

public:
    // principale: the draw store, and its rebuilds to follow; the window reads
    // nothing of the main window's selection.
    explicit TerzineSpione(core::ui::MainWindow &principale, QWidget *parent = nullptr);

    core::viewers::ui::DrawChooser *scelta() const { return m_scelta; }
    QScrollBar *HsFine() const;
    core::ui::Grid *Fg1() const { return m_fg1; }
    core::ui::Grid *FgE() const { return m_fgE; }
    core::ui::Grid *FgSort() const { return m_fgSort; }
    core::ui::Grid *FgR() const { return m_fgR; }
    core::ui::Grid *FgG() const { return m_fgG; }
    core::ui::Grid *Fgp() const { return m_fgp; }
    core::ui::Grid *FgRuota() const { return m_fgRuota; }

    const triplets::RisultatoCinquina &risultato() const { return m_esecuzione.risultato(); }

    // What "ELABORA" reads at its start: the reference draw, the two counts
    // and the boards.
    triplets::ParametriCinquina parametri() const;
    // "ELABORA": the presence search over the selection the grids show.
    void elabora();
    // Double click of FgE: the first colpo of the number of that row in
    // every presence window.
    void marcaNumero(int riga);
    // The companions of the number last marked.
    void CercaAmbi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void creaControlli();
    void creaGriglie();
    void carica();
    void mostraRiferimento();
    void aggiornaMassimo();
    void dipingiSelezione();

    core::viewers::ui::DrawChooser *m_scelta = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_label5 = nullptr;
    QLabel *m_label7 = nullptr;
    QComboBox *m_comboPres = nullptr;
    QComboBox *m_comboColpi = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;
    core::ui::Grid *m_fgRuota = nullptr;
    core::ui::Grid *m_fgR = nullptr;
    core::ui::Grid *m_fgG = nullptr;
    core::ui::Grid *m_fgp = nullptr;
    core::ui::Grid *m_fg1 = nullptr;
    core::ui::Grid *m_fgE = nullptr;
    core::ui::Grid *m_fgSort = nullptr;
    core::ui::Grid *m_fgStat2 = nullptr;

    const core::ArchivioEstrazioni &m_archivio;
    TabelloniCinquina m_tabelloni;
    EsecuzioneTerzineSpione m_esecuzione;
};

} // namespace triplets::ui
