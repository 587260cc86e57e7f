/*
 * Prints small grids through GridPrinter and reads the resulting PDFs back with the poppler
 * command-line tools, so the checks rest on page text, page size, document title and, in one test,
 * pixel colour. Most tests fill a grid, set Options, print into a shared temporary directory and
 * then look for the row labels or the title in the extracted text. Two routes are covered:
 * printToPdf with a path chosen by the test, and print, which goes through the dialog, the
 * confirmation and the choice of folder. For print, a ScriptedPrompts object must be alive
 * beforehand to answer and record what the user would see.
 */
#include "PdfDiProva.h"
#include "RigheServite.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/ui/GridPrinter.h"
#include "core/ui/ScriptedPrompts.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using core::ui::Grid;
using core::ui::GridPrinter;

namespace {

// A header row and rows labelled r0001, r0002 ... so that every printed row
// can be found again in the PDF text.
void fill(core::ui::Grid &grid, int dataRows)
{
    // Four columns, of which the third, Segreto, is hidden below. Its cells all read "nascosto",
    // so finding either word in a PDF means a hidden column was printed. Labels are zero-padded to
    // four digits: row 7 becomes r0007.
    grid.setFormatString(QStringLiteral("Riga|Data estrazione|Segreto|Ruota"));
    grid.setRows(1 + dataRows);
    grid.setFixedRows(1);
    for (int r = 1; r <= dataRows; ++r)
        grid.model().setRowTexts(r, {QStringLiteral("r%1").arg(r, 4, 10, QLatin1Char('0')),
                                     QStringLiteral("05/03/2024"), QStringLiteral("nascosto"),
                                     QStringLiteral("BA")});
    grid.setColHidden(2, true);
    grid.autoSize(0, 3);
}

} // namespace

// Qt Test runs each private slot as a test, except initTestCase, which runs first, and the _data
// slots, which supply the rows for the test of the same name.
class TestGridPrinter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printsToPdf_data();
    void printsToPdf();
    void wideGridShrinksToThePageWidth();
    void extendedLastColumnFillsThePageWidth_data();
    void extendedLastColumnFillsThePageWidth();
    void cancelledDialogPrintsNothing();
    void withoutPrinterWritesPdfAndSaysWhere();
    void titleOnThePageAboveTheGrid();
    void titleFitsThePrintableWidth_data();
    void titleFitsThePrintableWidth();
    void printWithQuestion_data();
    void printWithQuestion();
    void servedRowsPrintAsStoredOnes();

private:
    // Shared by all the tests and deleted with its contents when the object is destroyed. File
    // names must therefore differ between tests and between data rows, which is why many include
    // the data tag or an index.
    QTemporaryDir m_dir;
};

void TestGridPrinter::initTestCase()
{
    // A skip here skips every test in the class, since QtTest runs none of them after initTestCase
    // has skipped or failed.
    if (!popplerInstalled())
        QSKIP("poppler-utils (pdfinfo, pdftotext) not installed");
    QVERIFY(m_dir.isValid());
}

void TestGridPrinter::printsToPdf_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<bool>("onePage");
    // With no data rows the header must still give one page; the label list is then empty and is
    // compared with 0.
    QTest::newRow("header alone") << 0 << QPageLayout::Portrait << true;
    QTest::newRow("few rows, landscape") << 5 << QPageLayout::Landscape << true;
    QTest::newRow("many rows, portrait") << 250 << QPageLayout::Portrait << false;
    QTest::newRow("many rows, landscape") << 250 << QPageLayout::Landscape << false;
}

void TestGridPrinter::printsToPdf()
{
    QFETCH(int, rows);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(bool, onePage);
    core::ui::Grid grid;
    fill(grid, rows);
    core::ui::GridPrinter::Options options;
    options.orientation = orientation;
    options.title = QStringLiteral("Previsioni in corso alla data del 7400 05/03/2024");
    const QString path = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(core::ui::GridPrinter::printToPdf(grid, options, path));

    const PdfInfo info = pdfInfo(path);
    QCOMPARE(info.title, options.title);
    // The orientation is read from the page size in the file: wider than high must hold exactly
    // when landscape was asked.
    QCOMPARE(info.width > info.height, orientation == QPageLayout::Landscape);
    QCOMPARE(info.pages == 1, onePage);

    // Every row printed once, in order; the header on every page; the hidden
    // column nowhere.
    QStringList printed;
    // Matches the labels written by fill and nothing else in these grids: the dates, BA and the
    // headings have no r followed by four digits.
    const QRegularExpression label(QStringLiteral("r\\d{4}"));
    for (int page = 1; page <= info.pages; ++page) {
        const QString text = pageText(path, page);
        QVERIFY2(text.contains(QLatin1String("Data estrazione")), qPrintable(text.left(200)));
        QVERIFY(!text.contains(QLatin1String("nascosto")));
        QVERIFY(!text.contains(QLatin1String("Segreto")));
        for (auto it = label.globalMatch(text); it.hasNext();)
            printed << it.next().captured();
    }
    // Comparing the size first keeps at() below within range, and catches a row repeated or lost
    // at a page break. The loop then checks the order.
    QCOMPARE(printed.size(), rows);
    for (int r = 1; r <= rows; ++r)
        QCOMPARE(printed.at(r - 1), QStringLiteral("r%1").arg(r, 4, 10, QLatin1Char('0')));
}

void TestGridPrinter::wideGridShrinksToThePageWidth()
{
    core::ui::Grid grid;
    QString format;
    for (int c = 0; c < 40; ++c)
        format += (c ? QStringLiteral("|") : QString()) + QStringLiteral("Col%1").arg(c);
    grid.setFormatString(format);
    grid.setRows(3);
    grid.setFixedRows(1);
    // 40 columns of 1500 twips make 60000 twips, about 41.7 inches at 1440 to the inch, far beyond
    // a portrait page.
    for (int c = 0; c < 40; ++c)
        grid.setColWidth(c, 1500); // 40 inches of columns
    core::ui::GridPrinter::Options options;
    options.orientation = QPageLayout::Portrait;
    const QString path = m_dir.filePath(QStringLiteral("wide.pdf"));
    QVERIFY(core::ui::GridPrinter::printToPdf(grid, options, path));
    QCOMPARE(pdfInfo(path).pages, 1);
    const QString text = pageText(path, 1);
    // Finding both the first and the last heading on the single page shows that the columns were
    // scaled down, not cut off at the margin.
    QVERIFY(text.contains(QLatin1String("Col0")));
    QVERIFY(text.contains(QLatin1String("Col39")));
}

void TestGridPrinter::extendedLastColumnFillsThePageWidth_data()
{
    QTest::addColumn<bool>("extend");
    QTest::newRow("last column extended") << true;
    QTest::newRow("columns as wide as set") << false;
}

// A one-column report with a coloured line: on the page, the colour reaches
// the right margin only when the column extends to the grid's width.
void TestGridPrinter::extendedLastColumnFillsThePageWidth()
{
    QFETCH(bool, extend);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm not installed");
    core::ui::Grid grid;
    grid.setCols(1);
    grid.setRows(0);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setExtendLastCol(extend);
    // 3000 twips is a little over two inches, so without extension the coloured cell ends well to
    // the left of the point sampled below.
    grid.setColWidth(0, 3000);
    const int row = grid.addRow({QStringLiteral("SOMMA 15   BA-CA")});
    grid.model().setBackground(row, 0, core::vbcolour::Giallo);
    core::ui::GridPrinter::Options options;
    options.orientation = QPageLayout::Portrait;
    const QString path = m_dir.filePath(QStringLiteral("report-%1.pdf").arg(extend));
    QVERIFY(core::ui::GridPrinter::printToPdf(grid, options, path));

    const QString stem = m_dir.filePath(QStringLiteral("report-%1").arg(extend));
    // With -singlefile pdftoppm adds only the extension to the stem, with no page number, so the
    // image is found at stem + ".png".
    runPdfTool(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), path, stem});
    const QImage page(stem + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // The first line sits just below the top margin of 400 twips.
    const int y = 400 * 30 / 1440 + 3;
    // At 30 dpi the margin is 400 * 30 / 1440 = 8 pixels, and 3 more land inside the first line,
    // at y = 11. Multiplying before dividing matters in integer arithmetic: 85 / 100 alone would
    // be 0. A page 248 pixels wide is sampled at x = 210.
    const int x = page.width() * 85 / 100;
    const QColor seen = page.pixelColor(x, y);
    // White paper also has high red and green; the low blue is what tells yellow from it. The
    // thresholds leave room for small colour differences in rendering.
    const bool yellow = seen.red() > 200 && seen.green() > 200 && seen.blue() < 80;
    QCOMPARE(yellow, extend);
}

void TestGridPrinter::cancelledDialogPrintsNothing()
{
    core::ui::Grid grid;
    fill(grid, 3);
    int shown = 0;
    // Stands in for the print dialog. It points the printer at a file before returning false, so a
    // print that went on regardless would leave cancelled.pdf behind for the check below.
    core::ui::GridPrinter::setDialog([&](QPrinter &printer, QWidget *) {
        ++shown;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath(QStringLiteral("cancelled.pdf")));
        return false;
    });
    // Not passed to print, yet it records the prompts print raises, so it has to be created before
    // the call.
    core::ui::ScriptedPrompts prompts;
    core::ui::GridPrinter::Options options;
    options.showDialog = true;
    options.folder = m_dir.filePath(QStringLiteral("folder"));
    QVERIFY(!core::ui::GridPrinter::print(grid, options));
    // The dialog is static state of GridPrinter and the lambda refers to the local variable shown.
    // Left installed, it would be called by later prints after that variable is gone.
    core::ui::GridPrinter::setDialog({});
    QCOMPARE(shown, 1);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("cancelled.pdf"))));
    QVERIFY(prompts.shown().empty());
}

void TestGridPrinter::withoutPrinterWritesPdfAndSaysWhere()
{
    // With a default printer, print would send the page there instead of writing a file, so the
    // test only makes sense on a machine without one.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer; the PDF fallback does not apply");
    core::ui::Grid grid;
    fill(grid, 3);
    core::ui::ScriptedPrompts prompts;
    const QString folder = m_dir.filePath(QStringLiteral("programma"));
    core::ui::GridPrinter::Options options;
    options.title = QStringLiteral("Stampa di prova");
    options.folder = folder;
    QVERIFY(core::ui::GridPrinter::print(grid, options));

    // The test neither creates the folder nor knows the file name: print chooses it. Listing the
    // folder finds the one PDF, whose path must then appear in the message.
    const QStringList pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")});
    QCOMPARE(pdfs.size(), 1);
    const QString path = QDir(folder).filePath(pdfs.first());
    QCOMPARE(pdfInfo(path).title, options.title);
    QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Message), 1);
    const auto told = prompts.last(core::ui::ScriptedPrompts::Kind::Message);
    QVERIFY2(told.text.contains(QDir::toNativeSeparators(path)), qPrintable(told.text));
    QCOMPARE(told.icon, core::ui::Prompts::Icon::Information);
}

// The title heads the first page only, and no row is lost to the line it
// takes: every row printed once, in order.
void TestGridPrinter::titleOnThePageAboveTheGrid()
{
    core::ui::Grid grid;
    fill(grid, 250);
    core::ui::GridPrinter::Options options;
    options.orientation = QPageLayout::Portrait;
    options.title = QStringLiteral("Ruote gioco    BA  CA");
    options.titleOnPage = true;
    const QString path = m_dir.filePath(QStringLiteral("titled.pdf"));
    QVERIFY(core::ui::GridPrinter::printToPdf(grid, options, path));
    const PdfInfo info = pdfInfo(path);
    QCOMPARE(info.title, options.title);
    QVERIFY(info.pages > 1);
    QStringList printed;
    const QRegularExpression label(QStringLiteral("r\\d{4}"));
    for (int page = 1; page <= info.pages; ++page) {
        const QString text = pageText(path, page);
        // simplified() reduces runs of spaces to one, so the title is compared as "Ruote gioco BA
        // CA" and the spacing in the extracted text does not matter.
        if (page == 1)
            QCOMPARE(firstLine(path, page), options.title.simplified());
        else
            QVERIFY2(!text.contains(QLatin1String("Ruote gioco")), qPrintable(text.left(80)));
        for (auto it = label.globalMatch(text); it.hasNext();)
            printed << it.next().captured();
    }
    // A row pushed out by the title's line would bring the count down to 249, even with the last
    // label still in place.
    QCOMPARE(printed.size(), 250);
    QCOMPARE(printed.last(), QStringLiteral("r0250"));
}

void TestGridPrinter::titleFitsThePrintableWidth_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("gridCols"); // a wider grid is shrunk, its title with it
    QTest::addColumn<QString>("font"); // the grid's, the title's in bold
    QTest::addColumn<bool>("oneLine");
    const QString inPlay = QStringLiteral(
        "Previsioni in corso alla data del 7359 01/08/2026   Filtro ruote: Libere,  abilitate:   "
        "BCFGMNPRTVN");
    QTest::newRow("short") << QStringLiteral("Ruote gioco    BA  CA") << QPageLayout::Portrait << 4
                           << QString() << true;
    QTest::newRow("forecasts in play, portrait")
        << inPlay << QPageLayout::Portrait << 4 << QString() << true;
    QTest::newRow("forecasts in play, portrait, Courier 9.75")
        << inPlay << QPageLayout::Portrait << 4 << QStringLiteral("Courier") << true;
    QTest::newRow("forecasts in play, landscape, Courier 9.75")
        << inPlay << QPageLayout::Landscape << 4 << QStringLiteral("Courier") << true;
    QTest::newRow("twice as long: more lines") << inPlay + QStringLiteral("   ") + inPlay
                                               << QPageLayout::Portrait << 4 << QString() << false;
    // Shrunk with the grid to the page, the title has room for one line.
    QTest::newRow("twice as long over a wide grid")
        << inPlay + QStringLiteral("   ") + inPlay << QPageLayout::Portrait << 40 << QString()
        << true;
    // 306 characters without a space offer no place to break the line, yet the title must stay
    // whole, on one line and inside the margin.
    QTest::newRow("one word wider than the page")
        << QStringLiteral("Ruote:") + QString(300, QLatin1Char('B')) << QPageLayout::Portrait << 4
        << QString() << true;
}

// Whatever its length, the title lies inside the printable width, every word
// of it printed, and the grid starts below its last line.
void TestGridPrinter::titleFitsThePrintableWidth()
{
    QFETCH(QString, title);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, gridCols);
    QFETCH(QString, font);
    QFETCH(bool, oneLine);
    core::ui::Grid grid;
    // Set before fill, so that its autoSize runs with this font already in place.
    if (!font.isEmpty())
        grid.setFont(core::ui::Fonts::font(font, 9.75));
    fill(grid, 60);
    // fill leaves 4 columns. For 40, the 36 added ones take 36 * 1500 = 54000 twips, 37.5 inches,
    // which forces the whole print to shrink.
    if (gridCols > grid.cols()) {
        grid.setCols(gridCols);
        for (int c = 4; c < gridCols; ++c)
            grid.setColWidth(c, 1500);
    }
    core::ui::GridPrinter::Options options;
    options.orientation = orientation;
    options.title = title;
    options.titleOnPage = true;
    const QString path = m_dir.filePath(QStringLiteral("fits-%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(core::ui::GridPrinter::printToPdf(grid, options, path));

    // The option is in twips and there are 20 to a point, so the division gives the margin in
    // points, the unit of PDF coordinates.
    const QStringList past = wordsPastTheRightMargin(path, options.marginLeftRight / 20.0);
    QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1String("; "))));
    const QStringList lines = pageLines(path, 1);
    // The list search needs the expression to match a whole line, hence the leading blanks and the
    // trailing ".*". The header must come after index 0: -1 means it was not found, 0 that no
    // title stands above it.
    const qsizetype header = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*Riga\\b.*")));
    QVERIFY2(header > 0, qPrintable(lines.mid(0, 5).join(QLatin1Char('\n'))));
    QStringList titleLines = lines.mid(0, header);
    // Blank lines between title and header would spoil the line count. Joining what remains gives
    // back the full title, so a word dropped or repeated at a line break fails the comparison.
    titleLines.removeAll(QString());
    QCOMPARE(titleLines.size() == 1, oneLine);
    QCOMPARE(titleLines.join(QLatin1Char(' ')).simplified(), title.simplified());
    QCOMPARE(pageText(path, 1).count(QRegularExpression(QStringLiteral("r\\d{4}"))) > 0, true);
}

void TestGridPrinter::printWithQuestion_data()
{
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("printed");
    QTest::newRow("asked, yes") << true << true << true;
    QTest::newRow("asked, no") << true << false << false;
    // The queued answer is no, yet the print must go ahead: this shows that the answer counts only
    // when the question is put.
    QTest::newRow("not asked") << false << false << true;
}

// A window's print: the question with the number of data rows, then the grid
// under its title, in the orientation asked, into the folder given when the
// machine has no printer.
void TestGridPrinter::printWithQuestion()
{
    QFETCH(bool, ask);
    QFETCH(bool, yes);
    QFETCH(bool, printed);
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer; the PDF fallback does not apply");
    core::ui::Grid grid;
    fill(grid, 7);
    core::ui::ScriptedPrompts prompts;
    prompts.queueConfirm(yes);
    core::ui::GridPrinter::Options richiesta;
    richiesta.title = QStringLiteral(
        "Previsioni in corso alla data del 7359 01/08/2026   Filtro ruote: Libere,  abilitate:   "
        "B******R**");
    richiesta.titleOnPage = true;
    richiesta.orientation = QPageLayout::Landscape;
    richiesta.confirmRows = ask;
    richiesta.folder = m_dir.filePath(QStringLiteral("domanda-%1").arg(QTest::currentDataTag()));
    QCOMPARE(core::ui::GridPrinter::print(grid, richiesta), printed);

    using Kind = core::ui::ScriptedPrompts::Kind;
    QCOMPARE(prompts.count(Kind::Confirm), ask ? 1 : 0);
    if (ask) {
        const auto question = prompts.last(Kind::Confirm);
        // The grid has 8 rows with its header; the question must count only the 7 data rows.
        QCOMPARE(question.text,
                 QStringLiteral("Attenzione ! verrano stampate 7 righe. Confermi la stampa ?"));
        QCOMPARE(question.title, QStringLiteral("Avviso"));
        QCOMPARE(question.icon, core::ui::Prompts::Icon::None);
    }
    // After a no the folder may not exist at all; entryList then returns an empty list, which is
    // the expected count of 0.
    const QStringList pdfs = QDir(richiesta.folder).entryList({QStringLiteral("*.pdf")});
    QCOMPARE(pdfs.size(), printed ? 1 : 0);
    if (!printed)
        return;
    const QString path = QDir(richiesta.folder).filePath(pdfs.first());
    const PdfInfo info = pdfInfo(path);
    QCOMPARE(info.title, richiesta.title);
    QVERIFY(info.width > info.height);
    QCOMPARE(firstLine(path, 1), richiesta.title.simplified());
}

void TestGridPrinter::servedRowsPrintAsStoredOnes()
{
    core::ui::Grid stored;
    core::ui::Grid served;
    // The same rows reach one grid through scriviRigheServite and the other through serviRighe.
    // Sizing, sorting and printing are then identical, so any difference in the text comes from
    // how the model got its rows.
    scriviRigheServite(stored.model(), righeServite());
    serviRighe(served.model(), righeServite());
    QString texts[2];
    int i = 0;
    for (core::ui::Grid *g : {&stored, &served}) {
        g->autoSize(0, 3);
        g->sort(2, Qt::DescendingOrder);
        core::ui::GridPrinter::Options options;
        options.title = QStringLiteral("Righe");
        options.titleOnPage = true;
        const QString path = m_dir.filePath(QStringLiteral("servite-%1.pdf").arg(i));
        QVERIFY(core::ui::GridPrinter::printToPdf(*g, options, path));
        texts[i++] = pageText(path, 1);
    }
    // Guards the comparison that follows: two pages without any rows would be equal too.
    QVERIFY(texts[0].contains(QLatin1String("31/12/2019")));
    QCOMPARE(texts[1], texts[0]);
}

// The class has Q_OBJECT and is defined in a .cpp, so its generated meta-object code must be
// included here.
QTEST_MAIN(TestGridPrinter)
#include "tst_GridPrinter.moc"
