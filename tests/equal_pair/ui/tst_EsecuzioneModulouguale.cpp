/*
 * Drives the equal-pair window inside the real main window and checks what a user would see: the
 * grids, the case counter, the range scroll bars and the windows opened from a case. Before a test
 * runs, the shared store is refilled with a small history and the window is opened over it;
 * afterwards the main window is destroyed. Tests that need another history refill the store and
 * open the window again. The last test runs on the real archive where it is available and can save
 * screenshots.
 */
#include "Controllo.h"
#include "ProgrammaDiProva.h"
#include "RealArchive.h"
#include "app/FinestreApplicazione.h"
#include "core/ui/SharedSelection.h"

#include "core/SharedState.h"
#include "core/TabelleNumeri.h"
#include "core/ui/Grid.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/viewers/ui/FrmEvoluzione.h"
#include "core/viewers/ui/Quadrature.h"
#include "core/windows/Container.h"
#include "core/windows/SelectionPanel.h"
#include "equal_pair/RiepilogoAmboUguale.h"
#include "equal_pair/ui/Modulouguale.h"

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <array>
#include <memory>
#include <utility>

namespace {

constexpr int BA = 0, RO = 7;

void scrivi(int d, int w, std::array<int, 5> numeri)
{
    // Positions run from 1 to 5 while the array starts at 0, hence p - 1.
    for (int p = 1; p <= 5; ++p)
        core::shared().archivio.setNumero(
            d, w, p, static_cast<std::int16_t>(numeri[static_cast<std::size_t>(p - 1)]));
}

// The ambo a-b on Bari (positions 1, 2) and b-a on Roma (positions 3, 4) in draw d.
void amboUguale(int d, int a, int b)
{
    // The fillers of the two wheels have no number in common, so a-b is the one pair they share.
    scrivi(d, BA, {a, b, 81, 82, 83});
    scrivi(d, RO, {84, 85, b, a, 86});
}

} // namespace

// The window's runs over the main window's selection and draw store.
class TestEsecuzioneModulouguale : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<core::windows::Container> m_main;
    // Not owned here: it comes from the current m_main and is set again by apri().
    equal_pair::ui::Modulouguale *m_window = nullptr;

    void apri()
    {
        // The new container is built before the assignment destroys the previous one, so both
        // exist for a moment when a test calls this a second time.
        m_main = std::make_unique<core::windows::Container>(app::registroFinestre());
        m_main->carica();
        // qobject_cast gives null for a missing window and for one of another type, so the check
        // below covers both.
        m_window = qobject_cast<equal_pair::ui::Modulouguale *>(
            m_main->apriFinestra(QStringLiteral("Modulouguale")));
        QVERIFY(m_window);
    }
    core::windows::SelectionPanel &pannello() const { return *m_main->pannello(); }
    core::ui::SharedSelection &selezione() const { return m_main->selezione(); }
    // The tests read the grids straight after this, so they rely on the run being finished when
    // click() returns.
    void elabora() { controllo<QPushButton>(m_window, "Command3")->click(); }

private slots:
    // 40 draws: 12-45 on Bari and Roma in draw 20; under "Somma maggiore
    // quadratura" A 90, A1 24, A2 57; draw 22 shows 90 and 24 on Bari.
    void init()
    {
        // Qt Test calls init() before each test function. The store is reset first, because that
        // wipes the draws written before it, and the window opens once the history is complete.
        storiaVuota(40);
        amboUguale(20, 12, 45);
        scrivi(22, BA, {90, 24, 1, 2, 3});
        apri();
    }
    // The shared store keeps its draws; the next init() resets it.
    void cleanup() { m_main.reset(); }

    void theToolbarButtonOpensTheWindow()
    {
        m_main.reset();
        apri();
        QWidget *finestra = m_main->finestra(QStringLiteral("Modulouguale"));
        // Closes the widget that holds the window, which has to be gone before the button is
        // pressed; otherwise the last lookup could find the old one.
        finestra->parentWidget()->close();
        // The window may go away only once events are processed, so this keeps the event loop
        // running until the lookup gives null.
        QTRY_VERIFY(!m_main->finestra(QStringLiteral("Modulouguale")));
        auto *au = controllo<QToolButton>(m_main.get(), "Command10");
        QCOMPARE(au->text(), QStringLiteral("AU"));
        au->click();
        QVERIFY(qobject_cast<equal_pair::ui::Modulouguale *>(
            m_main->finestra(QStringLiteral("Modulouguale"))));
    }

    void elaborationShowsTheCasesAndTheirCount()
    {
        elabora();
        // Row 0 is the heading, so one case makes two rows.
        QCOMPARE(m_window->FG1()->rows(), 2);
        QCOMPARE(m_window->FG1()->model().text(1, 1), QStringLiteral("20"));
        QCOMPARE(m_window->FG1()->model().text(1, 25), QStringLiteral("90"));
        QCOMPARE(m_window->FG1()->model().text(1, 24), QStringLiteral("2"));
        QCOMPARE(pannello().conteggioCasi(), QStringLiteral("1"));
        QCOMPARE(m_window->FG2()->model().text(1, 1), QStringLiteral("1"));
        QCOMPARE(m_window->FG2()->model().text(4, 1), QStringLiteral("1"));
        QCOMPARE(pannello().barraAvanzamento()->maximum(), 40);
        QCOMPARE(pannello().barraAvanzamento()->value(), 25);
    }

    void theWheelRelationUgualiFindsNothing()
    {
        // This first run leaves a case in the grids, so the empty ones after the second run show
        // that old results are cleared.
        elabora();
        selezione().setTipoRuote(4, QStringLiteral("Uguali"));
        elabora();
        QCOMPARE(m_window->FG1()->rows(), 1);
        QCOMPARE(pannello().conteggioCasi(), QStringLiteral("0"));
        QVERIFY(m_window->FG2()->model().text(1, 1).isEmpty());
        QCOMPARE(m_window->fg3()->rows(), 1);
    }

    void doubleClickOnTheDateMovesTheRangeStart()
    {
        elabora();
        // Puts the end of the range before the case's draw. Moving the start to 20 must then carry
        // the end along from 15 to 20, or the range would be reversed.
        selezione().setFine(15);
        // Emitting the signal stands in for the mouse, so the window need not be shown. Column 2
        // is the date.
        emit m_window->FG1()->doubleClicked(1, 2);
        QCOMPARE(controllo<QScrollBar>(m_main.get(), "Hinizio")->value(), 20);
        QCOMPARE(controllo<QScrollBar>(m_main.get(), "hFine")->value(), 20);
        QVERIFY(!m_main->finestra(QStringLiteral("Quadrature")));
    }

    void doubleClickElsewhereShowsTheCaseOnTheSquare()
    {
        elabora();
        emit m_window->FG1()->doubleClicked(1, 25);
        auto *square = qobject_cast<core::viewers::ui::Quadrature *>(
            m_main->finestra(QStringLiteral("Quadrature")));
        QVERIFY(square);
        QStringList corners;
        for (int i = 1; i <= 4; ++i)
            corners << square->TxtQ(i)->text();
        QCOMPARE(corners, (QStringList{"45", "12", "45", "12"}));
        const core::ui::GridModel &fgd = square->FgD()->model();
        QCOMPARE(fgd.text(0, 0),
                 QStringLiteral("20 ") + QString::fromStdString(core::shared().archivio.data(20)));
        QStringList cells;
        for (int c = 1; c <= 7; ++c)
            cells << fgd.text(0, c);
        // The numbers keep the order drawn on their wheel: 12-45 on Bari, 45-12 on Roma. The empty
        // cell separates the wheels.
        QCOMPARE(cells, (QStringList{"BA", "12", "45", "", "RO", "45", "12"}));
        // Outside the date column a double click leaves the range where it was.
        QCOMPARE(controllo<QScrollBar>(m_main.get(), "Hinizio")->value(), 1);
    }

    void doubleClickOnAnEmptyRowChangesNothing()
    {
        // No run has taken place, so row 3 holds no case.
        emit m_window->FG1()->doubleClicked(3, 1);
        QCOMPARE(controllo<QScrollBar>(m_main.get(), "Hinizio")->value(), 1);
    }

    void chronologyOfTheCurrentRow()
    {
        elabora();
        // The chronology button works on the current row, so the case has to be selected first.
        m_window->FG1()->setCurrentCell(1, 5);
        controllo<QToolButton>(m_window, "Command6")->click();
        auto *chrono = qobject_cast<core::viewers::ui::FrmEvoluzione *>(
            m_main->finestra(QStringLiteral("FrmEvoluzione")));
        QVERIFY(chrono);
        const core::ui::GridModel &fg1 = chrono->Fg1()->model();
        // Heading, case and two rows of hits. Both hits belong to draw 22, the one later draw that
        // holds numbers.
        QCOMPARE(fg1.rows(), 4);
        QCOMPARE(fg1.text(1, 1), QStringLiteral("20"));
        QCOMPARE(fg1.text(1, 4), QStringLiteral("RO"));
        QCOMPARE(fg1.text(2, 6), QStringLiteral("BA"));
        QCOMPARE(fg1.text(2, 7), QStringLiteral("1"));
        QCOMPARE(fg1.text(3, 7), QStringLiteral("2"));
        QVERIFY(fg1.bold(3, 6));
        QCOMPARE(fg1.text(3, 8), QStringLiteral("90"));
    }

    // The chronology covers the colpi chosen when it is asked for, not those
    // of the run.
    void theChronologyFollowsTheColpiChosenLater()
    {
        elabora();
        // One colpo after draw 20 reaches draw 21, which is blank, while the hits of draw 22 fall
        // outside.
        selezione().setColpi(1);
        m_window->FG1()->setCurrentCell(1, 5);
        controllo<QToolButton>(m_window, "Command6")->click();
        auto *chrono = qobject_cast<core::viewers::ui::FrmEvoluzione *>(
            m_main->finestra(QStringLiteral("FrmEvoluzione")));
        QVERIFY(chrono);
        QCOMPARE(chrono->Fg1()->rows(), 2); // the case alone: its hits came at colpo 2
    }

    void aCaseWithAmbataZeroHasNoChronology()
    {
        // Discards the 12-45 case written by init(), so that row 1 of the new run is 1-46.
        storiaVuota(40);
        amboUguale(20, 1, 46);
        apri();
        elabora();
        QCOMPARE(m_window->FG1()->model().text(1, 25), QStringLiteral("0"));
        m_window->FG1()->setCurrentCell(1, 5);
        controllo<QToolButton>(m_window, "Command6")->click();
        QVERIFY(!m_main->finestra(QStringLiteral("FrmEvoluzione")));
    }

    // 500 draws, 10 colpi: "IN GIOCO" runs over 490..500; the case of 490 has
    // its whole window, the one of 495 is still in play.
    void inGiocoRunsOverTheLatestDraws()
    {
        // 500 - 10 gives the start, 490. The case of 490 has draws 491 to 500 behind it, while
        // that of 495 would need draws up to 505.
        storiaVuota(500);
        amboUguale(490, 10, 11);
        amboUguale(495, 30, 31);
        apri();
        controllo<QPushButton>(m_window, "Command5")->click();
        QCOMPARE(controllo<QScrollBar>(m_main.get(), "Hinizio")->value(), 490);
        QCOMPARE(controllo<QScrollBar>(m_main.get(), "hFine")->value(), 500);
        // Both cases are listed in FG1, but fg3 and the counter below take just the one still in
        // play.
        QCOMPARE(m_window->FG1()->rows(), 3);
        QCOMPARE(m_window->fg3()->rows(), 2);
        QCOMPARE(m_window->fg3()->model().text(1, 1), QStringLiteral("495"));
        QCOMPARE(pannello().conteggioCasi(), QStringLiteral("1"));
        QCOMPARE(m_window->FG2()->model().text(3, 1), QStringLiteral("1"));
    }

    void inGiocoWithFewerDrawsThanColpiStartsAtTheFirstDraw()
    {
        // Set up before the click, so that a message shown by the run would be counted at the end.
        core::ui::ScriptedPrompts prompts;
        storiaVuota(8);
        amboUguale(3, 10, 11);
        apri();
        controllo<QPushButton>(m_window, "Command5")->click();
        // 8 - 10 would give -2, so the start is held at draw 1. The case of draw 3 would need
        // draws up to 13 and is therefore in play.
        QCOMPARE(controllo<QScrollBar>(m_main.get(), "Hinizio")->value(), 1);
        QCOMPARE(controllo<QScrollBar>(m_main.get(), "hFine")->value(), 8);
        QCOMPARE(m_window->fg3()->rows(), 2);
        QCOMPARE(pannello().conteggioCasi(), QStringLiteral("1"));
        QCOMPARE(int(prompts.shown().size()), 0);
    }

    void theWholeRealArchive()
    {
        core::shared().reimposta();
        // QSKIP leaves the function at once, so nothing below runs without the archive.
        if (!caricaArchivioReale(core::shared().archivio))
            QSKIP("the real archive is not in the shared data folder");
        core::InizializzaTabelle(core::shared().tabelle);
        apri();
        // The expected figures hold for a range that starts at the first draw and for 10 colpi,
        // hence this line and the check after it.
        selezione().setInizio(1);
        QCOMPARE(selezione().selezione().Colpi, 10);
        elabora();
        QCOMPARE(m_window->FG1()->rows() - 1, 2639);
        QCOMPARE(pannello().conteggioCasi(), QStringLiteral("2639"));
        const core::ui::GridModel &fg2 = m_window->FG2()->model();
        using R = equal_pair::RiepilogoAmboUguale;
        // The positive and negative cases add up to the total: 2081 + 558 = 2639.
        const std::pair<int, const char *> cifre[] = {{R::Totali, "2639"},
                                                      {R::Positive, "2081"},
                                                      {R::Negative, "558"},
                                                      {R::AmbiATutteNumero, "697"}};
        for (const auto &[riga, dato] : cifre)
            QCOMPARE(fg2.text(riga, 1), QString::fromLatin1(dato));
        // Without this variable the test ends here, and no window has to be shown.
        const QString folder = qEnvironmentVariable("VORDANETTO_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        m_main->resize(1366, 768);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        // save() returns false when the file cannot be written, so the folder must already exist.
        QVERIFY(m_main->grab().save(QDir(folder).filePath("modulouguale-dettaglio.png")));
        m_window->SSTab1()->setCurrentIndex(1);
        QVERIFY(m_main->grab().save(QDir(folder).filePath("modulouguale-riepilogo.png")));
        // This run replaces the results of the whole archive, so the row selected below is the
        // first case of the latest draws.
        controllo<QPushButton>(m_window, "Command5")->click();
        QVERIFY(m_main->grab().save(QDir(folder).filePath("modulouguale-ingioco.png")));
        m_window->SSTab1()->setCurrentIndex(0);
        m_window->FG1()->setCurrentCell(1, 5);
        controllo<QToolButton>(m_window, "Command6")->click();
        QVERIFY(m_main->grab().save(QDir(folder).filePath("modulouguale-cronologia.png")));
        emit m_window->FG1()->doubleClicked(1, 25);
        QVERIFY(m_main->grab().save(QDir(folder).filePath("modulouguale-quadratura.png")));
    }
};

// Supplies main() with the application object that widgets need. The moc include has to follow the
// class, because a Q_OBJECT class declared in a .cpp file gets its meta-object code that way.
QTEST_MAIN(TestEsecuzioneModulouguale)
#include "tst_EsecuzioneModulouguale.moc"
