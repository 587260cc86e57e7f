/*
 * Checks the statistics window from the outside: the shape, texts, widths and colours of its
 * grids, its tabs and help contexts, its buttons, copying, printing, and the pixels it paints.
 * Tests with a `_data` partner run once per row of that table, and each run builds its own window,
 * so nothing carries over between them. Controls are mostly found by object name, which makes
 * those names part of what is tested. Prompts are answered by a script queued before the click,
 * and print output goes to a folder given by the test. Screenshots are written only when an
 * environment variable names a folder.
 */
#include "CasiDiProva.h"
#include "FinestraStatistiche.h"
#include "GrigliaDiProva.h"
#include "app/FinestreApplicazione.h"
#include "core/Palette.h"
#include "core/ui/Clipboard.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/ui/SharedSelection.h"
#include "core/windows/Container.h"
#include "core/windows/SelectionPanel.h"
#include "sums_distances/ColoriEsito.h"
#include "sums_distances/ui/PitturaCasi.h"
#include "sums_distances/ui/Statistiche.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using sums_distances::Uscita;

// Qt Test runs the private slots that take no arguments, and feeds each from the slot of the same
// name plus `_data` where there is one. A failed QVERIFY or QCOMPARE returns from the current
// function, so later lines may rely on what earlier checks established.
class TestStatistiche : public QObject
{
    Q_OBJECT

private:
    // Finds a grid by object name and hands out its model. QVERIFY cannot be used here, because it
    // expands to a plain `return;` and this function returns a value; qFatal ends the whole run
    // with the missing name instead. The reference belongs to the grid, so it must not outlive the
    // window of the calling test.
    static core::ui::GridModel &model(const sums_distances::ui::Statistiche &w, const QString &name)
    {
        auto *grid = w.findChild<core::ui::Grid *>(name);
        if (!grid)
            qFatal("no grid %s", qPrintable(name));
        return grid->model();
    }

private slots:
    void gridShapesAfterLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("shape"); // rows, cols, fixed rows, fixed cols
        QTest::addColumn<bool>("highlights");
        QTest::addColumn<bool>("emptyData"); // the wheel columns hold their codes
        // Most grids neither highlight their selection nor start with data, so the defaults cover
        // them. A row that only needs `emptyData` changed must still spell out `highlights`, as
        // FgTA does.
        const auto row = [](const char *name, QList<int> shape, bool highlights = false,
                            bool emptyData = true) {
            QTest::newRow(name) << QString::fromLatin1(name) << shape << highlights << emptyData;
        };
        row("FG1", {50, 37, 1, 1}, true);
        row("FG2", {14, 3, 1, 1});
        row("Fg5", {13, 7, 1, 1});
        row("Fg12", {4, 7, 1, 1});
        row("fg3", {50, 30, 1, 1});
        row("FgPR", {50, 7, 1, 1});
        row("FgC1", {50, 13, 1, 0});
        // Two fixed rows here: the wheel names and, under them, the row of maxima whose colours
        // are checked further down. The emptiness check therefore starts at row 2 for this grid.
        row("fgc1Max", {50, 12, 2, 0});
        // With a single column and no fixed one, the scan would start at row 1, column 0, which is
        // where the wheel codes stand; hence false for `emptyData`.
        row("FgTA", {13, 1, 1, 0}, false, false);
        row("FGL", {50, 30, 1, 1});
        row("fg10", {50, 24, 1, 0});
        row("FgTU", {13, 1, 1, 0}, false, false);
        row("fgkk", {50, 30, 1, 1});
        row("fgs", {50, 4, 1, 1}, true);
    }
    void gridShapesAfterLoad()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, shape);
        QFETCH(bool, highlights);
        QFETCH(bool, emptyData);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        auto *grid = w.findChild<core::ui::Grid *>(name);
        QVERIFY(grid);
        // The outer parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE((QList<int>{grid->rows(), grid->cols(), grid->fixedRows(), grid->fixedCols()}),
                 shape);
        QCOMPARE(grid->highlightSelection(), highlights);
        // Before the first run only the header rows hold text.
        if (emptyData)
            for (int r = grid->fixedRows(); r < grid->rows(); ++r)
                for (int c = grid->fixedCols(); c < grid->cols(); ++c)
                    QVERIFY2(grid->model().text(r, c).isEmpty(), qPrintable(name));
    }

    void headerRows_data()
    {
        // `firstCol` lets a row test only part of a header. The number of columns compared comes
        // from the length of `texts`, so fg10 with its 24 columns is sampled twice: columns 0 to
        // 5, and 20 to 23.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("firstCol");
        QTest::addColumn<QStringList>("texts");
        // Counting from 0, CR1 falls on column 3, CR2 on column 9, and the two Cinq headings on
        // columns 30 and 32. The visibility and width checks below use these same numbers, so
        // inserting a heading means moving them too.
        QTest::newRow("FG1")
            << "FG1" << 0
            << QString::fromUtf8("     |N° Est|Data|CR1|R1|P1|P2|E1|E2|CR2|R2|P1|P2|E1|E2|DS|O1|O2|"
                                 "V1|V2|D1|D2|SC|TS|Cs|A|A1|A2|A3|A4|Cinq 1|S|Cinq 2|S|Cs|P1|P2")
                   .split('|');
        QTest::newRow("fg3 three blanks, 30 columns")
            << "fg3" << 0
            << QString::fromUtf8("   |N° Est|Data|CR1|R1|P1|P2|E1|E2|CR2|R2|P1|P2|E1|E2|DS|O1|O2|"
                                 "V1|V2|D1|D2|SC|TS|Cs|A|A1|A2|A3|A4")
                   .split('|');
        QTest::newRow("FgPR") << "FgPR" << 0
                              << QStringList{"     ",       "Data ricavo", "Ruote", "Ambata",
                                             "Ambi secchi", "Cinquina",    "Colpo"};
        QTest::newRow("Fg12") << "Fg12" << 0
                              << QStringList{"Ruota", " 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " TOT"};
        QTest::newRow("FgC1 ends in Tutte")
            << "FgC1" << 0 << QStringList{"Num", "BA", "CA", "FI", "GE", "MI",   "NA",
                                          "PA",  "RO", "TO", "VE", "NZ", "Tutte"};
        QTest::newRow("fgc1Max") << "fgc1Max" << 0
                                 << QStringList{"BA", "CA", "FI", "GE", "MI", "NA",
                                                "PA", "RO", "TO", "VE", "NZ", "Tutte"};
        QTest::newRow("fg10 pairs of columns")
            << "fg10" << 0 << QStringList{"BA", "BA", "CA", "CA", "FI", "FI"};
        QTest::newRow("fg10 ends in TU and TUTTE")
            << "fg10" << 20 << QStringList{"NZ", "NZ", "TU", "TUTTE"};
        QTest::newRow("FG2") << "FG2" << 0 << QStringList{"Casistiche", "Dato", "Percentuale"};
    }
    void headerRows()
    {
        QFETCH(QString, name);
        QFETCH(int, firstCol);
        QFETCH(QStringList, texts);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        QCOMPARE(rigaTesti(model(w, name), 0, firstCol, int(texts.size())), texts);
    }

    void labelColumns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts"); // column 0 from row 1
        QTest::newRow("FG2") << "FG2"
                             << QString::fromUtf8(
                                    "Totali|Valide|in gioco|Positive|Negative|Ambate 1° ruota|"
                                    "Ambate 2° ruota|Ambate totali|Ambi secchi|Ambi in cinquina|"
                                    "Terni in cinquina|Quaterne in cinquina|Cinquina")
                                    .split('|');
        QTest::newRow("Fg5") << "Fg5" << QStringList{"BA", "CA", "FI", "GE", "MI", "NA",
                                                     "PA", "RO", "TO", "VE", "NZ", "Tutte"};
        QTest::newRow("Fg12 keeps Pima, third row blank")
            << "Fg12" << QStringList{"Pima", "Seconda", ""};
        // Shared by FgTA and FgTU, whose twelfth label is TU, while the twelfth label of Fg5 is
        // Tutte.
        const QStringList wheels{"BA", "CA", "FI", "GE", "MI", "NA",
                                 "PA", "RO", "TO", "VE", "NZ", "TU"};
        QTest::newRow("FgTA") << "FgTA" << wheels;
        QTest::newRow("FgTU") << "FgTU" << wheels;
    }
    void labelColumns()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        const core::ui::GridModel &m = model(w, name);
        QCOMPARE(colonnaTesti(m, 0, 1, int(texts.size())), texts);
        // One header row plus one row per label. This catches extra rows that the text comparison
        // would not reach: Fg12 has three labels, the last one blank, so it must have exactly 4
        // rows.
        QCOMPARE(m.rows(), int(texts.size()) + 1);
    }

    void detailColumnsWidthsAndVisibility()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        const core::ui::GridModel &m = w.FG1()->model();
        // Column 0 is left out, since it holds the row labels and follows none of the rules below.
        for (int c = 1; c < 37; ++c) {
            // Read in order: column 1 is 550, column 2 is 1000, the two Cinq columns 30 and 32 are
            // 800, and the rest are 350.
            const int expected = c == 1 ? 550 : c == 2 ? 1000 : (c == 30 || c == 32) ? 800 : 350;
            QCOMPARE(m.colWidth(c), expected);
            // Columns 3 and 9 are CR1 and CR2, the wheel indices. They are hidden but still hold
            // data, which the copy test relies on.
            QCOMPARE(m.colHidden(c), c == 3 || c == 9);
            QCOMPARE(m.colAlignment(c), Qt::Alignment(Qt::AlignCenter));
        }
        // These three grids have 30 columns with the same headings as the start of the detail
        // grid, so the same two columns must be hidden. Their widths are not compared.
        for (const QString name : {"fg3", "FGL", "fgkk"}) {
            const core::ui::GridModel &p = model(w, name);
            for (int c = 1; c < 30; ++c) {
                QCOMPARE(p.colHidden(c), c == 3 || c == 9);
                QCOMPARE(p.colAlignment(c), Qt::Alignment(Qt::AlignCenter));
            }
        }
    }

    void fixedWidthsAndAlignments_data()
    {
        QTest::addColumn<QString>("name");
        // Needs one entry for each column of the grid, because the test indexes this list with
        // every column number and does not check its length first.
        QTest::addColumn<QList<int>>("widths"); // per column, from column 0
        QTest::addColumn<QList<int>>("centred");
        QTest::newRow("Fg5") << "Fg5" << QList<int>(7, 700) << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("Fg12") << "Fg12" << QList<int>(7, 800) << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("FgC1") << "FgC1" << QList<int>(13, 500)
                              << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        QTest::newRow("FG2") << "FG2" << QList<int>{2500, 1000, 4500} << QList<int>{};
        // Twelve pairs of 430 and 630 give the 24 widths of fg10. Only columns 0 to 21 are listed
        // as centred, which leaves out 22 (TU) and 23 (TUTTE).
        QList<int> pairs;
        QList<int> first22;
        for (int g = 0; g < 12; ++g)
            pairs << 430 << 630;
        for (int c = 0; c < 22; ++c)
            first22 << c;
        QTest::newRow("fg10: TU and TUTTE keep the default") << "fg10" << pairs << first22;
    }
    void fixedWidthsAndAlignments()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, centred);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        const core::ui::GridModel &m = model(w, name);
        for (int c = 0; c < m.cols(); ++c) {
            QCOMPARE(m.colWidth(c), widths[c]);
            // Both sides are booleans, so the check works in both directions: a listed column that
            // is not centred fails, and so does a centred column that is not listed. The empty
            // list for FG2 thus says that none of its columns is centred.
            QCOMPARE(m.colAlignment(c) == Qt::AlignCenter, centred.contains(c));
        }
    }

    void totalsAreBoldOnMediumYellow_data()
    {
        QTest::addColumn<QString>("name");
        // Points are written x first, so {6, 1} means column 6, row 1. The model takes the row
        // first, which is why the test passes `p.y()` before `p.x()`.
        QTest::addColumn<QList<QPoint>>("marked"); // (col, row)
        QTest::addColumn<QList<QPoint>>("plain");
        // Row 12 is the Tutte row and column 6 is the last column. The plain cell {5, 11} touches
        // both, so a marking that spreads one cell too far is caught.
        QTest::newRow("Fg5") << "Fg5" << QList<QPoint>{{1, 12}, {5, 12}, {6, 1}, {6, 12}}
                             << QList<QPoint>{{1, 1}, {5, 11}};
        QTest::newRow("Fg12") << "Fg12" << QList<QPoint>{{1, 3}, {6, 1}, {6, 3}}
                              << QList<QPoint>{{1, 1}, {5, 2}};
        QTest::newRow("fgc1Max row of maxima")
            << "fgc1Max" << QList<QPoint>{{0, 1}, {11, 1}} << QList<QPoint>{{0, 2}};
    }
    void totalsAreBoldOnMediumYellow()
    {
        QFETCH(QString, name);
        QFETCH(QList<QPoint>, marked);
        QFETCH(QList<QPoint>, plain);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        const core::ui::GridModel &m = model(w, name);
        for (const QPoint &p : marked) {
            QVERIFY(m.bold(p.y(), p.x()));
            QCOMPARE(m.background(p.y(), p.x()), QColor(255, 255, 128));
        }
        for (const QPoint &p : plain) {
            QVERIFY(!m.bold(p.y(), p.x()));
            // Compared with the model's own back colour instead of a literal, so changing the base
            // colour of a grid does not break this test.
            QCOMPARE(m.background(p.y(), p.x()), m.gridBackColour());
        }
    }

    void fontsAndLooksOfTheDesign()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        const QFont fg2 = w.FG2()->font();
        QVERIFY(fg2.bold());
        QCOMPARE(fg2.pointSizeF(), 9.75);
        QVERIFY(w.FgPR()->font().fixedPitch());
        QVERIFY(w.FgTA()->font().bold());
        QCOMPARE(w.FgTA()->model().fixedBackColour(), QColor(255, 255, 0));
        QCOMPARE(w.FG2()->model().gridFloodColour(), QColor(255, 128, 0));
        QVERIFY(w.FgTU()->model().colWidth(0) <= 650);
        // `isHidden()` reflects the widget's own hidden state. `isVisible()` would also be false
        // for every child of a window that has not been shown, and would prove nothing here.
        QVERIFY(w.fgs()->isHidden());
    }

    void tabsAndTheirHelpContexts()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        // The clicks below aim at the centre of each tab's rectangle, so the window is shown first
        // to give the tab bar its real layout.
        w.show();
        QTabWidget *tab = w.SSTab1();
        QCOMPARE(tab->currentIndex(), 0);
        QCOMPARE(core::ui::HelpSystem::context(tab), 210);
        // "Previsioni attuali" has a topic of its own, beside the main window's.
        const QList<int> contexts{210, 350, 700};
        // Starting from tab 0, each step goes to a different tab, so each click must cause a
        // change. Passing through 0 again shows that 210 comes back, and ending on 2 leaves the
        // outer page on which the inner tab control is expected to report 700.
        for (int i : {2, 1, 0, 2}) {
            QTest::mouseClick(tab->tabBar(), Qt::LeftButton, {},
                              tab->tabBar()->tabRect(i).center());
            QCOMPARE(tab->currentIndex(), i);
            QCOMPARE(core::ui::HelpSystem::context(tab), contexts[i]);
        }
        // The inner tab controls keep the outer page's number.
        w.SSTab2()->setCurrentIndex(2);
        QCOMPARE(core::ui::HelpSystem::context(w.SSTab2()), 700);
    }

    void tabCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("SSTab1") << "SSTab1"
                                << QStringList{"Dettaglio casistiche", "Riepilogo",
                                               "Previsioni attuali"};
        QTest::newRow("SSTab2") << "SSTab2"
                                << QStringList{"Previsioni in gioco", "Convergenze ambata",
                                               "Convergenze ambi"};
        QTest::newRow("SSTab3") << "SSTab3" << QStringList{"Completo", "Sintetico"};
    }
    void tabCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, captions);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        auto *tab = w.findChild<QTabWidget *>(name);
        QVERIFY(tab);
        QStringList shown;
        // Collecting the captions into a list first makes one comparison cover their number, order
        // and text.
        for (int i = 0; i < tab->count(); ++i)
            shown << tab->tabText(i);
        QCOMPARE(shown, captions);
    }

    void gridsStandOnTheirPages_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("page");
        QTest::newRow("FG1") << "FG1"
                             << "SSTab1" << 0;
        QTest::newRow("Fg12") << "Fg12"
                              << "SSTab1" << 1;
        QTest::newRow("fg3") << "fg3"
                             << "SSTab3" << 0;
        QTest::newRow("FgPR") << "FgPR"
                              << "SSTab3" << 1;
        QTest::newRow("FGL") << "FGL"
                             << "SSTab2" << 1;
        QTest::newRow("fgkk") << "fgkk"
                              << "SSTab2" << 2;
    }
    void gridsStandOnTheirPages()
    {
        QFETCH(QString, grid);
        QFETCH(QString, tab);
        QFETCH(int, page);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        auto *tabs = w.findChild<QTabWidget *>(tab);
        // `isAncestorOf` accepts any depth of nesting, so a frame or layout widget may stand
        // between page and grid. Page numbers match the captions tested above: fgkk, for example,
        // is on page 2 of SSTab2, "Convergenze ambi".
        QVERIFY(tabs->widget(page)->isAncestorOf(w.findChild<core::ui::Grid *>(grid)));
    }

    void buttonsAndTheirTooltips_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("Command9") << "Command9"
                                  << "";
        QTest::newRow("Command5") << "Command5"
                                  << "";
        QTest::newRow("Command19") << "Command19"
                                   << "Visualizza esiti riga selezionata";
        QTest::newRow("Command10") << "Command10"
                                   << "Vedi previsioni";
    }
    void buttonsAndTheirTooltips()
    {
        QFETCH(QString, button);
        QFETCH(QString, tooltip);
        FinestraStatistiche f;
        // Looked up through the common base of push and tool buttons, so one test serves both
        // kinds. An empty expected tooltip means the button must have none.
        auto *b = f.w.findChild<QAbstractButton *>(button);
        QVERIFY(b);
        QCOMPARE(b->toolTip(), tooltip);
    }

    // The hidden buttons of the design are no controls: both scans are the
    // run itself, which takes one wheel under "Uguali". With nothing drawn,
    // both end with an empty detail grid and a count of 0.
    void hiddenButtonsArePlainOperations()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        for (const char *name : {"Command1", "Command2", "Command3", "Command4"})
            QVERIFY(!w.findChild<QWidget *>(QLatin1String(name)));
        // Rows are added before each run so that the result of 1, the header alone, can only come
        // from the run. Without the second reset the grid would still have one row from the first
        // run, and the second check would pass even if the run did nothing.
        w.FG1()->setRows(5);
        w.elaborazione();
        QCOMPARE(w.FG1()->rows(), 1);
        // Changes the selection held by the main window, not by the form, so the next run takes
        // the "Uguali" path. The count is read back from the main window's panel for the same
        // reason.
        f.principale.selezione().setTipoRuote(core::Selezione::RuoteUguali,
                                              QStringLiteral("Uguali"));
        w.FG1()->setRows(5);
        w.elaborazione();
        QCOMPARE(w.FG1()->rows(), 1);
        QCOMPARE(f.principale.pannello()->conteggioCasi(), QStringLiteral("0"));
    }

    void runControls()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        auto *run = w.findChild<QPushButton *>("Command9");
        QCOMPARE(run->text(), QStringLiteral("ELABORAZIONE"));
        QVERIFY(run->font().bold());
        QCOMPARE(w.findChild<QPushButton *>("Command5")->text(),
                 QStringLiteral("PREVISIONI IN CORSO"));
        auto *chnu = w.findChild<QCheckBox *>("CHNU");
        QCOMPARE(chnu->text(), QStringLiteral("Consenti ripetizione numeri"));
        // Tested off and then on, so that a getter returning a constant cannot pass.
        QVERIFY(!w.consentiRipetizioneNumeri());
        chnu->setChecked(true);
        QVERIFY(w.consentiRipetizioneNumeri());
    }

    void copyButtonPutsTheWholeGridOnTheClipboard()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        // Fills the detail grid directly with one case, without running a calculation, so the
        // copied text is known in advance.
        sums_distances::ui::riempiDettaglio(*w.FG1(), casi::risultato({casi::distanza15()}));
        w.findChild<QToolButton *>("Command18")->click();
        // The split also checks how the text ends: header plus one case must give exactly 2 parts,
        // and a closing line break would add an empty third one.
        const QStringList lines = core::ui::Clipboard::text().split(QStringLiteral("\r\n"));
        // Every cell from row 0, column 0 to the last: the hidden wheel
        // indices CR1 and CR2 too, so that a paste keeps the wheels.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(QString::fromUtf8("     \tN° Est\tData\tCR1\tR1\t")));
        // The leading tab stands for the empty column 0. The fourth field, 0, is the hidden CR1
        // value, just before the wheel name BA.
        QVERIFY(lines[1].startsWith(QStringLiteral("\t812\t05/03/2020\t0\tBA\t1\t3\t5\t20\t")));
        for (const QString &line : lines)
            QCOMPARE(line.split(QLatin1Char('\t')).size(), 37);
        QCOMPARE(lines[0].split(QLatin1Char('\t'))[9], QStringLiteral("CR2"));
    }

    void printAsksFirstAndNoPrintsNothing()
    {
        core::ui::ScriptedPrompts prompts;
        // The answer must be queued before the click, since the question is asked and answered
        // while the click is being handled.
        prompts.queueConfirm(false);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        w.setCartellaStampa(QDir::tempPath());
        w.findChild<QToolButton *>("Command15")->click();
        const auto shown = prompts.last(core::ui::ScriptedPrompts::Kind::Confirm);
        // Command15 prints fg10, which has 50 rows after load; less the header row, that gives the
        // 49 in the question.
        QCOMPARE(shown.text,
                 QStringLiteral("Attenzione ! verrano stampate 49 righe. Confermi la stampa ?"));
        QCOMPARE(shown.title, QStringLiteral("Avviso"));
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Message), 0);
    }

    void printButtons_data()
    {
        QTest::addColumn<QString>("button");
        // Only the buttons for FG1 and fg10 ask for confirmation. The data tag names the grid,
        // while this table passes the name of the button to the test.
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("titled");
        QTest::newRow("FG1") << "Command17" << true << true << false;
        QTest::newRow("fg10") << "Command15" << true << true << false;
        QTest::newRow("FgC1") << "Command11" << false << false << false;
        QTest::newRow("fgc1Max") << "Command13" << false << false << false;
        QTest::newRow("fg3") << "Command8" << false << true << true;
        QTest::newRow("FgPR") << "Command6" << false << false << true;
    }
    void printButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, asks);
        QFETCH(bool, landscape);
        QFETCH(bool, titled);
        core::ui::ScriptedPrompts prompts;
        // Queued for every row of the table, although it is used only where `asks` is true; the
        // count below shows whether a question was really put.
        prompts.queueConfirm(true);
        // A new folder for each row, removed at the end of the test, so the single PDF found must
        // come from this click.
        QTemporaryDir folder;
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        w.setCartellaStampa(folder.path());
        w.findChild<QToolButton *>(button)->click();
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Confirm), asks ? 1 : 0);
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")});
        // Must come before the file is opened: it stops the test when nothing was printed, and so
        // protects the access to `pdfs[0]`.
        QCOMPARE(pdfs.size(), 1);
        QFile pdf(QDir(folder.path()).filePath(pdfs[0]));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // 842 by 595 points is A4 on its side. Comparing with the flag also makes the portrait
        // rows fail if they contain this page size.
        QCOMPARE(bytes.contains("/MediaBox [0 0 842.000000 595.000000]"), landscape);
        // An untitled document carries an empty title entry, so its absence is what counts as
        // titled. The text of the title is not checked.
        QCOMPARE(!bytes.contains("/Title ()"), titled);
    }

    void registeredWithTheMainWindow()
    {
        core::windows::Container main(app::registroFinestre());
        QWidget *w = main.apriFinestra(QStringLiteral("Statistiche"));
        QVERIFY(qobject_cast<sums_distances::ui::Statistiche *>(w));
        QCOMPARE(w->windowTitle(), QStringLiteral("Modulo somma e distanza"));
        // Inside an MDI area the parent of the form is its QMdiSubWindow, and that frame carries
        // the title bar buttons, so the flags are read there and not on the form.
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(frame);
        QVERIFY(!(frame->windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(frame->windowFlags() & Qt::WindowCloseButtonHint);
        const QString folder = qEnvironmentVariable("VORDANETTO_SCREENSHOTS");
        if (!folder.isEmpty()) {
            main.resize(1100, 900);
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            QVERIFY(main.grab().save(QDir(folder).filePath("statistiche-mdi.png")));
        }
    }

    // What the user sees of a painted run: every cell of the detail grid on
    // screen shows the background the run gave it, bands and outcomes alike.
    void paintedRowsShowTheColoursOfTheirOutcomes()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        std::vector<sums_distances::CasoSommeDistanze> righe;
        // One outcome per case, by index: 0, 2 and 3 are hits, while 1, 4 and 5 have none. The
        // lines after the loop give those three other features to show, so a change of order here
        // must be carried over to them.
        const sums_distances::Uscita uscite[] = {
            sums_distances::Uscita::PrimaRuota,   sums_distances::Uscita::Nessuna,
            sums_distances::Uscita::SecondaRuota, sums_distances::Uscita::Entrambe,
            sums_distances::Uscita::Nessuna,      sums_distances::Uscita::Nessuna};
        for (int i = 0; i < 6; ++i) {
            sums_distances::CasoSommeDistanze c = casi::distanza15();
            c.estrazione += i * 3;
            c.uscitaAmbata = uscite[i];
            // A hit is described by several fields that must agree: the outcome of the pairing at
            // index 2, the colpo and the position are set together with the outcome of the ambata.
            if (c.uscitaAmbata != sums_distances::Uscita::Nessuna) {
                c.abbinamenti[2].uscita = c.uscitaAmbata;
                c.colpoAmbata = 2;
                c.posizioneAmbata1 = 3;
            }
            righe.push_back(c);
        }
        righe[1].abbinamenti[3] = {90, true, sums_distances::Uscita::Nessuna};
        righe[4].cinquina1 = {{6, 47, 0, 0, 0}, 2};
        righe[4].colpoCinquina = 6;
        righe[5].inGioco = true;
        sums_distances::RisultatoSommeDistanze run = casi::risultato(righe);
        run.estrazioneFine = 830;
        run.colpi = 10;
        w.show();
        w.mostraRisultato(run);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        core::ui::Grid *fg1 = w.FG1();
        // This grid highlights its selection, and the highlight would cover the backgrounds being
        // compared.
        fg1->clearSelection();
        // The picture wants every case from the first.
        fg1->setTopRow(1);
        // Retries while events are processed, because the scroll position may settle only after
        // the call has returned.
        QTRY_COMPARE(fg1->topRow(), 1);
        // Grabs the viewport, not the whole grid, because `visualRect` gives positions in viewport
        // coordinates and the two must match.
        const QImage picture = fg1->view()->viewport()->grab().toImage();
        const core::ui::GridModel &m = fg1->model();
        // Distinct colours seen on screen. Without this count, a grid painted all in one colour
        // would pass, as long as the model said the same.
        QSet<QRgb> shown;
        int compared = 0;
        for (int r = 1; r < m.rows(); ++r)
            for (int c = 0; c < m.cols(); ++c) {
                if (m.colHidden(c))
                    continue;
                const QRect cell = fg1->view()->visualRect(m.index(r, c));
                // The sample point is 2 pixels in from the corner, clear of the cell border. Cells
                // too narrow for that, or lying outside the picture, are skipped.
                if (cell.width() < 6 || !picture.rect().contains(cell.topLeft() + QPoint(2, 2)))
                    continue;
                // A cell without a background of its own is expected to appear white.
                const QColor expected =
                    m.background(r, c).isValid() ? m.background(r, c) : QColor(Qt::white);
                const QColor seen = picture.pixelColor(cell.topLeft() + QPoint(2, 2));
                QVERIFY2(seen == expected, qPrintable(QStringLiteral("row %1 col %2: %3, not %4")
                                                          .arg(r)
                                                          .arg(c)
                                                          .arg(seen.name(), expected.name())));
                shown.insert(seen.rgb());
                ++compared;
            }
        // Guards against a pass by skipping: at least 120 cells must have been compared, 20 for
        // each of the 6 cases. Of the 37 columns 35 are visible, so up to 15 per row may fall
        // outside the viewport.
        QVERIFY2(compared >= 6 * 20, qPrintable(QString::number(compared)));
        // Bands, hits on either wheel, the in-play head: several colours.
        QVERIFY2(shown.size() >= 4, qPrintable(QString::number(shown.size())));
        saveScreens(w);
    }

    // Pictures of the pages for a person to look at, when asked for.
    static void saveScreens(sums_distances::ui::Statistiche &w)
    {
        const QString folder = qEnvironmentVariable("VORDANETTO_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        const QDir dir(folder);
        w.grab().save(dir.filePath("statistiche.png"));
        w.mostraPagina(1);
        w.grab().save(dir.filePath("statistiche-1.png"));
        w.mostraPrevisioniInCorso(casi::previsioni({casi::previsione(811, 0, 5, 12, {40, 7, 81}),
                                                    casi::previsione(815, 7, 7, 40, {12, 3}),
                                                    casi::previsione(817, 1, 9, 12, {40})}));
        // The index is the page number of SSTab2, so the order of these names decides which
        // picture gets which file name.
        const char *const pagine[] = {"completo", "ambata", "ambi"};
        for (int page = 0; page < 3; ++page) {
            w.SSTab2()->setCurrentIndex(page);
            w.grab().save(dir.filePath(QStringLiteral("statistiche-%1.png").arg(pagine[page])));
        }
        // The loop ends on page 2. Going back to page 0 brings up the page that holds SSTab3
        // before its second tab is photographed.
        w.SSTab2()->setCurrentIndex(0);
        w.SSTab3()->setCurrentIndex(1);
        w.grab().save(dir.filePath("statistiche-sintetico.png"));
    }
};

QTEST_MAIN(TestStatistiche)
#include "tst_Statistiche.moc"
