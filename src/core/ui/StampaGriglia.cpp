#include "core/ui/StampaGriglia.h"

#include "core/Installazione.h"
#include "core/ui/Grid.h"
#include "core/ui/GridPrinter.h"
#include "core/ui/Prompts.h"

#include <QCoreApplication>

#include <algorithm>

namespace core::ui {

QString cartellaStampa(const QString &folder)
{
    if (!folder.isEmpty())
        return folder;
    return QString::fromStdString(
        Installazione::rileva(QCoreApplication::applicationDirPath().toStdString())
            .cartella.string());
}

bool stampaGriglia(const Grid &grid, const StampaGriglia &richiesta, QWidget *parent)
{
    if (richiesta.conferma) {
        const int righe = std::max(grid.rows() - grid.fixedRows(), 0);
        const QString domanda =
            QStringLiteral("Attenzione ! verrano stampate %1 righe. Confermi la stampa ?")
                .arg(righe);
        if (!Prompts::current().confirm(parent, domanda, QStringLiteral("Avviso"),
                                        Prompts::Icon::None))
            return false;
    }
    GridPrinter::Options options;
    options.title = richiesta.titolo;
    options.titleOnPage = true;
    options.orientation = richiesta.orientamento;
    options.marginLeftRight = richiesta.margineLati;
    options.marginTopBottom = richiesta.margineAltoBasso;
    options.showDialog = richiesta.dialogo;
    return GridPrinter::print(grid, options, cartellaStampa(richiesta.cartella), parent);
}

} // namespace core::ui
