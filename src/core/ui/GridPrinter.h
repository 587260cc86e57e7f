#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace core::ui {

class Grid;

// Prints a grid as it shows on screen: every column that is not hidden, the
// fixed rows repeated at the top of each page, the rows broken into pages,
// and the whole shrunk to the page width when it is wider. A title on the
// page always fits its width: in a smaller size of its font, or on more lines.
class GridPrinter
{
public:
    struct Options
    {
        int marginLeftRight = 400; // twips, 1440 to an inch
        int marginTopBottom = 400;
        // Unset: the printer's current orientation.
        std::optional<QPageLayout::Orientation> orientation;
        QString title; // the job's document name, and the PDF's title
        // Also prints the title on the first page, above the grid.
        bool titleOnPage = false;
        bool showDialog = false;
        // Asks "Attenzione ! verrano stampate N righe. Confermi la stampa ?"
        // first; N counts the data rows.
        bool confirmRows = false;
        // Where the PDF goes on a machine without a printer; empty: the
        // program folder of this installation.
        QString folder;
    };

    // Shows the print dialog on printer; true to print. Tests install their
    // own so that none ever waits for a person.
    using Dialog = std::function<bool(QPrinter &printer, QWidget *parent)>;
    static void setDialog(Dialog dialog); // empty restores the real dialog

    // Prints on the default printer. On a machine without one, writes a PDF
    // into the options' folder and tells the user its path. False when the
    // user said No to the question, cancelled the dialog, or printing failed
    // (the user is told of a failure).
    static bool print(const Grid &grid, const Options &options, QWidget *parent = nullptr);
    // Prints straight into a PDF file; no question, no dialog.
    static bool printToPdf(const Grid &grid, const Options &options, const QString &pdfPath);
    // Paints the grid on a printer already set up, pageTitle (when not empty)
    // in bold above it on the first page; returns the pages printed, 0 when
    // the printer could not start.
    static int render(const Grid &grid, QPrinter &printer, const QString &pageTitle = {});
};

} // namespace core::ui
