#pragma once

#include "../ArchivioTerzine.h"

#include "app/FinestreApplicazione.h"
#include "core/SharedState.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/ui/Estrazioni_minielenco.h"
#include "core/viewers/ui/FrmEvoluzione.h"
#include "core/windows/Container.h"
#include "triplets/ui/Terzine.h"

#include <QTableView>

#include <memory>

// Whether the last row of the grid (and its last column) lies whole inside
// its view, as the screen shows it.
inline bool mostraTutto(const core::ui::Grid &g)
{
    QTableView *v = g.view();
    int ultimaColonna = g.cols() - 1;
    while (ultimaColonna > 0 && v->isColumnHidden(ultimaColonna))
        --ultimaColonna;
    const QRect cella = v->visualRect(g.model().index(g.rows() - 1, ultimaColonna));
    return cella.isValid() && cella.bottom() < v->viewport()->height() &&
           (g.extendLastCol() || cella.right() < v->viewport()->width());
}

// What the lab's window tests share: the shared store filled from a small
// history, the main window with the program's table of windows, its range
// over the whole history, and the lab opened in it.
struct FinestraDiProva
{
    explicit FinestraDiProva(const ArchivioTerzine &prova, int colpi = 10)
    {
        core::shared().reimposta();
        core::shared().archivio = prova.archivio();
        main = std::make_unique<core::windows::Container>(app::registroFinestre());
        main->carica();
        sel().setInizio(1);
        sel().setFine(prova.archivio().numeroEstrazioni());
        sel().setColpi(colpi);
        finestra =
            qobject_cast<triplets::ui::Terzine *>(main->apriFinestra(QStringLiteral("Terzine")));
    }

    core::ui::SharedSelection &sel() { return main->selezione(); }
    QString conteggio() { return sel().conteggioCasi(); }
    core::viewers::ui::Estrazioni_minielenco *mini()
    {
        return qobject_cast<core::viewers::ui::Estrazioni_minielenco *>(
            main->apriFinestra(QStringLiteral("Estrazioni_minielenco")));
    }
    core::viewers::ui::FrmEvoluzione *cronologia()
    {
        return qobject_cast<core::viewers::ui::FrmEvoluzione *>(
            main->finestra(QStringLiteral("FrmEvoluzione")));
    }
    QString testo(core::ui::Grid *g, int r, int c) { return g->model().text(r, c); }
    core::vbcolour::Colour sfondo(core::ui::Grid *g, int r, int c)
    {
        return core::ui::Colours::fromQColor(g->model().background(r, c));
    }

    std::unique_ptr<core::windows::Container> main;
    triplets::ui::Terzine *finestra = nullptr;
};
