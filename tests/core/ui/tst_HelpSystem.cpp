#include "core/ui/HelpSystem.h"
#include "core/ui/HelpTopics.h"
#include "core/ui/ScriptedPrompts.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <set>

using core::ui::HelpSystem;

namespace {

// The heading that carries the anchor; invalid when the help window's
// document has no such anchor.
QTextBlock topicBlock(const QTextDocument &document, const QString &anchor)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return block;
    return {};
}

QString topicHeading(const QTextDocument &document, const QString &anchor)
{
    const QTextBlock block = topicBlock(document, anchor);
    return block.isValid() ? block.text().trimmed() : QString();
}

} // namespace

class TestHelpSystem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyContextHasATopic_data();
    void everyContextHasATopic();
    void opensTheWindowAtTheTopic();
    void f1ShowsTheFocusedWidgetsContext();
    void missingFileIsReported();
};

void TestHelpSystem::init()
{
    core::ui::HelpSystem::instance().setHelpFile(QStringLiteral(VORDANETTO_HELP_FILE));
}

void TestHelpSystem::everyContextHasATopic_data()
{
    QTest::addColumn<int>("context");
    // The windows' and pages' topics, and those of the pages' help buttons.
    std::set<int> contexts = {390, 400, 410};
    for (const core::ui::HelpTopic &topic : core::ui::helpTopics()) {
        contexts.insert(topic.context);
        if (topic.button > 0)
            contexts.insert(topic.button);
    }
    for (int c : contexts)
        QTest::addRow("%d", c) << c;
}

// Each topic exists, and opens with its heading on the top line of the view,
// the last topics of the file included.
void TestHelpSystem::everyContextHasATopic()
{
    QFETCH(int, context);
    QVERIFY(core::ui::HelpSystem::instance().showContext(context));
    QTextBrowser *browser = core::ui::HelpSystem::instance().browser();
    QVERIFY(browser);
    QVERIFY(QTest::qWaitForWindowExposed(browser));
    QCOMPARE(browser->source().fragment(), QStringLiteral("ctx%1").arg(context));
    const QString anchor = QStringLiteral("ctx%1").arg(context);
    const QString heading = topicHeading(*browser->document(), anchor);
    QVERIFY2(heading.size() > 5, qPrintable(heading));
    const QRectF place = browser->document()->documentLayout()->blockBoundingRect(
        topicBlock(*browser->document(), anchor));
    const int top = browser->verticalScrollBar()->value();
    QVERIFY2(place.top() - 1 <= top && top < place.bottom(),
             qPrintable(QStringLiteral("heading at %1-%2, view from %3")
                            .arg(place.top())
                            .arg(place.bottom())
                            .arg(top)));
}

void TestHelpSystem::opensTheWindowAtTheTopic()
{
    core::ui::HelpSystem &help = core::ui::HelpSystem::instance();
    QVERIFY(help.showContext(200));
    QTextBrowser *browser = help.browser();
    browser->resize(400, 200);
    QVERIFY(QTest::qWaitForWindowExposed(browser));
    QVERIFY(browser->isWindow());
    QVERIFY(help.showContext(610));
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    const int later = browser->verticalScrollBar()->value();
    QVERIFY(help.showContext(580));
    QTRY_VERIFY(browser->verticalScrollBar()->value() < later);
    // The same window serves every topic.
    QCOMPARE(help.browser(), browser);
}

void TestHelpSystem::f1ShowsTheFocusedWidgetsContext()
{
    // Named as the sums and distances window and its tab control, so that
    // the table of topics knows them.
    QWidget window;
    window.setObjectName(QStringLiteral("Statistiche"));
    auto *layout = new QVBoxLayout(&window);
    auto *outside = new QLineEdit(&window);
    auto *tabs = new QTabWidget(&window);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto *page = new QWidget;
    auto *inside = new QLineEdit(page);
    tabs->addTab(page, QStringLiteral("Riepilogo"));
    layout->addWidget(outside);
    layout->addWidget(tabs);
    core::ui::HelpSystem::instance().installShortcut(&window);
    window.show();

    struct Case
    {
        QWidget *focus;
        int context;
    };
    for (const Case &c : {Case{inside, 350}, Case{outside, 210}}) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        c.focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), c.focus);
        QTest::keyClick(c.focus, Qt::Key_F1);
        QTextBrowser *browser = core::ui::HelpSystem::instance().browser();
        QVERIFY(browser);
        QCOMPARE(browser->source().fragment(), QStringLiteral("ctx%1").arg(c.context));
    }
    QCOMPARE(core::ui::HelpSystem::context(inside), 350);
    QCOMPARE(core::ui::HelpSystem::context(outside), 210);
    QCOMPARE(core::ui::HelpSystem::context(nullptr), 0);
}

void TestHelpSystem::missingFileIsReported()
{
    core::ui::ScriptedPrompts prompts;
    core::ui::HelpSystem::instance().setHelpFile(QStringLiteral("/nessuna/cartella/Help.html"));
    QVERIFY(!core::ui::HelpSystem::instance().showContext(200));
    QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Message), 1);
    QVERIFY(prompts.last(core::ui::ScriptedPrompts::Kind::Message)
                .text.contains(QLatin1String("/nessuna/cartella/Help.html")));
}

QTEST_MAIN(TestHelpSystem)
#include "tst_HelpSystem.moc"
