/*
 * Presses F1 on real widgets of the running program and compares the fragment of the address shown
 * in the help browser with "ctx" plus an expected number. The f1 helper does the whole round:
 * activate, focus, press, read, close. focusInside picks the widget to press it on. Tables of
 * windows, tab pages and help buttons feed the data-driven slots, which share one main window
 * built in initTestCase. The last slot opens a topic directly and closes it with Esc.
 */
#include "ProgrammaInCartella.h"
#include "app/FinestreApplicazione.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/HelpTopics.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/windows/Container.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <memory>
#include <set>

// F1 inside each window of the program, and inside each page of its tabbed
// windows, opens that window's or page's own topic of the help file.

namespace {

// Where F1 is pressed: a widget inside the window (on the given tab page when
// there is one) that takes the focus; the window itself when none does.
QWidget *focusInside(QWidget &window)
{
    // isVisible() holds just for widgets really on screen, so the window must be open and the
    // wanted page in front before this is called. Tab controls are skipped because the focus
    // should be inside a page; the tab bar gets its own F1 check.
    for (QWidget *w : window.findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus &&
            !qobject_cast<QTabWidget *>(w) && !w->inherits("QTabBar"))
            return w;
    return &window;
}

struct Expected
{
    // The window's objectName in the registry, also used as the name of the test row.
    const char *window;
    // Topic number; 580 here is expected as the fragment "ctx580".
    int context;
};

// Every window of the program's table and its topic.
const Expected WindowTopics[] = {
    {"archivio", 580},
    {"Statistiche", 210},
    {"Modulouguale", 260},
    {"Estrazioni_minielenco", 750},
    {"Distanze2", 760},
    {"FrmRitardi", 770},
    {"Quadrature", 780},
    {"Terzine", 300},
    {"TerzineSpione", 740},
    {"FrmEvoluzione", 790},
    {"MetodiAutore", 510},
    {"FRMControllo", 800},
    {"Frm90", 810},
    {"ElencoEstrazioni", 820},
    {"VerificaPrevisione", 830},
    {"Storia", 840},
    {"NumeroSpiaSelezionati", 710},
    {"FormSelezione", 730},
};

} // namespace

class TestHelpTopics : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgrammaInCartella> m_programma;
    core::windows::Container *m_main = nullptr;

    // The fragment of the topic the help window shows after F1 on focus.
    QString f1(QWidget *focus)
    {
        // For a widget in an MDI sub window this is the main window, because sub windows are not
        // top-level.
        QWidget *top = focus->window();
        top->activateWindow();
        // QVERIFY cannot be used in a function that returns a value, so a failed step returns a
        // text instead. It can never equal "ctxN", so the caller's QCOMPARE fails and prints the
        // reason.
        if (!QTest::qWaitForWindowActive(top))
            return QStringLiteral("window not active");
        focus->setFocus();
        // The focus may arrive later through the event loop, and a key sent too early would not
        // test the widget meant.
        if (!QTest::qWaitFor([focus] { return QApplication::focusWidget() == focus; }))
            return QStringLiteral("no focus on ") + focus->objectName();
        QTest::keyClick(focus, Qt::Key_F1);
        QTextBrowser *browser = core::ui::HelpSystem::instance().browser();
        // The fragment is read before close(), so the result does not depend on what closing does
        // to the browser. "none" stands for no browser at all.
        const QString fragment = browser ? browser->source().fragment() : QStringLiteral("none");
        if (browser)
            browser->close();
        return fragment;
    }

private slots:
    void initTestCase()
    {
        // The macro must expand to a string literal, as QStringLiteral takes nothing else. The
        // help file is set before any slot asks for a topic.
        core::ui::HelpSystem::instance().setHelpFile(QStringLiteral(VORDANETTO_HELP_FILE));
        // The program starts with an empty list of draws, so the windows and their topics have to
        // work without data.
        m_programma = std::make_unique<ProgrammaInCartella>(
            "guida", std::vector<archive::ArchiveTextFile::Draw>{});
        m_main = m_programma->main();
        app::registraFinestre(*m_main);
        m_main->resize(1366, 768);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

    void cleanupTestCase()
    {
        m_main = nullptr;
        m_programma.reset();
    }

    void everyWindowOfTheTableIsListed()
    {
        // Keeps the table complete: a window added to the registry without a line in WindowTopics
        // fails here by name, instead of being left out of the F1 rows unnoticed.
        std::set<QString> listed;
        for (const Expected &e : WindowTopics)
            listed.insert(QString::fromLatin1(e.window));
        for (const core::ui::WindowEntry &entry : m_main->registro())
            QVERIFY2(listed.count(entry.objectName), qPrintable(entry.objectName));
    }

    void f1InsideAWindowOpensItsTopic_data()
    {
        // Column names and types must agree with the QFETCH lines of the slot without the _data
        // suffix, which Qt Test runs once for each row.
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("context");
        for (const Expected &e : WindowTopics)
            QTest::newRow(e.window) << QString::fromLatin1(e.window) << e.context;
    }

    void f1InsideAWindowOpensItsTopic()
    {
        QFETCH(QString, window);
        QFETCH(int, context);
        // Created before the window opens and alive to the end of the row, so the count below is
        // taken after both the opening and F1.
        core::ui::ScriptedPrompts prompts;
        QWidget *finestra = m_main->apriFinestra(window);
        QVERIFY(finestra);
        // The row "Frm90" with 810 passes when f1 returns "ctx810".
        QCOMPARE(f1(focusInside(*finestra)), QStringLiteral("ctx%1").arg(context));
        QCOMPARE(prompts.shown().size(), std::size_t{0});
    }

    void f1OnATabPageOpensThePagesTopic_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("context");
        struct Row
        {
            const char *window, *tabs;
            // page is the zero-based index given to setCurrentIndex() and widget().
            int page, context;
        };
        // Page 0 of each window here has the same number as that window in WindowTopics, such as
        // 260 for Modulouguale. Change the two tables together.
        const Row rows[] = {
            {"archivio", "SSTab1", 0, 580},
            {"archivio", "SSTab1", 1, 590},
            {"archivio", "SSTab1", 2, 600},
            {"archivio", "SSTab1", 3, 610},
            {"Statistiche", "SSTab1", 0, 210},
            {"Statistiche", "SSTab1", 1, 350},
            {"Statistiche", "SSTab1", 2, 700},
            {"Modulouguale", "SSTab1", 0, 260},
            {"Modulouguale", "SSTab1", 1, 550},
            {"MetodiAutore", "SSTab1", 0, 510},
            {"MetodiAutore", "SSTab1", 1, 500},
            {"MetodiAutore", "SSTab1", 2, 520},
            {"Terzine", "SSTab2", 0, 300},
            {"Terzine", "SSTab2", 1, 310},
            {"Terzine", "SSTab2", 2, 320},
            {"NumeroSpiaSelezionati", "SSTab1", 0, 710},
            {"NumeroSpiaSelezionati", "SSTab1", 1, 720},
        };
        for (const Row &r : rows)
            QTest::addRow("%s %d", r.window, r.page)
                << QString::fromLatin1(r.window) << QString::fromLatin1(r.tabs) << r.page
                << r.context;
    }

    // F1 inside the page, and on the tab control itself while the page is
    // in front.
    void f1OnATabPageOpensThePagesTopic()
    {
        QFETCH(QString, window);
        QFETCH(QString, tabs);
        QFETCH(int, page);
        QFETCH(int, context);
        core::ui::ScriptedPrompts prompts;
        QWidget *finestra = m_main->apriFinestra(window);
        QVERIFY(finestra);
        auto *tab = finestra->findChild<QTabWidget *>(tabs);
        QVERIFY(tab);
        // The page must come to the front first, or focusInside would find no visible widget in it
        // and return the page itself.
        tab->setCurrentIndex(page);
        const QString expected = QStringLiteral("ctx%1").arg(context);
        QCOMPARE(f1(focusInside(*tab->widget(page))), expected);
        // The tab bar belongs to no single page, so its topic has to follow the current index:
        // with page 2 of Terzine in front it must give "ctx320", not the window's 300.
        QCOMPARE(f1(tab->tabBar()), expected);
    }

    void aPagesHelpButtonOpensTheUseOfThePage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("context");
        // The button numbers differ from the topics of the same pages: page 0 of MetodiAutore has
        // 510 for F1 and 390 for its button.
        QTest::newRow("methods detail") << "MetodiAutore"
                                        << "SSTab1" << 0 << "CmDHelp" << 390;
        QTest::newRow("methods statistics") << "MetodiAutore"
                                            << "SSTab1" << 1 << "Command14" << 400;
        QTest::newRow("methods in play") << "MetodiAutore"
                                         << "SSTab1" << 2 << "Command15" << 410;
    }

    // The button's topic, and F1 on the page afterwards still the page's.
    void aPagesHelpButtonOpensTheUseOfThePage()
    {
        QFETCH(QString, window);
        QFETCH(QString, tabs);
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(int, context);
        core::ui::ScriptedPrompts prompts;
        QWidget *finestra = m_main->apriFinestra(window);
        QVERIFY(finestra);
        auto *tab = finestra->findChild<QTabWidget *>(tabs);
        QVERIFY(tab);
        tab->setCurrentIndex(page);
        auto *help = tab->widget(page)->findChild<QAbstractButton *>(button);
        QVERIFY(help);
        // click() runs the button's slots before it returns, so the browser can be read at once. A
        // disabled button would ignore it.
        help->click();
        QTextBrowser *browser = core::ui::HelpSystem::instance().browser();
        QVERIFY(browser);
        QCOMPARE(browser->source().fragment(), QStringLiteral("ctx%1").arg(context));
        // Closed here so that the F1 check below starts without the button's help window in front.
        browser->close();
        // The lookup takes the tab's title and not its index, so renaming a tab can change what is
        // found.
        const int pageTopic = core::ui::helpTopic(window, tabs, tab->tabText(page));
        // If both topics were equal, the F1 check below could not tell the page's topic from the
        // one the button has just shown.
        QVERIFY(pageTopic > 0 && pageTopic != context);
        QCOMPARE(f1(tab->tabBar()), QStringLiteral("ctx%1").arg(pageTopic));
        QCOMPARE(prompts.shown().size(), std::size_t{0});
    }

    void escClosesTheHelpWindow()
    {
        core::ui::HelpSystem &help = core::ui::HelpSystem::instance();
        QVERIFY(help.showContext(610, m_main));
        // QPointer turns null if the browser is deleted while closing; a plain pointer would
        // dangle in the check below.
        QPointer<QTextBrowser> browser = help.browser();
        // Esc is sent once the help window is active, so that it arrives as it would from a user.
        QVERIFY(QTest::qWaitForWindowActive(browser));
        QTest::keyClick(browser, Qt::Key_Escape);
        // Closing may finish later in the event loop, so the condition is polled. A deleted
        // browser and a hidden one both count as closed.
        QTRY_VERIFY(!browser || !browser->isVisible());
    }
};

QTEST_MAIN(TestHelpTopics)
#include "tst_HelpTopics.moc"
