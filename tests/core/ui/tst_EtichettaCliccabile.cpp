#include "core/ui/EtichettaCliccabile.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// What a person's double click sends: press, release, double click, release.
void doubleClickAsAPerson(QWidget &widget)
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    const QPointF global = widget.mapToGlobal(at);
    const struct
    {
        QEvent::Type type;
        Qt::MouseButtons buttons;
    } steps[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
                 {QEvent::MouseButtonRelease, Qt::NoButton},
                 {QEvent::MouseButtonDblClick, Qt::LeftButton},
                 {QEvent::MouseButtonRelease, Qt::NoButton}};
    for (const auto &step : steps) {
        QMouseEvent event(step.type, at, global, Qt::LeftButton, step.buttons, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
}

} // namespace

class TestEtichettaCliccabile : public QObject
{
    Q_OBJECT

private slots:
    void doubleClick_data();
    void doubleClick();
};

void TestEtichettaCliccabile::doubleClick_data()
{
    QTest::addColumn<bool>("withClick");
    QTest::addColumn<bool>("withDouble");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both actions: a click, then the double click alone")
        << true << true << QStringLiteral("CD");
    // Without a double-click action the second press is an ordinary click.
    QTest::newRow("click only") << true << false << QStringLiteral("CC");
    QTest::newRow("double click only") << false << true << QStringLiteral("D");
}

void TestEtichettaCliccabile::doubleClick()
{
    QFETCH(bool, withClick);
    QFETCH(bool, withDouble);
    QFETCH(QString, expected);
    core::ui::EtichettaCliccabile label(QStringLiteral("Posizioni rilevazione"));
    label.resize(160, 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QString log;
    if (withClick)
        label.onClick = [&] { log += QLatin1Char('C'); };
    if (withDouble)
        label.onDoubleClick = [&] { log += QLatin1Char('D'); };
    doubleClickAsAPerson(label);
    QCOMPARE(log, expected);
}

QTEST_MAIN(TestEtichettaCliccabile)
#include "tst_EtichettaCliccabile.moc"
