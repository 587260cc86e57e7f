#include "core/ui/GridPrinter.h"

#include "core/Installazione.h"
#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/ui/GridCellPainter.h"
#include "core/ui/Localizzazione.h"
#include "core/ui/Prompts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace core::ui {

namespace {

GridPrinter::Dialog &dialogSeam()
{
    static GridPrinter::Dialog dialog;
    return dialog;
}

bool showDialog(QPrinter &printer, QWidget *parent)
{
    if (dialogSeam())
        return dialogSeam()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    dialog.setLocale(localeDialoghi());
    return dialog.exec() == QDialog::Accepted;
}

void applyOptions(QPrinter &printer, const GridPrinter::Options &options)
{
    printer.setDocName(options.title);
    printer.setCreator(QStringLiteral("Vordanetto 2027"));
    if (options.orientation)
        printer.setPageOrientation(*options.orientation);
    // Twips are twentieths of a point.
    const double lr = options.marginLeftRight / 20.0;
    const double tb = options.marginTopBottom / 20.0;
    printer.setPageMargins(QMarginsF(lr, tb, lr, tb), QPageLayout::Point);
}

const QColor GridLine = Colours::toQColor(palette::Argento);

// The folder a print without a printer writes its PDF into: folder, or the
// program folder when it is empty.
QString pdfFolder(const QString &folder)
{
    if (!folder.isEmpty())
        return folder;
    return QString::fromStdString(
        Installazione::rileva(QCoreApplication::applicationDirPath().toStdString())
            .cartella.string());
}

bool confirmed(const Grid &grid, QWidget *parent)
{
    const int rows = std::max(grid.rows() - grid.fixedRows(), 0);
    const QString question =
        QStringLiteral("Attenzione ! verrano stampate %1 righe. Confermi la stampa ?").arg(rows);
    return Prompts::current().confirm(parent, question, QStringLiteral("Avviso"),
                                      Prompts::Icon::None);
}

QFont scaledFont(QFont font, double factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * factor)));
    return font;
}

// A title as it goes on the page: its font, the flags it is drawn with and
// the room it takes, a line and a half for a line of it.
struct PageTitle
{
    QFont font;
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    int height = 0;
};

// A title wider than the page is printed in a smaller size of its font, down
// to three quarters of it, and past that broken between words onto more
// lines; a single word wider than the page is made smaller until it fits.
PageTitle fitTitle(const QString &title, const QFont &font, double width, QPaintDevice *device)
{
    constexpr double SmallestSize = 0.75;
    auto advance = [device](const QFont &f, const QString &text) {
        return QFontMetricsF(f, device).horizontalAdvance(text);
    };
    // Sizes go down in small steps: glyph widths do not scale exactly.
    auto shrunk = [&](const QString &text, double floor) -> std::optional<QFont> {
        for (double factor = std::min(1.0, width / advance(font, text)); factor >= floor;
             factor -= 0.01) {
            QFont f = scaledFont(font, factor);
            if (advance(f, text) <= width)
                return f;
        }
        return std::nullopt;
    };
    PageTitle laid;
    laid.font = font;
    if (const auto f = shrunk(title, SmallestSize)) {
        laid.font = *f;
    } else {
        QString widest;
        for (const QString &word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (advance(font, word) > advance(font, widest))
                widest = word;
        if (advance(font, widest) > width)
            laid.font = shrunk(widest, 0.05).value_or(scaledFont(font, 0.05));
        laid.flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    }
    const QFontMetricsF metrics(laid.font, device);
    const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 1e9), laid.flags, title);
    laid.height = static_cast<int>(std::ceil(box.height() + metrics.height() / 2));
    return laid;
}

} // namespace

void GridPrinter::setDialog(Dialog dialog)
{
    dialogSeam() = std::move(dialog);
}

int GridPrinter::render(const Grid &grid, QPrinter &printer, const QString &pageTitle)
{
    const GridModel &model = grid.model();
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;

    // Geometry in device pixels: widths from twips at the printer's
    // resolution, the row height as on screen scaled from 96 dpi.
    const double dpi = printer.resolution();
    GridCellPainter::Style style = grid.cellStyle();
    style.scale = dpi / 96.0;
    const int rowHeight =
        std::max(1, static_cast<int>(std::lround(grid.rowHeight() * style.scale)));
    const int line = std::max(1, static_cast<int>(std::lround(style.scale)));

    std::vector<int> cols;
    std::vector<int> widths;
    int tableWidth = 0;
    for (int c = 0; c < model.cols(); ++c) {
        if (model.colHidden(c))
            continue;
        const int w = static_cast<int>(std::lround(model.colWidth(c) * dpi / 1440.0));
        cols.push_back(c);
        widths.push_back(w);
        tableWidth += w;
    }

    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // A grid whose last column fills the window on screen fills the page
    // width on paper too, so a one-column report is not printed in a strip.
    if (grid.extendLastCol() && !widths.empty() && tableWidth < page.width()) {
        const int extra = static_cast<int>(page.width()) - tableWidth;
        widths.back() += extra;
        tableWidth += extra;
    }
    const double shrink = tableWidth > page.width() ? page.width() / tableWidth : 1.0;
    painter.scale(shrink, shrink);
    const double pageHeight = page.height() / shrink;

    const int fixed = std::min(model.fixedRows(), model.rows());
    const int headerHeight = fixed * rowHeight;
    const int perPage = std::max(1, static_cast<int>((pageHeight - headerHeight) / rowHeight));

    // The title takes a line and a half of the first page for each of its
    // lines, so the first page holds that many rows less.
    const double titleWidth = page.width() / shrink;
    const PageTitle title = pageTitle.isEmpty()
                                ? PageTitle{}
                                : fitTitle(pageTitle, style.boldFont, titleWidth, &printer);
    const int titleHeight = title.height;
    const int firstPerPage =
        std::max(1, static_cast<int>((pageHeight - headerHeight - titleHeight) / rowHeight));

    auto paintRow = [&](int row, int y) {
        int x = 0;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            const QRect cell(x, y, widths[i], rowHeight);
            GridCellPainter::paint(painter, cell.adjusted(0, 0, -line, -line), model, row, cols[i],
                                   style, false);
            painter.fillRect(QRect(cell.right() - line + 1, y, line, rowHeight), GridLine);
            painter.fillRect(QRect(x, cell.bottom() - line + 1, widths[i], line), GridLine);
            x += widths[i];
        }
    };

    int pages = 0;
    int row = fixed;
    do {
        if (pages > 0)
            printer.newPage();
        int top = 0;
        if (pages == 0 && titleHeight > 0) {
            painter.setFont(title.font);
            painter.setPen(Colours::toQColor(palette::Nero));
            painter.drawText(QRectF(0, 0, titleWidth, titleHeight), title.flags, pageTitle);
            top = titleHeight;
        }
        int y = top;
        for (int r = 0; r < fixed; ++r, y += rowHeight)
            paintRow(r, y);
        const int rowsHere = pages == 0 ? firstPerPage : perPage;
        for (int n = 0; n < rowsHere && row < model.rows(); ++n, ++row, y += rowHeight)
            paintRow(row, y);
        // The cells draw their right and bottom lines; the table's left and
        // top edges close the frame.
        painter.fillRect(QRect(0, top, line, y - top), GridLine);
        painter.fillRect(QRect(0, top, tableWidth, line), GridLine);
        ++pages;
    } while (row < model.rows());
    painter.end();
    return pages;
}

bool GridPrinter::printToPdf(const Grid &grid, const Options &options, const QString &pdfPath)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    printer.setPageSize(QPageSize(QPageSize::A4));
    applyOptions(printer, options);
    return render(grid, printer, options.titleOnPage ? options.title : QString()) > 0;
}

bool GridPrinter::print(const Grid &grid, const Options &options, QWidget *parent)
{
    if (options.confirmRows && !confirmed(grid, parent))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    QString fallback;
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        const QString folder = pdfFolder(options.folder);
        QDir().mkpath(folder);
        fallback = QDir(folder).filePath(
            QStringLiteral("Stampa_%1.pdf")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz"))));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fallback);
        printer.setPageSize(QPageSize(QPageSize::A4));
    } else {
        printer.setPrinterName(printerInfo.printerName());
    }
    applyOptions(printer, options);

    if (options.showDialog && !showDialog(printer, parent))
        return false;
    if (render(grid, printer, options.titleOnPage ? options.title : QString()) == 0) {
        Prompts::current().message(parent, QStringLiteral("Impossibile stampare la tabella."),
                                   QStringLiteral("Stampa"), Prompts::Icon::Critical);
        return false;
    }
    if (!fallback.isEmpty() && printer.outputFormat() == QPrinter::PdfFormat &&
        printer.outputFileName() == fallback)
        Prompts::current().message(
            parent,
            QStringLiteral("Nessuna stampante disponibile: la stampa è stata salvata nel file\n%1")
                .arg(QDir::toNativeSeparators(fallback)),
            QStringLiteral("Stampa"), Prompts::Icon::Information);
    return true;
}

} // namespace core::ui
