/*
 * Checks what the analysis window's grids show after hand-made engine results are written into
 * them, with no archive and no scan. Some tests call the fill functions, such as riempiDettaglio()
 * and riempiRiepilogo(), on chosen grids; others go through mostraRisultato() and
 * mostraPrevisioniInCorso(), which also switch pages and clear what the other kind of run left.
 * The drill-down tests then emit a grid's doubleClicked signal, as a user's double click would.
 * Each test builds its own FinestraStatistiche, so no grid state passes from one to the next.
 */
#include "CasiDiProva.h"
#include "FinestraStatistiche.h"
#include "GrigliaDiProva.h"
#include "PaginaMostrata.h"
#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/ui/ScriptedPrompts.h"
#include "sums_distances/ui/PitturaCasi.h"
#include "sums_distances/ui/PitturaPrevisioni.h"
#include "sums_distances/ui/PitturaRiepilogo.h"
#include "sums_distances/ui/PitturaStatistiche.h"
#include "sums_distances/ui/Statistiche.h"

#include <QLocale>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using sums_distances::CasoSommeDistanze;
using sums_distances::EsitoScansione;
using sums_distances::RiepilogoSommeDistanze;
using sums_distances::Uscita;
namespace col = sums_distances::ui::colonna;

// Lets a QVariant hold a case, which addColumn() and QFETCH need for the "caso" column. The macro
// has to stand outside all namespaces, with the full type name.
Q_DECLARE_METATYPE(sums_distances::CasoSommeDistanze)

namespace {

// A summary of one case, so that the page is written.
sums_distances::RiepilogoSommeDistanze unCaso()
{
    sums_distances::RiepilogoSommeDistanze r;
    // riempiRiepilogo() leaves the page alone when a summary has no outcomes, as
    // summaryOfARunWithoutCasesChangesNothing() checks, so one negative outcome is enough to have
    // the figures written.
    r.esiti = {sums_distances::Esito::Negativo};
    return r;
}

sums_distances::CasoSommeDistanze inGioco()
{
    sums_distances::CasoSommeDistanze c = casi::distanza15();
    c.inGioco = true;
    return c;
}

} // namespace

// What the grids of the analysis window show once the engine's results are
// written into them.
class TestPitturaStatistiche : public QObject
{
    Q_OBJECT

private slots:
    // The expected percentages have a decimal comma, as in "50,00", so the default locale is fixed
    // before the first grid is filled.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // The detail grid FG1.

    void detailRowTexts_data()
    {
        QTest::addColumn<sums_distances::CasoSommeDistanze>("caso");
        QTest::addColumn<int>("firstCol");
        QTest::addColumn<QStringList>("texts");
        const sums_distances::CasoSommeDistanze base = casi::distanza15();
        QTest::newRow("the case") << base << 0
                                  << QStringList{"",  "812", "05/03/2020", "0", "BA", "1",
                                                 "3", "5",   "20",         "5", "NA", "2",
                                                 "5", "61",  "76",         "15"};
        // The sums of 5, 20, 61 and 76, less 90 where they pass it: 5 + 76 and 20 + 61 give 81
        // twice, 61 + 76 = 137 gives 47, 5 + 20 gives 25, 5 + 61 gives 66 and 20 + 76 = 96 gives
        // 6. Column 23 is the total, 162 - 90 = 72. Column 24 is empty because the ambata has not
        // come out.
        QTest::newRow("forecast") << base << 16
                                  << QStringList{"81", "81", "47", "25", "66", "6",  "81",
                                                 "72", "",   "81", "6",  "25", "47", "66"};
        // Colpi and positions that are 0 appear as empty cells, not as "0".
        QTest::newRow("nothing came out") << base << 30 << QStringList(7, QString());
        sums_distances::CasoSommeDistanze uscita = base;
        uscita.colpoAmbata = 3;
        uscita.posizioneAmbata1 = 4;
        uscita.posizioneAmbata2 = 2;
        // The 3 after the array is the count of numbers in use: only 7, 45 and 81 are joined, with
        // two digits each, and the two zeros behind them are left out. cinquina1 stays empty, and
        // so does its column 31.
        uscita.cinquina2 = {{7, 45, 81, 0, 0}, 3};
        uscita.colpoCinquina = 5;
        QTest::newRow("ambata at colpo 3, cinquina on the second wheel at 5")
            << uscita << 24 << QStringList{"3", "81",       "6", "25", "47", "66", "",
                                           "",  "07-45-81", "3", "5",  "4",  "2"};
        sums_distances::CasoSommeDistanze due = base;
        // The array still holds four partners; the count alone decides how many are shown, so
        // columns 28 and 29 stay empty.
        due.numeroAbbinamenti = 2;
        QTest::newRow("fewer partners leave cells empty")
            << due << 26 << QStringList{"6", "25", "", ""};
    }
    void detailRowTexts()
    {
        QFETCH(sums_distances::CasoSommeDistanze, caso);
        QFETCH(int, firstCol);
        QFETCH(QStringList, texts);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        sums_distances::ui::riempiDettaglio(*w.FG1(), casi::risultato({caso}));
        QCOMPARE(w.FG1()->rows(), 2);
        QCOMPARE(rigaTesti(w.FG1()->model(), 1, firstCol, int(texts.size())), texts);
    }

    void outcomeColours_data()
    {
        // The outcome is carried as an int and cast back in the test. An invalid QColor means the
        // grid's own background, which can be read only once a window exists.
        QTest::addColumn<int>("uscita");    // of the ambata and of A2
        QTest::addColumn<QColor>("colour"); // invalid: the grid's own
        QTest::newRow("not out") << int(sums_distances::Uscita::Nessuna) << QColor();
        QTest::newRow("first wheel green")
            << int(sums_distances::Uscita::PrimaRuota) << QColor(0, 255, 0);
        QTest::newRow("second wheel yellow")
            << int(sums_distances::Uscita::SecondaRuota) << QColor(255, 255, 0);
        QTest::newRow("both light red")
            << int(sums_distances::Uscita::Entrambe) << QColor(255, 120, 120);
    }
    void outcomeColours()
    {
        QFETCH(int, uscita);
        QFETCH(QColor, colour);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        sums_distances::CasoSommeDistanze c = casi::distanza15();
        c.uscitaAmbata = sums_distances::Uscita(uscita);
        // The second partner gets the outcome and the first does not. The first, at
        // col::PrimoAbbinamento, must keep the plain background, which shows that marks are placed
        // partner by partner.
        c.abbinamenti[1].uscita = sums_distances::Uscita(uscita);
        // Relies on Uscita::Nessuna being 0: any other outcome gives the case a colpo, which makes
        // it positive and turns its head cell blue.
        c.colpoAmbata = uscita ? 2 : 0;
        sums_distances::ui::riempiDettaglio(*w.FG1(), casi::risultato({c}));
        const core::ui::GridModel &m = w.FG1()->model();
        const QColor plain = m.gridBackColour();
        QCOMPARE(m.background(1, col::Ambata), colour.isValid() ? colour : plain);
        QCOMPARE(m.background(1, col::PrimoAbbinamento + 1), colour.isValid() ? colour : plain);
        QCOMPARE(m.background(1, col::PrimoAbbinamento), plain);
        // A positive case has a blue head cell; a negative one keeps the grey.
        QCOMPARE(m.background(1, col::Testa), uscita ? QColor(0, 0, 255) : m.fixedBackColour());
    }

    void bandsOfAScan_data()
    {
        QTest::addColumn<bool>("oneWheel");
        QTest::addColumn<QColor>("secondPair");
        QTest::newRow("two wheels") << false << QColor(255, 255, 150);
        QTest::newRow("one wheel") << true << QColor(255, 255, 128);
    }
    void bandsOfAScan()
    {
        QFETCH(bool, oneWheel);
        QFETCH(QColor, secondPair);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        sums_distances::CasoSommeDistanze caso = casi::distanza15();
        // A one-wheel case has the same wheel twice. The flag is passed to risultato() as well,
        // and the second pair's band then changes from (255, 255, 150) to (255, 255, 128).
        if (oneWheel)
            caso.ruota2 = caso.ruota1;
        sums_distances::ui::riempiDettaglio(*w.FG1(), casi::risultato({caso, caso}, oneWheel));
        const core::ui::GridModel &m = w.FG1()->model();
        const QColor plain = m.gridBackColour();
        // Columns 4 to 8 carry the first wheel and its pair, 10 to 14 the second. The list takes
        // both ends of these two bands, and the plain column 15 shows that the second one does not
        // run on into the distance.
        const std::pair<int, QColor> backgrounds[] = {{4, QColor(150, 255, 150)},
                                                      {8, QColor(150, 255, 150)},
                                                      {10, secondPair},
                                                      {14, secondPair},
                                                      {15, plain},
                                                      {17, QColor(210, 210, 255)},
                                                      {18, plain},
                                                      {21, QColor(210, 210, 255)},
                                                      {31, QColor(180, 180, 255)},
                                                      {33, QColor(220, 220, 220)},
                                                      {34, plain}};
        for (int row : {1, 2}) {
            for (const auto &[c, expected] : backgrounds)
                QCOMPARE(m.background(row, c), expected);
            QCOMPARE(m.foreground(row, 22), QColor(0, 0, 255));
            QCOMPARE(m.foreground(row, 23), QColor(0, 125, 0));
            // These columns are the four numbers of the case. Column 12, a position inside the
            // second band, is checked below to be not bold.
            for (int c : {7, 8, 13, 14}) {
                QCOMPARE(m.foreground(row, c), QColor(255, 0, 0));
                QVERIFY(m.bold(row, c));
            }
            for (int c : {22, 23, 25})
                QVERIFY(m.bold(row, c));
            QVERIFY(!m.bold(row, 12));
        }
    }

    void addedPartnerIsBoldRed()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        sums_distances::CasoSommeDistanze c = casi::distanza15();
        // The true in {1, true} marks a partner that was added. It stands fourth, so it is in
        // column 26 + 3 = 29; the 90 before it, in column 28, must keep the normal look.
        c.abbinamenti = {{{43}, {47}, {90}, {1, true}}};
        sums_distances::ui::riempiDettaglio(*w.FG1(), casi::risultato({c}));
        const core::ui::GridModel &m = w.FG1()->model();
        QVERIFY(m.bold(1, 29));
        QCOMPARE(m.foreground(1, 29), QColor(255, 0, 0));
        QVERIFY(!m.bold(1, 28));
        QCOMPARE(m.foreground(1, 28), m.gridForeColour());
    }

    void casesInPlayAreFramedAndTheTopmostSelected()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        // The first case is closed, the other two are open. Rows 2 and 3 both get the red frame,
        // but the selection goes to row 2, the topmost, and covers that row alone.
        sums_distances::ui::riempiDettaglio(
            *w.FG1(), casi::risultato({casi::distanza15(), inGioco(), inGioco()}));
        core::ui::Grid &fg1 = *w.FG1();
        const core::ui::GridModel &m = fg1.model();
        QCOMPARE(m.background(1, col::Testa), m.fixedBackColour());
        QCOMPARE(m.borderWidth(1, 0), 0);
        for (int row : {2, 3}) {
            QCOMPARE(m.background(row, col::Testa), QColor(255, 0, 0));
            for (int c = col::Ambata; c <= col::UltimoAbbinamento; ++c)
                QCOMPARE(m.background(row, c), QColor(255, 150, 150));
            QCOMPARE(m.borderColour(row, 0), QColor(255, 0, 0));
            QCOMPARE(m.borderWidth(row, 36), 1);
            // The frame goes round the row and not round each cell, so the head cell has no right
            // edge.
            QCOMPARE(m.borderEdges(row, 0), core::ui::GridModel::LeftEdge |
                                                core::ui::GridModel::TopEdge |
                                                core::ui::GridModel::BottomEdge);
        }
        QCOMPARE(fg1.row(), 2);
        QCOMPARE(fg1.selection().top(), 2);
        QCOMPARE(fg1.selection().bottom(), 2);
    }

    void scanEndings_data()
    {
        QTest::addColumn<int>("esito");
        QTest::addColumn<int>("rows");    // after a former run of two rows
        QTest::addColumn<bool>("fitted"); // the cinquina columns fitted to their texts
        // Of these endings only a completed scan fits the cinquina columns. A distance above 45
        // empties the grid but keeps the loading widths, and a run without a mode leaves even the
        // two former rows, hence 3 with the header.
        QTest::newRow("completed, nothing found")
            << int(sums_distances::EsitoScansione::Completata) << 1 << true;
        QTest::newRow("distance above 45 empties")
            << int(sums_distances::EsitoScansione::DistanzaOltre45) << 1 << false;
        QTest::newRow("no mode keeps the former rows")
            << int(sums_distances::EsitoScansione::NessunaModalita) << 3 << false;
    }
    void scanEndings()
    {
        QFETCH(int, esito);
        QFETCH(int, rows);
        QFETCH(bool, fitted);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        core::ui::Grid &fg1 = *w.FG1();
        fg1.setRows(3);
        fg1.model().setText(2, 1, QStringLiteral("former"));
        sums_distances::RisultatoSommeDistanze r = casi::risultato({});
        r.esito = sums_distances::EsitoScansione(esito);
        sums_distances::ui::riempiDettaglio(fg1, r);
        QCOMPARE(fg1.rows(), rows);
        // "Cinq 1" alone is narrower than the 800 twips of the loading.
        QCOMPARE(fg1.colWidth(col::Cinquina1) < 800, fitted);
        QCOMPARE(fg1.colWidth(col::Cinquina2) < 800, fitted);
    }

    // The fill's speed is measured in the grid and window benchmarks; here a
    // run of 30,000 cases keeps every row and its last case's in-play head.
    void aLongRunFillsEveryRow()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        // All cases are equal except the last, the one in play. The draw in row 30000 shows that
        // the fill reached the end, and a head colour different from row 1 shows that the flag
        // coloured its own row.
        std::vector<sums_distances::CasoSommeDistanze> righe(30000, casi::distanza15());
        righe.back().inGioco = true;
        sums_distances::ui::riempiDettaglio(*w.FG1(), casi::risultato(righe));
        QCOMPARE(w.FG1()->rows(), 30001);
        QCOMPARE(w.FG1()->model().text(30000, 1), w.FG1()->model().text(1, 1));
        QVERIFY(w.FG1()->model().background(30000, 0) != w.FG1()->model().background(1, 0));
    }

    // After a run FG1 ends on its last case: a run of many pages shows a
    // full last page, one that fits shows every case from the first.
    void aRunEndsOnTheLastCase_data()
    {
        QTest::addColumn<int>("cases");
        QTest::newRow("a few") << 4;
        QTest::newRow("many pages") << 300;
    }
    void aRunEndsOnTheLastCase()
    {
        QFETCH(int, cases);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        // The window is shown and exposed before the fill, because how many rows make a page
        // depends on its real size.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        std::vector<sums_distances::CasoSommeDistanze> righe;
        for (int i = 0; i < cases; ++i) {
            righe.push_back(casi::distanza15());
            // Draws are numbered from 500, so the last row can be told from the others: 500 + 300
            // - 1 = 799 for the long run and 503 for the short one.
            righe.back().estrazione = 500 + i;
        }
        // The topmost case in play is selected, and the scroll still ends on
        // the last case.
        righe.front().inGioco = true;
        w.mostraRisultato(casi::risultato(righe));
        QCOMPARE(w.FG1()->model().text(cases, 1), QString::number(500 + cases - 1));
        QString dettaglio;
        QVERIFY2(mostraLaFine(*w.FG1(), cases == 4, &dettaglio), qPrintable(dettaglio));
    }

    void refillingLeavesNoOldLooks()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        // The first fill gives row 1 a red head, a pink band and a frame. The second reuses the
        // grid for one closed case, so any look not reset would show through in that same row.
        sums_distances::ui::riempiDettaglio(*w.FG1(), casi::risultato({inGioco(), inGioco()}));
        sums_distances::ui::riempiDettaglio(*w.FG1(), casi::risultato({casi::distanza15()}));
        const core::ui::GridModel &m = w.FG1()->model();
        QCOMPARE(m.rows(), 2);
        QCOMPARE(m.background(1, col::Ambata), m.gridBackColour());
        QCOMPARE(m.background(1, col::Testa), m.fixedBackColour());
        QCOMPARE(m.borderWidth(1, 0), 0);
    }

    void forecastGridsCarryTheFirst30Columns()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        const sums_distances::RigaDettaglio riga = sums_distances::rigaDettaglio(inGioco(), false);
        // The forecast grids take the same row as FG1 but only its columns 0 to 29. They keep the
        // pink of a case in play on the ambata, while the red head and the frame of FG1 are left
        // out.
        for (core::ui::Grid *grid : {w.fg3(), w.FGL(), w.fgkk()}) {
            sums_distances::ui::riempiPrevisioni(*grid, {riga, riga});
            const core::ui::GridModel &m = grid->model();
            QCOMPARE(m.rows(), 3);
            QCOMPARE(m.text(2, 1), QStringLiteral("812"));
            QCOMPARE(m.text(2, 29), QStringLiteral("66"));
            QCOMPARE(m.background(2, 0), m.fixedBackColour());
            QCOMPARE(m.background(2, 25), QColor(255, 150, 150));
            QCOMPARE(m.background(2, 4), QColor(150, 255, 150));
            QCOMPARE(m.borderWidth(2, 0), 0);
        }
    }

    void aRunShowsItsCasesAndSummary()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        // Forecasts and a figure in Fg12 are put in first. The run must clear the forecasts, down
        // to the header of fg3 and the two fixed rows of fgc1Max, and replace the 9.
        w.mostraPrevisioniInCorso(casi::previsioni({casi::previsione(811, 0, 5, 12, {40})}));
        w.Fg12()->model().setText(1, 1, QStringLiteral("9"));
        sums_distances::CasoSommeDistanze positivo = casi::distanza15();
        positivo.uscitaAmbata = sums_distances::Uscita::PrimaRuota;
        positivo.colpoAmbata = 2;
        positivo.posizioneAmbata1 = 3;
        std::vector<sums_distances::CasoSommeDistanze> righe(40, casi::distanza15());
        // 40 plain cases and one positive make 41, so 42 rows with the header. The hit in position
        // 3 on the first wheel counts in column 3 of Fg5's Bari row, while position 1 gets "0" in
        // Fg12.
        righe.push_back(positivo);
        sums_distances::RisultatoSommeDistanze r = casi::risultato(righe);
        r.estrazioneFine = 900;
        r.colpi = 10;
        w.show();
        w.mostraRisultato(r);
        QCOMPARE(w.SSTab1()->currentIndex(), 0);
        QCOMPARE(w.FG1()->rows(), 42);
        // Scrolled to its end: the last case shows.
        QVERIFY(w.FG1()->topRow() > 1);
        QTableView *view = w.FG1()->view();
        // visualRect() of a row scrolled out of sight lies outside the viewport, so an
        // intersection proves that row 41 is on the screen.
        QVERIFY(
            view->viewport()->rect().intersects(view->visualRect(w.FG1()->model().index(41, 1))));
        QCOMPARE(w.FG2()->model().text(1, 1), QStringLiteral("41"));
        QCOMPARE(w.FG2()->model().text(4, 1), QStringLiteral("1"));
        QCOMPARE(w.Fg5()->model().text(1, 3), QStringLiteral("1"));
        QCOMPARE(w.Fg12()->model().text(1, 1), QStringLiteral("0"));
        QCOMPARE(w.fg3()->rows(), 1);
        QCOMPARE(w.fgc1Max()->rows(), 2);
    }

    // The summary page.

    void summaryFigures_data()
    {
        QTest::addColumn<bool>("oneWheel");
        QTest::addColumn<bool>("noValidCase");
        QTest::addColumn<QStringList>("dato");        // rows 1..13
        QTest::addColumn<QStringList>("percentuale"); // rows 4..13
        QTest::newRow("two wheels")
            << false << false
            << QStringList{"10", "8", "2", "4", "4", "3", "2", "5", "1", "0", "1", "0", "0"}
            << QStringList{"50,00", "50,00", "37,50", "25,00", "62,50",
                           "12,50", ",00",   "12,50", ",00",   ",00"};
        // Only the figure in row 7 is blanked; its percentage, 25,00, is still written.
        QTest::newRow("one wheel leaves Ambate 2 blank")
            << true << false
            << QStringList{"10", "8", "2", "4", "4", "3", "", "5", "1", "0", "1", "0", "0"}
            << QStringList{"50,00", "50,00", "37,50", "25,00", "62,50",
                           "12,50", ",00",   "12,50", ",00",   ",00"};
        QTest::newRow("every case in play: no percentage")
            << false << true
            << QStringList{"10", "8", "2", "4", "4", "3", "2", "5", "1", "0", "1", "0", "0"}
            << QStringList(10, QString());
    }
    void summaryFigures()
    {
        QFETCH(bool, oneWheel);
        QFETCH(bool, noValidCase);
        QFETCH(QStringList, dato);
        QFETCH(QStringList, percentuale);
        sums_distances::RiepilogoSommeDistanze r = unCaso();
        r.unaRuota = oneWheel;
        // Entry 0 is a filler, so that an index equals its grid row. The percentages below are
        // taken on the 8 valid cases, not on the 10 in all: 3 gives 37,50 and 5 gives 62,50.
        r.dato = {0, 10, 8, 2, 4, 4, 3, 2, 5, 1, 0, 1, 0, 0};
        // Without valid cases the percentages are left unset, and their cells must be empty rather
        // than ",00", which is how a true zero appears.
        if (!noValidCase)
            for (int riga = sums_distances::RiepilogoSommeDistanze::Positive;
                 riga <= sums_distances::RiepilogoSommeDistanze::Cinquine; ++riga)
                r.percentuale[std::size_t(riga)] = r.dato[std::size_t(riga)] * 100.0 / 8;
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        // Rows 1 to 3 have no percentage. The text put here checks that a fill clears those cells
        // instead of skipping them.
        w.FG2()->model().setText(3, 2, QStringLiteral("stale"));
        sums_distances::ui::riempiRiepilogo(*w.FG2(), *w.Fg5(), *w.Fg12(), r);
        const core::ui::GridModel &m = w.FG2()->model();
        QCOMPARE(colonnaTesti(m, 1, 1, 13), dato);
        QCOMPARE(colonnaTesti(m, 2, 4, 10), percentuale);
        QCOMPARE(colonnaTesti(m, 2, 1, 3), QStringList(3, QString()));
        QCOMPARE(m.floodPercent(4, 2), noValidCase ? 0.0 : 50.0);
        QCOMPARE(m.background(5, 1), QColor(255, 255, 255));
        QCOMPARE(colonnaTesti(m, 0, 1, 2), (QStringList{"Totali", "Valide"}));
    }

    void summaryBarColoursStayWithTheirCells()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        const core::ui::GridModel &m = w.FG2()->model();
        sums_distances::RiepilogoSommeDistanze unaRuota = unCaso();
        unaRuota.unaRuota = true;
        // The order of the three fills matters. A one-wheel summary on a fresh grid leaves the
        // grid's own bar colour; a two-wheel summary paints its bars; the next one-wheel summary
        // must find those colours still there. Rows 9 and 13 show (255, 128, 0), the grid's own,
        // even then.
        sums_distances::ui::riempiRiepilogo(*w.FG2(), *w.Fg5(), *w.Fg12(), unaRuota);
        QCOMPARE(m.floodColour(4, 2), QColor(255, 128, 0)); // the grid's own
        sums_distances::ui::riempiRiepilogo(*w.FG2(), *w.Fg5(), *w.Fg12(), unCaso());
        sums_distances::ui::riempiRiepilogo(*w.FG2(), *w.Fg5(), *w.Fg12(), unaRuota);
        const std::pair<int, QColor> bars[] = {
            {4, QColor(0, 192, 0)},    {5, QColor(255, 0, 0)},   {6, QColor(0, 255, 0)},
            {8, QColor(0, 255, 0)},    {9, QColor(255, 128, 0)}, {11, QColor(255, 0, 255)},
            {12, QColor(255, 0, 255)}, {13, QColor(255, 128, 0)}};
        for (const auto &[row, expected] : bars)
            QCOMPARE(m.floodColour(row, 2), expected);
    }

    void summaryOfARunWithoutCasesChangesNothing()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        for (core::ui::Grid *grid : {w.FG2(), w.Fg5(), w.Fg12()})
            grid->model().setText(1, 1, QStringLiteral("7"));
        sums_distances::ui::riempiRiepilogo(*w.FG2(), *w.Fg5(), *w.Fg12(),
                                            sums_distances::RiepilogoSommeDistanze{});
        for (core::ui::Grid *grid : {w.FG2(), w.Fg5(), w.Fg12()})
            QCOMPARE(grid->model().text(1, 1), QStringLiteral("7"));
    }

    void hitPositions()
    {
        sums_distances::RiepilogoSommeDistanze r = unCaso();
        // Entries 1 to 5 are the positions and entry 0 is not shown: for Bari the last column has
        // 2 + 1 = 3, not the 5. Wheel index w stands in row w + 1, so Napoli is in row 6.
        r.ambateRuotaPosizione[0] = {5, 2, 0, 1, 0, 0}; // Bari
        r.ambateRuotaPosizione[5] = {3, 0, 0, 4, 0, 0}; // Napoli
        r.ambatePosizioneR1 = {2, 2, 0, 1, 0, 0};
        r.ambatePosizioneR2 = {3, 0, 0, 4, 0, 0};
        r.totalePrima = 3;
        r.totaleSeconda = 4;
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        sums_distances::ui::riempiRiepilogo(*w.FG2(), *w.Fg5(), *w.Fg12(), r);
        const core::ui::GridModel &fg5 = w.Fg5()->model();
        QCOMPARE(rigaTesti(fg5, 1, 0, 7), (QStringList{"BA", "2", "", "1", "", "", "3"}));
        QCOMPARE(rigaTesti(fg5, 2, 1, 6), QStringList(6, QString()));
        QCOMPARE(rigaTesti(fg5, 6, 1, 6), (QStringList{"", "", "4", "", "", "4"}));
        // Fg5 leaves zeros blank and gives its "Tutte" row no total, while Fg12 writes zeros out.
        // Both add the two wheels, 1 + 4 = 5 in position 3, and Fg12 also has the total 3 + 4 = 7.
        QCOMPARE(rigaTesti(fg5, 12, 0, 7), (QStringList{"Tutte", "2", "", "5", "", "", ""}));
        const core::ui::GridModel &fg12 = w.Fg12()->model();
        QCOMPARE(rigaTesti(fg12, 1, 0, 7), (QStringList{"Pima", "2", "0", "1", "0", "0", "3"}));
        QCOMPARE(rigaTesti(fg12, 2, 1, 6), (QStringList{"0", "0", "4", "0", "0", "4"}));
        QCOMPARE(rigaTesti(fg12, 3, 1, 6), (QStringList{"2", "0", "5", "0", "0", "7"}));

        r.unaRuota = true;
        // The new total would show in Fg12 if it were written; the 3 that remains proves that a
        // one-wheel summary does not touch that grid.
        r.totalePrima = 9;
        sums_distances::ui::riempiRiepilogo(*w.FG2(), *w.Fg5(), *w.Fg12(), r);
        QCOMPARE(fg12.text(1, 6), QStringLiteral("3"));
    }

    void blankingTheSummaryKeepsTheLabels_data()
    {
        QTest::addColumn<bool>("withFg12");
        QTest::newRow("two-wheel scan") << true;
        QTest::newRow("one-wheel scan keeps Fg12") << false;
    }
    void blankingTheSummaryKeepsTheLabels()
    {
        QFETCH(bool, withFg12);
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        for (core::ui::Grid *grid : {w.FG2(), w.Fg5(), w.Fg12()})
            grid->model().setText(1, 1, QStringLiteral("7"));
        w.FG2()->model().setFloodPercent(4, 2, 40);
        // The second argument decides about Fg12 alone; FG2 and Fg5 are blanked either way. The
        // bar of (4, 2) must go back to 0 with the texts, and column 0 keeps its labels.
        sums_distances::ui::svuotaRiepilogo(w, withFg12);
        QCOMPARE(w.FG2()->model().text(1, 1), QString());
        QCOMPARE(w.Fg5()->model().text(1, 1), QString());
        QCOMPARE(w.Fg12()->model().text(1, 1), withFg12 ? QString() : QStringLiteral("7"));
        QCOMPARE(w.FG2()->model().floodPercent(4, 2), 0.0);
        QCOMPARE(w.Fg12()->model().text(1, 0), QStringLiteral("Pima"));
        QCOMPARE(w.FG2()->model().text(13, 0), QStringLiteral("Cinquina"));
    }

    void emptyingTheForecastsAfterARun()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        // Six rows stand for a former run. Emptying goes back to 2 rows and not to 1 as in the
        // four grids above, because both of the remaining rows of fgc1Max are fixed ones.
        w.fgc1Max()->setRows(6);
        sums_distances::ui::svuotaPrevisioni(w);
        for (core::ui::Grid *grid : {w.fg10(), w.FgC1(), w.fg3(), w.FgPR()})
            QCOMPARE(grid->rows(), 1);
        QCOMPARE(w.fgc1Max()->rows(), 2);
        QCOMPARE(w.fgc1Max()->fixedRows(), 2);
        QCOMPARE(w.fgc1Max()->model().text(0, 11), QStringLiteral("Tutte"));
        QVERIFY(!w.fgc1Max()->model().bold(1, 0));
        // svuotaPrevisioni() does not touch the two listings; they still have the 50 rows of a
        // newly opened window.
        QCOMPARE(w.FGL()->rows(), 50);
        QCOMPARE(w.fgkk()->rows(), 50);
    }

    // The forecasts in play and their convergences.

    void shortListFromTheEngineRows()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        const sums_distances::RigaSintetica riga{
            "", "05/03/2020", "BA NA", "7", "07-12  07-23", "07-12-23", "3 di 10"};
        sums_distances::ui::riempiSintetico(*w.FgPR(), {riga, riga});
        const core::ui::GridModel &m = w.FgPR()->model();
        QCOMPARE(m.rows(), 3);
        QCOMPARE(rigaTesti(m, 2, 1, 6),
                 (QStringList{"05/03/2020", "BA NA", "7", "07-12  07-23", "07-12-23", "3 di 10"}));
        QCOMPARE(m.background(2, 2), QColor(255, 180, 180));
        QCOMPARE(m.foreground(2, 3), QColor(0, 0, 255));
        QVERIFY(m.bold(2, 3));
        QCOMPARE(m.background(2, 4), QColor(255, 255, 200));
        QCOMPARE(m.background(2, 5), QColor(200, 255, 200));
        QCOMPARE(m.background(2, 6), m.gridBackColour());
        QVERIFY(m.colWidth(4) > m.colWidth(3));
    }

    void forecastsInPlayFillTheirGrids()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        // Both grids are given content first, so that the checks at the end can show it being
        // cleared.
        sums_distances::ui::riempiDettaglio(*w.FG1(), casi::risultato({casi::distanza15()}));
        w.FG2()->model().setText(4, 1, QStringLiteral("3"));
        // Each forecast is draw, first wheel, second wheel, ambata and partners. The second has
        // wheel 7 twice, so its ambata 40 counts 2 on Roma, while 12 counts 1 on Bari and 1 on
        // Napoli.
        w.mostraPrevisioniInCorso(casi::previsioni(
            {casi::previsione(811, 0, 5, 12, {40, 7}), casi::previsione(815, 7, 7, 40, {12})}));
        QCOMPARE(w.fg3()->rows(), 3);
        QCOMPARE(w.fg3()->model().text(2, 25), QStringLiteral("40"));
        QCOMPARE(w.FgPR()->model().text(1, 2), QStringLiteral("BA NA"));
        QCOMPARE(w.FgPR()->model().text(2, 2), QStringLiteral("RO RO"));
        // The convergences, on their page.
        QCOMPARE(w.SSTab1()->currentIndex(), 2);
        const core::ui::GridModel &fgc1 = w.FgC1()->model();
        QCOMPARE(fgc1.rows(), 91);
        // By "Tutte": 12 once on Bari and once on Napoli, 40 twice on Roma.
        QCOMPARE(colonnaTesti(fgc1, 0, 1, 3), (QStringList{"12", "40", "1"}));
        QCOMPARE(rigaTesti(fgc1, 2, 7, 6), (QStringList{"", "2", "", "", "", "2"}));
        QVERIFY(fgc1.bold(5, 0));
        QCOMPARE(fgc1.background(5, 2), QColor(230, 230, 230));
        QCOMPARE(fgc1.background(5, 3), fgc1.gridBackColour());
        const core::ui::GridModel &massimi = w.fgc1Max()->model();
        QVERIFY(massimi.rows() > 2);
        // Row 1 holds a wheel's highest count, row 2 a number that reaches it. There is no number
        // column here, so Roma is column 7, one less than its column 8 in FgC1.
        QCOMPARE(massimi.text(1, 7), QStringLiteral("2"));
        QCOMPARE(massimi.text(2, 7), QStringLiteral("40"));
        QCOMPARE(massimi.background(1, 0), QColor(255, 255, 0));
        QVERIFY(massimi.bold(1, 11));
        QVERIFY(w.fg10()->rows() > 1);
        QCOMPARE(w.fg10()->model().background(1, 2), QColor(255, 255, 200));
        QCOMPARE(w.fg10()->model().background(1, 4), w.fg10()->model().gridBackColour());
        // The detail and summary grids are emptied, and the listings with them.
        QCOMPARE(w.FG1()->rows(), 1);
        QCOMPARE(w.FG2()->model().text(4, 1), QString());
        QCOMPARE(w.FGL()->rows(), 1);
    }

    void forecastsThatCouldNotStart()
    {
        core::ui::ScriptedPrompts prompts;
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        w.mostraPrevisioniInCorso(casi::previsioni({casi::previsione(811, 0, 5, 12, {40})}));
        w.FgTA()->model().setText(0, 0, QStringLiteral("12"));
        // A default PrevisioniInCorso stands for a run that could not start. It must raise no
        // message, empty the forecast grids of the former run and blank the number in FgTA.
        sums_distances::PrevisioniInCorso nonEseguita;
        w.mostraPrevisioniInCorso(nonEseguita);
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Message), 0);
        for (core::ui::Grid *grid : {w.fg3(), w.FgPR(), w.FgC1(), w.fg10(), w.FGL(), w.fgkk()})
            QCOMPARE(grid->rows(), 1);
        QCOMPARE(w.fgc1Max()->rows(), 2);
        QCOMPARE(w.FgTA()->model().text(0, 0), QString());
    }

    void drillDownOnAnAmbata()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        w.mostraPrevisioniInCorso(casi::previsioni({casi::previsione(811, 0, 5, 12, {40, 7}),
                                                    casi::previsione(815, 7, 7, 40, {12}),
                                                    casi::previsione(816, 1, 2, 12, {3})}));
        core::ui::Grid &fgc1 = *w.FgC1();
        // Sorted by the user on the numbers: row 12 holds 12.
        fgc1.sort(0, Qt::AscendingOrder);
        QCOMPARE(fgc1.model().text(12, 0), QStringLiteral("12"));
        // The click must use the number shown in the sorted row. 811 and 816 have ambata 12 and
        // are listed; 815 has 12 only as a partner and is not.
        emit fgc1.doubleClicked(12, 5);
        const core::ui::GridModel &fgl = w.FGL()->model();
        QCOMPARE(fgl.rows(), 3);
        QCOMPARE(colonnaTesti(fgl, 1, 1, 2), (QStringList{"811", "816"}));
        QCOMPARE(fgc1.model().borderWidth(12, 0), 2);
        QCOMPARE(fgc1.model().borderEdges(12, 12), core::ui::GridModel::TopEdge |
                                                       core::ui::GridModel::RightEdge |
                                                       core::ui::GridModel::BottomEdge);
        emit fgc1.doubleClicked(0, 3); // the header only empties the listing
        QCOMPARE(fgl.rows(), 1);
        QCOMPARE(fgc1.model().borderWidth(12, 0), 2);
    }

    void drillDownOnAMaximumMarksItsWheels()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        w.mostraPrevisioniInCorso(casi::previsioni(
            {casi::previsione(811, 0, 5, 12, {40}), casi::previsione(815, 7, 7, 40, {12})}));
        core::ui::Grid &massimi = *w.fgc1Max();
        QCOMPARE(massimi.model().text(2, 0), QStringLiteral("12"));
        // Column 0 of fgc1Max is Bari. FgTA marks in green the wheels where 12 is the ambata,
        // wheel index w in row w + 1; Roma, row 8, stays white because its forecast has ambata 40.
        // FGL lists the one forecast under its header.
        emit massimi.doubleClicked(2, 0);
        const core::ui::GridModel &fgta = w.FgTA()->model();
        QCOMPARE(fgta.text(0, 0), QStringLiteral("12"));
        QCOMPARE(fgta.background(1, 0), QColor(0, 255, 0)); // BA
        QCOMPARE(fgta.background(6, 0), QColor(0, 255, 0)); // NA
        QCOMPARE(fgta.background(8, 0), QColor(255, 255, 255));
        QCOMPARE(w.FGL()->rows(), 2);
        QCOMPARE(massimi.model().borderWidth(2, 0), 2);
    }

    void drillDownOnAPair()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        w.mostraPrevisioniInCorso(casi::previsioni(
            {casi::previsione(811, 0, 5, 12, {40}), casi::previsione(815, 7, 7, 40, {12})}));
        core::ui::Grid &fg10 = *w.fg10();
        QCOMPARE(fg10.model().text(1, 23), QStringLiteral("12-40"));
        // Column 23 holds the pair and 22 a count. The pair 12-40 brings up both forecasts, so
        // fgkk has 3 rows. 12 is on wheels 0 and 5 and 40 on wheel 7, so they meet on no single
        // wheel and the mark falls on TU.
        emit fg10.doubleClicked(1, 23);
        QCOMPARE(w.fgkk()->rows(), 3);
        QCOMPARE(w.FgTU()->model().text(0, 0), QStringLiteral("12-40"));
        QCOMPARE(w.FgTU()->model().background(12, 0), QColor(0, 255, 0)); // TU
        QCOMPARE(fg10.model().borderEdges(1, 23), int(core::ui::GridModel::AllEdges));
        QCOMPARE(fg10.model().borderWidth(1, 22), 0);
        emit fg10.doubleClicked(1, 22); // a count only empties the listing
        QCOMPARE(w.fgkk()->rows(), 1);
    }

    void elaborationForgetsTheForecasts()
    {
        FinestraStatistiche f;
        sums_distances::ui::Statistiche &w = f.w;
        w.mostraPrevisioniInCorso(casi::previsioni(
            {casi::previsione(811, 0, 5, 12, {40}), casi::previsione(815, 7, 7, 40, {12})}));
        // The run must drop the forecasts behind the drill-down along with the grids. Otherwise
        // the double click on the old cell would still list the forecast of 12 and mark its
        // wheels.
        w.mostraRisultato(casi::risultato({casi::distanza15()}));
        // Where 12 stood among the maxima before the run: nothing is behind it now.
        emit w.fgc1Max()->doubleClicked(2, 0);
        QCOMPARE(w.FgTA()->model().text(0, 0), QString());
        QCOMPARE(w.FgTA()->model().background(1, 0), QColor(255, 255, 255));
        QCOMPARE(w.FGL()->rows(), 1);
    }
};

QTEST_MAIN(TestPitturaStatistiche)
#include "tst_PitturaStatistiche.moc"
