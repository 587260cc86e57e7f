/*
 * Shows the real main window with the program's windows registered, then measures widget
 * rectangles to find controls that are cut off or lie over each other. ordineApertura fixes the
 * order of opening, and difetti turns the geometry under one widget into readable lines with the
 * help of parteVisibile, controllo and nominato. The test slots gather such lines for a whole run
 * and fail once at the end, so one failure lists the faults of several windows. They share one
 * main window, and nothing here closes the windows they open, so later checks run with earlier
 * windows still around.
 */
#include "ProgrammaInCartella.h"
#include "RealArchive.h"
#include "WindowFixture.h"
#include "app/FinestreApplicazione.h"
#include "core/windows/Container.h"
#include "core/windows/SelectionPanel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>

// Opens every window of the program's table through the real main window, one
// after another as a user does (the toolbar's order first), on the screen the
// test runs on (1366x768 and 1920x1080 in the test list), and checks that each
// lies inside the work area with every control whole.

namespace {

// The toolbar's windows in its order, then the panel's other buttons' windows,
// then every other window of the table.
QStringList ordineApertura(const core::ui::WindowRegistry &registro)
{
    // These names must match the registry's objectName exactly, case included, because contains()
    // below compares them as they stand. They stay in the result even when the registry has no
    // such entry.
    QStringList nomi = {QStringLiteral("archivio"),
                        QStringLiteral("Statistiche"),
                        QStringLiteral("Modulouguale"),
                        QStringLiteral("MetodiAutore"),
                        QStringLiteral("Terzine"),
                        QStringLiteral("TerzineSpione"),
                        QStringLiteral("NumeroSpiaSelezionati"),
                        QStringLiteral("Estrazioni_minielenco"),
                        QStringLiteral("FrmRitardi"),
                        QStringLiteral("Distanze2")};
    for (const core::ui::WindowEntry &entry : registro)
        if (!nomi.contains(entry.objectName))
            nomi.append(entry.objectName);
    return nomi;
}

// The controls a user reads or clicks: a cut one hides text or a button.
bool controllo(const QWidget &w)
{
    // className() gives the name of the object's own class, so the "Grid" test does not look at
    // base classes, while inherits() does. A class derived from a grid but named otherwise has to
    // pass one of the other tests.
    return qobject_cast<const QLabel *>(&w) || qobject_cast<const QAbstractButton *>(&w) ||
           qobject_cast<const QLineEdit *>(&w) || qobject_cast<const QComboBox *>(&w) ||
           qobject_cast<const QAbstractSpinBox *>(&w) || qobject_cast<const QProgressBar *>(&w) ||
           QByteArray(w.metaObject()->className()).endsWith("Grid") ||
           w.inherits("QAbstractItemView") || w.inherits("QCalendarWidget");
}

bool nominato(const QWidget &w)
{
    // Qt gives its own inner widgets names such as qt_scrollarea_viewport; they are parts of a
    // control and not controls laid out by the program.
    return !w.objectName().isEmpty() && !w.objectName().startsWith(QLatin1String("qt_"));
}

// The part of w its ancestors up to (and including) top leave visible, in
// top's coordinates.
QRect parteVisibile(const QWidget &w, const QWidget &top)
{
    // mapTo() needs top to be w itself or one of its ancestors. A label 100 wide at x 950 in a top
    // 1000 wide starts as 950..1049 and is clipped to 50 pixels.
    QRect visibile(w.mapTo(&top, QPoint(0, 0)), w.size());
    for (const QWidget *p = w.parentWidget(); p; p = p->parentWidget()) {
        // Clipping at each level matters: a scroll area in between can hide a control that would
        // still fit inside top. Once nothing is left, the rectangle stays empty with width and
        // height 0.
        visibile &= QRect(p->mapTo(&top, QPoint(0, 0)), p->size());
        if (p == &top)
            break;
    }
    return visibile;
}

// What is wrong with the controls of window: one line a fault.
QStringList difetti(const QWidget &window)
{
    QStringList trovati;
    const QList<QWidget *> figli = window.findChildren<QWidget *>();
    for (const QWidget *w : figli) {
        // Pages of a tab control that are not in front are hidden, so isVisibleTo() leaves their
        // controls out; what gets measured is the page showing now.
        if (!nominato(*w) || !w->isVisibleTo(&window) || !controllo(*w))
            continue;
        const QRect visibile = parteVisibile(*w, window);
        // One pixel may be missing in each direction: 99 of 100 passes, 98 of 100 is reported.
        if (visibile.width() < w->width() - 1 || visibile.height() < w->height() - 1)
            trovati << QStringLiteral("%1 is cut: %2x%3 of %4x%5 shown")
                           .arg(w->objectName())
                           .arg(visibile.width())
                           .arg(visibile.height())
                           .arg(w->width())
                           .arg(w->height());
    }
    // Named sibling controls over each other (2 px of frame may touch).
    for (const QWidget *a : figli) {
        if (!nominato(*a) || !a->isVisibleTo(&window))
            continue;
        for (const QWidget *b : figli) {
            // Comparing the pointers takes each pair once and skips a widget against itself. Both
            // must have the same parent, since geometry() is in the parent's coordinates. One
            // control in the pair is enough, so a frame lying over a button counts too.
            if (b <= a || b->parentWidget() != a->parentWidget() || !nominato(*b) ||
                !b->isVisibleTo(&window) || !(controllo(*a) || controllo(*b)))
                continue;
            const QRect comune = a->geometry() & b->geometry();
            // Both sides must exceed 2 pixels: a shared strip of 40x2 passes, a corner of 3x3 is
            // reported.
            if (comune.width() > 2 && comune.height() > 2)
                trovati << QStringLiteral("%1 and %2 overlap by %3x%4")
                               .arg(a->objectName(), b->objectName())
                               .arg(comune.width())
                               .arg(comune.height());
        }
    }
    return trovati;
}

} // namespace

class TestDisposizioneFinestre : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgrammaInCartella> m_programma;
    // Plain pointer taken from m_programma->main() and never deleted here; cleanupTestCase clears
    // it before m_programma goes.
    core::windows::Container *m_main = nullptr;

    // The panel with the strip that scrolls it sideways on a narrow screen.
    const QWidget *pannello() const
    {
        // Found by object name, and both callers dereference the result, so the main window must
        // keep a widget of this name.
        return m_main->findChild<QWidget *>(QStringLiteral("ScorrimentoPannello"));
    }

private slots:
    void initTestCase()
    {
        m_programma =
            std::make_unique<ProgrammaInCartella>("disposizione", estrazioniRealiOSintetiche(400));
        m_main = m_programma->main();
        app::registraFinestre(*m_main);
        m_main->showMaximized();
        // The final size of a maximised window comes from the window system, so the slots must not
        // measure before it is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

    void cleanupTestCase()
    {
        m_main = nullptr;
        m_programma.reset();
    }

    void mainWindowFillsTheScreen()
    {
        const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(schermo.contains(m_main->frameGeometry()),
                 qPrintable(QStringLiteral("main window %1,%2 %3x%4 on a %5x%6 screen")
                                .arg(m_main->x())
                                .arg(m_main->y())
                                .arg(m_main->frameGeometry().width())
                                .arg(m_main->frameGeometry().height())
                                .arg(schermo.width())
                                .arg(schermo.height())));
        // The main window's own controls are checked before the next slot opens the others, which
        // tells a panel fault at start from one that appears later.
        QStringList trovati = difetti(*pannello());
        QVERIFY2(trovati.isEmpty(), qPrintable(trovati.join(QLatin1Char('\n'))));
    }

    void everyWindowLiesWholeInsideTheWorkArea()
    {
        const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList trovati;
        for (const QString &nome : ordineApertura(m_main->registro())) {
            QWidget *finestra = m_main->apriFinestra(nome);
            // A window that does not open becomes one more line, and the loop goes on to the rest.
            if (!finestra) {
                trovati << nome + QStringLiteral(": does not open");
                continue;
            }
            // Lets the event loop run for 20 ms so that pending layout and resize events are
            // handled before measuring.
            QTest::qWait(20);
            // QMdiArea wraps its windows in a QMdiSubWindow, which is then the parent. A null sub
            // means a window outside the area, measured with its frame against the screen instead.
            auto *sub = qobject_cast<QMdiSubWindow *>(finestra->parentWidget());
            // Sub windows are children of the viewport, so both rectangles use its coordinates. It
            // is read again for each window, as its size can change between them.
            const QRect area = m_main->areaMdi()->viewport()->rect();
            const QRect dove = sub ? sub->geometry() : finestra->frameGeometry();
            // In an area 1366 wide, a sub window at x 900 and 500 wide would end at 1400 and be
            // reported.
            if (!(sub ? area : schermo).contains(dove))
                trovati << QStringLiteral("%1: at %2,%3 %4x%5 leaves the %6x%7 work area")
                               .arg(nome)
                               .arg(dove.x())
                               .arg(dove.y())
                               .arg(dove.width())
                               .arg(dove.height())
                               .arg((sub ? area : schermo).width())
                               .arg((sub ? area : schermo).height());
            for (const QString &difetto : difetti(*finestra))
                trovati << nome + QStringLiteral(": ") + difetto;
            WindowFixture::screenshot(m_main, QStringLiteral("dopo-") + nome);
        }
        // The panel stays whole with every window open.
        for (const QString &difetto : difetti(*pannello()))
            trovati << QStringLiteral("main window: ") + difetto;
        QVERIFY2(trovati.isEmpty(), qPrintable(trovati.join(QLatin1Char('\n'))));
    }

    void fixedWindowsCannotBeResized()
    {
        QStringList trovati;
        for (const core::ui::WindowEntry &entry : m_main->registro()) {
            if (!entry.fixed)
                continue;
            QWidget *finestra = m_main->apriFinestra(entry.objectName);
            auto *sub =
                finestra ? qobject_cast<QMdiSubWindow *>(finestra->parentWidget()) : nullptr;
            // Windows outside the MDI area are passed over here, and a failure to open is already
            // reported by the slot before.
            if (!sub)
                continue;
            const Qt::WindowFlags flags = sub->windowFlags();
            // Equal minimum and maximum sizes leave the user nothing to drag, which is the state
            // setFixedSize() produces.
            if (sub->minimumSize() != sub->maximumSize())
                trovati << entry.objectName + QStringLiteral(": can be resized");
            // CustomizeWindowHint turns off the default title bar hints, so its absence is
            // reported as well as the presence of either button.
            if (flags.testFlag(Qt::WindowMinimizeButtonHint) ||
                flags.testFlag(Qt::WindowMaximizeButtonHint) ||
                !flags.testFlag(Qt::CustomizeWindowHint))
                trovati << entry.objectName + QStringLiteral(": has a minimise or maximise button");
        }
        QVERIFY2(trovati.isEmpty(), qPrintable(trovati.join(QLatin1Char('\n'))));
    }
};

// The test class is declared in a .cpp file, so moc's output has to be included after it for the
// Q_OBJECT members to be defined.
QTEST_MAIN(TestDisposizioneFinestre)
#include "tst_DisposizioneFinestre.moc"
