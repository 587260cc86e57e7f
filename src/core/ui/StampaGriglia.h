#pragma once

#include <QPageLayout>
#include <QString>

class QWidget;

namespace core::ui {

class Grid;

// A window's print of a grid: the question about the number of rows, then the
// grid with its title on the page.
struct StampaGriglia
{
    // Printed above the grid on the first page, and the print job's name.
    QString titolo;
    QPageLayout::Orientation orientamento = QPageLayout::Landscape;
    // Asks "Attenzione ! verrano stampate N righe. Confermi la stampa ?" first.
    bool conferma = true;
    bool dialogo = false;       // the print dialog before printing
    int margineLati = 400;      // twips, left and right
    int margineAltoBasso = 400; // twips, top and bottom
    // Where the PDF goes on a machine without a printer; empty: the program
    // folder of this installation.
    QString cartella;
};

// The folder a print without a printer writes its PDF into: `folder`, or the
// program folder when it is empty.
QString cartellaStampa(const QString &folder);

// Prints grid as richiesta says; false when the user said No, cancelled the
// dialog, or printing failed. N in the question counts the data rows.
bool stampaGriglia(const Grid &grid, const StampaGriglia &richiesta, QWidget *parent);

} // namespace core::ui
