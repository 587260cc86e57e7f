/*
 * Tests GridModel as an item view sees it: they fill a model through its setters, then read it
 * back by cell, by role or as copied text. Most tests build their own model by hand, and the
 * table-driven ones take inputs and expected results from the function of the same name ending in
 * _data. The sort tests label the rows a, b, c and so on, so one short string tells the final row
 * order. The later tests put a shared source of typed rows behind the model and check that such
 * served rows behave like stored ones, also after sorts, removals and writes over them. Two tests
 * keep Qt's model tester attached while the grid changes shape.
 */
#include "RigheServite.h"
#include "core/Palette.h"
#include "core/ui/GridModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QSignalSpy>
#include <QTest>

using core::ui::CellRange;
using core::ui::GridModel;

namespace {

// A header row and one label column, then one row per value: the labels show
// where each row went after a sort.
void fillLabelled(core::ui::GridModel &model, const QStringList &values)
{
    model.setCols(2);
    model.setRows(1 + static_cast<int>(values.size()));
    model.setFixedRows(1);
    model.setRowTexts(0, {QStringLiteral("Nome"), QStringLiteral("Valore")});
    // Value i sits in grid row i + 1 with the label 'a' + i, so {"4", "3"} gives row 1 as a, 4 and
    // row 2 as b, 3. With forty values the labels run past 'z' into other characters, which is
    // fine because they only have to differ.
    for (int i = 0; i < values.size(); ++i)
        model.setRowTexts(i + 1, {QString(QChar('a' + i)), values[i]});
}

// Joins column 0 from the first row that is not fixed down to the last, so "bdac" means that the
// second value filled in is now on top. The header is left out, and a row with an empty label adds
// nothing to the string.
QString labels(const core::ui::GridModel &model)
{
    QString out;
    for (int r = model.fixedRows(); r < model.rows(); ++r)
        out += model.text(r, 0);
    return out;
}

// Every cell of a and b through the roles any item view reads, and the copy.
void compareCells(const core::ui::GridModel &a, const core::ui::GridModel &b)
{
    // A failed check returns from this helper only, and the calling test runs on. Comparing the
    // sizes first keeps the loops below from asking b for cells it does not have.
    QCOMPARE(b.rowCount(), a.rowCount());
    QCOMPARE(b.columnCount(), a.columnCount());
    const int roles[] = {Qt::DisplayRole,
                         Qt::BackgroundRole,
                         Qt::ForegroundRole,
                         Qt::FontRole,
                         Qt::TextAlignmentRole,
                         core::ui::GridModel::ValueRole,
                         core::ui::GridModel::FloodPercentRole,
                         core::ui::GridModel::FloodColourRole,
                         core::ui::GridModel::BorderEdgesRole,
                         core::ui::GridModel::FixedRole};
    for (int r = 0; r < a.rowCount(); ++r)
        for (int c = 0; c < a.columnCount(); ++c) {
            // Compared with == inside QVERIFY2, so that the failure message can name the cell and
            // the role.
            for (const int role : roles)
                QVERIFY2(a.index(r, c).data(role) == b.index(r, c).data(role),
                         qPrintable(QStringLiteral("cell %1,%2 role %3").arg(r).arg(c).arg(role)));
            // value() alone cannot tell a cell without a number from one set to 0, as both read
            // 0.0; hasValue() can.
            QCOMPARE(b.hasValue(r, c), a.hasValue(r, c));
            QCOMPARE(b.value(r, c), a.value(r, c));
        }
    QCOMPARE(b.clipText(), a.clipText());
}

} // namespace

// Qt Test runs the private slots in the order declared here, except the _data ones, which it calls
// first to fill the table for the slot they are named after. A new test must be declared here to
// run at all. No state is kept between tests, so none relies on an earlier one.
class TestGridModel : public QObject
{
    Q_OBJECT

private slots:
    void clipText_data();
    void clipText();
    void sort_data();
    void sort();
    void sortKeepsFixedRowsAndSortsOnlyTheRangeAsked();
    void sortFollowsExplicitValues();
    void formatString();
    void looksThroughStandardRoles();
    void alignment_data();
    void alignment();
    void floodBars();
    void bordersAroundARange();
    void valueReadsLeadingNumber_data();
    void valueReadsLeadingNumber();
    void bulkFillSendsOneReset();
    void passesModelTester();
    void servedRowsReadAsStoredOnes_data();
    void servedRowsReadAsStoredOnes();
    void writesOverServedCellsFollowTheirRows();
    void servedRowsGoWithTheirRows();
    void passesModelTesterWhileServedRowsChange();
    void rowsAddedAfterRemovalsStartEmpty();
};

// Columns are joined by a tab and rows by CR LF, with no line end after the last row. The CR LF
// that closes the last expected text is therefore the break before row 2, whose only visible cell
// is empty.
void TestGridModel::clipText_data()
{
    // The column names and types must match the QFETCH calls in clipText(), which look them up by
    // name at run time.
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all columns") << QList<int>{}
                                 << QStringLiteral("N°\tData\tBA\r\n1\t03/01/1939\t\r\n2\t\t90");
    QTest::newRow("middle hidden") << QList<int>{1} << QStringLiteral("N°\tBA\r\n1\t\r\n2\t90");
    QTest::newRow("first and last hidden")
        << QList<int>{0, 2} << QStringLiteral("Data\r\n03/01/1939\r\n");
}

void TestGridModel::clipText()
{
    QFETCH(QList<int>, hidden);
    QFETCH(QString, expected);
    core::ui::GridModel model;
    // The format string makes three columns and writes the headers into row 0; the setRows() that
    // follows adds the two data rows below it.
    model.applyFormatString(QStringLiteral("N°|Data|BA"));
    model.setRows(3);
    model.setFixedRows(1);
    // Two texts for three columns: the last cell stays empty, and the copy still shows its place
    // as a tab at the end of the line.
    model.setRowTexts(1, {QStringLiteral("1"), QStringLiteral("03/01/1939")});
    model.setText(2, 0, QStringLiteral("2"));
    model.setText(2, 2, QStringLiteral("90"));
    for (int c : hidden)
        model.setColHidden(c, true);
    QCOMPARE(model.clipText(), expected);

    // A copy that keeps hidden columns holds every cell, whatever is hidden;
    // a range keeps its own columns only.
    using Hidden = core::ui::GridModel::HiddenColumns;
    QCOMPARE(model.clipText(Hidden::Include),
             QStringLiteral("N°\tData\tBA\r\n1\t03/01/1939\t\r\n2\t\t90"));
    // The corners come with the rows reversed, 2 then 1, yet the copy runs from row 1 to row 2.
    // Column 1 is in it even in the case that hides it.
    QCOMPARE(model.clipText(core::ui::CellRange{2, 1, 1, 2}, Hidden::Include),
             QStringLiteral("03/01/1939\t\r\n\t90"));
    // Row 1, columns 0 and 1, without the hidden ones. The choice below fits the three cases of
    // the table: nothing hidden, 0 and 2 hidden, 1 hidden. A new case hiding column 2 alone would
    // fall into the last branch and expect "1", although both cells are copied.
    QCOMPARE(model.clipText(core::ui::CellRange{1, 0, 1, 1}, Hidden::Skip),
             hidden.isEmpty()     ? QStringLiteral("1\t03/01/1939")
             : hidden.contains(0) ? QStringLiteral("03/01/1939")
                                  : QStringLiteral("1"));
}

// Each expected string lists the labels from top to bottom after the sort, the first value being
// a, the second b.
void TestGridModel::sort_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("expected");

    // Here a is 10, b is 9, c is 100 and d is 9. Ascending gives b d a c. Descending gives c a b d
    // and not the reverse c a d b, since equal rows keep their first order in both directions. As
    // text, "10" and "100" come before "9", hence a c b d.
    const QStringList ties{"10", "9", "100", "9"};
    // The modes travel through the table as int, and sort() casts them back.
    const auto Auto = static_cast<int>(core::ui::GridModel::SortMode::Auto);
    const auto Numeric = static_cast<int>(core::ui::GridModel::SortMode::Numeric);
    const auto Text = static_cast<int>(core::ui::GridModel::SortMode::Text);
    QTest::newRow("numbers ascending, ties keep order")
        << ties << Auto << Qt::AscendingOrder << "bdac";
    QTest::newRow("numbers descending, ties keep order")
        << ties << Auto << Qt::DescendingOrder << "cabd";
    QTest::newRow("same numbers as text") << ties << Text << Qt::AscendingOrder << "acbd";
    QTest::newRow("numeric: empty counts as 0")
        << QStringList{"5", "", "-1"} << Numeric << Qt::AscendingOrder << "cba";
    QTest::newRow("numeric: text reads its leading number")
        << QStringList{"12 colpi", "3x", "7"} << Numeric << Qt::AscendingOrder << "bca";
    // Read as 12.5, 3.5 and 0, the values sort c b a. Compared as text they would give c a b, so
    // this case shows that the comma is understood.
    QTest::newRow("auto: decimal comma")
        << QStringList{"12,50", "3,5", ".00"} << Auto << Qt::AscendingOrder << "cba";
    // One cell that is not a number turns the whole column to text order, where "10" comes before
    // "9".
    QTest::newRow("auto: a word makes it text")
        << QStringList{"9", "Tutte", "10"} << Auto << Qt::AscendingOrder << "cab";
    // By date, 1 February 2019 comes before 31 December 2019 and 2 January 2020. As text the order
    // would be b a c.
    QTest::newRow("auto: dates by date") << QStringList{"02/01/2020", "01/02/2019", "31/12/2019"}
                                         << Auto << Qt::AscendingOrder << "bca";
    QTest::newRow("text ignores case, ties keep order")
        << QStringList{"b", "A", "a", "C"} << Text << Qt::AscendingOrder << "bcad";
    QTest::newRow("text descending")
        << QStringList{"b", "A", "C"} << Text << Qt::DescendingOrder << "cab";

    // Forty rows, twenty of each value: past the sixteen rows below which a
    // sort that is not stable still keeps ties by chance.
    QStringList many;
    QString sevensFirst;
    QString twosFirst;
    QString sevens;
    QString twos;
    // Even rows hold 7 and odd rows hold 2, so each group's labels are collected in the order they
    // were filled in. A stable sort must give one group whole and then the other, both in that
    // order.
    for (int i = 0; i < 40; ++i) {
        many << (i % 2 ? QStringLiteral("2") : QStringLiteral("7"));
        (i % 2 ? twos : sevens) += QChar('a' + i);
    }
    sevensFirst = sevens + twos;
    twosFirst = twos + sevens;
    QTest::newRow("forty rows ascending, ties keep order")
        << many << Numeric << Qt::AscendingOrder << twosFirst;
    QTest::newRow("forty rows descending, ties keep order")
        << many << Auto << Qt::DescendingOrder << sevensFirst;
}

void TestGridModel::sort()
{
    QFETCH(QStringList, values);
    QFETCH(int, mode);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, expected);
    core::ui::GridModel model;
    fillLabelled(model, values);
    model.sort(1, order, static_cast<core::ui::GridModel::SortMode>(mode));
    QCOMPARE(labels(model), expected);
    // The header stays in row 0 and takes no part in choosing the order: were "Valore" read as a
    // value, Auto would sort the numeric cases as text.
    QCOMPARE(model.text(0, 0), QStringLiteral("Nome"));
}

// Rows 1 to 4 hold 4, 3, 2, 1 with the labels a to d. Of the range 0 to 3 only rows 1 to 3 may
// move, which gives c b a, while d keeps its place although it has the smallest value. The red set
// on a in row 1 is then found in row 3.
void TestGridModel::sortKeepsFixedRowsAndSortsOnlyTheRangeAsked()
{
    core::ui::GridModel model;
    fillLabelled(model, {"4", "3", "2", "1"});
    model.setBackground(1, 0, core::vbcolour::Rosso);
    model.sortRows(0, 3, 1, Qt::AscendingOrder); // row 0 is fixed, row 4 outside
    QCOMPARE(labels(model), QStringLiteral("cbad"));
    // Whole rows move, looks included.
    QCOMPARE(model.background(3, 0), QColor(Qt::red));
    QCOMPARE(model.text(0, 1), QStringLiteral("Valore"));
}

// The numbers given to setNumber() decide the order, not the texts shown: 10, 2.5, -1 is b a c,
// even though "dieci" holds no digits. Without a text of its own, the cell shows the number
// itself.
void TestGridModel::sortFollowsExplicitValues()
{
    core::ui::GridModel model;
    fillLabelled(model, {"", "", ""});
    model.setNumber(1, 1, 2.5, QStringLiteral("2,50"));
    model.setNumber(2, 1, 10, QStringLiteral("dieci"));
    model.setNumber(3, 1, -1);
    model.sort(1, Qt::DescendingOrder, core::ui::GridModel::SortMode::Auto);
    QCOMPARE(labels(model), QStringLiteral("bac"));
    QCOMPARE(model.text(3, 1), QStringLiteral("-1"));
}

void TestGridModel::formatString()
{
    core::ui::GridModel model;
    // The bars separate the columns, so a bar at either end adds an empty column there: four bars
    // make five. A leading <, ^ or > sets the column's alignment and is dropped from the header,
    // while the blanks inside and after the text stay.
    const QStringList headers =
        model.applyFormatString(QStringLiteral("|<Data    estraz   |^Bari|>Tot|"));
    QCOMPARE(headers, (QStringList{"", "Data    estraz   ", "Bari", "Tot", ""}));
    QCOMPARE(model.cols(), 5);
    QCOMPARE(model.rows(), 1);
    QCOMPARE(model.text(0, 1), QStringLiteral("Data    estraz   "));
    // A column without a mark has no alignment of its own, which leaves the choice to the cell's
    // content.
    QCOMPARE(model.colAlignment(0), Qt::Alignment());
    QCOMPARE(model.colAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(model.colAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(model.colAlignment(3) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

void TestGridModel::looksThroughStandardRoles()
{
    core::ui::GridModel model;
    model.setCols(3);
    model.setRows(3);
    model.setFixedRows(1);
    model.setFixedCols(1);
    model.setBackground(core::ui::CellRange{1, 1, 2, 2}, core::palette::GialloMedio);
    model.setForeground(1, 2, core::vbcolour::Rosso);
    model.setBold(2, 1, true);

    // Reads the colour as a delegate would, through data(), so it includes the default that stands
    // in when the cell has none.
    const auto brush = [&](int r, int c, int role) {
        return model.index(r, c).data(role).value<QBrush>().color();
    };
    QCOMPARE(brush(1, 1, Qt::BackgroundRole), QColor(0xFF, 0xFF, 0x80));
    // Cells (0,1) and (1,0) were given no colour, the first being fixed by its row and the second
    // by its column; both fall back to the fixed colour.
    QCOMPARE(brush(0, 1, Qt::BackgroundRole), model.fixedBackColour());
    QCOMPARE(brush(1, 0, Qt::BackgroundRole), model.fixedBackColour());
    QCOMPARE(brush(1, 2, Qt::ForegroundRole), QColor(Qt::red));
    QCOMPARE(brush(2, 2, Qt::ForegroundRole), model.gridForeColour());
    QVERIFY(model.index(2, 1).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!model.index(1, 1).data(Qt::FontRole).value<QFont>().bold());

    // Fixed cells are the headers: shown, never selected.
    QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsSelectable));
    QVERIFY(!(model.flags(model.index(2, 0)) & Qt::ItemIsSelectable));
    QVERIFY(model.flags(model.index(1, 1)) & Qt::ItemIsSelectable);
    QVERIFY(model.index(0, 2).data(core::ui::GridModel::FixedRole).toBool());

    // An invalid colour gives the cell back to the grid's own.
    model.setBackground(1, 1, std::nullopt);
    QCOMPARE(brush(1, 1, Qt::BackgroundRole), model.gridBackColour());
}

// The cell's alignment goes before the column's, and the column's before the one taken from the
// text, where numbers go right and words left. In the last case "BA" would go left by its text and
// centred by its column, but goes right by its cell.
void TestGridModel::alignment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("expected");
    // 0 is an empty Qt::Alignment and means that nothing was set at that level.
    const int none = 0;
    QTest::newRow("number right") << "12" << none << none << int(Qt::AlignRight);
    QTest::newRow("text left") << "BA" << none << none << int(Qt::AlignLeft);
    QTest::newRow("column centred")
        << "12" << int(Qt::AlignHCenter) << none << int(Qt::AlignHCenter);
    QTest::newRow("cell over column")
        << "BA" << int(Qt::AlignHCenter) << int(Qt::AlignRight) << int(Qt::AlignRight);
}

void TestGridModel::alignment()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(int, cell);
    QFETCH(int, expected);
    core::ui::GridModel model;
    model.setCols(1);
    model.setRows(1);
    model.setText(0, 0, text);
    model.setColAlignment(0, Qt::Alignment(column));
    model.setAlignment(0, 0, Qt::Alignment(cell));
    const int shown = model.index(0, 0).data(Qt::TextAlignmentRole).toInt();
    // The role holds both directions in one value, so each is masked out and checked apart. The
    // vertical part is centred in all four cases, though none of them sets it.
    QCOMPARE(shown & Qt::AlignHorizontal_Mask, expected);
    QCOMPARE(shown & Qt::AlignVertical_Mask, int(Qt::AlignVCenter));
}

void TestGridModel::floodBars()
{
    core::ui::GridModel model;
    model.setCols(2);
    model.setRows(3);
    // The lowest byte is red: 0x80FF is red FF, green 80 and blue 00, as the QColor check below
    // spells out.
    model.setGridFloodColour(core::vbcolour::Colour{0x80FF});
    // Percentages are kept as given, not cut to 0..100: 150 and -20 must come back unchanged for
    // the view to draw.
    model.setFloodPercent(0, 1, 150);
    model.setFloodPercent(1, 1, -20);
    model.setFloodColour(2, 1, core::vbcolour::Verde);

    const auto at = [&](int r, int role) { return model.index(r, 1).data(role); };
    QCOMPARE(at(0, core::ui::GridModel::FloodPercentRole).toDouble(), 150.0);
    QCOMPARE(at(1, core::ui::GridModel::FloodPercentRole).toDouble(), -20.0);
    QCOMPARE(at(0, core::ui::GridModel::FloodColourRole).value<QColor>(), QColor(0xFF, 0x80, 0x00));
    QCOMPARE(at(2, core::ui::GridModel::FloodColourRole).value<QColor>(), QColor(Qt::green));
    // The cell keeps its own colour when the grid's changes.
    model.setGridFloodColour(core::vbcolour::Blu);
    QCOMPARE(at(2, core::ui::GridModel::FloodColourRole).value<QColor>(), QColor(Qt::green));
    // Row 0 never had a flood colour of its own, so it follows the grid's new one.
    QCOMPARE(at(0, core::ui::GridModel::FloodColourRole).value<QColor>(), QColor(Qt::blue));
}

void TestGridModel::bordersAroundARange()
{
    core::ui::GridModel model;
    model.setCols(4);
    model.setRows(4);
    // This covers rows 1 to 2 and columns 0 to 2. Only the outline is drawn: cell (1,1) has
    // another row of the range below it and cells on both sides, so it gets just its top edge.
    model.setBorder(core::ui::CellRange{2, 2, 1, 0}, core::vbcolour::Colour{0xFF},
                    2); // corners in any order

    const auto edges = [&](int r, int c) {
        return model.index(r, c).data(core::ui::GridModel::BorderEdgesRole).toInt();
    };
    using E = core::ui::GridModel::BorderEdge;
    QCOMPARE(edges(1, 0), E::LeftEdge | E::TopEdge);
    // Joining two edges with | already gives an int; a single one needs the cast, because QCOMPARE
    // wants the same type on both sides.
    QCOMPARE(edges(1, 1), int(E::TopEdge));
    QCOMPARE(edges(1, 2), E::TopEdge | E::RightEdge);
    QCOMPARE(edges(2, 0), E::LeftEdge | E::BottomEdge);
    QCOMPARE(edges(2, 1), int(E::BottomEdge));
    QCOMPARE(edges(2, 2), E::RightEdge | E::BottomEdge);
    QCOMPARE(edges(0, 0), 0);
    QCOMPARE(edges(3, 3), 0);
    QCOMPARE(model.index(1, 0).data(core::ui::GridModel::BorderColourRole).value<QColor>(),
             QColor(Qt::red));
    QCOMPARE(model.index(1, 0).data(core::ui::GridModel::BorderWidthRole).toInt(), 2);

    // A single cell gets all four sides; clearing a range removes every side.
    model.setBorder(core::ui::CellRange::cell(3, 3), core::vbcolour::Blu, 1);
    QCOMPARE(edges(3, 3), int(E::AllEdges));
    // The range takes in the outlined block and the single cell (3,3), so the loop can expect no
    // edge anywhere in the grid. The width goes back to 0 as well.
    model.clearBorders(core::ui::CellRange{1, 0, 3, 3});
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(edges(r, c), 0);
    QCOMPARE(model.index(3, 3).data(core::ui::GridModel::BorderWidthRole).toInt(), 0);
}

void TestGridModel::valueReadsLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "45" << 45.0;
    QTest::newRow("blanks and sign") << "  -7" << -7.0;
    QTest::newRow("trailing text") << "12 colpi" << 12.0;
    QTest::newRow("no number") << "BA" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TestGridModel::valueReadsLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    core::ui::GridModel model;
    model.setCols(1);
    model.setRows(1);
    model.setText(0, 0, text);
    QCOMPARE(model.value(0, 0), value);
    QCOMPARE(model.index(0, 0).data(core::ui::GridModel::ValueRole).toDouble(), value);
    // The number was only read from the text. hasValue() tells of numbers that were set, so it
    // stays false even for "45".
    QVERIFY(!model.hasValue(0, 0));
}

void TestGridModel::bulkFillSendsOneReset()
{
    core::ui::GridModel model;
    // The spies are connected before the bulk fill starts, so they would also catch a signal sent
    // too early.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    {
        // Signals are held back while this object lives, and a single reset goes out when it is
        // destroyed. The inner braces matter: the counts below are right only once it is gone.
        core::ui::GridModel::Bulk bulk(model);
        model.setCols(37);
        model.setRows(1000);
        model.setFixedRows(1);
        for (int r = 1; r < 1000; ++r)
            for (int c = 0; c < 37; ++c) {
                model.setNumber(r, c, r * c);
                model.setBackground(r, c, core::palette::CianoChiaro);
            }
        model.sort(1, Qt::DescendingOrder);
    }
    QCOMPARE(resets.size(), 1);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(inserts.size(), 0);
    QCOMPARE(model.rowCount(), 1000);
    // Column 1 holds r * 1, so after the descending sort the largest, 999, is in the first row
    // below the header.
    QCOMPARE(model.value(1, 1), 999.0);
}

void TestGridModel::passesModelTester()
{
    core::ui::GridModel model;
    // The tester listens to the model's signals and checks its structure at each change, failing
    // the test when something does not hold. The steps below are therefore the test itself, and
    // the tester must be attached before them.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.applyFormatString(QStringLiteral("|N°|Data|BA"));
    model.setRows(6);
    model.setFixedRows(1);
    model.setFixedCols(1);
    // Column 1 gets 9, 8, 7, 6, 5, so the ascending sort further down really moves rows.
    for (int r = 1; r < 6; ++r)
        model.setRowTexts(r, {QString(), QString::number(10 - r), QStringLiteral("x")});
    model.setBackground(core::ui::CellRange{1, 1, 5, 3}, core::vbcolour::Giallo);
    model.setBorder(core::ui::CellRange{2, 0, 2, 3}, core::vbcolour::Rosso, 1);
    model.sort(1, Qt::AscendingOrder);
    model.removeRows(2, 2);
    // Widening and then narrowing below the starting four columns also cuts away cells that have
    // colours and borders.
    model.setCols(5);
    model.setCols(2);
    model.addRow({QStringLiteral("a"), QStringLiteral("b")});
    model.setFixedRows(2);
    {
        core::ui::GridModel::Bulk bulk(model);
        model.setRows(40);
        model.setText(39, 1, QStringLiteral("ultima"));
    }
    model.clear();
    // The last step goes to no rows at all while two are still set as fixed.
    model.setRows(0);
    QCOMPARE(model.rowCount(), 0);
}

void TestGridModel::servedRowsReadAsStoredOnes_data()
{
    QTest::addColumn<int>("step");
    // The switch in servedRowsReadAsStoredOnes() uses the plain numbers 0 to 10, as these names
    // are local to this function. Add new steps at the end: one put in the middle shifts those
    // after it, and a number without a case does nothing and passes as "as filled".
    enum {
        AsFilled = 0,
        SortNumbers,
        SortNumbersDown,
        SortText,
        SortDates,
        SortRange,
        Remove,
        Append,
        Narrower,
        Wider,
        HideColumn
    };
    QTest::newRow("as filled") << int(AsFilled);
    QTest::newRow("sorted by number") << int(SortNumbers);
    QTest::newRow("sorted by number, descending") << int(SortNumbersDown);
    QTest::newRow("sorted by text, no case") << int(SortText);
    QTest::newRow("sorted by date") << int(SortDates);
    QTest::newRow("part of the rows sorted") << int(SortRange);
    QTest::newRow("rows removed") << int(Remove);
    QTest::newRow("a stored row appended") << int(Append);
    QTest::newRow("fewer columns") << int(Narrower);
    QTest::newRow("more columns") << int(Wider);
    QTest::newRow("a hidden column left out of the copy") << int(HideColumn);
}

// The same rows stored cell by cell and served by their typed result read
// the same through every role, sort the same and copy the same.
void TestGridModel::servedRowsReadAsStoredOnes()
{
    QFETCH(int, step);
    core::ui::GridModel stored;
    core::ui::GridModel served;
    scriviRigheServite(stored, righeServite());
    serviRighe(served, righeServite());
    // Without a source the comparison would be between two stored grids and prove nothing.
    QVERIFY(served.source());
    for (core::ui::GridModel *m : {&stored, &served}) {
        switch (step) {
        case 1:
            m->sort(1, Qt::AscendingOrder);
            break;
        case 2:
            m->sort(1, Qt::DescendingOrder);
            break;
        case 3:
            m->sort(3, Qt::AscendingOrder);
            break;
        case 4:
            m->sort(2, Qt::AscendingOrder);
            break;
        case 5:
            m->sortRows(2, 5, 1, Qt::DescendingOrder);
            break;
        case 6:
            m->removeRows(2, 3);
            break;
        case 7:
            // This row is stored while its neighbours are served. The sort by number then has to
            // place its 8 among the served values.
            m->addRow({QStringLiteral("z"), QStringLiteral("8")});
            m->sort(1, Qt::AscendingOrder);
            break;
        case 8:
            m->setCols(2);
            break;
        case 9:
            m->setCols(6);
            // Writes into the last of the six columns, so a served row also carries a cell that
            // was written by hand.
            m->setText(3, 5, QStringLiteral("in più"));
            break;
        case 10:
            m->setColHidden(2, true);
            break;
        default:
            break;
        }
    }
    compareCells(stored, served);
    QCOMPARE(labels(served), labels(stored));
    // Each served row names its typed row: the label is the typed row's.
    for (int r = served.fixedRows(); r < served.rows(); ++r) {
        // sourceRow() gives the index in the typed rows, or -1 for a stored row such as the
        // appended "z" or the header. The label was made from the typed index, so the two must
        // still agree after sorts and removals.
        const int typed = served.sourceRow(r);
        if (typed >= 0)
            QCOMPARE(served.text(r, 0), QString(QChar('a' + typed)));
        else
            QCOMPARE(served.text(r, 0), QStringLiteral("z"));
    }
    QCOMPARE(served.sourceRow(0), -1);
}

// A drill-down colours a served cell: the cell keeps it, its neighbours keep
// the source's looks, and a later sort carries it with its row.
void TestGridModel::writesOverServedCellsFollowTheirRows()
{
    core::ui::GridModel model;
    serviRighe(model, righeServite());
    // Row 0 is the header, so grid row 3 shows typed row 3 - 1 = 2.
    model.setBackground(3, 1, core::vbcolour::Verde); // typed row 2, number 45
    model.setText(3, 3, QStringLiteral("XX"));
    model.setBorder(CellRange{3, 0, 3, 3}, core::vbcolour::Blu, 1);
    QCOMPARE(model.background(3, 1), QColor(Qt::green));
    QVERIFY(model.bold(3, 1)); // the source's look under the written colour
    QCOMPARE(model.text(3, 1), QStringLiteral("45"));
    QCOMPARE(model.value(3, 1), 45.0);
    QCOMPARE(model.background(2, 1), QColor(0xFF, 0xFF, 0x80));

    model.sort(1, Qt::DescendingOrder); // 100, 45, 12, ...
    // The row with 45 went from row 3 to row 2 and still names typed row 2. Its colour, text and
    // border must be found there, while row 3 now shows another typed row with nothing written
    // over it.
    QCOMPARE(model.sourceRow(2), 2);
    QCOMPARE(model.background(2, 1), QColor(Qt::green));
    QCOMPARE(model.text(2, 3), QStringLiteral("XX"));
    QCOMPARE(model.borderEdges(2, 0),
             GridModel::LeftEdge | GridModel::TopEdge | GridModel::BottomEdge);
    QCOMPARE(model.text(3, 3), QStringLiteral("BA"));
    QCOMPARE(model.borderEdges(3, 0), 0);

    // Clearing hides the source's text and number, so 45 must not show through again. The written
    // colour is a look, not text, and stays.
    model.clearText(CellRange{2, 0, 2, 3});
    QCOMPARE(model.text(2, 1), QString());
    QVERIFY(!model.hasValue(2, 1));
    QCOMPARE(model.background(2, 1), QColor(Qt::green));
}

// Served rows go with their rows: a shorter grid, a new source, clear() or
// nullptr let go of the old source; the header row stays stored throughout.
void TestGridModel::servedRowsGoWithTheirRows()
{
    core::ui::GridModel model;
    auto first = std::make_shared<SorgenteServita>(righeServite());
    intestazioneServita(model);
    model.setSource(first);
    QCOMPARE(model.rows(), 8);
    // One owner is this test and the other is the model. A count back at 1 later on proves that
    // the model has let go of the source.
    QCOMPARE(first.use_count(), 2);

    // A new run: new rows, the written cells of the old run gone.
    model.setBackground(1, 1, core::vbcolour::Verde);
    // One typed row, so the grid shrinks from 8 rows to 2: the header and this one.
    auto second = std::make_shared<SorgenteServita>(std::vector<RigaServita>{{9, "", "To", 0}});
    model.setSource(second);
    QCOMPARE(first.use_count(), 1);
    QCOMPARE(model.rows(), 2);
    QCOMPARE(model.text(1, 1), QStringLiteral("9"));
    QCOMPARE(model.background(1, 1), model.gridBackColour());
    QCOMPARE(model.text(0, 1), QStringLiteral("Numero"));

    // Emptied to the header row.
    model.setRows(1);
    QCOMPARE(second.use_count(), 1);
    QVERIFY(!model.source());
    QCOMPARE(model.text(0, 3), QStringLiteral("Ruota"));

    // Served from a later row, then cleared: empty stored rows remain.
    model.setRows(2);
    model.setText(1, 0, QStringLiteral("fissa"));
    // The second argument is the first row to serve: rows 0 and 1 stay stored and the one typed
    // row becomes row 2, making three.
    model.setSource(second, 2);
    QCOMPARE(model.rows(), 3);
    QCOMPARE(model.text(1, 0), QStringLiteral("fissa"));
    QCOMPARE(model.text(2, 3), QStringLiteral("To"));
    model.clear();
    QVERIFY(!model.source());
    QCOMPARE(model.rows(), 3);
    QCOMPARE(model.text(2, 3), QString());
    // After clear() the former served row is an ordinary stored one and must take writes.
    model.setText(2, 3, QStringLiteral("dopo"));
    QCOMPARE(model.text(2, 3), QStringLiteral("dopo"));

    model.setSource(second);
    // Without the source its rows go too, which leaves just the header.
    model.setSource(nullptr);
    QCOMPARE(model.rows(), 1);
}

void TestGridModel::passesModelTesterWhileServedRowsChange()
{
    core::ui::GridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    intestazioneServita(model);
    model.setFixedCols(1);
    model.setSource(std::make_shared<SorgenteServita>(righeServite()));
    // Written cells and borders are laid over served rows first, so the sorts and removals below
    // have to carry them along under the tester's checks.
    model.setBackground(CellRange{2, 1, 4, 3}, core::vbcolour::Verde);
    model.setBorder(CellRange{3, 0, 3, 3}, core::vbcolour::Rosso, 1);
    model.sort(1, Qt::DescendingOrder);
    model.sort(2, Qt::AscendingOrder);
    model.removeRows(2, 2);
    model.addRow({QStringLiteral("z"), QStringLiteral("1")});
    model.setCols(6);
    model.setCols(3);
    {
        // The source is replaced and one of its new cells written inside the same bulk change, so
        // the tester sees both at once as a reset.
        core::ui::GridModel::Bulk bulk(model);
        model.setSource(std::make_shared<SorgenteServita>(righeServite()));
        model.setText(5, 1, QStringLiteral("scritto"));
    }
    // A source with no rows is valid and leaves only the header.
    model.setSource(std::make_shared<SorgenteServita>(std::vector<RigaServita>{}));
    QCOMPARE(model.rowCount(), 1);
    model.setSource(std::make_shared<SorgenteServita>(righeServite()));
    model.setFixedRows(2);
    model.clear();
    model.setRows(0);
    QCOMPARE(model.rowCount(), 0);
}

// Rows that go give their room to rows added later: a new row never shows
// what a removed one held, and the rows that stay keep theirs.
void TestGridModel::rowsAddedAfterRemovalsStartEmpty()
{
    core::ui::GridModel model;
    fillLabelled(model, {"1", "2", "3", "4", "5", "6"});
    model.setBackground(CellRange{1, 0, 6, 1}, core::vbcolour::Verde);
    model.setBorder(CellRange{2, 0, 2, 1}, core::vbcolour::Rosso, 1);
    model.removeRows(2, 1); // "b" goes
    // Only the label is given, so the second cell must be empty. Neither the green nor the border
    // that "b" had may show up here.
    const int added = model.addRow({QStringLiteral("n")});
    QCOMPARE(labels(model), QStringLiteral("acdefn"));
    QCOMPARE(model.text(added, 1), QString());
    QCOMPARE(model.background(added, 0), model.gridBackColour());
    QCOMPARE(model.borderEdges(added, 0), 0);

    model.setRows(3); // most rows gone at once
    // Rows 1 and 2 are left, a and c. The green of c must have survived the cut.
    QCOMPARE(labels(model), QStringLiteral("ac"));
    QCOMPARE(model.background(2, 1), QColor(Qt::green));
    model.setRows(6);
    // The three new rows have empty labels, so the joined string does not grow.
    QCOMPARE(labels(model), QStringLiteral("ac"));
    for (int r = 3; r < 6; ++r) {
        QCOMPARE(model.background(r, 0), model.gridBackColour());
        QVERIFY(!model.hasValue(r, 1));
    }
    QCOMPARE(model.text(0, 1), QStringLiteral("Valore"));
}

// Starts with a QCoreApplication only, so the tests can use models and colours but no widgets. The
// moc file is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(TestGridModel)
#include "tst_GridModel.moc"
