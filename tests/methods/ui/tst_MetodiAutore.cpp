// The methods window on a small archive: its grids after loading, "METODO" with
// its statistics, "IN GIOCO" with the convergences and their drill-downs, the
// report, the list of hits, printing and copying.
#include "GrigliaDiProva.h"
#include "PaginaMostrata.h"
#include "PdfDiProva.h"
#include "RealArchive.h"

#include "app/FinestreApplicazione.h"
#include "core/ArchivioEstrazioni.h"
#include "core/SharedState.h"
#include "core/TabelleCoppie.h"
#include "core/TabelleNumeri.h"
#include "core/ui/Clipboard.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/ui/GridCellPainter.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/ui/FRMControllo.h"
#include "core/viewers/ui/INATTOx.h"
#include "core/windows/Container.h"
#include "methods/Metodo.h"
#include "methods/ui/MetodiAutore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHash>
#include <QLocale>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The values are both the wheel index passed to setNumero and the column of a wheel in fgc1Max,
// where BA is column 0. FgC1 has the "Num" column in front, so there a wheel stands one column
// further right: FI is 2 here and column 3 in FgC1.
enum { BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ };

// A small archive in the shared draw store, the main window with the
// program's table of windows, every number, wheel and position selected, and
// the methods window opened from it.
struct Banco
{
    // Puts the process-wide draw store into a known state. With reale set the real archive is used
    // if it loads; otherwise the code falls through to a synthetic archive of estrazioni draws,
    // and the tests on the real archive recognise that by its small size and skip.
    explicit Banco(int estrazioni, bool reale = false)
    {
        // The store outlives a single test, so it is emptied before anything else; without this,
        // draws written by a former test would still count in the next one.
        core::shared().reimposta();
        core::InizializzaTabelle(core::shared().tabelle);
        core::CostruisciTabelleCoppie(core::shared().coppie);
        core::ArchivioEstrazioni &a = core::shared().archivio;
        if (reale && caricaArchivioReale(a))
            return;
        // Draws are numbered from 1 and the date carries the draw number as its day, so draw 25 is
        // dated 25/01/2001. The report test relies on that date.
        for (int d = 1; d <= estrazioni; ++d)
            a.setData(d,
                      QStringLiteral("%1/01/2001").arg(d, 2, 10, QLatin1Char('0')).toStdString());
        a.chiudiCaricamento(estrazioni);
        a.costruisciIndici(1);
    }
    // Writes the five places of wheel w in draw d. Places count from 1 in the archive and from 0
    // in the array, and a 0 leaves a place without a number, so {0, 89, 0, 0, 0} puts 89 alone at
    // place 2.
    void ruota(int d, int w, std::array<int, 5> n)
    {
        for (int p = 1; p <= 5; ++p)
            core::shared().archivio.setNumero(d, w, p, static_cast<std::int16_t>(n[p - 1]));
    }
    // Opens the main window and the methods window on the first call and returns the same window
    // afterwards. The range end is read from the archive at that first call, so the number of
    // draws must be settled by then.
    methods::ui::MetodiAutore &finestra()
    {
        if (!m_finestra) {
            m_main = std::make_unique<core::windows::Container>(app::registroFinestre());
            m_main->carica();
            // The selection is set before the methods window opens: every draw from 1 to the last,
            // and a window of 10 draws for each case. The expected delays, in-play marks and range
            // starts in the tests all follow from these 10 draws.
            core::ui::SharedSelection &s = m_main->selezione();
            s.setTuttiNumeri(true);
            s.setTutteRuote(true);
            s.setTuttePosizioni(1);
            s.setTuttePosizioni(2);
            s.setColpi(10);
            s.setFine(core::shared().archivio.numeroEstrazioni());
            s.setInizio(1);
            m_finestra = qobject_cast<methods::ui::MetodiAutore *>(
                m_main->apriFinestra(QStringLiteral("MetodiAutore")));
            // A missing window, or one of another type, gives a null pointer here; stopping at
            // once keeps the tests from going on to dereference it.
            if (!m_finestra)
                qFatal("no methods window");
        }
        return *m_finestra;
    }
    // The pattern of method 01 between Firenze and Genova in draw d: ambata 89.
    void casoDiQuorvale(int d)
    {
        // The same two numbers stand at places 1 and 2 of the two wheels, in swapped order. Tests
        // that need the case on Bari and Cagliari write this pattern by hand with ruota.
        ruota(d, FI, {10, 12, 0, 0, 0});
        ruota(d, GE, {12, 10, 0, 0, 0});
    }
    // The main window on the screen, with the methods window in it.
    void mostra()
    {
        // Called for its effect: m_main is null until finestra() has built it. The fixed window
        // size gives the tests of visible rows and grid heights the same room at each run.
        finestra();
        m_main->resize(1366, 768);
        m_main->show();
        m_finestra->show();
    }
    // Opens the window if needed. The result of the lookup is dereferenced unchecked, so nome must
    // be the exact name of an existing grid, capitals included: "fg5" is not "Fg5".
    core::ui::Grid &g(const char *nome) { return *finestra().griglia(QLatin1String(nome)); }
    QString testo(const char *nome, int r, int c) { return g(nome).model().text(r, c); }
    // Takes the method number, which starts at 1, while the list index starts at 0: scegli(7)
    // selects index 6. It only selects; the search starts with metodo().
    void scegli(int metodo)
    {
        finestra().findChild<QComboBox *>("Combo1")->setCurrentIndex(metodo - 1);
    }
    // Reads the shared selection through m_main without opening anything, as do inizio(),
    // elencoAperto() and elenco(), so finestra() must have run before any of them.
    QString conteggio() { return m_main->selezione().conteggioCasi(); }
    int inizio() { return m_main->selezione().inizio(); }
    bool elencoAperto() { return m_main->finestra(QStringLiteral("FRMControllo")) != nullptr; }
    // Valid only while the list of hits is open, that is after a double click on a case row; the
    // cast result is dereferenced without a check.
    core::viewers::ui::FRMControllo &elenco()
    {
        return *qobject_cast<core::viewers::ui::FRMControllo *>(
            m_main->finestra(QStringLiteral("FRMControllo")));
    }
    // The report is looked up among the application's top-level widgets by its type, not through
    // the main window's table as the list of hits is. The first match is returned.
    core::viewers::ui::INATTOx &report()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<core::viewers::ui::INATTOx *>(w))
                return *r;
        qFatal("no report window");
    }

private:
    std::unique_ptr<core::windows::Container> m_main;
    // Null until finestra() has run. Banco never deletes it; it is the pointer that apriFinestra
    // gave back.
    methods::ui::MetodiAutore *m_finestra = nullptr;
};

// Turns an expected percentage written with a point into the form of the default locale, so that
// the comparison holds on any machine: "50.00" becomes "50,00" where the decimal sign is a comma.
QString percentuale(const char *testo)
{
    return QString::fromLatin1(testo).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name ending in
// _data, once per row. Each run builds its own Banco, which resets the shared store, so tests do
// not depend on their order.
class TestMetodiAutore : public QObject
{
    Q_OBJECT

private slots:
    void gridsAfterLoading_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("forma");     // rows, cols, fixed rows, fixed cols
        QTest::addColumn<QString>("intestazione"); // row 0, cells joined by "|"
        // The three detail grids share this header, and the column numbers used in the tests are
        // positions in it, from 0: draw 1, wheel indices 3 and 5, wheel names 4 and 6, ambata 11,
        // first outcome 15, the two blank headings 18 and 19.
        const QString dettaglio = QStringLiteral(
            "  |N° est|Data E|R1|R1|R2|R2|N1|N2|N3|N4|A|1|2|3|S1|S2|S4| | |Q1|Q2|42|43|44|ST|QT");
        QTest::newRow("fg1") << "fg1" << QList<int>{50, 27, 1, 1} << dettaglio;
        QTest::newRow("fg2") << "fg2" << QList<int>{50, 27, 1, 1} << dettaglio;
        QTest::newRow("FGL") << "FGL" << QList<int>{50, 27, 1, 1} << dettaglio;
        QTest::newRow("fgstat") << "fgstat" << QList<int>{14, 3, 1, 1}
                                << "Casistiche|Dato|Percentuale";
        QTest::newRow("Fg5") << "Fg5" << QList<int>{13, 7, 1, 1}
                             << "Ruota| 1 | 2 | 3 | 4 | 5 | TOT";
        QTest::newRow("Fg12") << "Fg12" << QList<int>{4, 7, 1, 1}
                              << "Ruota| 1 | 2 | 3 | 4 | 5 | TOT";
        QTest::newRow("FgC1") << "FgC1" << QList<int>{50, 13, 1, 0}
                              << "Num|BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ|Tutte";
        QTest::newRow("fgc1Max") << "fgc1Max" << QList<int>{50, 12, 2, 0}
                                 << "BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ|Tutte";
        // Eleven wheels with two columns each, then the pair for all wheels together, make 24
        // columns: "TU" is column 22 and "TUTTE" column 23.
        QTest::newRow("fg10")
            << "fg10" << QList<int>{50, 24, 1, 0}
            << "BA|BA|CA|CA|FI|FI|GE|GE|MI|MI|NA|NA|PA|PA|RO|RO|TO|TO|VE|VE|NZ|NZ|"
               "TU|TUTTE";
    }
    void gridsAfterLoading()
    {
        QFETCH(QString, nome);
        QFETCH(QList<int>, forma);
        QFETCH(QString, intestazione);
        Banco b(5);
        core::ui::Grid &g = *b.finestra().griglia(nome);
        QCOMPARE((QList<int>{g.rows(), g.cols(), g.fixedRows(), g.fixedCols()}), forma);
        QStringList riga;
        // The header is joined into one string so that a failure shows the whole row, and a
        // shifted or missing cell is seen at once.
        for (int c = 0; c < g.cols(); ++c)
            riga << g.model().text(0, c);
        QCOMPARE(riga.join(QLatin1Char('|')), intestazione);
    }

    void loadingSetsTheListTheBoxesAndThePages()
    {
        Banco b(5);
        methods::ui::MetodiAutore &w = b.finestra();
        QCOMPARE(w.windowTitle(), QStringLiteral("Metodi di Fenzolari"));
        auto *combo = w.findChild<QComboBox *>("Combo1");
        QCOMPARE(combo->count(), 14);
        QCOMPARE(combo->itemText(0), QStringLiteral("01 Quorvale"));
        QCOMPARE(combo->currentIndex(), 0);
        for (const char *nome : {"Ch_01", "Ch_03", "Ch_04", "Ch_Tutte"})
            QVERIFY2(w.findChild<QCheckBox *>(nome)->isChecked(), nome);
        for (const char *nome : {"Ch_Nazionale", "Ch_Stop"})
            QVERIFY2(!w.findChild<QCheckBox *>(nome)->isChecked(), nome);
        QCOMPARE(w.findChild<QTabWidget *>("SSTab1")->currentIndex(), 0);
        QCOMPARE(w.findChild<QTabWidget *>("SSTab2")->currentIndex(), 2);
        // Columns 3 and 5 hold the wheel indices that the names in 4 and 6 already tell; 18 and 19
        // have blank headings. In fg2 column 18 stays visible, so the two grids cannot share one
        // list of hidden columns.
        for (int c : {3, 5, 18, 19})
            QVERIFY(b.g("fg1").colHidden(c));
        QVERIFY(b.g("fg2").colHidden(3) && !b.g("fg2").colHidden(18));
        QCOMPARE(b.testo("fgstat", 13, 0), QStringLiteral("Ambi a tutte"));
        QCOMPARE(b.testo("Fg12", 1, 0), QStringLiteral("Pima"));
        QCOMPARE(b.testo("Fg5", 12, 0), QStringLiteral("Tutte"));
    }

    // Three cases of method 01: one positive (an ambata hit two draws later), one
    // negative, one still in play at the range end.
    void methodStatisticsOfARunCheckedByHand()
    {
        Banco b(40);
        // With windows of 10 draws, the case of draw 5 covers 6 to 15 and that of draw 15 covers
        // 16 to 25, both over by draw 40. The case of draw 38 would need draws up to 48, so it is
        // still in play.
        for (int d : {5, 15, 38}) {
            b.ruota(d, BA, {10, 12, 0, 0, 0});
            b.ruota(d, CA, {12, 10, 0, 0, 0});
        }
        b.ruota(7, BA, {0, 89, 0, 0, 0}); // the ambata of 10 and 12 is 89
        b.scegli(1);
        b.finestra().metodo();
        QCOMPARE(b.g("fg1").rows(), 4);
        QCOMPARE(b.testo("fg1", 1, 0), QStringLiteral("01-QUORVALE"));
        QCOMPARE(b.testo("fg1", 1, 11), QStringLiteral("89"));
        // The delay of the hit, counted from the draw of the case: draw 7 less draw 5 gives 2.
        QCOMPARE(b.testo("fg1", 1, 15), QStringLiteral("2"));
        QCOMPARE(b.conteggio(), QStringLiteral("3"));
        // These colours are written as VB stores them, with blue in the high byte and red in the
        // low one: 0xFF0000 is blue and 0x0000FF is red, the reverse of the usual RGB notation.
        const QColor blu = core::ui::Colours::toQColor(core::vbcolour::Colour{0xFF0000});
        const QColor rosso = core::ui::Colours::toQColor(core::vbcolour::Colour{0x0000FF});
        // Two marks in different columns: blue in column 0 for the case that had its hit, red in
        // column 1 for the case still in play. The negative case in row 2 must have neither.
        QCOMPARE(b.g("fg1").model().background(1, 0), blu);
        QVERIFY(b.g("fg1").model().background(2, 0) != blu);
        QCOMPARE(b.g("fg1").model().background(3, 1), rosso);
        QVERIFY(b.g("fg1").model().background(2, 1) != rosso);
        QCOMPARE(
            b.g("fg1").model().background(1, 15),
            core::ui::Colours::toQColor(core::vbcolour::Colour{0xFF80FF})); // the first outcome
        // Totali 3, Valide 2, In corso da sfaldare 1, In corso totali 1, Positive
        // 1, Negative 1, Ambate complessive 1, Ambate a copertura 1.
        const QStringList dati{"3", "2", "1", "1", "1", "1", "1", "1", "", "", "", "", ""};
        // A count of zero is shown as an empty cell, which is why rows 9 to 13 expect empty
        // strings and not "0".
        for (int r = 1; r <= 13; ++r)
            QCOMPARE(b.testo("fgstat", r, 1), dati[r - 1]);
        // Percentages are taken on the valid cases, not on the total: 1 positive of 2 valid gives
        // 50.00, where 1 of 3 would give 33.33. Row 9 shows .00 although its count is blank, and
        // the total in row 1 has no percentage.
        QCOMPARE(b.testo("fgstat", 5, 2), percentuale("50.00"));
        QCOMPARE(b.testo("fgstat", 6, 2), percentuale("50.00"));
        QCOMPARE(b.testo("fgstat", 9, 2), percentuale(".00"));
        QCOMPARE(b.testo("fgstat", 1, 2), QString());
        // The bar behind the cell is filled from the same value as the text, here half of the
        // cell.
        QCOMPARE(b.g("fgstat").model().floodPercent(5, 2), 50.0);
        // The 89 came out at place 2 of Bari, so it is counted under column 2 in the row of Bari
        // and again in the last row, "Tutte".
        QCOMPARE(b.testo("Fg5", 1, 2), QStringLiteral("1"));
        QCOMPARE(b.testo("Fg5", 12, 2), QStringLiteral("1"));
        // Fg12 counts the same hit in its first row under place 2. The second row has 0 there,
        // written out, unlike the blank zeros of fgstat, and the total of the last row is 1.
        QCOMPARE(b.testo("Fg12", 1, 2), QStringLiteral("1"));
        QCOMPARE(b.testo("Fg12", 2, 2), QStringLiteral("0"));
        QCOMPARE(b.testo("Fg12", 3, 6), QStringLiteral("1"));
    }

    // "METODO" leaves fg1 on its last case: a full last page when the cases
    // fill more than one, every case from the first when they fit.
    void aMethodRunEndsOnTheLastCase_data()
    {
        QTest::addColumn<int>("casi");
        QTest::newRow("a few") << 3;
        QTest::newRow("more than a page") << 45;
    }
    void aMethodRunEndsOnTheLastCase()
    {
        QFETCH(int, casi);
        // Cases stand on every other draw from 1, so the last one is at 2 * casi - 1: draw 5 of 11
        // for three cases, draw 89 of 95 for forty-five. Each thus has a draw of its own.
        Banco b(2 * casi + 5);
        for (int i = 0; i < casi; ++i)
            b.casoDiQuorvale(1 + 2 * i);
        // The windows must be on the screen here, because the test is about which rows the grid
        // shows, and that depends on its real height.
        b.mostra();
        b.scegli(1);
        b.finestra().metodo();
        QCOMPARE(b.g("fg1").rows(), 1 + casi);
        QString dettaglio;
        QVERIFY2(mostraLaFine(b.g("fg1"), casi == 3, &dettaglio), qPrintable(dettaglio));
    }

    // The colours of a case row that had no hit and is no longer in play,
    // column by column, and of the bars of the statistics page, as the
    // player knows them.
    void methodColoursOfTheColumns_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QColor>("sfondo");
        const QList<std::pair<QList<int>, QColor>> colonne{
            {{3, 4, 5, 6}, QColor(255, 255, 170)}, {{11}, QColor(255, 0, 0)},
            {{12, 13, 14}, QColor(255, 200, 200)}, {{15, 20}, QColor(255, 255, 150)},
            {{16, 21}, QColor(200, 255, 200)},     {{17, 22}, QColor(200, 255, 255)},
            {{25}, QColor(0xFF, 0xFF, 0xC0)},      {{26}, QColor(0xC0, 0xFF, 0xC0)},
        };
        // One test row for each column, named after it, so that a wrong colour is reported for its
        // own column. Hidden columns 3 and 5 are checked too, since the model holds their colours
        // all the same.
        for (const auto &[numeri, colore] : colonne)
            for (int c : numeri)
                QTest::addRow("col %d", c) << c << colore;
    }
    void methodColoursOfTheColumns()
    {
        QFETCH(int, colonna);
        QFETCH(QColor, sfondo);
        // The only case is at draw 5 and its window ends at draw 15 of 30, with no other number
        // drawn: a row that is neither positive nor in play.
        Banco b(30);
        b.ruota(5, BA, {10, 12, 0, 0, 0});
        b.ruota(5, CA, {12, 10, 0, 0, 0});
        b.finestra().metodo();
        QCOMPARE(b.g("fg1").rows(), 2);
        QCOMPARE(b.g("fg1").model().background(1, colonna), sfondo);
    }

    void methodColoursOfTheBars_data()
    {
        QTest::addColumn<int>("riga");
        QTest::addColumn<QColor>("barra");
        QTest::newRow("Positive") << 5 << QColor(0, 0xC0, 0);
        QTest::newRow("Negative") << 6 << QColor(255, 0, 0);
        QTest::newRow("Ambate a copertura") << 8 << QColor(255, 0x80, 0);
        // Rows 9 to 12 share one colour. The row numbers are those of fgstat, where row 0 is the
        // header.
        for (int r = 9; r <= 12; ++r)
            QTest::addRow("row %d", r) << r << QColor(255, 0xC0, 0x80);
        QTest::newRow("Ambi a tutte") << 13 << QColor(255, 0x80, 255);
    }
    void methodColoursOfTheBars()
    {
        QFETCH(int, riga);
        QFETCH(QColor, barra);
        // No number is drawn, so the run finds no case. The bar colours must be there even then,
        // as they belong to the rows and not to the results.
        Banco b(30);
        b.finestra().metodo();
        QCOMPARE(b.g("fgstat").model().floodColour(riga, 2), barra);
    }

    void methodAllInPlayGiveZeroValidAndNoPercentages()
    {
        Banco b(20);
        // The window of draw 18 would end at draw 28, past the 20 draws there are, so the single
        // case is in play and no case is valid.
        b.ruota(18, BA, {10, 12, 0, 0, 0});
        b.ruota(18, CA, {12, 10, 0, 0, 0});
        b.finestra().metodo();
        QCOMPARE(b.testo("fgstat", 1, 1), QStringLiteral("1"));
        QCOMPARE(b.testo("fgstat", 2, 1), QString());
        QCOMPARE(b.testo("fgstat", 3, 1), QStringLiteral("1"));
        // With no valid case there is nothing to divide by, so each percentage stays blank; a run
        // with valid cases and a zero count shows .00 instead.
        for (int r = 1; r <= 13; ++r)
            QCOMPARE(b.testo("fgstat", r, 2), QString());
    }

    // A run that finds nothing clears what the former run showed.
    void methodWithoutCasesEmptiesThePreviousRun()
    {
        Banco b(20);
        b.ruota(5, BA, {10, 12, 0, 0, 0});
        b.ruota(5, CA, {12, 10, 0, 0, 0});
        b.finestra().metodo();
        QCOMPARE(b.g("fg1").rows(), 2);
        // Method 07 finds no case in this archive, so whatever is left in the grids after the
        // second run could only come from the first.
        b.scegli(7);
        b.finestra().metodo();
        QCOMPARE(b.g("fg1").rows(), 1);
        // A finished run without cases writes "0", while the in-play search on too few draws
        // leaves the counter empty.
        QCOMPARE(b.conteggio(), QStringLiteral("0"));
        for (int r = 1; r <= 13; ++r)
            QCOMPARE(b.testo("fgstat", r, 1), QString());
        QCOMPARE(b.testo("Fg5", 1, 6), QString());
    }

    void inPlayCollectionLabelsAndConvergences()
    {
        Banco b(30);
        // Both cases lie within the last 10 draws, the only ones the in-play search looks at: one
        // of method 01 at draw 25 on Firenze and Genova, one of method 03 at draw 27 on Milano and
        // Napoli.
        b.casoDiQuorvale(25);
        b.ruota(27, MI, {10, 12, 0, 0, 0});
        b.ruota(27, NA, {22, 0, 0, 0, 0});
        b.finestra().inGioco();
        // The search moves the start of the range itself: 30 draws less the window of 10 gives 20,
        // in place of the 1 set by finestra().
        QCOMPARE(b.inizio(), 20);
        QCOMPARE(b.g("fg2").rows(), 3);
        QCOMPARE(b.testo("fg2", 1, 0), QStringLiteral("01 Quorvale"));
        QCOMPARE(b.testo("fg2", 2, 0), QStringLiteral("03 L'ambo strepitoso"));
        QCOMPARE(b.conteggio(), QStringLiteral("2"));
        QCOMPARE(b.finestra().findChild<QTabWidget *>("SSTab1")->currentIndex(), 2);
        // Ambata 89 on Firenze and Genova; 22 on Milano and Napoli: a tie in
        // "Tutte", in the order the earlier sorts left.
        QCOMPARE(b.testo("fgc1Max", 1, FI), QStringLiteral("1"));
        // In fgc1Max row 1 holds the highest count of the wheel and the rows from 2 on the numbers
        // that reach it. Where the count is 0, as for Bari, no number is listed.
        QCOMPARE(b.testo("fgc1Max", 2, FI), QStringLiteral("89"));
        QCOMPARE(b.testo("fgc1Max", 1, BA), QStringLiteral("0"));
        QCOMPARE(b.testo("fgc1Max", 2, BA), QString());
        QCOMPARE(b.testo("fgc1Max", 2, 11), QStringLiteral("22"));
        QCOMPARE(b.testo("fgc1Max", 3, 11), QStringLiteral("89"));
        // An ambo is written with two digits for each number and the lower one first, so 89 and 1
        // appear as "01-89".
        QCOMPARE(b.testo("fg10", 1, 23), QStringLiteral("01-89"));

        // Drill-downs: a number of FgC1, an empty cell of fgc1Max, an ambo of fg10.
        b.finestra().show();
        // The row of a number in FgC1 cannot be taken from the number itself once the counts have
        // been sorted, so it is searched for by its text.
        int riga89 = 0;
        for (int r = 1; r <= 90; ++r)
            if (b.testo("FgC1", r, 0) == QLatin1String("89"))
                riga89 = r;
        // The signal is emitted directly, which opens the drill-down without a mouse position or a
        // visible cell. Column 3 is Firenze in this grid.
        emit b.g("FgC1").doubleClicked(riga89, 3);
        // isHidden() reads the pop-up's own state; isVisible() would also be false when its page
        // or the main window is not on the screen.
        QVERIFY(!b.g("FGL").isHidden());
        QCOMPARE(b.g("FGL").rows(), 2);
        QCOMPARE(b.testo("FGL", 1, 0), QStringLiteral("01 Quorvale"));
        // A double click on the pop-up itself closes it again.
        emit b.g("FGL").doubleClicked(1, 1);
        QVERIFY(b.g("FGL").isHidden());
        emit b.g("fgc1Max").doubleClicked(2, BA); // empty
        QVERIFY(b.g("FGL").isHidden());
        emit b.g("fg10").doubleClicked(1, 23);
        QVERIFY(!b.g("fgkk").isHidden());
        QCOMPARE(b.g("fgkk").rows(), 2);
    }

    // The colours of the convergences after "IN GIOCO": the top counts yellow,
    // every other wheel column of the ambata counts grey, an ambo counted
    // twice or more green, as the player knows them.
    void inPlayColoursOfTheConvergences_data()
    {
        QTest::addColumn<QString>("griglia");
        // The point is a pair of indices and not a place on the screen: x is the row and y the
        // column, as they are later passed to background() and doubleClicked().
        QTest::addColumn<QPoint>("cella"); // row, column
        QTest::addColumn<QColor>("sfondo");
        QTest::newRow("fgc1Max top BA") << "fgc1Max" << QPoint(1, 0) << QColor(255, 255, 0);
        QTest::newRow("fgc1Max top Tutte") << "fgc1Max" << QPoint(1, 11) << QColor(255, 255, 0);
        // The even columns of FgC1 are CA, GE, NA, RO, VE and "Tutte". Row 45 lies in the middle
        // of the numbers, away from the header.
        for (int c : {2, 4, 6, 8, 10, 12})
            QTest::addRow("FgC1 col %d", c) << "FgC1" << QPoint(45, c) << QColor(230, 230, 230);
        QTest::newRow("fg10 TU") << "fg10" << QPoint(1, 22) << QColor(0, 255, 0);
    }
    void inPlayColoursOfTheConvergences()
    {
        QFETCH(QString, griglia);
        QFETCH(QPoint, cella);
        QFETCH(QColor, sfondo);
        Banco b(30);
        b.casoDiQuorvale(25);
        b.finestra().inGioco();
        QCOMPARE(b.finestra().griglia(griglia)->model().background(cella.x(), cella.y()), sfondo);
    }

    // A pop-up shrinks the grids above it to 4125 twips; closing it gives them
    // back 6765 twips and the place they had, however often it opens.
    void thePopUpGivesBackHeightAndPlace_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QStringList>("sopra");
        QTest::addColumn<QString>("cliccata");
        QTest::addColumn<QPoint>("cella"); // row, column
        const QStringList ambata{"FgC1", "fgc1Max"};
        QTest::newRow("FGL from FgC1") << 1 << "FGL" << ambata << "FgC1" << QPoint(1, 0);
        QTest::newRow("FGL from fgc1Max") << 1 << "FGL" << ambata << "fgc1Max" << QPoint(2, 11);
        QTest::newRow("fgkk from fg10")
            << 2 << "fgkk" << QStringList{"fg10"} << "fg10" << QPoint(1, 23);
    }
    void thePopUpGivesBackHeightAndPlace()
    {
        QFETCH(int, pagina);
        QFETCH(QString, popup);
        QFETCH(QStringList, sopra);
        QFETCH(QString, cliccata);
        QFETCH(QPoint, cella);
        Banco b(30);
        b.casoDiQuorvale(25);
        b.mostra();
        b.finestra().inGioco();
        // Grids on a page that is not current are neither visible nor laid out, so the right page
        // is brought forward before any height is measured.
        b.finestra().findChild<QTabWidget *>("SSTab2")->setCurrentIndex(pagina);
        QTRY_VERIFY(b.g(sopra[0].toLatin1()).isVisible());
        // Takes place and size of the grids above the pop-up, in coordinates of the methods
        // window, so that a shift of any container between them shows up as well as a change of
        // height.
        auto posti = [&] {
            QList<QRect> r;
            for (const QString &nome : sopra) {
                const core::ui::Grid &g = *b.finestra().griglia(nome);
                r << QRect(g.mapTo(&b.finestra(), QPoint(0, 0)), g.size());
            }
            return r;
        };
        // A pixel is 15 twips at 96 dots per inch, so 6765 twips are 451 pixels and 4125 are 275.
        // The checks wait and retry because the layout settles only once events have been handled.
        QTRY_COMPARE(b.g(sopra[0].toLatin1()).height(), 6765 / 15);
        const QList<QRect> prima = posti();
        // The second round catches an error that adds up, such as a height restored a little
        // smaller at each closing.
        for (int volta = 0; volta < 2; ++volta) {
            emit b.finestra().griglia(cliccata)->doubleClicked(cella.x(), cella.y());
            QTRY_VERIFY(b.finestra().griglia(popup)->isVisible());
            for (const QString &nome : sopra)
                QTRY_COMPARE(b.finestra().griglia(nome)->height(), 4125 / 15);
            emit b.finestra().griglia(popup)->doubleClicked(1, 1);
            QTRY_VERIFY(b.finestra().griglia(popup)->isHidden());
            QTRY_COMPARE(posti(), prima);
        }
    }

    // The real archive: rows method by method, each labelled with its list
    // entry, the red mark exactly on the cases whose window is not over.
    void inPlayOnTheRealArchive()
    {
        Banco b(1, true);
        const int n = core::shared().archivio.numeroEstrazioni();
        if (n < 1000)
            QSKIP("real archive not present");
        b.finestra().inGioco();
        // The range starts 10 draws before the last one, the same rule that gives 20 on an archive
        // of 30.
        QCOMPARE(b.inizio(), n - 10);
        const auto &casi = b.finestra().casiInGioco();
        QVERIFY(!casi.empty());
        QCOMPARE(b.g("fg2").rows(), 1 + static_cast<int>(casi.size()));
        const std::vector<std::string> voci = methods::vociElencoMetodi();
        const QColor rosso = core::ui::Colours::toQColor(core::vbcolour::Colour{0x0000FF});
        int metodo = 0;
        for (std::size_t i = 0; i < casi.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            // Method numbers may repeat but never go back from one row to the next, and they run
            // from 1 to 13 although the list has 14 entries.
            QVERIFY(casi[i].metodo >= metodo && casi[i].metodo <= 13);
            metodo = casi[i].metodo;
            QCOMPARE(b.testo("fg2", r, 0),
                     QString::fromStdString(voci[static_cast<std::size_t>(metodo - 1)]));
            // A case is in play while its 10 draws are not all out. With 1000 draws, one of draw
            // 990 ends exactly at 1000 and is not red, while one of draw 991 still lacks a draw
            // and is red.
            QCOMPARE(b.g("fg2").model().background(r, 1) == rosso,
                     casi[i].estrazione >= n - 10 + 1);
        }
        QCOMPARE(b.conteggio(), QString::number(casi.size()));
    }

    // "METODO" on the whole real archive paints a row per case of the method
    // with the most cases, and writes their number beside "N° casi".
    void methodOnTheRealArchive()
    {
        Banco b(1, true);
        if (core::shared().archivio.numeroEstrazioni() < 1000)
            QSKIP("real archive not present");
        b.mostra();
        b.scegli(3);
        b.finestra().metodo();
        // The header and one row for each case. The number belongs to the archive that
        // RealArchive.h loads and changes if draws are added to it.
        QCOMPARE(b.g("fg1").rows(), 1 + 4804);
        // The run leaves the grid on its last page, the last case at its bottom.
        QString dettaglio;
        QVERIFY2(mostraLaFine(b.g("fg1"), &dettaglio), qPrintable(dettaglio));
        // The columns are sized to their texts, bold ones in bold: every cell
        // fits its column with the cell's margins.
        const core::ui::Grid &fg1 = b.g("fg1");
        const QFontMetrics normale(fg1.cellStyle().font), grassetto(fg1.cellStyle().boldFont);
        // Widths already measured, indexed by the bold flag: 0 for plain text, 1 for bold. The
        // same texts recur over thousands of rows, and measuring each cell afresh would make the
        // test slow.
        QHash<QString, int> larghezze[2];
        for (int riga = 0; riga < fg1.rows(); ++riga)
            for (int c = 0; c < fg1.cols(); ++c) {
                if (fg1.colHidden(c))
                    continue;
                const QString testo = fg1.model().text(riga, c);
                const bool g = fg1.model().bold(riga, c);
                auto it = larghezze[g].constFind(testo);
                if (it == larghezze[g].cend())
                    it = larghezze[g].insert(testo,
                                             (g ? grassetto : normale).horizontalAdvance(testo));
                if (larghezzaPerTesto(it.value()) > fg1.colWidth(c))
                    QFAIL(qPrintable(
                        QStringLiteral("row %1 col %2: %3").arg(riga).arg(c).arg(testo)));
            }
        QCOMPARE(b.conteggio(), QStringLiteral("4804"));
        QCOMPARE(b.testo("fg1", 4804, 0), QString::fromLatin1(methods::metodo(3).titolo));
    }

    void inPlayWithFewerDrawsThanColpi()
    {
        // With 4 draws and a window of 10 the start would be 4 - 10 = -6; it is held at draw 1.
        // The list keeps its header alone, and FgC1 still has its 90 numbers in order.
        Banco b(4);
        b.finestra().inGioco();
        QCOMPARE(b.inizio(), 1);
        QCOMPARE(b.g("fg2").rows(), 1);
        QCOMPARE(b.conteggio(), QString());
        QCOMPARE(b.testo("FgC1", 90, 0), QStringLiteral("90"));
    }

    void seeForecastsShowsTheRowsOfTheReport()
    {
        Banco b(30);
        b.casoDiQuorvale(25);
        b.finestra().inGioco();
        // The report is made from the cases that inGioco() has just collected, so the search comes
        // first.
        b.finestra().vediPrevisioni();
        const QStringList righe = b.report().righe();
        QCOMPARE(righe.size(), 7);
        // "Colpo 5" is the distance of the case from the last draw: 30 less 25, out of a window of
        // 10.
        QCOMPARE(righe[0], QStringLiteral("25  01 Quorvale del 25/01/2001  Colpo 5  di 10"));
        QCOMPARE(righe[1], QStringLiteral("   Ambata FI GE    89"));
        QCOMPARE(righe[5], QStringLiteral("   Ambo   FI GE    89 88 90 01"));
        QCOMPARE(b.report().FGA()->model().background(0, 0), QColor(200, 255, 200));
    }

    // The ambata on both wheels in one draw: two rows of type "1"; the case row
    // stays first.
    void listOfAnAmbataOnBothWheels()
    {
        Banco b(30);
        b.ruota(5, BA, {10, 12, 0, 0, 0});
        b.ruota(5, CA, {12, 10, 0, 0, 0});
        b.ruota(8, BA, {0, 89, 0, 0, 0});
        b.ruota(8, CA, {0, 0, 0, 89, 0});
        b.finestra().metodo();
        // Row 1 is the case; a double click on it opens the list of hits, which elenco() then
        // finds.
        emit b.g("fg1").doubleClicked(1, 3);
        core::ui::GridModel &m = b.elenco().fg1()->model();
        // Header, case row and one row for each wheel that had the hit, even though both hits are
        // in the same draw.
        QCOMPARE(b.elenco().fg1()->rows(), 4);
        QCOMPARE(m.text(1, 1), QStringLiteral("5"));
        QCOMPARE(m.text(1, 0), QStringLiteral("01-QUORVALE"));
        for (int r : {2, 3}) {
            QCOMPARE(m.text(r, 22), QStringLiteral("1"));
            // The delay of the hit, draw 8 less draw 5.
            QCOMPARE(m.text(r, 16), QStringLiteral("3"));
            QCOMPARE(m.text(r, 1), QStringLiteral("8"));
        }
        QCOMPARE(m.text(2, 15), QStringLiteral("BA"));
        QCOMPARE(m.text(3, 15), QStringLiteral("CA"));
        // The 89 stands at place 2 of Bari, and column 18 is the cell of that place: the number
        // that hit is the one written in red.
        QCOMPARE(m.foreground(2, 18), QColor(255, 0, 0));
        QCOMPARE(m.text(0, 15), QStringLiteral("R1"));
    }

    // From the cases in play the list has no draw, date or type of a hit, and
    // its case row is labelled with the method's list entry.
    void listFromTheCasesInPlay()
    {
        Banco b(30);
        b.casoDiQuorvale(25);
        // The hit falls two draws after the case, within its window. The case stays in fg2 all the
        // same, because being in play depends on the draws still to come and not on hits.
        b.ruota(27, FI, {0, 89, 0, 0, 0});
        b.finestra().inGioco();
        QCOMPARE(b.g("fg2").rows(), 2);
        emit b.g("fg2").doubleClicked(1, 3);
        QVERIFY(b.elencoAperto());
        core::ui::GridModel &m = b.elenco().fg1()->model();
        QCOMPARE(b.elenco().fg1()->rows(), 3);
        QCOMPARE(m.text(1, 0), QStringLiteral("01 Quorvale"));
        QCOMPARE(m.text(1, 1), QStringLiteral("25"));
        QCOMPARE(m.text(2, 15), QStringLiteral("FI"));
        QCOMPARE(m.text(2, 16), QStringLiteral("2"));
        QCOMPARE(m.foreground(2, 18), QColor(255, 0, 0));
        for (int c : {1, 2, 22})
            QVERIFY2(m.text(2, c).isEmpty(), qPrintable(QString::number(c)));
    }

    void printAsksForConfirmationWithTheRows()
    {
        Banco b(20);
        // Answers the questions of the program in place of a person. It has to exist before the
        // click, otherwise a real dialog would wait for an answer.
        core::ui::ScriptedPrompts prompts;
        b.finestra().metodo(); // no case: the header alone
        prompts.queueConfirm(false);
        b.finestra().findChild<QToolButton *>("Command9")->click();
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Confirm), 1);
        // The number in the question leaves out the header, so a grid holding the header alone
        // announces 0 rows.
        QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Confirm).text,
                 QStringLiteral("Attenzione ! verrano stampate 0 righe. Confermi la stampa ?"));
        QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Confirm).title,
                 QStringLiteral("Avviso"));
    }

    // The copy of the detail grid holds every column, the hidden wheel indices
    // and the two empty outcome columns included, so that a paste keeps them.
    void copyOfFg1HoldsTheHiddenColumns()
    {
        Banco b(30);
        b.casoDiQuorvale(5);
        b.finestra().metodo();
        b.finestra().findChild<QToolButton *>("Command10")->click();
        // The pattern accepts any of the usual line ends, and a trailing one gives no extra row:
        // what is left is the header and the single case.
        const QStringList righe = core::ui::Clipboard::text().split(
            QRegularExpression(QStringLiteral("\\r\\n?|\\n")), Qt::SkipEmptyParts);
        QCOMPARE(righe.size(), 2);
        for (const QString &riga : righe)
            QCOMPARE(riga.split(QLatin1Char('\t')).size(), 27);
        const QStringList caso = righe[1].split(QLatin1Char('\t'));
        // The hidden columns carry the wheel index as a number, 2 for Firenze and 3 for Genova,
        // each followed by the name in the next column.
        QCOMPARE(caso[3], QString::number(FI));
        QCOMPARE(caso[5], QString::number(GE));
        QCOMPARE(caso[6], QStringLiteral("GE"));
    }

    // Every print button: the question where its grid asks one, the page's
    // orientation, no title, and the grid's header at the top of the page.
    void printOfEveryButton_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<int>("orientamento");
        QTest::addColumn<QString>("intestazione"); // the page's first words
        // The first heading of the detail grids is made of blanks, so the first words printed on
        // the page are those of the second column.
        QTest::newRow("fg1") << "Command9" << true << int(QPageLayout::Landscape) << "N° est";
        QTest::newRow("fg2") << "Command1" << true << int(QPageLayout::Landscape) << "N° est";
        QTest::newRow("FgC1") << "Command6" << false << int(QPageLayout::Portrait) << "Num BA";
        QTest::newRow("fgc1Max") << "Command4" << false << int(QPageLayout::Portrait) << "BA CA";
        QTest::newRow("fg10") << "Command8" << true << int(QPageLayout::Landscape) << "BA BA";
    }
    void printOfEveryButton()
    {
        QFETCH(QString, pulsante);
        QFETCH(bool, conferma);
        QFETCH(int, orientamento);
        QFETCH(QString, intestazione);
        if (!popplerInstalled())
            QSKIP("poppler-utils not installed");
        // The test reads its result from a PDF file, which is written only when no printer is
        // installed.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed: the print would not go to a PDF");
        // Declared before the window, so that the folder is removed only after the window that
        // prints into it is gone.
        QTemporaryDir cartella;
        Banco b(30);
        b.casoDiQuorvale(25);
        b.finestra().inGioco();
        b.finestra().setCartellaStampa(cartella.path());
        core::ui::ScriptedPrompts prompts;
        // An answer is queued only where a question is expected; the count after the click proves
        // that the other two buttons ask nothing.
        if (conferma)
            prompts.queueConfirm(true);
        b.finestra().findChild<QToolButton *>(pulsante)->click();
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Confirm), conferma ? 1 : 0);
        const QStringList pdf = QDir(cartella.path()).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(pdf.size(), 1);
        const QString file = cartella.filePath(pdf.first());
        const PdfInfo info = pdfInfo(file);
        QVERIFY(info.width > 0 && info.height > 0);
        // The orientation is judged from the size of the finished page, wider than high meaning
        // landscape, and not from a setting of the printer.
        const bool orizzontale = info.width > info.height;
        QCOMPARE(orizzontale ? int(QPageLayout::Landscape) : int(QPageLayout::Portrait),
                 orientamento);
        QVERIFY2(info.title.isEmpty(), qPrintable(info.title));
        const QString prima = firstLine(file, 1);
        QVERIFY2(prima.startsWith(intestazione), qPrintable(prima));
    }

    void copyOfAnEmptyGridHoldsItsHeader()
    {
        Banco b(20);
        // Cuts the grid down to its header row, so the copied text can hold nothing but the
        // headings, parted by tabs.
        b.g("fg10").setRows(1);
        b.finestra().findChild<QToolButton *>("Command7")->click();
        QVERIFY(core::ui::Clipboard::text().startsWith(QStringLiteral("BA\tBA\tCA")));
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestMetodiAutore)
#include "tst_MetodiAutore.moc"
