/*
 * Tests the archive window by working its widgets as a user would and then checking three places:
 * the widgets themselves, the draws in the shared store and the rows in the database. Each test
 * builds its own FinestraDiProva from a list of draws, so no edit carries over to the next.
 * Dialogs go through ScriptedPrompts: an answer is queued before the click that asks for it, and
 * the message is read back afterwards. Many expected numbers rest on the 29 draws of
 * archivioFinestra(), whose last four have the indexes 26 to 29.
 */
#include "FinestraDiProva.h"
#include "GrigliaDiProva.h"
#include "PaginaMostrata.h"
#include "archive/ui/AperturaSito.h"
#include "archive/ui/CasellaEstrazione.h"
#include "archive/ui/PaginaSalvataggi.h"
#include "core/ui/Clipboard.h"
#include "core/ui/Grid.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/ui/SharedSelection.h"
#include "core/windows/SelectionPanel.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>

using Kind = core::ui::ScriptedPrompts::Kind;

namespace {

// 25 draws of 1700, then four of January 2023, the first without Nazionale.
std::vector<archive::ArchiveTextFile::Draw> archivioFinestra()
{
    // The synthetic draws take indexes 1 to 25, so 03/01 is draw 26, 05/01 is 27, 07/01 is 28 and
    // 10/01 is 29. The second argument below picks the numbers: a draw made with 4 holds the
    // wheels of sampleWheels(4).
    std::vector<archive::ArchiveTextFile::Draw> draws = archivioSintetico(25);
    draws.push_back(estrazioneProva("03/01/2023", 1, false));
    draws.push_back(estrazioneProva("05/01/2023", 2));
    draws.push_back(estrazioneProva("07/01/2023", 3));
    draws.push_back(estrazioneProva("10/01/2023", 4));
    return draws;
}

// Joins the five boxes of one wheel, counted from 0. Wheel 0 has boxes 1 to 5 and wheel 10,
// Nazionale, has 51 to 55. Five empty boxes give "----", which is just the four separators.
QString boxes(const archive::ui::archivio &window, int wheel)
{
    QStringList texts;
    for (int p = 1; p <= 5; ++p)
        texts << window.txtin(5 * wheel + p)->text();
    return texts.join('-');
}

// Sends real key events, so the box's key filter runs for each character; setText() would skip it.
void typeIn(QLineEdit *box, const QString &keys)
{
    box->clear();
    box->setFocus();
    QTest::keyClicks(box, keys);
}

} // namespace

class TestArchivio : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsTheNewestDrawAndToday()
    {
        FinestraDiProva f("load", archivioFinestra());
        archive::ui::archivio *w = f.window();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Gestione archivio DB"));
        QCOMPARE(w->SSTab1()->count(), 4);
        QCOMPARE(w->SSTab1()->tabText(3), QStringLiteral("Aggiornamenti"));
        QCOMPARE(f.child<QLabel>("LBLAGGIORNATO")->text(), QStringLiteral("10/01/2023"));
        QCOMPARE(f.child<QLabel>("Label2")->text(), QStringLiteral("29"));
        QCOMPARE(f.child<QLabel>("pAN_DC")->text(), QStringLiteral("29"));
        QCOMPARE(f.child<QLabel>("LBLESTRAZIONE")->text(), QStringLiteral("10/01/2023"));
        QCOMPARE(f.child<QLabel>("Label9")->text(), QStringLiteral("29"));
        // The newest draw was made with 4, so its first wheel must match the first of
        // sampleWheels(4).
        QCOMPARE(boxes(*w, 0), QString::fromStdString(sampleWheels(4)[0]));
        // The date box starts at today, although the draw on show is the one of 10/01/2023.
        QCOMPARE(f.child<QLineEdit>("Text1")->text(),
                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(f.child<QLabel>("Label5")->text(),
                 QStringLiteral("http://www.sito-estrazioni.example/"));
        QCOMPARE(f.child<QLineEdit>("Text2")->text(),
                 QStringLiteral("http://www.sito-estrazioni.example/"));
        // Row 0 of the list is the header, so a row number equals the draw's index: row 27 is draw
        // 27.
        QCOMPARE(w->FgDB()->model().text(27, 1), QStringLiteral("05/01/2023"));
    }

    // F1 is the main window's one shortcut: wherever the focus is in this
    // window, it opens the topic of the page in front, as its "?" does.
    void f1OpensTheTopicOfTheWindow()
    {
        // The help system is one object for the whole process, so a browser opened by one case is
        // still there in the next.
        core::ui::HelpSystem &help = core::ui::HelpSystem::instance();
        help.setHelpFile(QStringLiteral(VORDANETTO_HELP_FILE));
        FinestraDiProva f("help", archivioFinestra());
        archive::ui::archivio *w = f.window();
        f.main()->show();
        struct Case
        {
            const char *name;
            int page;
            QWidget *focus;
            int context;
        };
        // The topic follows the page and not the widget: 580 for page 0 and 590 for page 1,
        // wherever the focus is.
        const Case cases[] = {
            {"tab bar", 0, w->SSTab1()->tabBar(), 580},
            {"entry box", 0, w->txtin(7), 580},
            {"calendar grid", 0, w->Fg1()->view(), 580},
            {"list grid", 1, w->FgDB()->view(), 590},
            {"tab bar on the list", 1, w->SSTab1()->tabBar(), 590},
        };
        for (const Case &c : cases) {
            // Without this, a browser left by the previous case would satisfy the check below even
            // if this F1 did nothing.
            if (QTextBrowser *open = help.browser())
                delete open;
            // A shortcut fires only in the active window, so the window must be active before the
            // focus is set and the key is sent.
            QApplication::setActiveWindow(f.main());
            QVERIFY(QTest::qWaitForWindowActive(f.main()));
            w->SSTab1()->setCurrentIndex(c.page);
            c.focus->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), c.focus);
            QTest::keyClick(c.focus, Qt::Key_F1);
            QVERIFY2(help.browser(), c.name);
            QCOMPARE(help.browser()->source().fragment(), QStringLiteral("ctx%1").arg(c.context));
        }
    }

    void searchesByIndexAndByDate()
    {
        FinestraDiProva f("search", archivioFinestra());
        QScrollBar *bar = f.child<QScrollBar>("HScrestrazione");
        core::ui::ScriptedPrompts prompts;
        struct Case
        {
            const char *button;
            const char *typed;
            int expected;
        };
        // The cases run in order on one window, and each expected value builds on the one before.
        // The bar starts at 29; 19 is turned away and 20 taken; 30 is past the last draw and "x"
        // is no number, so both leave 20. "5/1/2023" is not found because the date must be typed
        // with its zeros, while "05/01/2023" is draw 27.
        const Case cases[] = {
            {"Command42", "19", 29}, {"Command42", "20", 20},       {"Command42", "30", 20},
            {"Command42", "x", 20},  {"Command59", "5/1/2023", 20}, {"Command59", "05/01/2023", 27},
        };
        for (const Case &c : cases) {
            prompts.queueInput(QString::fromUtf8(c.typed));
            f.child<QToolButton>(c.button)->click();
            QCOMPARE(bar->value(), c.expected);
        }
        // Only the date that was not found gives a message; the refused indexes are passed over in
        // silence.
        QCOMPARE(prompts.count(Kind::Message), 1);
        QCOMPARE(prompts.last(Kind::Message).text, QStringLiteral("Data non trovata"));
        QCOMPARE(prompts.last(Kind::Message).title, QStringLiteral("Cerca data"));
        QCOMPARE(f.child<QLabel>("LBLESTRAZIONE")->text(), QStringLiteral("05/01/2023"));
        // Draw 27 was made with 2, and wheel 1 is the second entry of its sample.
        QCOMPARE(boxes(*f.window(), 1), QString::fromStdString(sampleWheels(2)[1]));
        // The draw without Nazionale shows 00 in the five boxes.
        prompts.queueInput(QStringLiteral("03/01/2023"));
        f.child<QToolButton>("Command59")->click();
        QCOMPARE(boxes(*f.window(), 10), QStringLiteral("00-00-00-00-00"));
    }

    void saveAddsTheDrawAndTheMainWindowReachesIt()
    {
        FinestraDiProva f("save", archivioFinestra());
        archive::ui::archivio *w = f.window();
        core::ui::ScriptedPrompts prompts;
        // The date of the new draw comes from the calendar. 12/01/2023 is later than the newest
        // draw held, so it is free and goes to the end.
        f.child<QCalendarWidget>("MonthView1")->setSelectedDate(QDate(2023, 1, 12));
        // The formula keeps every number between 1 and 90 and gives five different ones in each
        // wheel. Box 1 gets 8, and box 55 gets 385 % 90 + 1 = 26.
        for (int k = 1; k <= 55; ++k)
            w->txtin(k)->setText(QString::number((k * 7) % 90 + 1));
        // The answer must be queued first, because the question is asked and answered while
        // click() is still running.
        prompts.queueConfirm(true);
        f.child<QPushButton>("Command8")->click();
        QCOMPARE(prompts.last(Kind::Confirm).text,
                 QStringLiteral("Confermi il salvataggio dell'estrazione del 12/01/2023 ?"));
        QCOMPARE(prompts.last(Kind::Message).text,
                 QStringLiteral("Dati salvati correttamente. Ricarico archivio."));
        QCOMPARE(prompts.last(Kind::Message).icon, core::ui::Prompts::Icon::Information);
        const core::ArchivioEstrazioni &store = core::shared().archivio;
        // The store in memory was reloaded: 29 draws plus the new one.
        QCOMPARE(store.numeroEstrazioni(), 30);
        QCOMPARE(store.data(30), std::string("12/01/2023"));
        QCOMPARE(store.numero(30, 0, 1), std::int16_t(8));
        QCOMPARE(store.numero(30, 10, 5), std::int16_t(55 * 7 % 90 + 1));
        // These two bars belong to the range selection of the main window, which must be able to
        // reach the new draw at once.
        QCOMPARE(f.child<QScrollBar>("hFine")->maximum(), 30);
        QCOMPARE(f.child<QScrollBar>("Hinizio")->maximum(), 30);
        // The end of the selected range was on the last draw and has to move with it, from 29 to
        // 30.
        QCOMPARE(f.main()->selezione().selezione().EstrazioneFine, 30);
        QCOMPARE(f.child<QLabel>("Label2")->text(), QStringLiteral("30"));
        QCOMPARE(f.child<QLabel>("LBLESTRAZIONE")->text(), QStringLiteral("12/01/2023"));
    }

    // Empty Nazionale boxes, as in a draw from before that wheel existed, are
    // stored as four dashes and read back as no number.
    void emptyNazionaleBoxesAreStoredAsFourDashes()
    {
        FinestraDiProva f("save-nz", archivioFinestra());
        archive::ui::archivio *w = f.window();
        core::ui::ScriptedPrompts prompts;
        f.child<QCalendarWidget>("MonthView1")->setSelectedDate(QDate(2023, 1, 12));
        // Boxes 1 to 50 fill the first ten wheels with one number each, and 51 to 55, the
        // Nazionale ones, stay empty.
        for (int k = 1; k <= 55; ++k)
            w->txtin(k)->setText(k <= 50 ? QString::number(k) : QString());
        prompts.queueConfirm(true);
        f.child<QPushButton>("Command8")->click();
        const auto stored = f.archive().estrazioni();
        QCOMPARE(stored.back().date, std::string("12/01/2023"));
        QCOMPARE(stored.back().wheels[10], std::string("----"));
        // Single digits are stored with a leading zero, so each number takes two characters.
        QCOMPARE(stored.back().wheels[0], std::string("01-02-03-04-05"));
        // The four dashes become 0 in memory, the value for no number, and the boxes then show it
        // as 00.
        QCOMPARE(core::shared().archivio.numero(30, 10, 1), std::int16_t(0));
        QCOMPARE(boxes(*w, 10), QStringLiteral("00-00-00-00-00"));
    }

    void refusedOrUnconfirmedWritesChangeNothing()
    {
        struct Case
        {
            const char *name;
            const char *button;
            bool yes;
            const char *message; // expected, "" for none
        };
        // The first case answers Yes, so it is the date check that stops it. The other three stop
        // at the answer No and show no message, for which last() gives an empty text.
        const Case cases[] = {
            {"save on a date already held", "Command8", true,
             "Attenzione probabilmente hai inserito una data già memorizzata..."},
            {"save answered No", "Command8", false, ""},
            {"correction answered No", "Command3", false, ""},
            {"delete answered No", "Command2", false, ""},
        };
        for (const Case &c : cases) {
            FinestraDiProva f("refused", archivioFinestra());
            core::ui::ScriptedPrompts prompts;
            // 05/01/2023 is draw 27 of the archive, which is what makes the first case a
            // duplicate.
            f.child<QCalendarWidget>("MonthView1")->setSelectedDate(QDate(2023, 1, 5));
            // A value typed by hand marks the boxes. It must still be there afterwards, since a
            // refusal must not cost the user what was entered.
            f.window()->txtin(1)->setText(QStringLiteral("77"));
            prompts.queueConfirm(c.yes);
            f.child<QPushButton>(c.button)->click();
            // The rows are read back from the database and compared whole, so a write that was
            // made and only hidden by the window would show.
            QVERIFY2(stesseEstrazioni(f.archive().estrazioni(), archivioFinestra()), c.name);
            QCOMPARE(core::shared().archivio.numeroEstrazioni(), 29);
            QCOMPARE(prompts.last(Kind::Message).text, QString::fromUtf8(c.message));
            QCOMPARE(f.window()->txtin(1)->text(), QStringLiteral("77")); // boxes kept
        }
    }

    void correctionKeepsTheDateAndAnEmptyNazionale()
    {
        FinestraDiProva f("correct", archivioFinestra());
        archive::ui::archivio *w = f.window();
        core::ui::ScriptedPrompts prompts;
        // The search brings up draw 26, the one without Nazionale, before anything is edited.
        prompts.queueInput(QStringLiteral("03/01/2023"));
        f.child<QToolButton>("Command59")->click();
        // The calendar is moved away on purpose: a correction must keep the date of the draw on
        // show and take nothing from here.
        f.child<QCalendarWidget>("MonthView1")->setSelectedDate(QDate(2024, 6, 1));
        w->txtin(1)->setText(QStringLiteral("88"));
        prompts.queueConfirm(true);
        f.child<QPushButton>("Command3")->click();
        QCOMPARE(
            prompts.last(Kind::Confirm).text,
            QStringLiteral("Confermi la modifica dell'estrazione del 03/01/2023 ?  La modifica "
                           "è relativa agli estratti e viene mantenuta la stessa data."));
        QCOMPARE(prompts.last(Kind::Message).text,
                 QStringLiteral("Modifica effettuata. Ricarico archivio."));
        const auto stored = f.archive().estrazioni();
        QCOMPARE(stored.size(), std::size_t(29));
        // The vector counts from 0, so draw 26 is element 25.
        QCOMPARE(stored[25].date, std::string("03/01/2023"));
        // Only the first number was changed, so the wheel now starts with 88 and a separator.
        QCOMPARE(stored[25].wheels[0].substr(0, 3), std::string("88-"));
        QCOMPARE(stored[25].wheels[10], std::string()); // not written back as zeros
        // After the reload the window returns to the corrected draw and does not jump to the
        // newest, 29.
        QCOMPARE(f.child<QScrollBar>("HScrestrazione")->value(), 26);
        QCOMPARE(w->txtin(1)->text(), QStringLiteral("88"));
        // The reload also brings the calendar back from 2024 to the date of the draw.
        QCOMPARE(f.child<QCalendarWidget>("MonthView1")->selectedDate(), QDate(2023, 1, 3));
    }

    void deletingTheNewestDrawClampsTheBars()
    {
        FinestraDiProva f("delete", archivioFinestra());
        QScrollBar *fine = f.child<QScrollBar>("hFine");
        QScrollBar *inizio = f.child<QScrollBar>("Hinizio");
        // This narrows the range to the single draw 29, the hardest case for a deletion: both ends
        // then point past the new last draw and both must drop to 28.
        inizio->setValue(29);
        QCOMPARE(fine->value(), 29);
        core::ui::ScriptedPrompts prompts;
        prompts.queueConfirm(true);
        // No search came before, so the draw on show is the newest one and that is what is
        // deleted.
        f.child<QPushButton>("Command2")->click();
        QCOMPARE(
            prompts.last(Kind::Confirm).text,
            QStringLiteral("Attenzione: sarà eliminata l'estrazione del 10/01/2023.  Confermi ?"));
        QCOMPARE(prompts.last(Kind::Message).text,
                 QStringLiteral("Estrazione cancellata. L'archivio verrà ricaricato."));
        QCOMPARE(core::shared().archivio.numeroEstrazioni(), 28);
        QCOMPARE(f.child<QLabel>("Label2")->text(), QStringLiteral("28"));
        QCOMPARE(f.child<QLabel>("LBLAGGIORNATO")->text(), QStringLiteral("07/01/2023"));
        QCOMPARE(f.child<QLabel>("LBLESTRAZIONE")->text(), QStringLiteral("07/01/2023"));
        QCOMPARE(fine->maximum(), 28);
        QCOMPARE(fine->value(), 28);
        QCOMPARE(inizio->value(), 28);
        // The start of the range may never pass its end, even while both bars are being lowered.
        QVERIFY(f.main()->selezione().selezione().EstrazioneInizio <=
                f.main()->selezione().selezione().EstrazioneFine);
        QCOMPARE(f.main()->selezione().selezione().EstrazioneFine, 28);
    }

    void aFailedDeleteIsReported()
    {
        FinestraDiProva f("delete-fail", archivioFinestra());
        // The trigger makes SQLite abort each delete on the table, which gives a real database
        // error after the user has said Yes.
        core::shared().databaseArchivio->execute(
            "CREATE TRIGGER refuse BEFORE DELETE ON EstrazioniLotto "
            "BEGIN SELECT RAISE(ABORT, 'no'); "
            "END");
        core::ui::ScriptedPrompts prompts;
        prompts.queueConfirm(true);
        f.child<QPushButton>("Command2")->click();
        QCOMPARE(prompts.last(Kind::Message).icon, core::ui::Prompts::Icon::Critical);
        // The draw may leave the store in memory only once the database has let it go, so the
        // count stays at 29.
        QCOMPARE(core::shared().archivio.numeroEstrazioni(), 29);
    }

    void anEmptyArchiveOpensAndNothingBrowsesOrDeletes()
    {
        FinestraDiProva f("empty", {});
        QVERIFY(f.window());
        QCOMPARE(f.child<QLabel>("Label2")->text(), QStringLiteral("0"));
        QCOMPARE(f.child<QLabel>("LBLESTRAZIONE")->text(), QString());
        core::ui::ScriptedPrompts prompts;
        // A Yes is ready in case the question is asked, so only the empty archive itself can keep
        // the deletion from going further.
        prompts.queueConfirm(true);
        f.child<QPushButton>("Command2")->click();
        f.child<QToolButton>("Command4")->click();
        // With no draw to act on, both buttons do nothing and say nothing.
        QCOMPARE(prompts.count(Kind::Message), 0);
        QCOMPARE(core::shared().archivio.numeroEstrazioni(), 0);
    }

    void pasteOfARealDrawCopiedAsText()
    {
        FinestraDiProva f("paste", archivioFinestra());
        // Each group of digits goes to the next box, whatever stands between the groups. The date
        // gives 12, 03 and 2023, then come the five numbers of BA and the five of CA: 13 groups
        // for boxes 1 to 13.
        const QString copied = QStringLiteral(
            "12/03/2023\tBA 23-05-90-01-44\tCA 10-20-30-40-50\n"); // date digits come first
        core::ui::Clipboard::setText(copied);
        f.child<QPushButton>("Command12")->click();
        archive::ui::archivio *w = f.window();
        QCOMPARE(w->txtin(1)->text(), QStringLiteral("12"));
        QCOMPARE(w->txtin(2)->text(), QStringLiteral("03"));
        // A group that is too long still uses up its box and leaves it empty, so 23 lands in box 4
        // and not in box 3.
        QCOMPARE(w->txtin(3)->text(), QString()); // 2023: more than two digits
        QCOMPARE(w->txtin(4)->text(), QStringLiteral("23"));
        QCOMPARE(w->txtin(13)->text(), QStringLiteral("50"));
        // The text ran out after 13 groups, and a box without one is set to 00.
        QCOMPARE(w->txtin(14)->text(), QStringLiteral("00"));

        // Eleven wheels of five numbers make exactly 55 groups, so the whole draw fits box by box.
        QString real;
        for (int wheel = 0; wheel < 11; ++wheel)
            real += QString::fromStdString(sampleWheels(9)[static_cast<std::size_t>(wheel)]) + "  ";
        core::ui::Clipboard::setText(real);
        f.child<QPushButton>("Command12")->click();
        for (int wheel = 0; wheel < 11; ++wheel)
            QCOMPARE(boxes(*w, wheel),
                     QString::fromStdString(sampleWheels(9)[static_cast<std::size_t>(wheel)]));
        f.child<QPushButton>("Command1")->click();
        // These are the separators of five empty boxes; the button leaves no dashes in the boxes
        // themselves.
        QCOMPARE(boxes(*w, 4), QStringLiteral("----"));
    }

    void entryBoxesFilterKeysAndMoves()
    {
        FinestraDiProva f("entry", archivioFinestra());
        archive::ui::archivio *w = f.window();
        w->show();
        // The moves below are checked through the focus, which a widget has only in a visible,
        // active window.
        QApplication::setActiveWindow(f.main());
        struct Typed
        {
            const char *keys;
            const char *kept;
        };
        // The keys are judged one at a time. In "95" the second key empties the box, while 90 and
        // 99 stay. A letter, a minus or a space is dropped and the 5 after it kept, and in "125"
        // the third key no longer fits.
        const Typed typed[] = {{"95", ""},  {"90", "90"}, {"99", "99"}, {"a5", "5"},
                               {"-5", "5"}, {" 5", "5"},  {"125", "12"}}; // two characters at most
        for (const Typed &t : typed) {
            typeIn(w->txtin(7), QString::fromUtf8(t.keys));
            QCOMPARE(w->txtin(7)->text(), QString::fromUtf8(t.kept));
        }
        // Text that is set at once is judged as a whole: "a5" empties the box, whereas typing the
        // same keys keeps the 5.
        w->txtin(7)->setText(QStringLiteral("a5"));
        QCOMPARE(w->txtin(7)->text(), QString());

        struct Move
        {
            int from;
            Qt::Key key;
            int to;
        };
        // The boxes form a table of eleven rows of five, and the moves wrap at its edges. Right
        // from 5 returns to 1 and Left from 6 goes to 10, both in the same wheel; Up from 3 goes
        // to 53 and Down from 53 comes back; Return on the last box starts again at 1.
        const Move moves[] = {{5, Qt::Key_Right, 1},
                              {6, Qt::Key_Left, 10},
                              {3, Qt::Key_Up, 53},
                              {53, Qt::Key_Down, 3},
                              {55, Qt::Key_Return, 1}};
        for (const Move &m : moves) {
            // A complete number is needed first, because a box holding an unfinished one can keep
            // the focus, as box 30 does below.
            w->txtin(m.from)->setText(QStringLiteral("12"));
            w->txtin(m.from)->setFocus();
            QTest::keyClick(w->txtin(m.from), m.key);
            QVERIFY2(w->txtin(m.to)->hasFocus(), qPrintable(QString::number(m.from)));
        }
        typeIn(w->txtin(20), QStringLiteral("7"));
        QCOMPARE(w->txtin(20)->palette().color(QPalette::Base), QColor(255, 255, 0));
        QTest::keyClick(w->txtin(20), Qt::Key_Return);
        QVERIFY(w->txtin(21)->hasFocus());
        // Return completes a single digit with a zero and moves on, so 7 becomes 07.
        QCOMPARE(w->txtin(20)->text(), QStringLiteral("07"));
        // The box with the focus is yellow, the one it left white again.
        QCOMPARE(w->txtin(21)->palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(w->txtin(20)->palette().color(QPalette::Base), QColor(255, 255, 255));
        typeIn(w->txtin(30), QStringLiteral("7"));
        // An arrow does not complete the digit as Return does: the box is emptied and keeps the
        // focus.
        QTest::keyClick(w->txtin(30), Qt::Key_Right);
        QVERIFY(w->txtin(30)->hasFocus());
        QCOMPARE(w->txtin(30)->text(), QString());
        // 00 cannot be entered by hand. Return empties the box and stays there, although a paste
        // may fill boxes with 00.
        typeIn(w->txtin(31), QStringLiteral("00"));
        QTest::keyClick(w->txtin(31), Qt::Key_Return);
        QVERIFY(w->txtin(31)->hasFocus());
        QCOMPARE(w->txtin(31)->text(), QString());
    }

    void calendarOfJanuary2023()
    {
        FinestraDiProva f("calendar", archivioFinestra());
        archive::ui::archivio *w = f.window();
        QComboBox *years = f.child<QComboBox>("Combo1");
        // The list runs to this year; the calendar opens on the newest draw's.
        QCOMPARE(years->itemText(0), QStringLiteral("1939"));
        QCOMPARE(years->itemText(years->count() - 1), QString::number(QDate::currentDate().year()));
        QCOMPARE(years->currentText(), QStringLiteral("2023"));
        // This is a reference to the live model, so the checks after each click see the new
        // content without fetching it again.
        const core::ui::GridModel &fg1 = w->Fg1()->model();
        QCOMPARE(fg1.rows(), 2);
        // Three leading columns come before the days, and only days with a draw get a column: 3 +
        // 4 = 7.
        QCOMPARE(fg1.cols(), 7); // days 3, 5, 7 and 10
        QCOMPARE(fg1.text(0, 1), QStringLiteral("A"));
        QCOMPARE(fg1.text(0, 4), QStringLiteral("5"));
        QCOMPARE(fg1.text(1, 1), QStringLiteral("2023"));
        QCOMPARE(fg1.text(1, 3), QStringLiteral("3"));
        // The current cell is the newest draw: row 1 is January and column 6 is day 10.
        QCOMPARE(w->Fg1()->row(), 1);
        QCOMPARE(w->Fg1()->col(), 6);
        // The box swaps day numbers for weekday letters. 3 January 2023 was a Tuesday, shown as M,
        // and the 5th a Thursday, shown as G.
        f.child<QCheckBox>("Check2")->click();
        QCOMPARE(fg1.text(1, 3), QStringLiteral("M"));
        QCOMPARE(fg1.text(1, 4), QStringLiteral("G"));
        f.child<QCheckBox>("Check2")->click();
        QCOMPARE(fg1.text(1, 3), QStringLiteral("3"));

        // The signal is sent by hand in place of a mouse event. Column 4 is day 5, which is draw
        // 27, and the date box follows it.
        emit w->Fg1()->doubleClicked(1, 4);
        QCOMPARE(f.child<QScrollBar>("HScrestrazione")->value(), 27);
        QCOMPARE(f.child<QLineEdit>("Text1")->text(), QStringLiteral("05/01/2023"));
        emit w->Fg1()->doubleClicked(1, 2); // the month column: nothing
        QCOMPARE(f.child<QScrollBar>("HScrestrazione")->value(), 27);

        // No draw falls in 1950, so only the header row is left.
        years->setCurrentText(QStringLiteral("1950"));
        QCOMPARE(fg1.rows(), 1);
        // An empty archive has no newest draw: this year.
        FinestraDiProva empty("calendar-empty", {});
        QCOMPARE(empty.child<QComboBox>("Combo1")->currentText(),
                 QString::number(QDate::currentDate().year()));
    }

    // A year with a draw on every day number and in every month: the
    // calendar's twelve rows and 31 day columns show whole, with nothing to
    // scroll, and so do the list's thirteen columns; no page cuts a grid.
    void gridsShowTheirRowsAndColumnsWhole()
    {
        // A thousand draws before, so that the index shows four digits.
        auto draws = archivioSintetico(1000);
        // Builds the dd/MM/yyyy text in which the draws carry their dates.
        const auto data = [](int day, int month) {
            return QDate(2023, month, day).toString("dd/MM/yyyy").toStdString();
        };
        // January alone supplies all 31 day columns, and the first of each later month adds the
        // other eleven rows.
        for (int day = 1; day <= 31; ++day)
            draws.push_back(estrazioneProva(data(day, 1), day));
        for (int month = 2; month <= 12; ++month)
            draws.push_back(estrazioneProva(data(1, month), month));
        FinestraDiProva f("whole", draws);
        f.main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.main()));
        f.child<QComboBox>("Combo1")->setCurrentText(QStringLiteral("2023"));
        archive::ui::archivio *w = f.window();
        // One header row and twelve months make 13; three leading columns and 31 days make 34.
        QCOMPARE(w->Fg1()->rows(), 13);
        QCOMPARE(w->Fg1()->cols(), 34);
        struct Case
        {
            core::ui::Grid *grid;
            int page;
            bool rowsWhole;
        };
        // The list holds 1000 + 31 + 11 = 1042 draws and has to scroll down, so only its width is
        // checked; the calendar must fit both ways.
        for (const Case &c : {Case{w->Fg1(), 0, true}, Case{w->FgDB(), 1, false}}) {
            w->SSTab1()->setCurrentIndex(c.page);
            QTRY_VERIFY(c.grid->isVisible());
            QWidget *page = w->SSTab1()->currentWidget();
            // The grid's rectangle is moved into the coordinates of its page, so that a part cut
            // off by the page's edge can be noticed.
            const QRect inPage(c.grid->mapTo(page, QPoint(0, 0)), c.grid->size());
            QVERIFY2(page->rect().contains(inPage),
                     qPrintable(QStringLiteral("%1: %2 wide at %3 in %4")
                                    .arg(c.grid->objectName())
                                    .arg(inPage.width())
                                    .arg(inPage.x())
                                    .arg(page->width())));
            // A scroll bar whose maximum is 0 has nowhere to go, which means that every column is
            // in view.
            QCOMPARE(c.grid->view()->horizontalScrollBar()->maximum(), 0);
            if (c.rowsWhole)
                QCOMPARE(c.grid->view()->verticalScrollBar()->maximum(), 0);
        }
    }

    void wednesdayShowsASmallM()
    {
        auto draws = archivioFinestra();
        // The 11th was a Wednesday. Its small letter tells it from the capital M of Tuesday.
        draws.push_back(estrazioneProva("11/01/2023", 5));
        FinestraDiProva f("calendar-m", draws);
        QCOMPARE(f.child<QComboBox>("Combo1")->currentText(), QStringLiteral("2023"));
        f.child<QCheckBox>("Check2")->click();
        // With days 3, 5, 7, 10 and 11 in columns 3 to 7, the new draw is in the last one.
        QCOMPARE(f.window()->Fg1()->model().text(1, 7), QStringLiteral("m"));
    }

    void listSelectionBrowsesToTheRow()
    {
        FinestraDiProva f("list", archivioFinestra());
        archive::ui::archivio *w = f.window();
        w->SSTab1()->setCurrentIndex(1);
        w->FgDB()->setCurrentCell(26, 1);
        // Setting the cell from code is not a click, so the signal is sent by hand to run what a
        // click would.
        emit w->FgDB()->clicked(26, 1);
        // Column 3 is checked although column 1 was clicked: the mark covers more than the clicked
        // cell.
        QCOMPARE(w->FgDB()->model().background(26, 3), QColor(Qt::yellow));
        // The button takes the marked row, 26, back to the first page, where the draw, its date
        // and the calendar must all follow.
        f.child<QToolButton>("Command11")->click();
        QCOMPARE(w->SSTab1()->currentIndex(), 0);
        QCOMPARE(f.child<QLabel>("LBLESTRAZIONE")->text(), QStringLiteral("03/01/2023"));
        QCOMPARE(f.child<QCalendarWidget>("MonthView1")->selectedDate(), QDate(2023, 1, 3));
    }

    // "Vai ultima estrazione" shows the last page, the last draw at its
    // bottom, and "Vai alla prima estrazione" the first: the header row still shows the field names
    // above the rows, and neither moves the current row.
    void listHeaderStaysAfterTheScrollButtons()
    {
        // There must be far more draws than fit on a page, or the two buttons would have nothing
        // to scroll.
        FinestraDiProva f("list-header", archivioSintetico(400));
        archive::ui::archivio *w = f.window();
        f.main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.main()));
        w->SSTab1()->setCurrentIndex(1);
        core::ui::Grid *fgDB = w->FgDB();
        QTRY_VERIFY(fgDB->isVisible());
        // Row 5 is neither the first nor the last, so a button that moved the current row to
        // either end would be noticed.
        fgDB->setCurrentCell(5, 1);
        QHeaderView *top = fgDB->view()->horizontalHeader();
        // The place of the header is kept from before any scrolling, so that a shift of it can be
        // seen afterwards.
        const QRect before = top->geometry();
        struct Case
        {
            const char *button;
            bool last;
        };
        for (const Case &c : {Case{"Command13", true}, Case{"Command14", false}}) {
            f.child<QToolButton>(c.button)->click();
            const PaginaMostrata pagina = paginaMostrata(*fgDB);
            // Each comparison is set against the flag, so a button must reach its own end of the
            // list and must also have left the other one.
            QCOMPARE(pagina.ultimaIntera == 400, c.last);
            QCOMPARE(pagina.cima == 1, !c.last);
            // The last page must end with the last draw and not scroll on into blank space.
            QVERIFY2(!pagina.spazioVuoto, c.button);
            QVERIFY2(top->isVisible() && top->geometry() == before, c.button);
            QVERIFY(before.height() >= fgDB->rowHeight());
            QCOMPARE(top->model()->headerData(1, Qt::Horizontal).toString(),
                     QStringLiteral("DataEstrazione"));
            QCOMPARE(top->model()->headerData(12, Qt::Horizontal).toString(), QStringLiteral("Nz"));
            // The caption of the date column is painted.
            const QImage image = fgDB->grab().toImage();
            // The section's position is relative to the header, while the image shows the whole
            // grid, so the point has to be mapped before it can be used there.
            const QRect caption(top->mapTo(fgDB, QPoint(top->sectionViewportPosition(1), 0)),
                                QSize(top->sectionSize(1), before.height()));
            QVERIFY2(inkIn(image, caption) > 5, c.button);
            QCOMPARE(fgDB->row(), 5);
        }
    }

    void siteAddressOnlyHttpStoredAndTheStartupOneOpened()
    {
        FinestraDiProva f("site", archivioFinestra());
        // The setting is written after the window has loaded, so the window still holds its
        // startup address. The name is spelled here with a small i and read back with a capital
        // one, so its case must not matter.
        core::shared().RsParametri->scrivi("Indirizzointernet", "http://prima.example/");
        QStringList opened;
        archive::ui::AperturaSito::sostituisci([&](const QString &address) {
            opened << address;
            return true;
        });
        core::ui::ScriptedPrompts prompts;
        QLineEdit *text2 = f.child<QLineEdit>("Text2");
        // A local file, a script and a lone space are all refused, and after each the stored
        // address must still be the first one.
        for (const char *refused : {"file:///etc/passwd", "javascript:alert(1)", " "}) {
            text2->setText(QString::fromUtf8(refused));
            f.child<QPushButton>("Command15")->click();
            QCOMPARE(prompts.last(Kind::Message).icon, core::ui::Prompts::Icon::Critical);
            QCOMPARE(core::shared().RsParametri->leggi("IndirizzoInternet"),
                     std::optional<std::string>("http://prima.example/"));
        }
        text2->setText(QStringLiteral("https://nuovo.example/archivio"));
        f.child<QPushButton>("Command15")->click();
        QCOMPARE(prompts.last(Kind::Message).text, QStringLiteral("Salvataggio effettuato"));
        QCOMPARE(core::shared().RsParametri->leggi("IndirizzoInternet"),
                 std::optional<std::string>("https://nuovo.example/archivio"));
        // The button opens the address the program started with, not the one stored a moment ago.
        f.child<QPushButton>("Command5")->click();
        QCOMPARE(opened, QStringList{QStringLiteral("http://www.sito-estrazioni.example/")});
        // A double click empties the box, and storing that clears the address;
        // this run still opens the address it started with.
        QTest::mouseDClick(text2, Qt::LeftButton);
        QCOMPARE(text2->text(), QString());
        prompts.clearShown();
        f.child<QPushButton>("Command15")->click();
        QCOMPARE(prompts.last(Kind::Message).text, QStringLiteral("Salvataggio effettuato"));
        // The row is still there with an empty text, which is different from a missing setting. An
        // empty box is thus accepted as clearing the address, although a lone space was refused.
        QCOMPARE(core::shared().RsParametri->leggi("IndirizzoInternet"),
                 std::optional<std::string>(""));
        f.child<QPushButton>("Command5")->click();
        QCOMPARE(opened, QStringList(2, QStringLiteral("http://www.sito-estrazioni.example/")));
        archive::ui::AperturaSito::sostituisci({});
    }

    // With no site address, "COLLEGA AL SITO" says that none is set.
    void connectingWithoutAnAddressSaysNoneIsSet()
    {
        struct Case
        {
            const char *address;
            const char *message;
        };
        // An address that is absent and one that is not http are told apart, each with its own
        // message.
        const Case cases[] = {
            {"", "l'indirizzo internet del sito non è impostato"},
            {"ftp://sito.example/", "l'indirizzo internet non è valido"},
        };
        for (const Case &c : cases) {
            FinestraDiProva f("no-site", archivioFinestra());
            // The window was already loaded by the fixture, so carica() has to run again to take
            // up this address.
            core::shared().IndirizzoSito = c.address;
            f.window()->carica();
            QStringList opened;
            archive::ui::AperturaSito::sostituisci([&](const QString &address) {
                opened << address;
                return true;
            });
            core::ui::ScriptedPrompts prompts;
            f.child<QPushButton>("Command5")->click();
            QVERIFY2(prompts.last(Kind::Message).text.contains(QString::fromUtf8(c.message)),
                     qPrintable(prompts.last(Kind::Message).text));
            QVERIFY(opened.isEmpty());
            // Removed in every round, because the list it writes to belongs to this round only.
            archive::ui::AperturaSito::sostituisci({});
        }
    }

    void exportsThroughTheWindow()
    {
        FinestraDiProva f("exports", archivioFinestra());
        core::ui::ScriptedPrompts prompts;
        const QString target = QString::fromStdString((f.archive().folder() / "Dati.iii").string());
        // The queued path stands for the file chosen in the save dialog that the next click opens.
        prompts.queueFile(target);
        f.child<QPushButton>("Command10")->click();
        QCOMPARE(prompts.last(Kind::SaveFile).file.directory,
                 QString::fromStdString(f.archive().folder().path().string()));
        QCOMPARE(prompts.last(Kind::SaveFile).file.fileName, QStringLiteral("*.iii"));
        // Each draw takes 110 bytes, two for each of its 55 numbers, so 29 draws make 3190. A
        // separator or a header would change the size.
        QCOMPARE(QFileInfo(target).size(), 110 * 29);
        QCOMPARE(f.child<QLabel>("Label13")->text(), target);
        // The next dialog starts in the folder of the file, not at the file.
        prompts.queueFile(QString());
        // The empty answer stands for a cancelled dialog: only the folder it was opened in matters
        // here.
        f.child<QPushButton>("Command10")->click();
        QCOMPARE(prompts.last(Kind::SaveFile).file.directory,
                 QString::fromStdString(f.archive().folder().path().string()));

        // The page names the folder the export writes to, and a missing one is
        // the cause told after the program's own sentence.
        const QString rdms3 = QString::fromStdString((f.archive().folder() / "RDMS3").string());
        const QList<QLabel *> labels = f.window()->salvataggi()->findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const QLabel *l) {
            return l->text() == QStringLiteral("Attenzione, questo file deve essere "
                                               "obbligatoriamente salvato nella cartella ") +
                                    rdms3 + QStringLiteral("/ .....");
        }));
        // The folder is not there yet, so this first click must fail and name it.
        f.child<QPushButton>("Command7")->click();
        QCOMPARE(prompts.last(Kind::Message).text,
                 QStringLiteral("Attenzione Sestrabolo non presente.\nLa cartella %1 non esiste.")
                     .arg(rdms3));
        QCOMPARE(prompts.last(Kind::Message).icon, core::ui::Prompts::Icon::None);
        QCOMPARE(prompts.last(Kind::Message).title, QStringLiteral("Vordanetto 2027"));
        // Only the folder changes between the two clicks, so its absence alone was the cause.
        std::filesystem::create_directory(f.archive().folder() / "RDMS3");
        // The earlier message is cleared, so that the count below concerns the second click alone.
        prompts.clearShown();
        f.child<QPushButton>("Command7")->click();
        QCOMPARE(prompts.count(Kind::Message), 0);
        QVERIFY(std::filesystem::exists(f.archive().folder() / "RDMS3" / "DATI32.III"));
        QCOMPARE(f.main()->pannello()->barraAvanzamento()->maximum(), 29);
        // The bar is expected to rest at 20 of 29 after a finished export, so its value is no sign
        // that the work is done.
        QCOMPARE(f.main()->pannello()->barraAvanzamento()->value(), 20);
    }

    // The file dialog's answer points at the archive in use, the program
    // database or a journal of theirs, by any path: every export refuses it
    // and the file stays whole.
    void anExportNeverReplacesTheArchiveOrTheProgramDatabase()
    {
        FinestraDiProva f("export-archive", archivioFinestra());
        const auto &folder = f.archive().folder();
        const std::filesystem::path program = folder / "DbVordanetto2027.mdb";
        // The link has a harmless name of its own but leads to the archive, so comparing the names
        // alone would not be enough to refuse it.
        std::filesystem::create_symlink(f.archive().path(), folder / "Nazionale.txt");
        const auto bytes = [](const std::filesystem::path &path) {
            QFile file(QString::fromStdString(path.string()));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        };
        // Both files are kept byte by byte, since even a failed export could have emptied one by
        // opening it for writing.
        const QByteArray archiveBefore = bytes(f.archive().path());
        const QByteArray programBefore = bytes(program);
        // The archive, the program database, the link, and the archive's journal by a path with an
        // extra "." in it.
        const std::filesystem::path targets[] = {
            f.archive().path(), program, folder / "Nazionale.txt",
            folder / "." / (f.archive().path().filename().string() + "-journal")};
        core::ui::ScriptedPrompts prompts;
        for (const char *button : {"Command34", "Command10"})
            for (const std::filesystem::path &target : targets) {
                prompts.queueFile(QString::fromStdString(target.string()));
                // clearShown() drops only what was shown; the file queued just above is still
                // used. Without it, the message of the previous target could pass for this one.
                prompts.clearShown();
                f.child<QPushButton>(button)->click();
                QVERIFY2(prompts.last(Kind::Message)
                             .text.contains(
                                 QStringLiteral("è l'archivio in uso o il database del programma")),
                         qPrintable(QString::fromStdString(target.string())));
                QCOMPARE(prompts.last(Kind::Message).icon, core::ui::Prompts::Icon::Critical);
            }
        // The journal did not exist before, so a file here would mean that the export had written
        // it.
        QVERIFY(!std::filesystem::exists(folder /
                                         (f.archive().path().filename().string() + "-journal")));
        QCOMPARE(bytes(f.archive().path()), archiveBefore);
        QCOMPARE(bytes(program), programBefore);
        QVERIFY(stesseEstrazioni(f.archive().estrazioni(), archivioFinestra()));
        // The label shows the path of an accepted export, and none of the eight attempts was
        // accepted.
        QCOMPARE(f.child<QLabel>("Label13")->text(), QString());
        // DATI32.III may not lead to the archive either.
        std::filesystem::create_directory(folder / "RDMS3");
        // This export asks for no file, so the link is put at its fixed place.
        std::filesystem::create_symlink(f.archive().path(), folder / "RDMS3" / "DATI32.III");
        f.child<QPushButton>("Command7")->click();
        QVERIFY(prompts.last(Kind::Message).text.contains(QStringLiteral("archivio in uso")));
        QCOMPARE(bytes(f.archive().path()), archiveBefore);
    }

    // A draw with no number in any wheel, typed or left by "AZZERA GRID", is
    // refused with its cause; one with only some wheels empty is a draw.
    void aDrawWithElevenEmptyWheelsIsRefused()
    {
        struct Case
        {
            const char *name;
            const char *button;
        };
        for (const Case &c : {Case{"correction", "Command3"}, Case{"save", "Command8"}}) {
            FinestraDiProva f("empty-draw", archivioFinestra());
            core::ui::ScriptedPrompts prompts;
            // The date is free, so the save cannot be stopped as a duplicate and only the empty
            // wheels are left as a cause.
            f.child<QCalendarWidget>("MonthView1")->setSelectedDate(QDate(2023, 1, 12));
            f.child<QPushButton>("Command1")->click(); // "AZZERA GRID"
            prompts.queueConfirm(true);
            f.child<QPushButton>(c.button)->click();
            QCOMPARE(prompts.last(Kind::Message).text,
                     QStringLiteral("Attenzione: l'estrazione non ha numeri, tutte le undici "
                                    "ruote sono vuote. Nulla è stato cambiato."));
            QCOMPARE(prompts.last(Kind::Message).icon, core::ui::Prompts::Icon::Critical);
            QVERIFY2(stesseEstrazioni(f.archive().estrazioni(), archivioFinestra()), c.name);
            QCOMPARE(core::shared().archivio.numeroEstrazioni(), 29);
        }
        FinestraDiProva f("one-wheel", archivioFinestra());
        core::ui::ScriptedPrompts prompts;
        // The button empties all 55 boxes, and the single number set next is then enough to make
        // the draw valid.
        f.child<QPushButton>("Command1")->click();
        f.window()->txtin(1)->setText(QStringLiteral("11"));
        prompts.queueConfirm(true);
        f.child<QPushButton>("Command3")->click();
        QCOMPARE(prompts.last(Kind::Message).text,
                 QStringLiteral("Modifica effettuata. Ricarico archivio."));
        // Four dashes follow the number, one before each of the four empty places, so the other
        // places remain visible.
        QCOMPARE(f.archive().estrazioni().back().wheels[0], std::string("11----"));
    }

    // A refused hand edit says why, not only that nothing changed.
    void aRefusedEditNamesItsCause()
    {
        struct Case
        {
            const char *name;
            std::function<void(FinestraDiProva &)> spoil;
            const char *cause;
        };
        // Each case spoils the archive in its own way, and the text to look for is the cause that
        // must reach the user.
        const Case cases[] = {
            {"archive opened read-only",
             [](FinestraDiProva &f) {
                 // The open connection is closed first, so the read-only one is not opened beside
                 // it.
                 core::shared().databaseArchivio.reset();
                 core::shared().databaseArchivio.emplace(
                     f.archive().apri(core::db::Database::Mode::ReadOnly));
             },
             "in sola lettura"},
            {"archive replaced by another program",
             [](FinestraDiProva &f) {
                 // The copy has the same content but is another file. Renamed over the archive's
                 // path, it leaves the program's connection on the old file, so only a check of
                 // the file itself can tell.
                 const auto other = f.archive().folder() / "altro.mdb";
                 std::filesystem::copy_file(f.archive().path(), other);
                 std::filesystem::rename(other, f.archive().path());
             },
             "sostituito o spostato da un altro programma"},
            {"the database's own refusal",
             [](FinestraDiProva &) {
                 // The text raised by the trigger must come through to the message, not just the
                 // fact that the update failed.
                 core::shared().databaseArchivio->execute(
                     "CREATE TRIGGER refuse BEFORE UPDATE ON EstrazioniLotto "
                     "BEGIN SELECT RAISE(ABORT, 'correzione vietata'); END");
             },
             "correzione vietata"},
        };
        for (const Case &c : cases) {
            FinestraDiProva f("edit-cause", archivioFinestra());
            // The damage comes after the window has loaded, so opening and reading the archive
            // still succeed.
            c.spoil(f);
            core::ui::ScriptedPrompts prompts;
            f.window()->txtin(1)->setText(QStringLiteral("77"));
            prompts.queueConfirm(true);
            f.child<QPushButton>("Command3")->click();
            const QString text = prompts.last(Kind::Message).text;
            // The fixed sentence comes first and the cause follows in brackets on the next line;
            // the two are checked apart.
            QVERIFY2(text.startsWith(QStringLiteral("Attenzione: l'archivio non ha accettato la "
                                                    "modifica. Nulla è stato cambiato.\n(")),
                     c.name);
            QVERIFY2(text.contains(QString::fromUtf8(c.cause)), qPrintable(text));
            // The first number of draw 29 must still be the sample's in memory, not the 77 left in
            // the box.
            QCOMPARE(core::shared().archivio.numero(29, 0, 1),
                     std::int16_t(std::stoi(sampleWheels(4)[0].substr(0, 2))));
        }
    }

    // A full archive takes no new draw, and the refusal says why.
    void aSaveOnAFullArchiveNamesTheLimit()
    {
        // The archive starts exactly at the limit, so one more draw is already too many.
        FinestraDiProva f("full", archivioSintetico(core::ArchivioEstrazioni::MaxEstrazioni));
        core::ui::ScriptedPrompts prompts;
        f.child<QCalendarWidget>("MonthView1")->setSelectedDate(QDate(2026, 1, 2));
        f.window()->txtin(1)->setText(QStringLiteral("11"));
        prompts.queueConfirm(true);
        f.child<QPushButton>("Command8")->click();
        QVERIFY2(prompts.last(Kind::Message)
                     .text.contains(QStringLiteral("il massimo che il programma carica")),
                 qPrintable(prompts.last(Kind::Message).text));
        // The database is counted as well, because a draw that the program could not load again
        // must not be stored.
        QCOMPARE(f.archive().estrazioni().size(),
                 std::size_t(core::ArchivioEstrazioni::MaxEstrazioni));
    }

    void dateButtonsAndTheIndexLabel()
    {
        FinestraDiProva f("dates", archivioFinestra());
        core::ui::ScriptedPrompts prompts;
        QLineEdit *text1 = f.child<QLineEdit>("Text1");
        const QString today = text1->text();
        // The label works as a button: a click on it asks for an index and goes to that draw, here
        // 26.
        prompts.queueInput(QStringLiteral("26"));
        QTest::mouseClick(f.child<QLabel>("pAN_DC"), Qt::LeftButton);
        // The suggested index is a fixed text and not taken from the archive, which has only 29
        // draws.
        QCOMPARE(prompts.last(Kind::Input).defaultText, QStringLiteral("3894"));
        QCOMPARE(prompts.last(Kind::Input).title, QStringLiteral("Indice estrazione"));
        QCOMPARE(f.child<QLabel>("LBLESTRAZIONE")->text(), QStringLiteral("03/01/2023"));
        // 0 is below the first index and "x" is no number. All four are ignored and the bar stays
        // on 26.
        for (const char *ignored : {"3894", "12.5", "0", "x"}) { // beyond the archive, not whole
            prompts.queueInput(QString::fromUtf8(ignored));
            QTest::mouseClick(f.child<QLabel>("pAN_DC"), Qt::LeftButton);
            QCOMPARE(f.child<QScrollBar>("HScrestrazione")->value(), 26);
        }

        f.child<QToolButton>("Command6")->click(); // "Imposta data"
        QCOMPARE(f.child<QCalendarWidget>("MonthView1")->selectedDate(), QDate(2023, 1, 3));
        // The button moves the calendar to the draw's date and leaves the date box as it was when
        // the window opened.
        QCOMPARE(text1->text(), today);
        f.child<QToolButton>("Command9")->click(); // "Imposta data odierna"
        QCOMPARE(f.child<QCalendarWidget>("MonthView1")->selectedDate(), QDate::currentDate());
        QCOMPARE(text1->text(), today);
    }

    void defaultExportPathIsStored()
    {
        FinestraDiProva f("default-path", archivioFinestra());
        // Another path is stored first, so that the value read at the end can only come from the
        // button.
        core::shared().RsParametri->scrivi("PercorsoDati.iii", "/tmp/altrove/Dati.iii");
        core::ui::ScriptedPrompts prompts;
        const QString target = QString::fromStdString((f.archive().folder() / "Dati.iii").string());
        prompts.queueFile(target);
        // The export makes the chosen file the current path, and the second button then stores
        // that path as the default.
        f.child<QPushButton>("Command10")->click();
        f.child<QPushButton>("Command35")->click();
        QCOMPARE(prompts.last(Kind::Message).text, QStringLiteral("Salvataggio effettuato"));
        QCOMPARE(core::shared().RsParametri->leggi("PercorsoDati.iii"),
                 std::optional<std::string>(target.toStdString()));
    }

    // A setting the program database does not take is told with its cause,
    // never as saved, on both buttons of the page.
    void aFailedSettingsSaveIsReported()
    {
        struct Case
        {
            const char *name;
            std::function<void(FinestraDiProva &)> spoil;
            const char *cause;
        };
        const Case cases[] = {
            {"program database opened read-only",
             [](FinestraDiProva &f) {
                 core::SharedState &state = core::shared();
                 // The settings object is built on the database, so it has to go first and be made
                 // again last; the other order would leave it using a closed connection.
                 state.RsParametri.reset();
                 state.databaseProgramma.reset();
                 state.databaseProgramma.emplace(core::db::Database::open(
                     (f.archive().folder() / "DbVordanetto2027.mdb").string(), "",
                     core::db::Database::Mode::ReadOnly));
                 state.RsParametri.emplace(*state.databaseProgramma);
             },
             "il database del programma è in sola lettura"},
            {"settings rows missing",
             [](FinestraDiProva &) {
                 // With the rows gone, a save has nothing to update. It must say so and not pass
                 // for a success, nor add the rows itself.
                 core::shared().databaseProgramma->execute(
                     "DELETE FROM ParametriProgramma WHERE Parametro IN "
                     "('PercorsoDati.iii', 'IndirizzoInternet')");
             },
             "manca il parametro"},
        };
        for (const Case &c : cases) {
            FinestraDiProva f("settings-refused", archivioFinestra());
            core::ui::ScriptedPrompts prompts;
            prompts.queueFile(QString::fromStdString((f.archive().folder() / "Dati.iii").string()));
            // The export comes before the damage, so that there is a path for the first button to
            // save.
            f.child<QPushButton>("Command10")->click();
            c.spoil(f);
            f.child<QLineEdit>("Text2")->setText(QStringLiteral("https://nuovo.example/"));
            for (const char *button : {"Command35", "Command15"}) {
                prompts.clearShown();
                f.child<QPushButton>(button)->click();
                const QString text = prompts.last(Kind::Message).text;
                QVERIFY2(text.startsWith(QStringLiteral("Attenzione: l'impostazione non è stata "
                                                        "salvata. Nulla è stato cambiato.\n(")),
                         qPrintable(text));
                QVERIFY2(text.contains(QString::fromUtf8(c.cause)), qPrintable(text));
                QCOMPARE(prompts.last(Kind::Message).icon, core::ui::Prompts::Icon::Critical);
                // One refusal gives one message; a second one saying that the setting was saved
                // would be counted here.
                QCOMPARE(prompts.count(Kind::Message), 1);
            }
            // A missing row and an empty value both count as unchanged here, since the two cases
            // leave the settings in different states.
            for (const char *key : {"PercorsoDati.iii", "IndirizzoInternet"})
                QVERIFY2(core::shared().RsParametri->leggi(key).value_or("") == "", c.name);
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The class is declared in this
// source file, so the generated code for its slots is included after it.
QTEST_MAIN(TestArchivio)
#include "tst_archivio.moc"
