/*
 * Drives the "La cinquina spiona" window through a small hand-made archive and checks what its
 * grids, labels and scroll bar then show. A test builds the archive, puts it into the shared
 * program state, opens the window through its container, and acts on it by clicks, emitted grid
 * signals or direct calls. The results are read back from the grid models as text and background
 * colour. The expected figures all derive from the few draws set in the fixture, so changing one
 * of those draws changes the counts checked further down.
 */
#include "FinestreDiProva.h"

#include "core/Palette.h"
#include "core/ui/ScriptedPrompts.h"
#include "triplets/ui/TerzineSpione.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using core::vbcolour::Colour;

namespace {

// Draw 20 holds 1..5 on Bari; 12 and 8 hold two of them, 5 one only; 40
// comes out on Bari at 14 and at 22, on Cagliari at 14.
ArchivioTerzine cinquina()
{
    ArchivioTerzine prova(30);
    prova.ruota(20, 0, {1, 2, 3, 4, 5});
    // Shares 2 and 1 with draw 20, in another order and at other positions: the match goes by
    // number, not by place.
    prova.ruota(12, 0, {2, 1, 60, 61, 62});
    prova.ruota(8, 0, {70, 71, 72, 5, 3});
    // Shares only the 1, so it must not appear among the draws found: two numbers in common are
    // needed.
    prova.ruota(5, 0, {1, 80, 81, 82, 83});
    // With nine-draw windows, 14 falls both in 13..21 (after draw 12) and in 9..17 (after draw 8),
    // so these two wheels count twice each.
    prova.ruota(14, 0, {40, 6, 7, 8, 9}).ruota(14, 1, {11, 40, 12, 13, 14});
    // Draw 22 falls in the window 21..29 of draw 20 but just past 13..21, the window of draw 12.
    prova.ruota(22, 0, {15, 16, 40, 17, 18});
    // Gives the last draw numbers to show when the window opens. It lies one past the window
    // 21..29, so it adds nothing to the counts for draw 20.
    prova.ruota(30, 0, {31, 32, 33, 34, 35});
    return prova;
}

// An open window over a given archive, with shortcuts to read and click it. It rewrites the shared
// program state when built, so two of them alive at once would work on the same archive.
struct Spia
{
    explicit Spia(const ArchivioTerzine &prova)
    {
        // The reset comes first, to drop what an earlier test left; the archive must be in place
        // before the window opens, since the window sets its bar and grids from it.
        core::shared().reimposta();
        core::shared().archivio = prova.archivio();
        main = std::make_unique<core::windows::Container>(app::registroFinestre());
        main->carica();
        finestra = qobject_cast<triplets::ui::TerzineSpione *>(
            main->apriFinestra(QStringLiteral("TerzineSpione")));
    }
    QString testo(core::ui::Grid *g, int r, int c) const { return g->model().text(r, c); }
    Colour sfondo(core::ui::Grid *g, int r, int c) const
    {
        return core::ui::Colours::fromQColor(g->model().background(r, c));
    }
    // The name must belong to a QToolButton, as the result is used without a check. Command1 and
    // Command2 are QPushButtons and are looked up directly by the tests.
    void clicca(const char *nome) const
    {
        finestra->findChild<QToolButton *>(QLatin1String(nome))->click();
    }
    // Finds a number by its text, because the rows of FgE are not in number order after an
    // elaboration. Row 0 is the header and is skipped; -1 means the number is not listed.
    int rigaDi(int numero) const
    {
        for (int r = 1; r < finestra->FgE()->rows(); ++r)
            if (testo(finestra->FgE(), r, 0) == QString::number(numero))
                return r;
        return -1;
    }
    std::unique_ptr<core::windows::Container> main;
    triplets::ui::TerzineSpione *finestra = nullptr;
};

} // namespace

// Each test builds its own Spia, so none depends on the marks or the reference draw left by
// another. Where a _data slot exists, QtTest runs the test of that name once for each of its rows.
class TestTerzineSpione : public QObject
{
    Q_OBJECT

private slots:
    // The boards and the summary show every row and column whole at their font.
    void gridsShowAllTheirRowsWhole_data()
    {
        QTest::addColumn<QString>("nome");
        for (const char *nome : {"FgR", "FgG", "Fgp", "FgRuota", "FgStat2"})
            QTest::newRow(nome) << QString::fromLatin1(nome);
    }
    void gridsShowAllTheirRowsWhole()
    {
        QFETCH(QString, nome);
        Spia s(cinquina());
        s.main->show();
        auto *g = s.finestra->findChild<core::ui::Grid *>(nome);
        QVERIFY(g);
        QTRY_VERIFY(g->isVisible());
        // Retried rather than checked once, as the layout may still be settling after the grid
        // becomes visible.
        QTRY_VERIFY(mostraTutto(*g));
    }

    void theWindowOpensOnTheLastDraw()
    {
        Spia s(cinquina());
        triplets::ui::TerzineSpione &w = *s.finestra;
        QCOMPARE(w.windowTitle(), QStringLiteral("La cinquina spiona"));
        QCOMPARE(w.HsFine()->value(), 30);
        QCOMPARE(w.HsFine()->maximum(), 30);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("LabelFine"))->text(),
                 QStringLiteral("30 ") + QString::fromStdString(core::shared().archivio.data(30)));
        // Column 0 holds the wheel and columns 1 to 5 its numbers, so the joined text "BA35" is
        // Bari with 35 as fifth number.
        QCOMPARE(s.testo(w.FgRuota(), 0, 0) + s.testo(w.FgRuota(), 0, 5), QStringLiteral("BA35"));
        QCOMPARE(s.sfondo(w.FgR(), 0, 0), Colour{0x0000FF00});
        QCOMPARE(s.sfondo(w.FgR(), 0, 1), Colour{0x00FFFFFF});
        QCOMPARE(s.sfondo(w.Fgp(), 0, 4), Colour{0x0000FF00});
        QVERIFY(w.Fg1()->colHidden(6));
    }

    // FgR behaves as a single choice: clicking the lit cell leaves it lit, and clicking another
    // moves the mark. FgG cells switch on and off independently.
    void onlyOneDetectionWheel()
    {
        Spia s(cinquina());
        triplets::ui::TerzineSpione &w = *s.finestra;
        emit w.FgR()->clicked(0, 0);
        QCOMPARE(s.sfondo(w.FgR(), 0, 0), Colour{0x0000FF00});
        emit w.FgR()->clicked(0, 1);
        QCOMPARE(s.sfondo(w.FgR(), 0, 0), Colour{0x00FFFFFF});
        QCOMPARE(s.sfondo(w.FgR(), 0, 1), Colour{0x0000FF00});
        // Cagliari has no numbers at draw 30, and an empty place reads as 0.
        QCOMPARE(s.testo(w.FgRuota(), 0, 0) + s.testo(w.FgRuota(), 0, 1), QStringLiteral("CA0"));
        emit w.FgG()->clicked(0, 3);
        QCOMPARE(s.sfondo(w.FgG(), 0, 3), Colour{0x0000FF00});
        emit w.FgG()->clicked(0, 3);
        QCOMPARE(s.sfondo(w.FgG(), 0, 3), Colour{0x00FFFFFF});
    }

    // A real click on a board cell: the screen shows the cell's mark colour,
    // green when on and white when off, with no highlight over it.
    void aClickOnTheBoardShowsTheMark_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("colonna");
        QTest::addColumn<bool>("acceso"); // after the click
        // The starting marks matter here: FgR and FgG open with Bari lit, Fgp with its numbers
        // lit, so one click turns Cagliari on and the others off.
        QTest::newRow("FgR, Cagliari") << "FgR" << 1 << true;
        QTest::newRow("FgG, Cagliari on") << "FgG" << 1 << true;
        QTest::newRow("FgG, Bari off") << "FgG" << 0 << false;
        QTest::newRow("Fgp, 3 off") << "Fgp" << 2 << false;
    }
    void aClickOnTheBoardShowsTheMark()
    {
        QFETCH(QString, nome);
        QFETCH(int, colonna);
        QFETCH(bool, acceso);
        Spia s(cinquina());
        s.main->show();
        auto *g = s.finestra->findChild<core::ui::Grid *>(nome);
        // The cell rectangle and the grabbed image mean something only once the grid is laid out
        // on screen.
        QTRY_VERIFY(g->isVisible());
        QWidget *viewport = g->view()->viewport();
        const QRect cella = g->view()->visualRect(g->model().index(0, colonna));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cella.center());
        QCOMPARE(s.sfondo(g, 0, colonna), acceso ? Colour{0x0000FF00} : Colour{0x00FFFFFF});
        const QImage schermo = viewport->grab().toImage();
        // A corner of the cell, clear of its text.
        const QColor visto = schermo.pixelColor(cella.topLeft() + QPoint(3, 3));
        QCOMPARE(visto, acceso ? QColor(0, 255, 0) : QColor(255, 255, 255));
    }

    void choosingTheReference_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("risposta");
        QTest::addColumn<int>("estrazione");
        QTest::addColumn<int>("messaggi");
        QTest::newRow("index 12") << "Command8"
                                  << "12" << 12 << 0;
        // 0 and 31 fall just outside the draws 1..30; like the text that is no number, they leave
        // the bar where it was, without a message.
        QTest::newRow("index 0") << "Command8"
                                 << "0" << 30 << 0;
        QTest::newRow("index beyond") << "Command8"
                                      << "31" << 30 << 0;
        QTest::newRow("index text") << "Command8"
                                    << "abc" << 30 << 0;
        QTest::newRow("date") << "Command10"
                              << QString::fromStdString(cinquina().archivio().data(9)) << 9 << 0;
        QTest::newRow("two-digit date") << "Command10"
                                        << "09/01/00" << 30 << 1;
    }
    void choosingTheReference()
    {
        QFETCH(QString, pulsante);
        QFETCH(QString, risposta);
        QFETCH(int, estrazione);
        QFETCH(int, messaggi);
        Spia s(cinquina());
        core::ui::ScriptedPrompts prompts;
        // The answer is queued before the click, because the prompt is opened and answered while
        // the click is being handled.
        prompts.queueInput(risposta);
        s.clicca(pulsante.toLatin1().constData());
        QCOMPARE(s.finestra->HsFine()->value(), estrazione);
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Message), messaggi);
        if (messaggi)
            QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Message).title,
                     QStringLiteral("Cerca data"));
        s.clicca("Command9");
        QCOMPARE(s.finestra->HsFine()->value(), 30);
    }

    void elaborationMarksANumber()
    {
        Spia s(cinquina());
        triplets::ui::TerzineSpione &w = *s.finestra;
        w.HsFine()->setValue(20);
        // Bari is already lit. Without Cagliari the 40 would come out three times instead of five,
        // once in each window.
        emit w.FgG()->clicked(0, 1); // Cagliari too
        w.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        core::ui::Grid *fg1 = w.Fg1();
        // The header plus draws 20, 12 and 8; the reference draw itself takes the first row.
        QCOMPARE(fg1->rows(), 4);
        QCOMPARE(s.testo(fg1, 1, 1) + QLatin1Char('|') + s.testo(fg1, 1, 3) + QLatin1Char('|') +
                     s.testo(fg1, 1, 4),
                 QStringLiteral("20|21|29"));
        for (int c = 7; c <= 11; ++c)
            QCOMPARE(s.sfondo(fg1, 1, c), Colour{0x0000FF00});
        QCOMPARE(s.sfondo(fg1, 3, 9), Colour{0x00FFFFFF}); // 72 is no spy number
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Label3"))->text(), QStringLiteral("13"));
        // 40: in the windows of 20 (at 22) and 12 and 8 (at 14, on two wheels).
        QCOMPARE(s.testo(w.FgE(), 1, 0), QStringLiteral("40"));
        // Two cells joined: 3 windows holding the 40, and 5 times out, that is 1 after draw 20, 2
        // after draw 12 and 2 after draw 8.
        QCOMPARE(s.testo(w.FgE(), 1, 1) + s.testo(w.FgE(), 1, 2), QStringLiteral("35"));
        QCOMPARE(s.sfondo(w.FgE(), 1, 0), core::vbcolour::Colour{0x0080C0FF});

        // Picks 40 as the number to follow: its outcomes are written into Fg1, and the companions
        // are later counted for it.
        emit w.FgE()->doubleClicked(1, 0);
        // Draws after the row's own draw, then the wheels: 14 - 12 = 2 on Bari and Cagliari. For
        // the first row 22 - 20 = 2, on Bari only.
        QCOMPARE(s.testo(fg1, 2, 12) + s.testo(fg1, 2, 13), QStringLiteral("2BC"));
        QCOMPARE(s.testo(fg1, 1, 12) + s.testo(fg1, 1, 13), QStringLiteral("2B"));
        // Another row selected afterwards: the companions still follow 40.
        w.FgE()->setCurrentCell(s.rigaDi(6), 0);
        w.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        core::ui::Grid *ordine = w.FgSort();
        QCOMPARE(ordine->rows(), 91);
        int somma = 0;
        for (int r = 1; r <= 90; ++r) {
            somma += s.testo(ordine, r, 1).toInt();
            if (s.testo(ordine, r, 0) == QStringLiteral("40"))
                QCOMPARE(s.testo(ordine, r, 1), QStringLiteral("0"));
        }
        // Each of the five times the 40 came out brings four companions: 5 x 4 = 20.
        QCOMPARE(somma, 20);
        // 6 came out beside 40 at draw 14, counted in two windows. Others, such as 7 and 11, also
        // reach 2, and the lowest number comes first.
        QCOMPARE(s.testo(ordine, 1, 0) + QLatin1Char('|') + s.testo(ordine, 1, 1),
                 QStringLiteral("6|2"));
    }

    void withoutPlayWheelsThereIsNoDelta()
    {
        Spia s(cinquina());
        triplets::ui::TerzineSpione &w = *s.finestra;
        w.HsFine()->setValue(20);
        // Label7 switches the play wheels off together and Label5, further down, switches them on.
        QTest::mouseClick(w.findChild<QLabel *>(QStringLiteral("Label7")), Qt::LeftButton);
        QCOMPARE(s.sfondo(w.FgG(), 0, 0), Colour{0x00FFFFFF});
        w.elabora();
        // All 90 numbers keep their row under the header, even with no wheel to count on; only the
        // delta column stays blank.
        QCOMPARE(w.FgE()->rows(), 91);
        for (int r = 1; r <= 90; ++r)
            QCOMPARE(s.testo(w.FgE(), r, 3), QString());
        QTest::mouseClick(w.findChild<QLabel *>(QStringLiteral("Label5")), Qt::LeftButton);
        QCOMPARE(s.sfondo(w.FgG(), 0, 10), Colour{0x0000FF00});
    }

    void theBarFollowsTheArchive()
    {
        Spia s(cinquina());
        ArchivioTerzine piu(40);
        core::shared().archivio = piu.archivio();
        s.main->selezione().archivioCambiato(); // as the archive's rebuild tells
        s.clicca("Command9");
        QCOMPARE(s.finestra->HsFine()->maximum(), 40);
        // The new last draw lies beyond the old maximum of 30, so this value is reachable only if
        // the bar's range was updated first.
        QCOMPARE(s.finestra->HsFine()->value(), 40);
        // A reference draw whose wheel holds no numbers finds no presence.
        s.finestra->elabora();
        QCOMPARE(s.finestra->Fg1()->rows(), 1);
        QCOMPARE(s.finestra->findChild<QLabel *>(QStringLiteral("Label3"))->text(), QString());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the definition.
QTEST_MAIN(TestTerzineSpione)
#include "tst_TerzineSpione.moc"
