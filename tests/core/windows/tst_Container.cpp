#include "RealArchive.h"
#include "WindowFixture.h"
#include "app/FinestreApplicazione.h"
#include "core/SharedState.h"
#include "core/ui/Grid.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/ui/SharedSelection.h"
#include "core/windows/Container.h"
#include "core/windows/SelectionPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Fills the draw store with `count` draws, one a day from 01/01/2020.
void caricaEstrazioni(int count)
{
    core::shared().reimposta();
    const auto draws = WindowFixture::draws(count);
    core::ArchivioEstrazioni &store = core::shared().archivio;
    for (int d = 1; d <= count; ++d)
        store.setData(d, draws[static_cast<std::size_t>(d - 1)].date);
    store.chiudiCaricamento(count);
    store.costruisciIndici(1);
    core::InizializzaTabelle(core::shared().tabelle);
}

const QColor Yellow(255, 255, 0);
const QColor Cyan(0, 255, 255);
const QColor Salmon(255, 128, 128);
const QColor White(255, 255, 255);

} // namespace

class TestContainer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<core::windows::Container> m_window;

    template <typename T> T *child(const QString &name) const
    {
        T *found = m_window->findChild<T *>(name);
        if (!found)
            qFatal("missing control %s", qPrintable(name));
        return found;
    }
    core::ui::Grid *board(const char *name) const
    {
        return child<core::ui::Grid>(QLatin1String(name));
    }
    QScrollBar *bar(const char *name) const { return child<QScrollBar>(QLatin1String(name)); }
    QString text(const char *name) const { return child<QLabel>(QLatin1String(name))->text(); }
    const core::Selezione &sel() const { return m_window->selezione().selezione(); }

    void open(int draws)
    {
        caricaEstrazioni(draws);
        m_window = std::make_unique<core::windows::Container>(app::registroFinestre());
        m_window->carica();
        m_window->resize(1400, 800);
    }

private slots:
    void cleanup() { m_window.reset(); }

    void loadingSetsTheDefaults_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("size");
        QTest::newRow("30 draws") << 30 << 1 << QStringLiteral("30");
        QTest::newRow("120 draws") << 120 << 71 << QStringLiteral("50");
    }

    void loadingSetsTheDefaults()
    {
        QFETCH(int, draws);
        QFETCH(int, start);
        QFETCH(QString, size);
        open(draws);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Vordanetto 2027"));
        QVERIFY(!m_window->pannello()->isHidden());
        QCOMPARE(sel().EstrazioneInizio, start);
        QCOMPARE(sel().EstrazioneFine, draws);
        QCOMPARE(bar("Hinizio")->value(), start);
        QCOMPARE(bar("hFine")->maximum(), draws);
        QCOMPARE(text("Label6"), size);
        QCOMPARE(text("LabFine"), QString::number(draws) + QLatin1Char(' ') +
                                      QString::fromStdString(core::shared().archivio.data(draws)));
        QCOMPARE(sel().Colpi, 10);
        QCOMPARE(child<QComboBox>(QStringLiteral("Combo4"))->currentText(), QStringLiteral("10"));
        QCOMPARE(child<QComboBox>(QStringLiteral("Combo1"))->currentText(),
                 QStringLiteral("Libere"));
        QCOMPARE(child<QComboBox>(QStringLiteral("Combo2"))->currentText(),
                 QStringLiteral("Libere"));
        QCOMPARE(sel().TipoRuote, 0);
        QVERIFY(child<QRadioButton>(QStringLiteral("Opt2"))->isChecked());
        QCOMPARE(child<QPushButton>(QStringLiteral("Cmddistanza"))->text(), QStringLiteral("15"));
        QVERIFY(child<QCheckBox>(QStringLiteral("CHCD"))->isChecked());
        QVERIFY(!child<QCheckBox>(QStringLiteral("CHCS"))->isChecked());
        QVERIFY(child<QRadioButton>(QStringLiteral("Optsc"))->isChecked());
        QCOMPARE(text("Label1"), QString());
        for (int n = 1; n <= 90; ++n)
            QVERIFY(sel().NumeriSelezionati[static_cast<std::size_t>(n)]);
        QVERIFY(!sel().NumeriSelezionati[0]);
        for (int w = 0; w < 11; ++w) {
            QVERIFY(sel().RuoteSelezionate[static_cast<std::size_t>(w)]);
            QCOMPARE(board("FGI")->model().background(0, w), Cyan);
        }
        QCOMPARE(board("FGI")->model().text(0, 10), QStringLiteral("NZ"));
        QCOMPARE(board("FG3")->model().text(1, 0), QStringLiteral("46"));
        QCOMPARE(board("FG3")->model().background(1, 44), Yellow);
        for (int p = 1; p <= 5; ++p) {
            QVERIFY(sel().PosizioniR1[static_cast<std::size_t>(p)]);
            QVERIFY(sel().PosizioniR2[static_cast<std::size_t>(p)]);
        }
        QCOMPARE(board("FgP2")->model().background(0, 4), Salmon);
        QVERIFY(core::shared().coppie.RuoteAdiacenti[9][10]);
        QCOMPARE(core::shared().tabelle.GruppoVertibile[89], 8);
    }

    void barsDragEachOtherWhenTheyCross()
    {
        open(120);
        bar("hFine")->setValue(60);
        QCOMPARE(sel().EstrazioneFine, 60);
        QCOMPARE(sel().EstrazioneInizio, 60);
        QCOMPARE(bar("Hinizio")->value(), 60);
        QCOMPARE(text("Label6"), QStringLiteral("1"));
        bar("Hinizio")->setValue(90);
        QCOMPARE(bar("hFine")->value(), 90);
        QCOMPARE(text("Label6"), QStringLiteral("1"));
        m_window->pannello()->setInizio(5000); // clamped, never an error
        QCOMPARE(sel().EstrazioneInizio, 120);
        QCOMPARE(sel().EstrazioneFine, 120);
        m_window->pannello()->setFine(-4);
        QCOMPARE(sel().EstrazioneFine, 1);
        QCOMPARE(sel().EstrazioneInizio, 1);
    }

    // The archive management rebuilds the store while the window is open:
    // the range end goes to the new newest draw, and the end bar, its label
    // and the count of draws go with it, for a store that grew or shrank.
    void archiveRebuildMovesTheEndBarItsLabelAndTheCount_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("count");
        QTest::newRow("grown to 150") << 120 << 150 << 71 << QStringLiteral("80");
        QTest::newRow("shrunk to 80") << 120 << 80 << 71 << QStringLiteral("10");
        QTest::newRow("shrunk below the start") << 120 << 50 << 50 << QStringLiteral("1");
    }

    void archiveRebuildMovesTheEndBarItsLabelAndTheCount()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, start);
        QFETCH(QString, count);
        open(before);
        const auto draws = WindowFixture::draws(after);
        core::ArchivioEstrazioni &store = core::shared().archivio;
        for (int d = 1; d <= after; ++d)
            store.setData(d, draws[static_cast<std::size_t>(d - 1)].date);
        store.chiudiCaricamento(after);
        m_window->pannello()->aggiornaMassimo(after);
        for (const char *name : {"hFine", "Hinizio"})
            QCOMPARE(bar(name)->maximum(), after);
        QCOMPARE(sel().EstrazioneFine, after);
        QCOMPARE(bar("hFine")->value(), after);
        QCOMPARE(text("LabFine"), QString::number(after) + QLatin1Char(' ') +
                                      QString::fromStdString(store.data(after)));
        QCOMPARE(sel().EstrazioneInizio, start);
        QCOMPARE(bar("Hinizio")->value(), start);
        QCOMPARE(text("Label6"), count);
    }

    // The panel is one strip of about 1545 twips: on a 1366 pixel wide
    // window nothing in it overlaps; on a narrower one it scrolls sideways
    // and keeps its controls apart.
    void panelFitsTheScreensPeopleUse_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1366") << 1366 << false;
        QTest::newRow("1920") << 1920 << false;
        QTest::newRow("1024") << 1024 << true;
    }

    void panelFitsTheScreensPeopleUse()
    {
        QFETCH(int, width);
        QFETCH(bool, scrolls);
        open(120);
        m_window->resize(width, 740);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *panel = m_window->pannello();
        QVERIFY(panel->height() <= 112);
        QCOMPARE(panel->width() > m_window->width(), scrolls);
        QList<QWidget *> controls;
        for (QWidget *c : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (c->isVisible() && !c->objectName().isEmpty())
                controls.append(c);
        QVERIFY(controls.size() > 30);
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY2(panel->rect().contains(controls[i]->geometry()),
                     qPrintable(controls[i]->objectName()));
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + QLatin1Char('/') +
                                    controls[j]->objectName()));
        }
    }

    void quickRangesThatDoNotFitChangeNothing_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("start");
        QTest::newRow("100 fits exactly") << 120 << 100 << 0 << 1;
        QTest::newRow("100 does not fit") << 120 << 80 << 0 << 71;
        QTest::newRow("1000 of 1500") << 1500 << 1500 << 3 << 501;
    }

    void quickRangesThatDoNotFitChangeNothing()
    {
        QFETCH(int, draws);
        QFETCH(int, end);
        QFETCH(int, label);
        QFETCH(int, start);
        open(draws);
        bar("Hinizio")->setValue(71);
        bar("hFine")->setValue(end);
        QTest::mouseClick(child<QLabel>(QStringLiteral("LabelX(%1)").arg(label)), Qt::LeftButton);
        QCOMPARE(sel().EstrazioneInizio, start);
        QCOMPARE(sel().EstrazioneFine, end);
    }

    void doubleClickOnTheStartLabelMakesBothEndsTheNewestDraw()
    {
        open(120);
        bar("hFine")->setValue(100);
        QTest::mouseDClick(child<QLabel>(QStringLiteral("LabINizio")), Qt::LeftButton);
        QCOMPARE(sel().EstrazioneInizio, 120);
        QCOMPARE(sel().EstrazioneFine, 120);
        bar("Hinizio")->setValue(10);
        bar("hFine")->setValue(50);
        QTest::mouseDClick(child<QLabel>(QStringLiteral("LabFine")), Qt::LeftButton);
        QCOMPARE(sel().EstrazioneFine, 120);
        QCOMPARE(sel().EstrazioneInizio, 10);
    }

    void boardTogglesRebuildTheSelection()
    {
        open(30);
        core::ui::Grid *numbers = board("FG3");
        emit numbers->clicked(0, 6); // number 7
        QVERIFY(!sel().NumeriSelezionati[7]);
        QCOMPARE(numbers->model().background(0, 6), White);
        emit numbers->clicked(0, 6);
        QVERIFY(sel().NumeriSelezionati[7]);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command11")), Qt::LeftButton);
        for (int n = 0; n < 100; ++n)
            QVERIFY(!sel().NumeriSelezionati[static_cast<std::size_t>(n)]);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command12")), Qt::LeftButton);
        QVERIFY(sel().NumeriSelezionati[90]);

        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command14")), Qt::LeftButton);
        for (int w = 0; w < 11; ++w) {
            QVERIFY(!sel().RuoteSelezionate[static_cast<std::size_t>(w)]);
            QCOMPARE(board("FGI")->model().background(0, w), White);
        }
        emit board("FGI")->clicked(0, 9);
        QVERIFY(sel().RuoteSelezionate[9]);
        QVERIFY(!sel().RuoteSelezionate[8]);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command13")), Qt::LeftButton);
        for (int w = 0; w < 11; ++w)
            QVERIFY(sel().RuoteSelezionate[static_cast<std::size_t>(w)]);

        emit board("FgP1")->clicked(0, 2);
        QVERIFY(!sel().PosizioniR1[3]);
        QVERIFY(sel().PosizioniR2[3]);
        QTest::mouseDClick(child<QLabel>(QStringLiteral("Label2")), Qt::LeftButton);
        for (int p = 1; p <= 5; ++p)
            QVERIFY(sel().PosizioniR1[static_cast<std::size_t>(p)]);
        QCOMPARE(board("FgP1")->model().background(0, 2), Salmon);

        const core::Selezione fromControls = m_window->pannello()->selezioneDaiControlli();
        QCOMPARE(fromControls.NumeriSelezionati, sel().NumeriSelezionati);
        QCOMPARE(fromControls.RuoteSelezionate, sel().RuoteSelezionate);
        QCOMPARE(fromControls.ValoreSommaDistanza, 15);
        QVERIFY(fromControls.ModoDistanza);
    }

    void listsFollowWhatIsPickedOrTyped()
    {
        open(30);
        auto *combo2 = child<QComboBox>(QStringLiteral("Combo2"));
        combo2->setCurrentIndex(3);
        QCOMPARE(sel().TipoRuote, 3);
        combo2->setEditText(QStringLiteral("Nessuna"));
        QCOMPARE(sel().TipoRuote, -1);
        auto *combo4 = child<QComboBox>(QStringLiteral("Combo4"));
        combo4->setEditText(QStringLiteral("7"));
        QCOMPARE(sel().Colpi, 7);
        combo4->setEditText(QStringLiteral("abc")); // no number: colpi stays
        QCOMPARE(sel().Colpi, 7);
        combo4->setEditText(QStringLiteral("0"));
        QCOMPARE(sel().Colpi, 7);
        combo4->setEditText(QStringLiteral("400"));
        QCOMPARE(sel().Colpi, 50);
    }

    // What the colpi box shows once typing ends is what the analyses use.
    // Inside the main window a fixed window keeps a frame with the close button
    // alone; any other window keeps minimise and maximise.
    void fixedWindowsOfferOnlyTheCloseButton()
    {
        caricaEstrazioni(30);
        core::ui::WindowRegistry registro{
            {QStringLiteral("Fissa"), QStringLiteral("Finestra fissa"),
             [](core::ui::MainWindow &) {
                 auto *w = new QWidget;
                 w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowCloseButtonHint);
                 return w;
             }},
            {QStringLiteral("Libera"), QStringLiteral("Finestra libera"),
             [](core::ui::MainWindow &) { return new QWidget; }},
        };
        core::windows::Container main(registro);
        main.carica();
        const auto frame = [&](const char *name) {
            auto *sub = qobject_cast<QMdiSubWindow *>(
                main.apriFinestra(QLatin1String(name))->parentWidget());
            if (!sub)
                qFatal("not a sub-window");
            return sub->windowFlags();
        };
        const Qt::WindowFlags fixed = frame("Fissa");
        QVERIFY(fixed.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!fixed.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!fixed.testFlag(Qt::WindowMaximizeButtonHint));
        const Qt::WindowFlags free = frame("Libera");
        QVERIFY(free.testFlag(Qt::WindowMinimizeButtonHint) ||
                !free.testFlag(Qt::CustomizeWindowHint));
    }

    // Windows open in a cascade inside the work area; one that would cross an
    // edge is moved back in, one larger than the area starts at its top-left
    // corner, and a work area that shrinks brings every window back inside.
    void subWindowsStayInsideTheWorkArea()
    {
        caricaEstrazioni(30);
        auto sized = [](int width, int height) {
            return [width, height](core::ui::MainWindow &) {
                auto *window = new QWidget;
                window->resize(width, height);
                return window;
            };
        };
        core::windows::Container main({
            {QStringLiteral("Piccola"), QStringLiteral("Piccola"), sized(200, 150)},
            {QStringLiteral("Seconda"), QStringLiteral("Seconda"), sized(200, 150)},
            {QStringLiteral("Alta"), QStringLiteral("Alta"), sized(300, 560)},
            {QStringLiteral("Enorme"), QStringLiteral("Enorme"), sized(3000, 3000)},
        });
        main.carica();
        main.resize(1000, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto sub = [&main](const char *name) {
            return qobject_cast<QMdiSubWindow *>(
                main.apriFinestra(QLatin1String(name))->parentWidget());
        };
        const QRect area = main.areaMdi()->viewport()->rect();
        QMdiSubWindow *piccola = sub("Piccola");
        QMdiSubWindow *seconda = sub("Seconda");
        QCOMPARE(piccola->pos(), QPoint(0, 0));
        QVERIFY(seconda->x() > 0 && seconda->x() == seconda->y());
        QMdiSubWindow *alta = sub("Alta");
        QVERIFY(area.contains(alta->geometry()));
        QCOMPARE(sub("Enorme")->pos(), QPoint(0, 0));
        main.resize(700, 500);
        QTRY_COMPARE(main.areaMdi()->viewport()->height() < area.height(), true);
        const QRect smaller = main.areaMdi()->viewport()->rect();
        for (QMdiSubWindow *window : {piccola, seconda})
            QVERIFY(smaller.contains(window->geometry()));
        QCOMPARE(alta->y(), std::max(0, smaller.height() - alta->height()));
    }

    // A window larger than the work area, from the start or once the main
    // window is made smaller, is reached whole through the area's scroll
    // bars: its frame's top left at their start, its bottom right at their end.
    void workAreaScrollsToEveryPartOfAWindow_data()
    {
        QTest::addColumn<QSize>("mainBefore");
        QTest::addColumn<QSize>("mainAfter");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("larger from the start") << QSize(800, 560) << QSize(800, 560) << true;
        QTest::newRow("main window made smaller") << QSize(1366, 768) << QSize(700, 450) << true;
        QTest::newRow("main window large enough") << QSize(1366, 768) << QSize(1366, 768) << false;
    }
    void workAreaScrollsToEveryPartOfAWindow()
    {
        QFETCH(QSize, mainBefore);
        QFETCH(QSize, mainAfter);
        QFETCH(bool, scrolls);
        caricaEstrazioni(30);
        core::windows::Container main({core::ui::fixed(
            {QStringLiteral("Grande"), QStringLiteral("Grande"), [](core::ui::MainWindow &) {
                 auto *window = new QWidget;
                 window->resize(900, 480);
                 return window;
             }})});
        main.carica();
        main.resize(mainBefore);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto *sub = qobject_cast<QMdiSubWindow *>(
            main.apriFinestra(QStringLiteral("Grande"))->parentWidget());
        QVERIFY(sub);
        main.resize(mainAfter);
        QMdiArea *area = main.areaMdi();
        QScrollBar *across = area->horizontalScrollBar();
        QScrollBar *down = area->verticalScrollBar();
        QTRY_COMPARE(across->isVisible() || down->isVisible(), scrolls);
        QVERIFY(area->viewport()->rect().contains(sub->geometry().topLeft()));
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        QApplication::processEvents();
        const QRect seen = area->viewport()->rect();
        QVERIFY2(seen.contains(sub->geometry().bottomRight()),
                 qPrintable(QStringLiteral("%1,%2 outside %3x%4")
                                .arg(sub->geometry().right())
                                .arg(sub->geometry().bottom())
                                .arg(seen.width())
                                .arg(seen.height())));
        across->setValue(across->minimum());
        down->setValue(down->minimum());
        QApplication::processEvents();
        QVERIFY(seen.contains(sub->geometry().topLeft()));
    }

    // A window of the table that stands on its own opens beside the main
    // window, once, and a closed one opens afresh.
    void separateWindowsOpenBesideTheMainWindow()
    {
        caricaEstrazioni(30);
        core::ui::WindowRegistry registro{
            {QStringLiteral("Separata"), QStringLiteral("Finestra separata"),
             [](core::ui::MainWindow &) { return new QWidget; }, true},
        };
        core::windows::Container main(registro);
        main.carica();
        QPointer<QWidget> first = main.apriFinestra(QStringLiteral("Separata"));
        QVERIFY(first);
        QVERIFY(first->isWindow());
        QCOMPARE(first->parentWidget(), nullptr);
        QCOMPARE(first->windowTitle(), QStringLiteral("Finestra separata"));
        QCOMPARE(main.apriFinestra(QStringLiteral("Separata")), first.data());
        QCOMPARE(main.finestra(QStringLiteral("Separata")), first.data());
        first->close();
        QTRY_VERIFY(first.isNull());
        QWidget *second = main.apriFinestra(QStringLiteral("Separata"));
        QVERIFY(second && second->isVisible());
        delete second;
    }

    // Windows no command opens are still rows of the program's table.
    void windowsNothingOpensAreInTheTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("separate");
        QTest::newRow("Frm90") << "Frm90"
                               << "Numeri presenti" << false;
        QTest::newRow("ElencoEstrazioni") << "ElencoEstrazioni"
                                          << "Elenco estrazioni" << false;
        QTest::newRow("VerificaPrevisione") << "VerificaPrevisione"
                                            << "Verifica previsione" << false;
        QTest::newRow("Storia") << "Storia"
                                << "Resoconto storico" << true;
        QTest::newRow("TerzineSpione") << "TerzineSpione"
                                       << "La cinquina spiona" << false;
    }

    void windowsNothingOpensAreInTheTable()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, separate);
        open(30);
        QPointer<QWidget> window = m_window->apriFinestra(name);
        QVERIFY(window);
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->parentWidget() == nullptr, separate);
        if (separate)
            delete window.data();
    }

    void colpiBoxShowsTheColpiInForce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("colpi");
        QTest::newRow("a number") << "12" << 12;
        QTest::newRow("a number and words") << " 12 colpi" << 12;
        QTest::newRow("no number") << "abc" << 7;
        QTest::newRow("zero") << "0" << 7;
        QTest::newRow("negative") << "-1" << 7;
        QTest::newRow("above the longest check") << "9999" << 50;
        QTest::newRow("beyond every whole type") << "100000000000000000000" << 50;
    }

    void colpiBoxShowsTheColpiInForce()
    {
        QFETCH(QString, typed);
        QFETCH(int, colpi);
        open(30);
        auto *combo4 = child<QComboBox>(QStringLiteral("Combo4"));
        combo4->setEditText(QStringLiteral("7"));
        combo4->setEditText(typed);
        QTest::keyClick(combo4->lineEdit(), Qt::Key_Return);
        QCOMPARE(sel().Colpi, colpi);
        QCOMPARE(combo4->currentText(), QString::number(colpi));
        // A window that changes the colpi is shown too.
        m_window->selezione().setColpi(3);
        QCOMPARE(combo4->currentText(), QStringLiteral("3"));
    }

    // A run started while a refused text is still being typed shows the colpi it uses.
    void colpiBoxShowsTheColpiOfARunStartedWhileTyping_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("sums and distances") << "Statistiche"
                                            << "Command9";
        QTest::newRow("equal pair") << "Modulouguale"
                                    << "Command3";
        QTest::newRow("methods") << "MetodiAutore"
                                 << "Command13";
    }

    void colpiBoxShowsTheColpiOfARunStartedWhileTyping()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        open(30);
        m_window->show();
        auto *combo4 = child<QComboBox>(QStringLiteral("Combo4"));
        QWidget *analysis = m_window->apriFinestra(window);
        QVERIFY(analysis);
        combo4->lineEdit()->setFocus();
        for (const char *typed : {"0", "abc"}) {
            combo4->setEditText(QLatin1String(typed));
            QCOMPARE(sel().Colpi, 10);
            auto *run = analysis->findChild<QPushButton *>(button);
            QVERIFY(run);
            run->click();
            QCOMPARE(combo4->currentText(), QStringLiteral("10"));
        }
    }

    void searchesMoveTheBarsOrSayNothingWasFound_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("messages");
        QTest::newRow("index 12 on the start") << "Command18"
                                               << "12" << 12 << 120 << 0;
        QTest::newRow("index 0") << "Command18"
                                 << "0" << 71 << 120 << 0;
        QTest::newRow("index negative") << "Command19"
                                        << "-5" << 71 << 120 << 0;
        QTest::newRow("index above newest") << "Command19"
                                            << "121" << 71 << 120 << 0;
        QTest::newRow("index not a number") << "Command18"
                                            << "dodici" << 71 << 120 << 0;
        QTest::newRow("index empty") << "Command18"
                                     << "" << 71 << 120 << 0;
        QTest::newRow("index beyond 16 bits") << "Command19"
                                              << "70000" << 71 << 120 << 0;
        QTest::newRow("index on the end") << "Command19"
                                          << "80" << 71 << 80 << 0;
        QTest::newRow("date on the end drags the start") << "Command20"
                                                         << "05/03/2020" << 61 << 61 << 0;
        QTest::newRow("date drags the end") << "Command17"
                                            << "10/04/2020" << 94 << 120 << 0;
        QTest::newRow("two-digit year") << "Command17"
                                        << "05/03/20" << 71 << 120 << 1;
        QTest::newRow("cancelled date") << "Command20"
                                        << "" << 71 << 120 << 1;
    }

    void searchesMoveTheBarsOrSayNothingWasFound()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, messages);
        open(120);
        core::ui::ScriptedPrompts prompts;
        prompts.queueInput(typed);
        QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton);
        QCOMPARE(sel().EstrazioneInizio, start);
        QCOMPARE(sel().EstrazioneFine, end);
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Message), messages);
        if (messages) {
            QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Message).text,
                     QStringLiteral("Data non trovata"));
            QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Message).title,
                     QStringLiteral("Cerca data"));
        }
    }

    void toolbarOpensEachWindowOnceAndBringsItToTheFront()
    {
        open(30);
        int loads = 0;
        m_window->registraFinestra(QStringLiteral("Statistiche"),
                                   QStringLiteral("Modulo somma e distanza"), [&loads] {
                                       ++loads;
                                       return new QWidget;
                                   });
        const std::pair<const char *, const char *> buttons[] = {
            {"Command1", "Gestione archivio DB"},
            {"Command4", "Modulo somma e distanza"},
            {"Command10", "Modulo ambo uguale"},
            {"Command9", "Metodi di Fenzolari"},
            {"Command5", "Laboratorio delle terzine"},
            {"Command16", "La cinquina spiona"},
            {"Command15", "Numeri spia"},
            {"Command2", "Mini elenco"},
            {"Command21", "Ritardi dei numeri"},
            {"Cmddistanza", "Distanze, somme, selezione"}};
        m_window->show();
        for (const auto &[name, caption] : buttons) {
            QAbstractButton *button = m_window->findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY2(button, name);
            button->click();
            QMdiSubWindow *active = m_window->areaMdi()->activeSubWindow();
            QVERIFY(active);
            QCOMPARE(active->widget()->windowTitle(), QString::fromUtf8(caption));
        }
        QCOMPARE(m_window->areaMdi()->subWindowList().size(), 10);
        child<QToolButton>(QStringLiteral("Command4"))->click();
        QCOMPARE(loads, 1);
        QCOMPARE(m_window->areaMdi()->activeSubWindow()->widget()->objectName(),
                 QStringLiteral("Statistiche"));
        QCOMPARE(m_window->areaMdi()->subWindowList().size(), 10);
        // A closed window is unloaded: the next showing loads it afresh.
        m_window->areaMdi()->activeSubWindow()->close();
        QTRY_VERIFY(!m_window->finestra(QStringLiteral("Statistiche")));
        child<QToolButton>(QStringLiteral("Command4"))->click();
        QCOMPARE(loads, 2);
        // The spy quintet's "3" stands right beside "T3"; its picture twin stays hidden.
        QVERIFY(m_window->findChild<QToolButton *>(QStringLiteral("Command6"))->isHidden());
        const QToolButton *t3 = child<QToolButton>(QStringLiteral("Command5"));
        const QToolButton *quintet = child<QToolButton>(QStringLiteral("Command16"));
        QVERIFY(quintet->isVisible());
        QCOMPARE(quintet->text(), QStringLiteral("3"));
        QCOMPARE(quintet->toolTip(), QStringLiteral("La cinquina spiona"));
        QCOMPARE(quintet->y(), t3->y());
        QVERIFY(quintet->x() > t3->x() + t3->width() - 1 &&
                quintet->x() < t3->x() + t3->width() + 8);
    }

    void realArchiveOpensOnTheLastFiftyDraws()
    {
        core::shared().reimposta();
        if (!caricaArchivioReale(core::shared().archivio))
            QSKIP("the real archive is not here");
        m_window = std::make_unique<core::windows::Container>(app::registroFinestre());
        m_window->carica();
        m_window->resize(1600, 900);
        m_window->show();
        m_window->apriFinestra(QStringLiteral("Statistiche"));
        QCOMPARE(sel().EstrazioneFine, 7359);
        QCOMPARE(sel().EstrazioneInizio, 7310);
        QCOMPARE(text("LabFine"), QStringLiteral("7359 01/08/2026"));
        QCOMPARE(text("Label6"), QStringLiteral("50"));
        WindowFixture::screenshot(m_window.get(), QStringLiteral("container"));
    }

    void helpButtonAsksForTheMainWindowTopic()
    {
        open(30);
        core::ui::ScriptedPrompts prompts; // the help file is absent here: the user is told
        int context = 0;
        connect(m_window.get(), &core::windows::Container::aiutoRichiesto, this,
                [&context](int c) { context = c; });
        child<QToolButton>(QStringLiteral("CmDHelp"))->click();
        QCOMPARE(context, 220);
    }
};

QTEST_MAIN(TestContainer)
#include "tst_Container.moc"
