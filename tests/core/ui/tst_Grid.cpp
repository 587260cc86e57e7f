#include "GrigliaDiProva.h"
#include "PaginaMostrata.h"
#include "RigheServite.h"
#include "core/Palette.h"
#include "core/ui/Clipboard.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/ui/GridCellPainter.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using core::ui::CellRange;
using core::ui::Grid;
using core::ui::GridModel;

namespace {

// One header row, one label column and a value column, shown on screen.
void fillLabelled(core::ui::Grid &grid, const QStringList &values)
{
    grid.setFormatString(QStringLiteral("Nome|Valore|Altro"));
    grid.setRows(1 + static_cast<int>(values.size()));
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int i = 0; i < values.size(); ++i)
        grid.model().setRowTexts(i + 1, {QString(QChar('a' + i)), values[i]});
}

QString labels(const core::ui::Grid &grid)
{
    QString out;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        out += grid.model().text(r, 0);
    return out;
}

void clickHeader(core::ui::Grid &grid, int col)
{
    QHeaderView *header = grid.view()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(col) + 3, 3));
}

QPoint cellPoint(const core::ui::Grid &grid, int row, int col, double xShare, int y = 2)
{
    const QRect r = grid.view()->visualRect(grid.model().index(row, col));
    const QPoint p(r.left() + static_cast<int>(r.width() * xShare), r.top() + y);
    return grid.view()->viewport()->mapTo(&grid, p);
}

// A grid of 300 rows with a header row and a label column, captions "Col1"...
// The header row is fixed by the format string alone, or also by name.
void fillTall(core::ui::Grid &grid, bool fixedByName)
{
    core::ui::GridModel::Bulk bulk(grid.model());
    grid.setFormatString(QStringLiteral("N°|Col1|Col2|Col3|Col4|Col5|Col6|Col7|Col8"));
    grid.setRows(300);
    if (fixedByName)
        grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int r = 1; r < 300; ++r) {
        grid.model().setText(r, 0, QStringLiteral("R%1").arg(r));
        for (int c = 1; c < 9; ++c)
            grid.model().setNumber(r, c, r * c);
    }
    for (int c = 0; c < 9; ++c)
        grid.setColWidth(c, 900);
}

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT

private slots:
    void fixedCellsAreFrozenAndNeverSelected();
    void headerClickSortsAscendingThenDescending();
    void currentCellAndSelectionStayOnTheirRowsThroughASort();
    void clicksReportTheCell();
    void topRow_data();
    void topRow();
    void columnWidths();
    void painting_data();
    void painting();
    void copyPutsWholeTextOnClipboard();
    void headersStayWhateverScrolls_data();
    void headersStayWhateverScrolls();
    void doubleClickedCellShowsItsOwnColour();
    void autoSizeMeasuresEveryDistinctText();
    void autoSizeOfNumbersAndDatesIsTheirShapedWidth();
    void bulkFillAndPaint();
    void servedRowsShowAsStoredOnes();
    void autoSizeOfServedRows_data();
    void autoSizeOfServedRows();
    void autoSizeReadsTheSourcesList();
};

void TestGrid::fixedCellsAreFrozenAndNeverSelected()
{
    core::ui::Grid grid;
    fillLabelled(grid, {"1", "2", "3"});
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView *view = grid.view();
    // The view keeps the model's indices: row 0 and column 0 are painted by
    // the frozen headers, not scrolled with the data.
    QVERIFY(view->isRowHidden(0));
    QVERIFY(!view->isRowHidden(1));
    QVERIFY(view->isColumnHidden(0));
    QVERIFY(view->horizontalHeader()->isVisible());
    QVERIFY(view->verticalHeader()->isVisible());
    QCOMPARE(view->verticalHeader()->width(), core::ui::GridModel::twipsToPixels(grid.colWidth(0)));

    grid.select({0, 0, 2, 2});
    QCOMPARE(grid.selection().row1, 1);
    QCOMPARE(grid.selection().col1, 1);
    QCOMPARE(grid.selection().row2, 2);
    QCOMPARE(grid.selection().col2, 2);
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.col(), 1);

    grid.setFixedRows(0);
    grid.setFixedCols(0);
    QVERIFY(!view->isRowHidden(0));
    QVERIFY(!view->isColumnHidden(0));
    QVERIFY(view->horizontalHeader()->isHidden());
    QVERIFY(view->verticalHeader()->isHidden());
}

void TestGrid::headerClickSortsAscendingThenDescending()
{
    core::ui::Grid grid;
    fillLabelled(grid, {"10", "9", "100", "9"});
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy clicks(&grid, &core::ui::Grid::clicked);

    clickHeader(grid, 1); // sorting is off by default
    QCOMPARE(labels(grid), QStringLiteral("abcd"));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 0);
    QCOMPARE(clicks.at(0).at(1).toInt(), 1);
    QCOMPARE(grid.model().text(0, 1), QStringLiteral("Valore"));

    grid.setSortOnHeaderClick(true);
    clickHeader(grid, 1);
    QCOMPARE(labels(grid), QStringLiteral("bdac"));
    clickHeader(grid, 1);
    QCOMPARE(labels(grid), QStringLiteral("cabd"));
    clickHeader(grid, 1);
    QCOMPARE(labels(grid), QStringLiteral("bdac"));
}

// As in Qt's own views, a sort moves the current cell and the selection with
// the rows they are on: they keep pointing at the same data.
void TestGrid::currentCellAndSelectionStayOnTheirRowsThroughASort()
{
    core::ui::Grid grid;
    fillLabelled(grid, {"10", "9", "100", "9", "50"});
    grid.setSortOnHeaderClick(true);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.select(CellRange{2, 1, 3, 2}); // rows "b" and "c", current cell on "b"
    auto selectedLabels = [&grid] {
        QString out;
        for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
            // A row of which one cell only is selected shows as "?".
            const bool value = grid.view()->selectionModel()->isSelected(grid.model().index(r, 1));
            const bool other = grid.view()->selectionModel()->isSelected(grid.model().index(r, 2));
            if (value != other)
                out += QLatin1Char('?');
            else if (value)
                out += grid.model().text(r, 0);
        }
        return out;
    };

    clickHeader(grid, 1); // ascending: b d a e c
    QCOMPARE(labels(grid), QStringLiteral("bdaec"));
    QCOMPARE(grid.model().text(grid.row(), 0), QStringLiteral("b"));
    QCOMPARE(grid.col(), 1);
    QCOMPARE(selectedLabels(), QStringLiteral("bc"));

    clickHeader(grid, 1); // descending: c e a b d
    QCOMPARE(labels(grid), QStringLiteral("ceabd"));
    QCOMPARE(grid.row(), 4);
    QCOMPARE(selectedLabels(), QStringLiteral("cb"));
    QCOMPARE(grid.selection().top(), 1);
    QCOMPARE(grid.selection().bottom(), 4);
}

void TestGrid::clicksReportTheCell()
{
    core::ui::Grid grid;
    fillLabelled(grid, {"1", "2", "3"});
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy clicks(&grid, &core::ui::Grid::clicked);
    QSignalSpy doubles(&grid, &core::ui::Grid::doubleClicked);
    QSignalSpy moves(&grid, &core::ui::Grid::currentCellChanged);

    const QRect cell = grid.view()->visualRect(grid.model().index(2, 1));
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0), (QVariantList{2, 1}));
    QCOMPARE(moves.last(), (QVariantList{2, 1}));
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.col(), 1);

    QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(doubles.size(), 1);
    QCOMPARE(doubles.at(0), (QVariantList{2, 1}));

    grid.setCurrentCell(3, 2);
    QCOMPARE(moves.last(), (QVariantList{3, 2}));
}

void TestGrid::topRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("asked");    // -1: scrollToEnd
    QTest::addColumn<int>("expected"); // -1: the last page, full
    QTest::newRow("middle") << 300 << 150 << 150;
    QTest::newRow("first data row") << 300 << 1 << 1;
    QTest::newRow("header row gives the first data row") << 300 << 0 << 1;
    QTest::newRow("a row of the last page gives the last page") << 300 << 295 << -1;
    QTest::newRow("past the end as far as the grid allows") << 300 << 500 << -1;
    QTest::newRow("end of many rows: a full last page") << 300 << -1 << -1;
    QTest::newRow("end of a page and one row") << 10 << -1 << -1;
    QTest::newRow("end of rows that all fit: the first on top") << 4 << -1 << 1;
    QTest::newRow("end of one row") << 2 << -1 << 1;
    QTest::newRow("end of the header alone: nothing moves") << 1 << -1 << -1;
}

void TestGrid::topRow()
{
    QFETCH(int, rows);
    QFETCH(int, asked);
    QFETCH(int, expected);
    core::ui::Grid grid;
    grid.resize(300, 8 * grid.rowHeight());
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    {
        core::ui::GridModel::Bulk bulk(grid.model());
        grid.setCols(3);
        grid.setRows(rows);
        grid.setFixedRows(1);
        for (int r = 1; r < rows; ++r)
            grid.model().setNumber(r, 1, r);
    }
    if (asked < 0)
        grid.scrollToEnd();
    else
        grid.setTopRow(asked);
    const PaginaMostrata shown = paginaMostrata(grid);
    QString detail;
    if (expected > 0) {
        QCOMPARE(shown.cima, expected);
        if (asked < 0) // every row shows
            QVERIFY2(mostraLaFine(grid, &detail), qPrintable(detail));
        // A resize lays the view out again; the row stays on top.
        grid.resize(300, 7 * grid.rowHeight());
        QTRY_COMPARE(grid.topRow(), expected);
    } else if (rows > 1) {
        // The last row at the bottom of a full page.
        QVERIFY2(mostraLaFine(grid, &detail), qPrintable(detail));
        QVERIFY2(shown.cima > 1 && !shown.spazioVuoto, qPrintable(detail));
    } else {
        QCOMPARE(shown.cima, -1);
    }
}

void TestGrid::columnWidths()
{
    core::ui::Grid grid;
    grid.setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 8.25));
    grid.setFormatString(QStringLiteral("     |N° Est|Data"));
    grid.setRows(3);
    grid.setFixedRows(1);
    const QFontMetrics fm(grid.font());
    // The header text gives the width, spaces included.
    QVERIFY(grid.colWidth(0) >= fm.horizontalAdvance(QStringLiteral("     ")) * 15);
    QVERIFY(grid.colWidth(1) > grid.colWidth(0));

    grid.model().setText(1, 2, QStringLiteral("Laboratorio delle terzine"));
    grid.model().setText(2, 2, QStringLiteral("Laboratorio delle terzine"));
    grid.autoSize(2);
    const int plain = grid.colWidth(2);
    QVERIFY(plain >= fm.horizontalAdvance(QStringLiteral("Laboratorio delle terzine")) * 15);
    grid.model().setBold(2, 2, true);
    grid.autoSize(2);
    QVERIFY(grid.colWidth(2) > plain);

    grid.setColWidthMax(650);
    QCOMPARE(grid.colWidth(2), 650);
    grid.setColWidthMin(500);
    grid.setColWidth(0, 100);
    QCOMPARE(grid.colWidth(0), 500);
    QCOMPARE(grid.view()->columnWidth(2), 43); // 650 twips, to the nearest pixel

    grid.resize(600, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setExtendLastCol(true);
    QHeaderView *header = grid.view()->horizontalHeader();
    QCOMPARE(header->sectionViewportPosition(2) + header->sectionSize(2),
             grid.view()->viewport()->width());

    grid.setColHidden(1, true);
    QVERIFY(grid.view()->isColumnHidden(1));
    grid.setColHidden(1, false);
    QVERIFY(!grid.view()->isColumnHidden(1));
}

void TestGrid::painting_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("xShare");
    QTest::addColumn<QColor>("expected");
    const QColor yellow(0xFF, 0xFF, 0x80);
    const QColor orange(0xFF, 0x80, 0x00);
    enum { Flood = 0, NegativeFlood, OverFlood, Border, Selected, SelectedHighlighted };
    QTest::newRow("flood bar left") << int(Flood) << 0.25 << orange;
    QTest::newRow("flood bar right of its end") << int(Flood) << 0.75 << yellow;
    QTest::newRow("negative flood from the right") << int(NegativeFlood) << 0.9 << orange;
    QTest::newRow("negative flood leaves the left") << int(NegativeFlood) << 0.25 << yellow;
    QTest::newRow("flood over 100 fills the cell") << int(OverFlood) << 0.95 << orange;
    QTest::newRow("border edge") << int(Border) << 0.0 << QColor(Qt::red);
    QTest::newRow("selection not highlighted") << int(Selected) << 0.5 << yellow;
    QTest::newRow("selection highlighted") << int(SelectedHighlighted) << 0.5 << QColor();
}

void TestGrid::painting()
{
    QFETCH(int, kind);
    QFETCH(double, xShare);
    QFETCH(QColor, expected);
    core::ui::Grid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setFixedRows(1);
    grid.setColWidth(1, 1500);
    core::ui::GridModel &m = grid.model();
    m.setGridFloodColour(core::vbcolour::Colour{0x80FF});
    m.setBackground(2, 1, core::palette::GialloMedio);
    switch (kind) {
    case 0:
        m.setFloodPercent(2, 1, 50);
        break;
    case 1:
        m.setFloodPercent(2, 1, -50);
        break;
    case 2:
        m.setFloodPercent(2, 1, 250);
        break;
    case 3:
        m.setBorder(core::ui::CellRange{2, 1, 2, 2}, core::vbcolour::Rosso, 2);
        break;
    default:
        grid.setHighlightSelection(kind == 5);
        grid.select(core::ui::CellRange::cell(2, 1));
        break;
    }
    grid.resize(300, 120);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    if (!expected.isValid())
        expected = grid.cellStyle().highlightBack;
    const QImage image = grid.grab().toImage();
    QCOMPARE(image.pixelColor(cellPoint(grid, 2, 1, xShare)), expected);
}

void TestGrid::copyPutsWholeTextOnClipboard()
{
    core::ui::Grid grid;
    grid.setFormatString(QStringLiteral("|N° Est|CR1|Data"));
    grid.setRows(3);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.model().setRowTexts(1, {"", "812", "0", "05/03/2024"});
    grid.model().setRowTexts(2, {"", "813", "5", "07/03/2024"});
    grid.setColHidden(2, true);
    core::ui::Clipboard::setText(QStringLiteral("prima"));
    grid.copyToClipboard();
    QCOMPARE(core::ui::Clipboard::text(),
             QStringLiteral("\tN° Est\tData\r\n\t812\t05/03/2024\r\n\t813\t07/03/2024"));

    // A copy that keeps hidden columns gives every column; the grid still
    // hides it on screen.
    core::ui::Clipboard::copyGrid(grid, GridModel::HiddenColumns::Include);
    QCOMPARE(core::ui::Clipboard::text(), QStringLiteral("\tN° Est\tCR1\tData\r\n\t812\t0\t05/"
                                                         "03/2024\r\n\t813\t5\t07/03/2024"));
    QVERIFY(grid.colHidden(2));
    core::ui::Clipboard::copyGrid(grid);
    QVERIFY(!core::ui::Clipboard::text().contains(QLatin1String("CR1")));
}

void TestGrid::headersStayWhateverScrolls_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("fixedByName");
    enum { ByCode = 0, ByScrollBar, ByKeys };
    QTest::newRow("setTopRow to the last row and back") << int(ByCode) << true;
    QTest::newRow("setTopRow, header row from the format string") << int(ByCode) << false;
    QTest::newRow("scroll bars dragged to the end and back") << int(ByScrollBar) << true;
    QTest::newRow("keys to the last cell and back") << int(ByKeys) << false;
}

// After any scroll, the header row still shows its captions above the data
// and the label column its labels, each where it was.
void TestGrid::headersStayWhateverScrolls()
{
    QFETCH(int, how);
    QFETCH(bool, fixedByName);
    core::ui::Grid grid;
    fillTall(grid, fixedByName);
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView *view = grid.view();
    QHeaderView *top = view->horizontalHeader();
    QHeaderView *left = view->verticalHeader();
    const QRect topBefore = top->geometry();
    const QRect leftBefore = left->geometry();
    QVERIFY(topBefore.height() >= grid.rowHeight());

    auto checkHeaders = [&](const char *when) {
        QApplication::processEvents();
        QVERIFY2(top->isVisible() && top->geometry() == topBefore, when);
        QVERIFY2(left->isVisible() && left->geometry() == leftBefore, when);
        const QImage image = grid.grab().toImage();
        // The caption of the first data column that shows, and the label of
        // the top row.
        const int col = view->columnAt(0);
        const QRect caption(top->mapTo(&grid, QPoint(top->sectionViewportPosition(col), 0)),
                            QSize(top->sectionSize(col), topBefore.height()));
        QVERIFY2(inkIn(image, caption) > 5, when);
        const QRect label(
            left->mapTo(&grid, QPoint(0, left->sectionViewportPosition(grid.topRow()))),
            QSize(leftBefore.width(), grid.rowHeight()));
        QVERIFY2(inkIn(image, label) > 5, when);
    };

    switch (how) {
    case 0:
        grid.setTopRow(299);
        QVERIFY(grid.topRow() > 250);
        checkHeaders("at the last row");
        grid.setTopRow(1);
        QCOMPARE(grid.topRow(), 1);
        checkHeaders("back at the first row");
        break;
    case 1:
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        checkHeaders("scrolled to the end");
        view->verticalScrollBar()->setValue(0);
        view->horizontalScrollBar()->setValue(0);
        checkHeaders("scrolled back");
        break;
    default:
        grid.setCurrentCell(1, 1);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(grid.row(), 299);
        checkHeaders("at the last cell");
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(grid.row(), 1);
        checkHeaders("back at the first cell");
        break;
    }
    QCOMPARE(grid.model().text(0, 1), QStringLiteral("Col1"));
}

// A board whose colours are its marks: a double-clicked cell, current and
// selected, focused, shows its own colour, in the middle and at its edges
// where a focus frame would be.
void TestGrid::doubleClickedCellShowsItsOwnColour()
{
    core::ui::Grid grid;
    grid.setCols(4);
    grid.setRows(4);
    for (int c = 0; c < 4; ++c)
        grid.setColWidth(c, 600);
    grid.setHighlightSelection(false);
    const QColor mark(0xFF, 0x00, 0x00);
    grid.model().setBackground(2, 1, core::vbcolour::Rosso);
    grid.model().setText(2, 1, QStringLiteral("7"));
    grid.resize(300, 150);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QRect cell = grid.view()->visualRect(grid.model().index(2, 1));
    grid.view()->setFocus();
    QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.col(), 1);
    QVERIFY(grid.hasSelection());
    QTRY_VERIFY(grid.view()->hasFocus());

    const QImage image = grid.grab().toImage();
    auto at = [&](int x, int y) {
        return image.pixelColor(grid.view()->viewport()->mapTo(&grid, QPoint(x, y)));
    };
    QCOMPARE(at(cell.left() + 3, cell.center().y()), mark);
    QCOMPARE(at(cell.left() + 1, cell.top() + 1), mark);
    QCOMPARE(at(cell.right() - 2, cell.bottom() - 2), mark);
    // A cell without a colour of its own shows the grid's white.
    const QRect plain = grid.view()->visualRect(grid.model().index(1, 2));
    QCOMPARE(at(plain.center().x(), plain.center().y()), QColor(Qt::white));
}

// Each distinct text is measured once, yet every cell counts: the widths are
// those of the widest text, bold where the widest is bold.
void TestGrid::autoSizeMeasuresEveryDistinctText()
{
    core::ui::Grid grid;
    grid.setCols(3);
    grid.setRows(200);
    for (int r = 0; r < 200; ++r) {
        grid.model().setText(r, 0, QString::number(r % 7));
        grid.model().setText(r, 1, QStringLiteral("Bari"));
        grid.model().setText(r, 2, r == 150 ? QStringLiteral("Nazionale") : QStringLiteral("Roma"));
    }
    grid.model().setBold(120, 1, true); // the same text, bold in one cell only
    grid.autoSize(0, 2);
    auto expected = [&](const QString &text, bool bold) {
        QFont font = grid.font();
        font.setBold(bold);
        return larghezzaPerTesto(QFontMetrics(font).horizontalAdvance(text));
    };
    int digits = 0;
    for (int d = 0; d < 7; ++d)
        digits = std::max(digits, expected(QString::number(d), false));
    QCOMPARE(grid.colWidth(0), digits);
    QCOMPARE(grid.colWidth(1), expected(QStringLiteral("Bari"), true));
    QCOMPARE(grid.colWidth(2), expected(QStringLiteral("Nazionale"), false));
}

// Numbers and dates are measured from their characters: the width of each,
// in either weight, is the width of the whole text shaped at once.
void TestGrid::autoSizeOfNumbersAndDatesIsTheirShapedWidth()
{
    QStringList texts;
    for (int n = 0; n <= 10000; n += n < 200 ? 1 : 37)
        texts << QString::number(n) << QString::number(-n);
    for (QDate d(1939, 1, 7); d.year() <= 2026; d = d.addDays(11))
        texts << d.toString(QStringLiteral("dd/MM/yyyy"));
    for (int a = 1; a <= 90; a += 7)
        for (int b = 1; b <= 90; b += 11)
            texts << QStringLiteral("%1-%2")
                         .arg(a, 2, 10, QLatin1Char('0'))
                         .arg(b, 2, 10, QLatin1Char('0'));
    texts << QStringLiteral("1.000,50") << QStringLiteral(".00") << QStringLiteral("33,33")
          << QStringLiteral("--") << QStringLiteral("//");
    core::ui::Grid grid;
    grid.setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 8.25));
    grid.setCols(1);
    grid.setRows(1);
    for (const bool bold : {false, true}) {
        QFont font = grid.font();
        font.setBold(bold);
        const QFontMetrics fm(font);
        grid.model().setBold(0, 0, bold);
        for (const QString &text : std::as_const(texts)) {
            grid.model().setText(0, 0, text);
            grid.autoSize(0);
            QCOMPARE(grid.colWidth(0), larghezzaPerTesto(fm.horizontalAdvance(text)));
        }
    }
}

// A long styled fill, scrolled to its end and painted: the last rows show.
// (How long it takes is measured in bench/grid_bench.cpp.)
void TestGrid::bulkFillAndPaint()
{
    core::ui::Grid grid;
    grid.resize(1200, 700);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    {
        core::ui::GridModel &m = grid.model();
        core::ui::GridModel::Bulk bulk(m);
        m.setCols(37);
        m.setRows(30001);
        m.setFixedRows(1);
        m.setFixedCols(1);
        for (int r = 1; r <= 30000; ++r) {
            for (int c = 1; c < 37; ++c) {
                m.setNumber(r, c, (r * 7 + c) % 90 + 1);
                m.setBackground(r, c,
                                c % 2 ? core::palette::CianoChiaro : core::palette::BluChiaro);
            }
            m.setBold(core::ui::CellRange{r, 3, r, 4}, true);
            m.setFloodPercent(r, 36, r % 120);
        }
    }
    grid.setTopRow(30000);
    const QImage image = grid.grab().toImage();
    QVERIFY(!image.isNull());
    QCOMPARE(grid.topRow() > 29000, true);
    const QRect last = grid.view()->visualRect(grid.model().index(30000, 1));
    QVERIFY(grid.view()->viewport()->rect().contains(last));
    QCOMPARE(image.pixelColor(cellPoint(grid, 30000, 1, 0.1)), QColor(192, 255, 255));
}

// A grid whose rows are served paints, sizes its columns and sorts on a
// header click exactly as one whose rows are stored.
void TestGrid::servedRowsShowAsStoredOnes()
{
    core::ui::Grid stored;
    core::ui::Grid served;
    scriviRigheServite(stored.model(), righeServite());
    serviRighe(served.model(), righeServite());
    for (core::ui::Grid *g : {&stored, &served}) {
        g->setSortOnHeaderClick(true);
        g->autoSize(0, 3);
        g->resize(320, 200);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g));
    }
    for (int c = 0; c < 4; ++c)
        QCOMPARE(served.colWidth(c), stored.colWidth(c));
    QCOMPARE(served.grab().toImage(), stored.grab().toImage());

    for (core::ui::Grid *g : {&stored, &served}) {
        clickHeader(*g, 1);
        clickHeader(*g, 1);
        g->select(CellRange{2, 1, 3, 2});
    }
    QCOMPARE(labels(served), labels(stored));
    QCOMPARE(served.grab().toImage(), stored.grab().toImage());
    QCOMPARE(served.copyText(), stored.copyText());
}

void TestGrid::autoSizeOfServedRows_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("step");
    enum { AsServed = 0, RowRemoved, CellWritten, RowAdded };
    QTest::newRow("every row read") << false << int(AsServed);
    QTest::newRow("texts listed by the source") << true << int(AsServed);
    QTest::newRow("listed, then a row removed") << true << int(RowRemoved);
    QTest::newRow("listed, then a served cell written") << true << int(CellWritten);
    QTest::newRow("listed, then a stored row added") << true << int(RowAdded);
}

// Served columns get the widths of the same rows stored, whether the source
// lists its texts or the grid reads every row, and after the rows changed.
void TestGrid::autoSizeOfServedRows()
{
    QFETCH(bool, listed);
    QFETCH(int, step);
    core::ui::Grid stored;
    core::ui::Grid served;
    scriviRigheServite(stored.model(), righeServite());
    intestazioneServita(served.model());
    served.model().setSource(std::make_shared<SorgenteServita>(righeServite(), listed));
    for (core::ui::Grid *g : {&stored, &served}) {
        if (step == 1)
            g->removeRow(6); // the widest number, 100, bold
        else if (step == 2)
            g->model().setText(2, 2, QStringLiteral("1 gennaio 2020"));
        else if (step == 3)
            g->addRow({QStringLiteral("zz"), QStringLiteral("123456")});
        g->autoSize(0, 3);
    }
    for (int c = 0; c < 4; ++c)
        QCOMPARE(served.colWidth(c), stored.colWidth(c));
    // The widest wheel is bold, and is measured so.
    QFont bold = served.font();
    bold.setBold(true);
    const int nazionale = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Nazionale"));
    QCOMPARE(served.colWidth(3),
             (nazionale + 2 * core::ui::GridCellPainter::Padding + 2) * GridModel::TwipsPerPixel);
}

// The list is what sizes a served column while it still tells what the rows
// show, and is left aside once they changed.
void TestGrid::autoSizeReadsTheSourcesList()
{
    const QString wide = QStringLiteral("una riga molto larga che nessuno mostra");
    core::ui::Grid grid;
    intestazioneServita(grid.model());
    grid.model().setSource(std::make_shared<SorgenteServita>(righeServite(), true, wide));
    grid.autoSize(2);
    const int fromList = grid.colWidth(2);
    QVERIFY(fromList >= QFontMetrics(grid.font()).horizontalAdvance(wide) * 15);
    grid.removeRow(1);
    grid.autoSize(2);
    QVERIFY(grid.colWidth(2) < fromList / 2);
}

QTEST_MAIN(TestGrid)
#include "tst_Grid.moc"
