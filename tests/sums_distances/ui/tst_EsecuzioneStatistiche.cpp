/*
 * Drives the analysis window inside its main window by clicking buttons and reading back the
 * grids. Before each test init() loads 40 artificial draws into the shared state and opens both
 * windows; cleanup() destroys them. A test sets range, filters or distance on the main window,
 * starts a run with Command9 (cases) or Command5 (forecasts in play), then checks the grids and
 * the values the run wrote back to the panel. The small archive's expected cases come from draw
 * 20, built to hold pairs at distance 15. Tests on the real archive replace the shared draws and
 * must call apri() again.
 */
#include "Controllo.h"
#include "PaginaMostrata.h"
#include "PdfDiProva.h"
#include "RealArchive.h"
#include "app/FinestreApplicazione.h"
#include "core/SharedState.h"
#include "core/TabelleNumeri.h"
#include "core/ui/Clipboard.h"
#include "core/ui/Grid.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/ui/FrmEvoluzione.h"
#include "core/viewers/ui/INATTOx.h"
#include "core/viewers/ui/Quadrature.h"
#include "core/windows/Container.h"
#include "core/windows/SelectionPanel.h"
#include "sums_distances/ui/EsecuzioneStatistiche.h"
#include "sums_distances/ui/Statistiche.h"

#include "core/ui/ScriptedPrompts.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <QComboBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <array>
#include <cstdio>
#include <memory>

namespace {

// 40 draws of consecutive numbers, in which no ambo shows a distance of 15,
// except draw 20: 5 and 20 on Bari, 61 and 76 (and 76 and 1) on Napoli.
void caricaArchivio()
{
    // The archive is shared by the whole process and the tests on real draws overwrite it, so it
    // is reset before it is filled again.
    core::shared().reimposta();
    core::ArchivioEstrazioni &a = core::shared().archivio;
    // The start is at most 84, so positions 1 to 5 give five consecutive numbers between 1 and 89,
    // at distances of 1 to 4. Draw 23 on wheel 0 starts from 161 % 85 = 76 and holds 77 to 81, the
    // hit that outcomesOfTheSelectedCase() expects. Draw 40 gets day 40 % 28 + 1 = 13, which the
    // printed title shows.
    for (int d = 1; d <= 40; ++d) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d/01/2020", d % 28 + 1);
        a.setData(d, date);
        for (int w = 0; w < 11; ++w)
            for (int p = 1; p <= 5; ++p)
                a.setNumero(d, w, p, static_cast<std::int16_t>((d * 7 + w * 11) % 85 + p));
    }
    // Positions are counted from 1 in the archive and from 0 in the array. Draw 20 is rewritten
    // before chiudiCaricamento() and costruisciIndici(), so that both work on the final numbers.
    const auto ruota = [&a](int w, std::array<int, 5> numeri) {
        for (int p = 1; p <= 5; ++p)
            a.setNumero(20, w, p, static_cast<std::int16_t>(numeri[std::size_t(p - 1)]));
    };
    ruota(0, {5, 20, 33, 44, 2});
    // Distances run round the circle of 90: 61 to 76 is 15, and 76 to 1 is 75, which counts as 90
    // - 75 = 15. Number 76 therefore pairs twice, and with 5 and 20 on wheel 0 this makes two
    // cases.
    ruota(5, {61, 76, 1, 9, 88});
    a.chiudiCaricamento(40);
    a.costruisciIndici(1);
    core::InizializzaTabelle(core::shared().tabelle);
}

} // namespace

// The window's runs over the main window's selection and the shared draws.
class TestEsecuzioneStatistiche : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<core::windows::Container> m_main;
    // Points into the window tree that m_main owns: each apri() sets it again, and it must not be
    // used once m_main is reset.
    sums_distances::ui::Statistiche *m_window = nullptr;

    // The main window over the shared draws, with the window open in it.
    void apri()
    {
        // On a second call the new main window is built before the assignment destroys the old
        // one. Tests that swap the archive make that call to get windows opened over the new
        // draws.
        m_main = std::make_unique<core::windows::Container>(app::registroFinestre());
        m_main->carica();
        m_window = qobject_cast<sums_distances::ui::Statistiche *>(
            m_main->apriFinestra(QStringLiteral("Statistiche")));
        QVERIFY(m_window);
    }

private slots:
    void init()
    {
        caricaArchivio();
        apri();
    }
    void cleanup() { m_main.reset(); }

    void elaborationFindsTheCasesOfTheRange()
    {
        // The range is opened from draw 1 so that draw 20 lies inside it. Row 0 of FG1 is the
        // header, hence 3 rows for 2 cases; column 13 holds the first number of the second wheel's
        // pair, 76 in the case made with (76, 1).
        m_main->pannello()->setInizio(1);
        controllo<QPushButton>(m_window, "Command9")->click();
        const core::ui::GridModel &fg1 = m_window->FG1()->model();
        QCOMPARE(fg1.rows(), 3); // (5, 20) with (61, 76) and with (76, 1)
        QCOMPARE(fg1.text(1, 1), QStringLiteral("20"));
        QCOMPARE(fg1.text(1, 4), QStringLiteral("BA"));
        QCOMPARE(fg1.text(2, 13), QStringLiteral("76"));
        QCOMPARE(m_main->pannello()->conteggioCasi(), QStringLiteral("2"));
        QCOMPARE(m_window->FG2()->model().text(1, 1), QStringLiteral("2"));
        QCOMPARE(m_window->SSTab1()->currentIndex(), 0);
    }

    // "ELABORAZIONE" leaves FG1 on its end, on a laptop's screen: the real
    // archive's cases on its default range fill more than a page, and the
    // last page is full, ending on the newest case; the small archive's two
    // cases show from the first row.
    void aRunEndsOnItsLastCase_data()
    {
        QTest::addColumn<bool>("real");
        QTest::newRow("real archive, default range") << true;
        QTest::newRow("small archive, whole range") << false;
    }
    void aRunEndsOnItsLastCase()
    {
        QFETCH(bool, real);
        if (real) {
            if (!caricaArchivioReale(core::shared().archivio))
                QSKIP("the real archive is not in the shared data folder");
            apri();
        } else {
            m_main->pannello()->setInizio(1);
        }
        m_main->resize(1366, 768);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        controllo<QPushButton>(m_window, "Command9")->click();
        const core::ui::Grid &fg1 = *m_window->FG1();
        QVERIFY(fg1.rows() > 2);
        QString dettaglio;
        QVERIFY2(mostraLaFine(fg1, !real, &dettaglio), qPrintable(dettaglio));
    }

    // A click on the number board changes the shared selection, and the run
    // reads that selection, not the colours: a cell repainted behind the
    // model's back changes nothing.
    void boardClickIsSeenByTheRunWithoutAColourRead()
    {
        m_main->pannello()->setInizio(1);
        core::ui::Grid *numeri = controllo<core::ui::Grid>(m_main.get(), "FG3");
        // The board cell at row 0, column 19 is number 20, part of the pair 5-20 that both cases
        // need, so switching it off must give 0 cases. The colour is set by hand after each click,
        // and the count still follows NumeriSelezionati. The last check shows that the run did not
        // repaint the cell either.
        emit numeri->clicked(0, 19); // 20 off: only the cases without it remain
        numeri->model().setBackground(0, 19, core::vbcolour::Giallo);
        QVERIFY(!m_main->selezione().selezione().NumeriSelezionati[20]);
        controllo<QPushButton>(m_window, "Command9")->click();
        QCOMPARE(m_main->pannello()->conteggioCasi(), QStringLiteral("0"));
        emit numeri->clicked(0, 19); // back on
        numeri->model().setBackground(0, 19, core::vbcolour::Bianco);
        controllo<QPushButton>(m_window, "Command9")->click();
        QCOMPARE(m_main->pannello()->conteggioCasi(), QStringLiteral("2"));
        QCOMPARE(numeri->model().background(0, 19), QColor(255, 255, 255));
    }

    // Each run writes its summary afresh: the figures a former run or a
    // person left go, and a run without cases leaves the page blank.
    void eachRunWritesItsSummaryAfresh()
    {
        m_main->pannello()->setInizio(1);
        m_window->elaborazione();
        QCOMPARE(m_window->FG1()->rows(), 3);
        m_window->FG2()->model().setText(1, 1, QStringLiteral("9"));
        m_window->elaborazione();
        QCOMPARE(m_window->FG2()->model().text(1, 1), QStringLiteral("2"));
        // From draw 25 on the range misses draw 20, so nothing is found. The total must then be an
        // empty text rather than "0", and the 2 of the run before must be gone.
        m_main->pannello()->setInizio(25);
        m_window->elaborazione();
        QCOMPARE(m_window->FG1()->rows(), 1);
        QCOMPARE(m_window->FG2()->model().text(1, 1), QString());
    }

    void doubleClickOnTheDrawMovesTheRangeStart()
    {
        // Column 2 is the date of the case. A double click there moves the range start to the
        // case's draw, 20, and must not open the square, as a double click on column 7 does.
        m_main->pannello()->setInizio(1);
        controllo<QPushButton>(m_window, "Command9")->click();
        emit m_window->FG1()->doubleClicked(1, 2);
        QCOMPARE(controllo<QScrollBar>(m_main.get(), "Hinizio")->value(), 20);
        QVERIFY(!m_main->finestra(QStringLiteral("Quadrature")));
    }

    void doubleClickElsewhereShowsTheCaseOnTheSquare()
    {
        // Column 7 is the first number of the first pair. The square takes the four numbers in its
        // own corner order, not in grid order, and the range start stays at the 1 set here.
        m_main->pannello()->setInizio(1);
        controllo<QPushButton>(m_window, "Command9")->click();
        emit m_window->FG1()->doubleClicked(1, 7);
        auto *square = qobject_cast<core::viewers::ui::Quadrature *>(
            m_main->finestra(QStringLiteral("Quadrature")));
        QVERIFY(square);
        QStringList corners;
        for (int i = 1; i <= 4; ++i)
            corners << square->TxtQ(i)->text();
        QCOMPARE(corners, (QStringList{"76", "5", "61", "20"}));
        QCOMPARE(square->FgD()->model().text(0, 1), QStringLiteral("BA"));
        QCOMPARE(controllo<QScrollBar>(m_main.get(), "Hinizio")->value(), 1);
    }

    void outcomesOfTheSelectedCase()
    {
        m_main->pannello()->setInizio(1);
        controllo<QPushButton>(m_window, "Command9")->click();
        // Draw 20 is long closed at range end 40, and a run without a case in play leaves no row
        // current. The button has nothing to open until setCurrentCell() picks row 1.
        controllo<QToolButton>(m_window, "Command19")->click(); // no current case yet
        QVERIFY(!m_main->finestra(QStringLiteral("FrmEvoluzione")));
        m_window->FG1()->setCurrentCell(1, 5);
        controllo<QToolButton>(m_window, "Command19")->click();
        auto *chronology = qobject_cast<core::viewers::ui::FrmEvoluzione *>(
            m_main->finestra(QStringLiteral("FrmEvoluzione")));
        QVERIFY(chronology);
        const core::ui::GridModel &fg1 = chronology->Fg1()->model();
        QCOMPARE(fg1.text(1, 1), QStringLiteral("20"));
        QCOMPARE(fg1.text(1, 3), QStringLiteral("BA"));
        QCOMPARE(fg1.text(1, 4), QStringLiteral("NA"));
        // The ambata 81 comes out on Bari three draws later, in fifth place.
        QCOMPARE(fg1.text(2, 5), QStringLiteral("3"));
        // Draw 23 holds 77 to 81 on Bari, so 81 stands in fifth place and lands in column 12, in
        // the green of a hit on the first wheel.
        QCOMPARE(fg1.text(2, 6), QStringLiteral("BA"));
        QCOMPARE(fg1.text(2, 7), QStringLiteral("1"));
        QCOMPARE(fg1.text(2, 12), QStringLiteral("81"));
        QCOMPARE(fg1.background(2, 12), QColor(0, 255, 0));
        QVERIFY(fg1.bold(2, 6));
    }

    void reportOfTheForecastsInPlay()
    {
        controllo<QCheckBox>(m_main.get(), "CHCS")->setChecked(true);
        controllo<QPushButton>(m_window, "Command5")->click();
        QVERIFY(m_window->fg3()->rows() > 1);
        controllo<QToolButton>(m_window, "Command10")->click();
        core::viewers::ui::INATTOx *report = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<core::viewers::ui::INATTOx *>(w))
                report = found;
        QVERIFY(report);
        QVERIFY(report->isVisible());
        // Each forecast takes 8 rows of the report, and fg3's header row is taken off first. The
        // comparison has to come before m_main is reset, because m_window goes with it.
        QCOMPARE(report->FGA()->rows(), 8 * (m_window->fg3()->rows() - 1));
        // A window of its own: the main window's closing leaves it alone.
        m_main.reset();
        QVERIFY(report->isVisible());
        // QPointer clears itself when the report is deleted. QTRY_VERIFY keeps processing events,
        // since the deletion may come after close() returns. A report left open would also turn up
        // in later searches of the top-level widgets.
        QPointer<core::viewers::ui::INATTOx> closed = report;
        report->close();
        QTRY_VERIFY(closed.isNull());
    }

    // The figures of this run live in the window benchmark; here it must show
    // the whole archive's cases and then its forecasts in play.
    void theWholeRealArchiveShowsItsCasesAndForecasts()
    {
        if (!caricaArchivioReale(core::shared().archivio))
            QSKIP("the real archive is not in the shared data folder");
        apri();
        m_main->pannello()->setInizio(1);
        controllo<QPushButton>(m_window, "Command9")->click();
        const int cases = m_window->FG1()->rows() - 1;
        // Distance 15 over the whole archive, everything selected, "Libere".
        QCOMPARE(cases, 17628);
        QCOMPARE(m_main->pannello()->conteggioCasi(), QString::number(cases));
        // Pictures are saved only when this variable names a folder; without it the test checks
        // the figures alone.
        const QString folder = qEnvironmentVariable("VORDANETTO_SCREENSHOTS");
        if (!folder.isEmpty()) {
            m_main->resize(1280, 1000);
            m_main->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
            QVERIFY(m_window->grab().save(QDir(folder).filePath("statistiche-corsa.png")));
            m_window->mostraPagina(1);
            QVERIFY(
                m_window->grab().save(QDir(folder).filePath("statistiche-corsa-riepilogo.png")));
        }
        controllo<QPushButton>(m_window, "Command5")->click();
        QVERIFY(m_window->fg3()->rows() > 1);
        if (!folder.isEmpty()) {
            QVERIFY(m_main->grab().save(QDir(folder).filePath("statistiche-archivio.png")));
            controllo<QToolButton>(m_window, "Command10")->click();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *report = qobject_cast<core::viewers::ui::INATTOx *>(w)) {
                    report->resize(700, 600);
                    QVERIFY(report->grab().save(QDir(folder).filePath("report-archivio.png")));
                    report->close();
                }
        }
    }

    // The forecasts in play print under a title that names the range end, the
    // wheel relation and the wheels, on the page above the grid; with every
    // wheel named the title still lies inside the paper's printable width.
    void printedForecastsCarryTheirTitleOnThePage_data()
    {
        // Each wheels text has 11 characters, one per wheel index: an asterisk leaves the wheel
        // out, a letter puts it in. "B****N*****" enables indexes 0 and 5. The same text must come
        // back at the end of the printed title.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("wheels");
        QTest::newRow("fg3") << "Command8" << QString::fromUtf8("N° Est Data R1")
                             << QStringLiteral("B****N*****");
        QTest::newRow("FgPR") << "Command6" << QStringLiteral("Data ricavo Ruote Ambata")
                              << QStringLiteral("B****N*****");
        QTest::newRow("fg3, every wheel")
            << "Command8" << QString::fromUtf8("N° Est Data R1") << QStringLiteral("BCFGMNPRTVN");
        QTest::newRow("FgPR, every wheel")
            << "Command6" << QStringLiteral("Data ricavo Ruote Ambata")
            << QStringLiteral("BCFGMNPRTVN");
    }
    void printedForecastsCarryTheirTitleOnThePage()
    {
        QFETCH(QString, button);
        QFETCH(QString, header);
        QFETCH(QString, wheels);
        if (!popplerInstalled())
            QSKIP("poppler-utils not installed");
        core::ui::ScriptedPrompts prompts; // the printer-less machine says where the PDF went
        core::ui::SharedSelection &selezione = m_main->selezione();
        selezione.setTutteRuote(false);
        for (int ruota = 0; ruota < 11; ++ruota)
            selezione.setRuota(ruota, wheels.at(ruota) != QLatin1Char('*'));
        controllo<QCheckBox>(m_main.get(), "CHCD")->setChecked(true);
        controllo<QPushButton>(m_window, "Command5")->click();
        QTemporaryDir folder;
        m_window->setCartellaStampa(folder.path());
        controllo<QToolButton>(m_window, button.toLatin1().constData())->click();
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(pdfs.size(), 1);
        const QString pdf = QDir(folder.path()).filePath(pdfs[0]);
        const QStringList lines = pageLines(pdf, 1);
        QVERIFY(lines.size() >= 2);
        // simplified() folds runs of blanks, so the check does not depend on how the PDF's text is
        // spaced. 40 is the newest draw and 13/01/2020 its date.
        QCOMPARE(lines[0].simplified(), QStringLiteral("Previsioni in corso alla data del 40 "
                                                       "13/01/2020 Filtro ruote: Libere, "
                                                       "abilitate: ") +
                                            wheels);
        QVERIFY2(lines[1].simplified().startsWith(header), qPrintable(lines[1]));
        const QStringList past = wordsPastTheRightMargin(pdf, 400 / 20.0);
        QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1String("; "))));
    }

    // A copy of the forecasts in play: the header row and one line per
    // forecast, every one of fg3's 30 columns, the hidden ones too.
    void copiedForecastsHoldTheWholeGrid()
    {
        controllo<QCheckBox>(m_main.get(), "CHCS")->setChecked(true);
        controllo<QPushButton>(m_window, "Command5")->click();
        const int forecasts = m_window->fg3()->rows() - 1;
        QVERIFY(forecasts > 0);
        controllo<QToolButton>(m_window, "Command7")->click();
        const QStringList lines = core::ui::Clipboard::text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 1 + forecasts);
        for (const QString &line : lines)
            QCOMPARE(line.split(QLatin1Char('\t')).size(), 30);
        QCOMPARE(lines[0].split(QLatin1Char('\t'))[3], QStringLiteral("CR1"));
        QCOMPARE(lines[1].split(QLatin1Char('\t'))[3],
                 QString::number(m_window->esecuzione().previsioni().previsioni[0].caso.ruota1));
    }

    void aDistanceAbove45KeepsTheCount()
    {
        m_main->pannello()->setConteggioCasi(QStringLiteral("7"));
        // On a circle of 90 numbers no distance exceeds 45, so a run with 46 finds nothing to do:
        // FG1 falls back to its header and the count on the panel is not touched.
        m_main->pannello()->setValoreSommaDistanza(46);
        controllo<QPushButton>(m_window, "Command9")->click();
        QCOMPARE(m_window->FG1()->rows(), 1);
        QCOMPARE(m_main->pannello()->conteggioCasi(), QStringLiteral("7"));
    }

    void forecastsInPlayMoveTheRangeToTheLastColpi()
    {
        controllo<QCheckBox>(m_main.get(), "CHCS")->setChecked(true);
        controllo<QCheckBox>(m_main.get(), "CHCD")->setChecked(true);
        controllo<QPushButton>(m_window, "Command5")->click();
        // With 10 colpi and 40 draws the first draw still open is 40 - 10 + 1 = 31. FgC1 has a row
        // for each of the 90 numbers under its header, and this run empties FG1.
        QCOMPARE(controllo<QScrollBar>(m_main.get(), "Hinizio")->value(), 31);
        QCOMPARE(controllo<QPushButton>(m_main.get(), "Cmddistanza")->text(), QStringLiteral("45"));
        QCOMPARE(m_main->pannello()->conteggioCasi(), QString::number(m_window->fg3()->rows() - 1));
        QCOMPARE(m_window->SSTab1()->currentIndex(), 2);
        QCOMPARE(m_window->FgC1()->rows(), 91);
        QCOMPARE(m_window->FG1()->rows(), 1);
    }

    void forecastsInPlayMoveTheEndToTheNewestDrawFirst()
    {
        m_main->pannello()->setInizio(5);
        // A start worked out from this end would be 12 - 10 + 1 = 3. The expected 31 shows that
        // the end moves to 40 first.
        m_main->pannello()->setFine(12);
        controllo<QPushButton>(m_window, "Command5")->click();
        QCOMPARE(m_main->selezione().selezione().EstrazioneFine, 40);
        QCOMPARE(m_main->selezione().selezione().EstrazioneInizio, 31);
    }

    void fewerDrawsThanColpiGiveNoErrorAndNoForecast()
    {
        core::ui::ScriptedPrompts prompts;
        // 45 colpi on 40 draws would put the start at 40 - 45 + 1 = -4. The run must end quietly
        // and set the count to 0, unlike a distance above 45, which keeps the 7.
        controllo<QComboBox>(m_main.get(), "Combo4")->setEditText(QStringLiteral("45"));
        m_main->pannello()->setConteggioCasi(QStringLiteral("7"));
        controllo<QPushButton>(m_window, "Command5")->click();
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Message), 0);
        QCOMPARE(m_main->pannello()->conteggioCasi(), QStringLiteral("0"));
        QCOMPARE(m_window->fg3()->rows(), 1);
        QCOMPARE(m_window->FgPR()->rows(), 1);
    }
};

// QTEST_MAIN builds the QApplication that widgets need. The moc output is included because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestEsecuzioneStatistiche)
#include "tst_EsecuzioneStatistiche.moc"
