/*
 * Runs the triplet laboratory inside the real main window and checks what its grids, pages, copies
 * and prints show. Most tests build a FinestraDiProva over the twelve cases, start the search, and
 * then send the grids' double clicks: fgx picks a count and fills fgt, and fgt picks a triplet and
 * updates all the views. The _data functions supply rows that the test of the same name reads with
 * QFETCH by column name. The shared store is reset whenever a FinestraDiProva is built, so no test
 * depends on an earlier one.
 */
#include "FinestreDiProva.h"
#include "PaginaMostrata.h"
#include "PdfDiProva.h"
#include "RealArchive.h"

#include "core/Palette.h"
#include "core/ui/Clipboard.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/ScriptedPrompts.h"

#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using core::vbcolour::Colour;

namespace {

// Twelve cases at 1, 11 ... 111 (colpi 9); the first three see 7-8 on
// Cagliari in their first colpo.
ArchivioTerzine dodiciCasi()
{
    // With 9 colpi the last window runs from 112 to 120 and ends on the newest draw, so all twelve
    // cases are complete and none is in play. Fewer draws would change the summary figures that
    // the tests expect.
    ArchivioTerzine prova(120);
    for (int i = 0; i < 12; ++i)
        prova.caso(1 + 10 * i);
    for (const int d : {2, 12, 22})
        prova.ruota(d, 1, {7, 8, 0, 0, 0});
    return prova;
}

} // namespace

class TestTerzine : public QObject
{
    Q_OBJECT

private slots:
    void gridShapesAfterLoad_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("forma"); // rows, cols, fixed rows, fixed cols
        // Before a search the grids that list cases, counts or triplets have their header row
        // only. FG3 has a header and nine figures, FgT5 a header and five triplets, and FgK five
        // rows with no header.
        QTest::newRow("FG1") << "FG1" << QList<int>{1, 22, 1, 1};
        QTest::newRow("fg2") << "fg2" << QList<int>{1, 15, 1, 1};
        QTest::newRow("FG3") << "FG3" << QList<int>{10, 3, 1, 1};
        QTest::newRow("fgx") << "fgx" << QList<int>{1, 2, 1, 1};
        QTest::newRow("fgt") << "fgt" << QList<int>{1, 5, 1, 1};
        QTest::newRow("FgK") << "FgK" << QList<int>{5, 2, 0, 0};
        QTest::newRow("FgP") << "FgP" << QList<int>{1, 1, 0, 0};
        QTest::newRow("FgT5") << "FgT5" << QList<int>{6, 2, 1, 1};
    }
    void gridShapesAfterLoad()
    {
        QFETCH(QString, nome);
        QFETCH(QList<int>, forma);
        FinestraDiProva f(dodiciCasi());
        auto *g = f.finestra->findChild<core::ui::Grid *>(nome);
        // A null pointer here would mean that the grid's object name has changed; findChild finds
        // it by that name and type.
        QVERIFY(g);
        QCOMPARE((QList<int>{g->rows(), g->cols(), g->fixedRows(), g->fixedCols()}), forma);
    }

    // The grids of a set number of rows show them all whole at their font.
    void gridsShowAllTheirRowsWhole_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("pagina"); // of SSTab2
        QTest::newRow("FgK") << "FgK" << 0;
        QTest::newRow("FgP") << "FgP" << 0;
        QTest::newRow("FG3") << "FG3" << 2;
        QTest::newRow("FgT5") << "FgT5" << 2;
    }
    void gridsShowAllTheirRowsWhole()
    {
        QFETCH(QString, nome);
        QFETCH(int, pagina);
        FinestraDiProva f(dodiciCasi());
        // The window must be shown and the grid's page in front, because a hidden grid is not laid
        // out and its cell rectangles would mean nothing. QTRY_VERIFY keeps handling events until
        // the layout has settled.
        f.main->show();
        f.finestra->SSTab2()->setCurrentIndex(pagina);
        auto *g = f.finestra->findChild<core::ui::Grid *>(nome);
        QVERIFY(g);
        QTRY_VERIFY(g->isVisible());
        QTRY_VERIFY(mostraTutto(*g));
    }

    void headersAndPages()
    {
        FinestraDiProva f(dodiciCasi());
        const triplets::ui::Terzine &w = *f.finestra;
        QCOMPARE(w.windowTitle(), QStringLiteral("Laboratorio delle terzine"));
        QCOMPARE(f.testo(w.FG1(), 0, 15), QStringLiteral("DS"));
        QCOMPARE(f.testo(w.FG1(), 0, 20), QStringLiteral("Terzina 5"));
        QCOMPARE(f.testo(w.fg2(), 0, 8), QStringLiteral("Esiti 1° R"));
        QCOMPARE(f.testo(w.FG3(), 6, 0), QStringLiteral("Ambi terzina 1° ruota"));
        QCOMPARE(f.testo(w.fgt(), 0, 2), QStringLiteral("N1 "));
        // The hidden columns hold the wheel indexes, next to the visible columns with the wheel
        // names.
        QVERIFY(w.FG1()->colHidden(3) && w.FG1()->colHidden(9) && !w.FG1()->colHidden(4));
        QVERIFY(w.fg2()->colHidden(3) && w.fg2()->colHidden(5));
        QCOMPARE(w.SSTab2()->currentIndex(), 0);
        QCOMPARE(w.SSTab1()->currentIndex(), 1);
        // isHidden tells whether the button itself was hidden, so it is meaningful although the
        // main window is not shown here; isVisible would be false for any widget.
        QVERIFY(w.findChild<QPushButton *>(QStringLiteral("Command2"))->isHidden());
        QVERIFY(w.findChild<QPushButton *>(QStringLiteral("Command5"))->isHidden());
    }

    void helpOfThePages_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("contesto");
        QTest::newRow("detailed") << 0 << 300;
        QTest::newRow("compact") << 1 << 310;
        QTest::newRow("summary") << 2 << 320;
    }
    void helpOfThePages()
    {
        QFETCH(int, pagina);
        QFETCH(int, contesto);
        FinestraDiProva f(dodiciCasi());
        // Another page is opened first because setting the current index again emits no change.
        // Without this the row for page 0 would check only the state after loading.
        f.finestra->SSTab2()->setCurrentIndex((pagina + 1) % 3);
        f.finestra->SSTab2()->setCurrentIndex(pagina);
        QCOMPARE(core::ui::HelpSystem::context(f.finestra->SSTab2()), contesto);
    }

    void thePrintCountsTheRows()
    {
        FinestraDiProva f(dodiciCasi());
        core::ui::ScriptedPrompts prompts;
        auto *stampa = f.finestra->findChild<QToolButton *>(QStringLiteral("Command11"));
        stampa->click();
        // The header is not counted: the grid has one row at this point and the question says 0.
        QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Confirm).text,
                 QStringLiteral("Attenzione ! verrano stampate 0 righe. Confermi la stampa ?"));
        QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Confirm).title,
                 QStringLiteral("Avviso"));
        f.finestra->ricavaSituazioneBase();
        stampa->click();
        // The space before 12 keeps a longer number such as 112 from matching.
        QVERIFY(prompts.last(core::ui::ScriptedPrompts::Kind::Confirm)
                    .text.contains(QStringLiteral(" 12 righe.")));
    }

    // The copies hold the whole grid, the hidden wheel indexes too: a header
    // line and one line per case, every column.
    void copiesHoldTheWholeGrid_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("griglia");
        QTest::addColumn<QList<int>>("nascoste"); // columns CR1 and CR2
        QTest::newRow("FG1") << "Command12"
                             << "FG1" << QList<int>{3, 9};
        QTest::newRow("fg2") << "Command6"
                             << "fg2" << QList<int>{3, 5};
    }
    void copiesHoldTheWholeGrid()
    {
        QFETCH(QString, pulsante);
        QFETCH(QString, griglia);
        QFETCH(QList<int>, nascoste);
        FinestraDiProva f(dodiciCasi(), 9);
        triplets::ui::Terzine &w = *f.finestra;
        w.ricavaSituazioneBase();
        emit w.fgx()->doubleClicked(1, 0);
        // The 88 triplets with 7-8 are in ascending order: 1-7-8 to 6-7-8 take rows 1 to 6, so row
        // 7 is 7-8-9.
        emit w.fgt()->doubleClicked(7, 2);
        auto *g = w.findChild<core::ui::Grid *>(griglia);
        w.findChild<QToolButton *>(pulsante)->click();
        const QStringList righe = core::ui::Clipboard::text().split(QStringLiteral("\r\n"));
        // A header and twelve cases make 13 pieces; a line break after the last row would add an
        // empty fourteenth.
        QCOMPARE(righe.size(), 13);
        // One tab fewer than the columns shows that hidden columns are copied and that empty cells
        // keep their place.
        for (const QString &riga : righe)
            QCOMPARE(riga.count(QLatin1Char('\t')), g->cols() - 1);
        const QStringList intestazione = righe[0].split(QLatin1Char('\t'));
        const QStringList caso = righe[1].split(QLatin1Char('\t'));
        QCOMPARE(intestazione[nascoste[0]] + intestazione[nascoste[1]], QStringLiteral("CR1CR2"));
        // The first case: 10-25 on Bari (0), 40-55 on Cagliari (1).
        QCOMPARE(caso[nascoste[0]] + caso[nascoste[1]], QStringLiteral("01"));
        QCOMPARE(caso[1], QStringLiteral("1"));
    }

    // The prints: the question, then the grid alone, FG1 across the page and
    // fg2 upright.
    void printsOfEveryButton_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<bool>("orizzontale");
        QTest::newRow("FG1") << "Command11" << true;
        QTest::newRow("fg2") << "Command7" << false;
    }
    void printsOfEveryButton()
    {
        QFETCH(QString, pulsante);
        QFETCH(bool, orizzontale);
        // The print becomes a PDF only when there is no default printer, and the poppler tools are
        // needed to read it back. Skipping also keeps the test from printing on real paper.
        if (!QPrinterInfo::defaultPrinter().isNull() || !popplerInstalled())
            QSKIP("a printer is installed, or poppler-utils is missing");
        FinestraDiProva f(dodiciCasi(), 9);
        triplets::ui::Terzine &w = *f.finestra;
        QTemporaryDir cartella;
        // The folder must be set before the click. It is temporary and is removed with its PDF
        // when the test ends.
        w.setCartellaStampa(cartella.path());
        w.ricavaSituazioneBase();
        emit w.fgx()->doubleClicked(1, 0);
        emit w.fgt()->doubleClicked(7, 2);
        core::ui::ScriptedPrompts prompts;
        prompts.queueConfirm(true);
        w.findChild<QToolButton *>(pulsante)->click();
        QVERIFY(prompts.last(core::ui::ScriptedPrompts::Kind::Confirm)
                    .text.contains(QStringLiteral(" 12 righe.")));
        const QStringList pdf = QDir(cartella.path()).entryList({QStringLiteral("*.pdf")});
        // The test does not know the name of the file, so it lists the folder, and a second file
        // would show that the print ran twice.
        QCOMPARE(pdf.size(), 1);
        const QString file = QDir(cartella.path()).filePath(pdf[0]);
        const PdfInfo info = pdfInfo(file);
        // Without this check a size read as 0 by 0 would pass as upright in the fg2 row, since 0
        // is not greater than 0.
        QVERIFY(info.width > 0 && info.height > 0);
        QCOMPARE(info.width > info.height, orizzontale);
        // No title: the page starts with the grid's header.
        const QString prima = firstLine(file, 1);
        QVERIFY2(prima.startsWith(QStringLiteral("N° Est Data R1")), qPrintable(prima));
    }

    // Follows one whole session: search, histogram, list of triplets, choice, then every view the
    // choice updates. The expected values all come from twelve cases of which 7-8 wins the first
    // three, always on the second wheel and in the first colpo.
    void searchAndChoice()
    {
        FinestraDiProva f(dodiciCasi(), 9);
        triplets::ui::Terzine &w = *f.finestra;
        w.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QCOMPARE(f.conteggio(), QStringLiteral("12"));
        QCOMPARE(w.FG1()->rows(), 13);
        // Row 0 is the header, so row r is the case at draw 1 + 10 * (r - 1), and row 2 is draw
        // 11.
        QCOMPARE(f.testo(w.FG1(), 2, 1), QStringLiteral("11"));
        QCOMPARE(f.testo(w.FG1(), 2, 4), QStringLiteral("BA"));
        QCOMPARE(f.testo(w.FG1(), 2, 14), QStringLiteral("55"));
        // A Colour keeps red in its lowest byte and blue in its highest, the reverse of the usual
        // web order: 0x0000FF is red and 0xFF0000 is blue.
        QCOMPARE(f.sfondo(w.FG1(), 2, 5), Colour{0x96FF96});
        QCOMPARE(f.sfondo(w.FG1(), 2, 12), Colour{0x96FFFF});
        QCOMPARE(core::ui::Colours::fromQColor(w.FG1()->model().foreground(2, 13)),
                 Colour{0x000000FF});
        // The histogram: 88 terzine with 7-8 reach 3; 2 and 1 are reached by none.
        QCOMPARE(w.SSTab1()->currentIndex(), 0);
        // The rows go from the highest count down to 1, and a count that no triplet reaches still
        // has its row. Triplets that never win are not listed.
        QCOMPARE(w.fgx()->rows(), 4);
        QCOMPARE((QStringList{f.testo(w.fgx(), 1, 0), f.testo(w.fgx(), 1, 1),
                              f.testo(w.fgx(), 3, 0), f.testo(w.fgx(), 3, 1)}),
                 (QStringList{"3", "88", "1", "0"}));

        emit w.fgx()->doubleClicked(1, 0);
        QCOMPARE(w.SSTab1()->currentIndex(), 1);
        // One header and the 88 triplets that join 7-8 with any third number.
        QCOMPARE(w.fgt()->rows(), 89);
        QCOMPARE(f.testo(w.fgt(), 7, 2) + f.testo(w.fgt(), 7, 3) + f.testo(w.fgt(), 7, 4),
                 QStringLiteral("789"));
        emit w.fgt()->doubleClicked(7, 2);

        // FG1 shows the chosen triplet as the heading of its first triplet column and pads numbers
        // to two digits, while the compact grid below writes 7-8 without padding.
        QCOMPARE(f.testo(w.FG1(), 0, 16), QStringLiteral("07-08-09"));
        QCOMPARE(f.testo(w.FG1(), 1, 16), QStringLiteral("07-08"));
        QCOMPARE(f.testo(w.FG1(), 1, 21), QStringLiteral(" 1"));
        // The third case is won and turns blue in its first column, while the fourth, at draw 31,
        // is not and keeps the ordinary fixed colour.
        QCOMPARE(f.sfondo(w.FG1(), 3, 0), Colour{0x00FF0000});
        QCOMPARE(w.FG1()->model().background(4, 0), w.FG1()->model().fixedBackColour());
        QCOMPARE(f.testo(w.FgK(), 0, 0), QStringLiteral("3"));
        QCOMPARE(f.testo(w.FgK(), 0, 1), QStringLiteral("07-08-09"));
        // Three cases won out of twelve fill a quarter of the cell.
        QCOMPARE(w.FgK()->model().floodPercent(0, 1), 25.0);
        // Two cells are joined here: the number 1 of the triplet and its text 07-08-09.
        QCOMPARE(f.testo(w.FgT5(), 1, 0) + f.testo(w.FgT5(), 1, 1), QStringLiteral("107-08-09"));
        // The compact view and the summary.
        QCOMPARE(f.testo(w.fg2(), 1, 11), QStringLiteral("7-8"));
        QCOMPARE(f.testo(w.fg2(), 1, 12), QStringLiteral("1"));
        // Counters that never grew stay empty: no ambo on Bari, no terno at all.
        QCOMPARE(f.testo(w.fg2(), 1, 9) + f.testo(w.fg2(), 1, 10) + f.testo(w.fg2(), 1, 13),
                 QString());
        QCOMPARE(f.testo(w.fg2(), 1, 14), QStringLiteral("1"));
        // The case at 31 sees no chosen number in its window, so its outcome cell is empty.
        QCOMPARE(f.testo(w.fg2(), 4, 11), QString());
        QCOMPARE(f.sfondo(w.fg2(), 1, 0), Colour{0x00FF0000});
        QStringList figure;
        for (int r = 1; r <= 9; ++r)
            figure << f.testo(w.FG3(), r, 1);
        // In order: 12 cases, 12 valid, none in play, 3 positive, 9 negative, then no ambo on the
        // first wheel, 3 on the second, 3 in all and no terno. In play would begin at 120 - 9 + 1
        // = 112, just after the last case at 111.
        QCOMPARE(figure, (QStringList{"12", "12", "0", "3", "9", "0", "3", "3", "0"}));
        // The percentages are written with the separator of the machine's locale, so a fixed point
        // or comma would fail on some systems.
        const QString punto = QLocale().decimalPoint();
        QCOMPARE(f.testo(w.FG3(), 4, 2), QStringLiteral("25") + punto + QStringLiteral("00"));
        QCOMPARE(f.testo(w.FG3(), 5, 2), QStringLiteral("75") + punto + QStringLiteral("00"));
        QCOMPARE(f.testo(w.FgP(), 0, 0), QStringLiteral("+3 / -9"));
        QCOMPARE(w.FgP()->model().floodColour(0, 0), QColor(0xFF, 0x80, 0x00)); // &H000080FF
        // Every case that 7-8 could win is covered: nothing is left to count.
        QCOMPARE(w.fgx()->rows(), 1);
        QCOMPARE(w.laboratorio().scelte(), 1);
    }

    // After a search the detail grid ends on its last case: a full last page
    // when the cases fill more than one, every case from the first when they
    // fit; the header still names the columns above them.
    void afterTheSearchTheDetailGridEndsOnTheLastCase_data()
    {
        QTest::addColumn<int>("casi");
        QTest::newRow("a few") << 3;
        QTest::newRow("more than a page") << 40;
    }
    void afterTheSearchTheDetailGridEndsOnTheLastCase()
    {
        QFETCH(int, casi);
        // Ten draws are left after the last multiple, so the last case, at 21 or at 391, has all
        // of its 9 colpi inside the archive.
        ArchivioTerzine prova(10 * casi + 10);
        for (int i = 0; i < casi; ++i)
            prova.caso(1 + 10 * i);
        FinestraDiProva f(prova, 9);
        f.main->show();
        triplets::ui::Terzine &w = *f.finestra;
        QTRY_VERIFY(w.FG1()->isVisible());
        // The second search starts from a grid that is already filled and scrolled, and has to end
        // in the same position.
        for (int volte = 0; volte < 2; ++volte) {
            w.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            QCOMPARE(w.FG1()->rows(), 1 + casi);
            QString dettaglio;
            // The flag is true only for the three cases that fit on one page. The detail text is
            // filled by the check and printed when it fails.
            QVERIFY2(mostraLaFine(*w.FG1(), casi == 3, &dettaglio), qPrintable(dettaglio));
            QTableView *v = w.FG1()->view();
            QVERIFY(v->horizontalHeader()->isVisible());
            QVERIFY(v->horizontalHeader()->height() > 0);
        }
    }

    void casesInPlayAreRedWithABorder()
    {
        ArchivioTerzine prova = dodiciCasi();
        FinestraDiProva f(prova, 9);
        triplets::ui::Terzine &w = *f.finestra;
        w.ricavaSituazioneBase();
        // Colpi changed after the search: cases from 120 - 20 + 1 on are in play.
        f.sel().setColpi(20);
        emit w.fgx()->doubleClicked(1, 0);
        emit w.fgt()->doubleClicked(7, 2);
        QCOMPARE(f.sfondo(w.FG1(), 12, 0), Colour{0x000000FF});
        QCOMPARE(f.sfondo(w.FG1(), 11, 0), Colour{0x000000FF});
        QVERIFY(w.FG1()->model().borderEdges(11, 5) != 0);
        // Row 10 is the case at 91, before the limit of 101, so it keeps the ordinary colour while
        // rows 11 and 12, at 101 and 111, turn red.
        QCOMPARE(w.FG1()->model().background(10, 0), w.FG1()->model().fixedBackColour());
        QCOMPARE(f.testo(w.FG3(), 3, 1), QStringLiteral("2"));
        QCOMPARE(f.testo(w.FG3(), 2, 1), QStringLiteral("10"));
    }

    void anEmptySearchLeavesNothingToChoose_data()
    {
        QTest::addColumn<int>("distanza");
        QTest::addColumn<int>("conteggio");
        // The pairs in the archive, 10-25 and 40-55, are 15 apart, so 14 finds nothing. 50 is
        // refused as a distance, and the count of the first search stays in the box.
        QTest::newRow("no case") << 14 << 0;
        QTest::newRow("distance above 45") << 50 << 12; // the count box keeps its value
    }
    void anEmptySearchLeavesNothingToChoose()
    {
        QFETCH(int, distanza);
        QFETCH(int, conteggio);
        FinestraDiProva f(dodiciCasi(), 9);
        triplets::ui::Terzine &w = *f.finestra;
        w.ricavaSituazioneBase();
        // The list is filled on purpose, so that the second search has old rows to clear.
        emit w.fgx()->doubleClicked(1, 0);
        QCOMPARE(w.fgt()->rows(), 89);
        f.sel().setValoreSommaDistanza(distanza);
        w.ricavaSituazioneBase();
        QCOMPARE(f.conteggio(), QString::number(conteggio));
        QCOMPARE(w.FG1()->rows(), 1);
        QCOMPARE(w.fgx()->rows(), 1);
        QCOMPARE(w.fgt()->rows(), 1);
        // These rows no longer exist. The double clicks must be ignored, with no triplet taken
        // from the earlier list.
        emit w.fgt()->doubleClicked(7, 2);
        emit w.fgx()->doubleClicked(1, 0);
        QCOMPARE(w.laboratorio().scelte(), 0);
        QCOMPARE(f.testo(w.FG1(), 0, 16), QString());
    }

    void openingACaseMarksOnlyItsNumbers()
    {
        FinestraDiProva f(dodiciCasi(), 9);
        triplets::ui::Terzine &w = *f.finestra;
        w.ricavaSituazioneBase();
        core::viewers::ui::Estrazioni_minielenco *mini = f.mini();
        mini->mostraEstrazione(11);
        // The draw is shown first and marked afterwards, so the mark is on the very draw that the
        // double click opens again.
        mini->marca(5, 3); // a mark of the user's on the draw the case will show
        // A second double click on the same case must leave the same four marks, neither switching
        // them off nor adding to them.
        for (int volte = 0; volte < 2; ++volte) {
            emit w.FG1()->doubleClicked(2, 1);
            QCOMPARE(mini->estrazione(), 11);
            int marcati = 0;
            for (int ruota = 0; ruota < 11; ++ruota)
                for (int p = 1; p <= 5; ++p)
                    marcati += mini->marcato(ruota, p);
            // All 55 places are counted, so a total of 4 also proves that the earlier mark on
            // wheel 5 is gone.
            QCOMPARE(marcati, 4);
            QVERIFY(mini->marcato(0, 1) && mini->marcato(0, 2) && mini->marcato(1, 1) &&
                    mini->marcato(1, 2));
        }
    }

    void chronologyOfTheChosenTriplets()
    {
        FinestraDiProva f(dodiciCasi(), 9);
        triplets::ui::Terzine &w = *f.finestra;
        w.ricavaSituazioneBase();
        // The columns tried lie on both sides of the start of the triplet columns at 16, and none
        // of them may open the chronology before a choice.
        for (const int colonna : {5, 15, 16, 21})
            emit w.FG1()->doubleClicked(1, colonna);
        QVERIFY(!f.cronologia()); // no terzina chosen yet
        emit w.fgx()->doubleClicked(1, 0);
        emit w.fgt()->doubleClicked(7, 2);
        // Column 18 belongs to a triplet slot that is still empty, and the chronology opens from
        // there too once one triplet has been chosen.
        emit w.FG1()->doubleClicked(1, 18);
        QVERIFY(f.cronologia());
        core::ui::Grid *g = f.cronologia()->Fg1();
        // A header, the row of the case and one draw: of the nine in the window only the first
        // holds two numbers of 7-8-9.
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->model().text(1, 1) + g->model().text(1, 3) + g->model().text(1, 4),
                 QStringLiteral("1BACA"));
        // Colpo 1 on Cagliari with 2 numbers hit, then the drawn numbers from column 8: 7 in the
        // first place and 0 in the third, which has no number.
        QCOMPARE((QStringList{g->model().text(2, 5), g->model().text(2, 6), g->model().text(2, 7),
                              g->model().text(2, 8), g->model().text(2, 10)}),
                 (QStringList{"1", "CA", "2", "7", "0"}));
        // Column 9 holds the 8, and its yellow background marks a number of the chosen triplet.
        QCOMPARE(core::ui::Colours::fromQColor(g->model().background(2, 9)), Colour{0x00FFFF});
    }

    // The whole real archive, everything selected, the window's defaults,
    // distance 15 and colpi 10: a search, then two choices of the terzina with
    // the highest count.
    void theWholeRealArchive()
    {
        auto reale = ::archivioReale();
        if (!reale)
            QSKIP("real archive absent");
        ArchivioTerzine vuoto(1);
        FinestraDiProva f(vuoto, 10);
        // The real archive must go in after the fixture is built, because its constructor resets
        // the shared store. archivioCambiato then tells the selection about the new archive before
        // the range start and the filters are set.
        core::shared().archivio = *reale;
        f.sel().archivioCambiato();
        f.sel().setInizio(1);
        f.sel().setTuttiNumeri(true);
        f.sel().setTutteRuote(true);
        f.sel().setTuttePosizioni(1);
        f.sel().setTuttePosizioni(2);
        f.sel().setModoSomma(false);
        f.sel().setValoreSommaDistanza(15);
        triplets::ui::Terzine &w = *f.finestra;
        w.ricavaSituazioneBase();
        const int casi = w.laboratorio().casi();
        // This and the other fixed numbers below belong to the archive the test loads; a different
        // set of draws would change them.
        QCOMPARE(casi, 564);
        QCOMPARE(f.conteggio(), QStringLiteral("564"));
        QCOMPARE(w.FG1()->rows(), 565);
        // The highest count, and the first terzina that reaches it.
        QCOMPARE(f.testo(w.fgx(), 1, 0), QStringLiteral("114"));
        emit w.fgx()->doubleClicked(1, 0);
        QCOMPARE(f.testo(w.fgt(), 1, 1), QStringLiteral("114"));
        QCOMPARE(f.testo(w.fgt(), 1, 2) + '-' + f.testo(w.fgt(), 1, 3) + '-' +
                     f.testo(w.fgt(), 1, 4),
                 QStringLiteral("20-81-89"));
        // Kept before the choices, because the laboratory counts again after each one.
        const int massimo = w.presenze().massimo;
        for (int scelta = 0; scelta < 2; ++scelta) {
            // The same two clicks give a different triplet the second time: cases covered by the
            // first choice no longer count, so row 1 is the best of what is left.
            emit w.fgx()->doubleClicked(1, 0);
            emit w.fgt()->doubleClicked(1, 2);
        }
        QCOMPARE(w.laboratorio().scelte(), 2);
        QCOMPARE(f.testo(w.FgK(), 0, 1), QStringLiteral("20-81-89"));
        QCOMPARE(f.testo(w.FgK(), 0, 0), QStringLiteral("114"));
        QCOMPARE(f.testo(w.FgK(), 0, 0).toInt(), w.laboratorio().vinte(0));
        // A choice cannot win more cases than the highest count, and counting fewer cases
        // afterwards can only lower that maximum or leave it equal.
        QVERIFY(w.laboratorio().vinte(0) <= massimo);
        QVERIFY(w.presenze().massimo <= massimo);
        // The choices cover cases but do not remove them, so the total in the summary stays that
        // of the search.
        QCOMPARE(f.testo(w.FG3(), 1, 1).toInt(), casi);
    }
};

// QTEST_MAIN builds the application object that the widgets need before it runs the slots. The moc
// file is included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestTerzine)
#include "tst_Terzine.moc"
