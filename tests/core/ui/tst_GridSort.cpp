/*
 * Checks core::ui::sortOrder, which takes the keys of a column, a mode and a direction and returns
 * the key indices in sorted order. The table-driven test writes cells as short texts, turns them
 * into SortKeys with keys() and compares the result as a word from letters(). A second test uses a
 * longer column to check that equal keys keep their original order in both directions.
 */
#include "core/ui/GridSort.h"

#include <QTest>

#include <optional>
#include <vector>

using core::ui::SortKey;
using core::ui::SortMode;

// Both types travel through QtTest's data table as columns and are fetched by type, which needs
// them known to the meta-type system.
Q_DECLARE_METATYPE(std::vector<SortKey>)
Q_DECLARE_METATYPE(SortMode)

namespace {

// Keys from texts; "#n" is a cell holding the number n of its own, with the
// text "n" (a served number, or one written with setNumber).
std::vector<SortKey> keys(const QStringList &cells)
{
    std::vector<SortKey> out;
    for (const QString &cell : cells) {
        // "#10" becomes the number 10 with the text "10", while "10" has only the text and nullopt
        // for a number.
        if (cell.startsWith(QLatin1Char('#')))
            out.push_back({cell.mid(1).toDouble(), cell.mid(1)});
        else
            out.push_back({std::nullopt, cell});
    }
    return out;
}

// The order as letters: "bca" puts the second key first.
QString letters(const std::vector<int> &order)
{
    QString out;
    // Readable for up to 26 keys, a to z; the long-column test compares the index vectors instead.
    for (const int i : order)
        out += QChar('a' + i);
    return out;
}

} // namespace

class TestGridSort : public QObject
{
    Q_OBJECT

private slots:
    void sortOrder_data();
    void sortOrder();
    void equalKeysKeepTheirOrderInLongColumns();
};

void TestGridSort::sortOrder_data()
{
    QTest::addColumn<std::vector<SortKey>>("cells");
    QTest::addColumn<SortMode>("mode");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("expected");
    const auto up = Qt::AscendingOrder;
    const auto down = Qt::DescendingOrder;
    auto row = [](const char *name, const QStringList &cells, SortMode mode, Qt::SortOrder order,
                  const char *expected) {
        QTest::newRow(name) << keys(cells) << mode << order << QString::fromLatin1(expected);
    };

    // What Auto takes a column for.
    row("auto: numbers by value", {"10", "9", "100", "9"}, SortMode::Auto, up, "bdac");
    // Descending is not ascending reversed: the two 9s stay b before d, where a reversal of "bdac"
    // would give "cadb".
    row("auto: numbers descending, ties in order", {"10", "9", "100", "9"}, SortMode::Auto, down,
        "cabd");
    row("auto: decimal comma and point", {"12,50", "3,5", ".00", "-1"}, SortMode::Auto, up, "dcba");
    row("auto: blanks among numbers count as 0", {"5", " ", "-1"}, SortMode::Auto, up, "cba");
    row("auto: a word makes the column text", {"9", "Tutte", "10"}, SortMode::Auto, up, "cab");
    // Day comes first in these dates. As text the order would be "bac", since "02/01/2020"
    // precedes "31/12/2019"; by date the 2019 one comes first.
    row("auto: dates by date, not by text", {"02/01/2020", "01/02/2019", "31/12/2019"},
        SortMode::Auto, up, "bca");
    row("auto: dates descending", {"02/01/2020", "01/02/2019", "31/12/2019"}, SortMode::Auto, down,
        "acb");
    row("auto: an empty cell among dates goes first", {"02/01/2020", "", "01/02/2019"},
        SortMode::Auto, up, "bca");
    row("auto: a date and a word are text", {"02/01/2020", "zeta", "01/02/2019"}, SortMode::Auto,
        up, "cab");
    row("auto: own numbers with number texts", {"#10", "9", "#2"}, SortMode::Auto, up, "cba");
    row("auto: own numbers sort by number, not by text", {"#10", "#9", "#100"}, SortMode::Auto, up,
        "bac");
    row("auto: an own number among dates makes them text", {"#5", "02/01/2020", "01/02/2019"},
        SortMode::Auto, up, "cba");
    // By number 2 would come before 10; as text "10" precedes "2", giving a, c, b.
    row("auto: an own number among words goes by its text", {"#10", "b", "#2"}, SortMode::Auto, up,
        "acb");

    // Numeric and Text as asked.
    row("numeric: a text reads its leading number", {"12 colpi", "3x", "7"}, SortMode::Numeric, up,
        "bca");
    row("numeric: an empty cell counts as 0", {"5", "", "-1"}, SortMode::Numeric, up, "cba");
    // The leading numbers are 2 and 31, so a stays first although its date is the later one.
    row("numeric: dates read as their day", {"02/01/2020", "31/12/2019"}, SortMode::Numeric, up,
        "ab");
    row("text: numbers as text", {"10", "9", "100", "9"}, SortMode::Text, up, "acbd");
    row("text: own numbers by their text", {"#10", "#9", "#100"}, SortMode::Text, up, "acb");
    // A and a tie when case is ignored and keep their order, b then c. A case-sensitive sort would
    // put C before a.
    row("text: no case, ties in order", {"b", "A", "a", "C"}, SortMode::Text, up, "bcad");
    row("text: descending, ties in order", {"b", "A", "a", "C"}, SortMode::Text, down, "dabc");
    row("nothing to sort", {}, SortMode::Auto, up, "");
}

void TestGridSort::sortOrder()
{
    QFETCH(std::vector<SortKey>, cells);
    QFETCH(SortMode, mode);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, expected);
    QCOMPARE(letters(core::ui::sortOrder(cells, mode, order)), expected);
}

// Forty keys, twenty of each value: past the sixteen below which a sort that
// is not stable still keeps ties by chance.
void TestGridSort::equalKeysKeepTheirOrderInLongColumns()
{
    QStringList cells;
    std::vector<int> sevens;
    std::vector<int> twos;
    for (int i = 0; i < 40; ++i) {
        // Even indices get a key with its own number, odd ones a plain text, so the order also
        // depends on both kinds being compared by value.
        cells << (i % 2 ? QStringLiteral("2") : QStringLiteral("#7"));
        (i % 2 ? twos : sevens).push_back(i);
    }
    std::vector<int> twosFirst = twos;
    twosFirst.insert(twosFirst.end(), sevens.begin(), sevens.end());
    std::vector<int> sevensFirst = sevens;
    sevensFirst.insert(sevensFirst.end(), twos.begin(), twos.end());
    // Each expected list holds its indices in rising order within a value, in both directions:
    // descending swaps the two groups but not their contents.
    for (const SortMode mode : {SortMode::Auto, SortMode::Numeric}) {
        QCOMPARE(core::ui::sortOrder(keys(cells), mode, Qt::AscendingOrder), twosFirst);
        QCOMPARE(core::ui::sortOrder(keys(cells), mode, Qt::DescendingOrder), sevensFirst);
    }
    QCOMPARE(core::ui::sortOrder(keys(cells), SortMode::Text, Qt::AscendingOrder), twosFirst);
}

QTEST_MAIN(TestGridSort)
#include "tst_GridSort.moc"
