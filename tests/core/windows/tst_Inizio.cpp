/*
 * Drives the start form Inizio through its start, the choice of an archive and the step on to the
 * main window. Each test prepares a folder, a program database and, where needed, an archive with
 * WindowFixture, queues the answers for the file chooser in ScriptedPrompts, and then calls avvia
 * and mostly Procedi. The outcome is read from the form's result and widgets, from the recorded
 * prompts, from the files on disk and from the state in core::shared(). That state outlives a
 * single form, so it is reset before each test. A file must be queued before the call that opens
 * the chooser, since a chooser with no queued file counts as cancelled.
 */
#include "WindowFixture.h"
#include "core/SharedState.h"
#include "core/db/Statement.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/windows/Inizio.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using Kind = core::ui::ScriptedPrompts::Kind;

// Qt Test runs each private slot as a test, except init and the slots ending in _data, which
// supply the rows for the slot of the same name. The helpers stay outside the slots section so
// that they are not run as tests.
class TestInizio : public QObject
{
    Q_OBJECT

private:
    // Finds the label by its object name. findChild gives null when no such label exists, so
    // renaming the widget in the form makes this crash instead of reporting a failed comparison.
    static QString label(const core::windows::Inizio &form)
    {
        return form.findChild<QLabel *>(QStringLiteral("Lbl_Archivio"))->text();
    }
    // Without a focused widget this gives an empty name, so a comparison fails with a readable
    // message instead of dereferencing null.
    static QString focusName()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // The file is opened without the Text flag, so the line ending arrives as written and a test
    // can check for CR LF. A file that cannot be opened reads as an empty string.
    static QString percorsoDatabase(const WindowFixture &fixture)
    {
        QFile file(fixture.path(QStringLiteral("PercorsoDatabase.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    // Qt Test calls this before each test function and, for the data-driven ones, before each row.
    // Without it an archive or path left in the shared state by one test could satisfy the checks
    // of the next.
    void init() { core::shared().reimposta(); }

    void firstRunAsksForTheArchiveAndCancelLeavesNoneOpen()
    {
        WindowFixture fixture;
        fixture.creaDatabaseProgramma();
        // No file is queued here, so the chooser that avvia opens is cancelled.
        core::ui::ScriptedPrompts prompts;
        core::windows::Inizio form(fixture.installazione());
        // Cancelling the chooser is not a failed start: avvia still returns true and the form
        // stays usable.
        QVERIFY(form.avvia());

        QCOMPARE(label(form), QString());
        // The explanation comes first and the chooser second. The size is checked before indexing
        // because QCOMPARE leaves the test on a mismatch, which protects the [0] and [1] below.
        QCOMPARE(prompts.shown().size(), std::size_t{2});
        const auto box = prompts.shown()[0];
        QCOMPARE(box.kind, Kind::Message);
        QVERIFY2(box.text.startsWith(QStringLiteral("Attenzione, la prima volta è necessario "
                                                    "configurare l'origine dell'archivio\n\n")),
                 qPrintable(box.text));
        // How to build an archive for this very folder.
        QVERIFY2(
            box.text.contains(QStringLiteral("VORDANETTO_CARTELLA='") +
                              QString::fromStdString(fixture.installazione().cartella.string()) +
                              QStringLiteral("' ./run ARCHIVIO.txt")),
            qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("Selezionare Archivio"));
        const auto dialog = prompts.shown()[1];
        QCOMPARE(dialog.kind, Kind::OpenFile);
        QCOMPARE(dialog.file.fileName, QStringLiteral("*.mdb"));
        QCOMPARE(dialog.file.filter, QStringLiteral("File di archivio (*.Mdb)"));
        QCOMPARE(dialog.file.defaultSuffix, QStringLiteral("Mdb"));
        // The chooser starts in the installation folder, the same folder that the message above
        // names in its command.
        QCOMPARE(dialog.file.directory,
                 QString::fromStdString(fixture.installazione().cartella.string()));
        QVERIFY(!core::shared().databaseArchivio.has_value());
        QCOMPARE(form.windowTitle(), QStringLiteral("Vordanetto 2027 1.0.1"));

        // Going on with no archive open must end in the failure box, not in a crash or an accepted
        // form.
        form.Procedi();
        // A QDialog's result is Rejected from the start, so this line alone would also hold if
        // Procedi did nothing. The failure box checked next is what shows that it ran. The cast is
        // there because QCOMPARE wants both sides of one type and result() is an int.
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // The first-run box is also a message, so the latest one is taken to get the box that
        // Procedi raised.
        const auto failure = prompts.last(Kind::Message);
        QVERIFY(failure.text.startsWith(
            QStringLiteral("Attenzione, probabilmente è stato selezionato un altro "
                           "archivio. Chiudere il programma e riavviarlo\n")));
        QVERIFY2(failure.text.contains(QStringLiteral("nessun archivio è stato selezionato")),
                 qPrintable(failure.text));
        QCOMPARE(failure.title, QStringLiteral("Avviso"));
        QCOMPARE(failure.icon, core::ui::Prompts::Icon::Critical);
    }

    // Esc on the start form does what "FINE" does, as on any dialog: the form
    // is rejected and closes, whichever of its controls has the focus.
    void escClosesTheStartFormAsFine()
    {
        WindowFixture fixture;
        fixture.creaDatabaseProgramma();
        const QString archive = fixture.creaArchivio(QStringLiteral("lotto.mdb"), 30);
        core::ui::ScriptedPrompts prompts;
        prompts.queueFile(archive);
        core::windows::Inizio form(fixture.installazione());
        QVERIFY(form.avvia());
        // Keyboard focus is given only to widgets of the active window, so the focus set below
        // would not take hold before this.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *procedi = form.findChild<QPushButton *>(QStringLiteral("Command2"));
        QVERIFY(procedi);
        procedi->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), procedi);
        // The key goes to the button and not to the form. A button that has no use for Esc passes
        // the event up to its parent, and that is the route under test.
        QTest::keyClick(procedi, Qt::Key_Escape);
        // This is the telling check, since the result is Rejected even before the key is pressed.
        // It polls until the form is hidden or the time runs out.
        QTRY_VERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    void choosingAnArchiveRecordsItAndProcediLoadsIt()
    {
        WindowFixture fixture;
        fixture.creaDatabaseProgramma();
        const QString archive = fixture.creaArchivio(QStringLiteral("lotto.mdb"), 30);
        core::ui::ScriptedPrompts prompts;
        // Queued before avvia, because the chooser already opens during the start when no archive
        // is recorded.
        prompts.queueFile(archive);
        core::windows::Inizio form(fixture.installazione());
        QVERIFY(form.avvia());

        // An archive chosen in this session is shown with the prefix. One that was recorded
        // earlier is shown bare, as storedPathShowsBareAndOnlyTheSecondOfTwoChoicesIsUsed checks.
        QCOMPARE(label(form), QStringLiteral("Database: ") + archive);
        // The exact bytes matter here: the path between double quotes, followed by one CR LF.
        QCOMPARE(percorsoDatabase(fixture),
                 QStringLiteral("\"") + archive + QStringLiteral("\"\r\n"));
        // The choice is recorded in two places, the path file and the program database. This reads
        // the second from the database itself and not from the form or the shared state.
        core::db::Database programDb = fixture.databaseProgramma();
        QCOMPARE(
            QString::fromStdString(*core::ParametriProgramma(programDb).leggi("PercorsoArchivio")),
            archive);
        // The draws are already open after the choice, before Procedi loads them.
        QVERIFY(core::shared().RsEstrazioni.has_value());
        WindowFixture::screenshot(&form, QStringLiteral("inizio"));

        form.Procedi();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(core::shared().archivio.numeroEstrazioni(), 30);
        // The index list is as long as the archive when the initial draw is 1: 30 draws give 30
        // indices. initialDrawSettingDecidesTheIndexListOrTheFailure covers other starting draws.
        QCOMPARE(core::shared().archivio.numeroIndici(), 30);
        // The bar's maximum is one more than the number of draws, so 30 draws give 31.
        QCOMPARE(form.findChild<QProgressBar *>(QStringLiteral("pb1"))->maximum(), 31);
    }

    // Enter presses the button with the focus: "PROCEDI", the default button,
    // once an archive is open, so Enter goes on to the main window...
    void enterOnTheStartFormReachesTheMainWindow()
    {
        WindowFixture fixture;
        const QString archive = fixture.creaArchivio(QStringLiteral("lotto.mdb"), 4);
        // With the archive's path recorded beforehand, avvia opens it without asking. The count of
        // zero choosers below confirms that.
        fixture.creaDatabaseProgramma(archive.toStdString());
        core::ui::ScriptedPrompts prompts;
        core::windows::Inizio form(fixture.installazione());
        QVERIFY(form.avvia());
        QVERIFY(form.findChild<QPushButton *>(QStringLiteral("Command2"))->isDefault());
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The key is sent to whichever widget has the focus, so this check proves which button is
        // pressed and also keeps the next line from using a null widget.
        QCOMPARE(focusName(), QStringLiteral("Command2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // keyClick delivers its events before it returns, so the result can be read at once
        // without polling.
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(prompts.count(Kind::OpenFile), 0);
        QCOMPARE(core::shared().archivio.numeroEstrazioni(), 4);
    }

    // ... and the archive choice while none is: Enter opens the chooser, and
    // once an archive is chosen the next Enter goes on.
    void enterOnAFirstStartChoosesTheArchiveThenGoesOn()
    {
        WindowFixture fixture;
        fixture.creaDatabaseProgramma();
        const QString archive = fixture.creaArchivio(QStringLiteral("lotto.mdb"), 6);
        core::ui::ScriptedPrompts prompts;
        core::windows::Inizio form(fixture.installazione());
        QVERIFY(form.avvia());
        QCOMPARE(prompts.count(Kind::OpenFile), 1); // cancelled
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(focusName(), QStringLiteral("Command4"));
        // Queued only after avvia, so that the first chooser is cancelled and the one opened by
        // Enter receives the archive.
        prompts.queueFile(archive);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The count runs over the whole test: the cancelled chooser of the start plus this one.
        QCOMPARE(prompts.count(Kind::OpenFile), 2);
        // Choosing an archive must not go on by itself. The form waits, with the focus moved to
        // the other button for the next Enter.
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(focusName(), QStringLiteral("Command2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(core::shared().archivio.numeroEstrazioni(), 6);
    }

    void storedPathShowsBareAndOnlyTheSecondOfTwoChoicesIsUsed()
    {
        WindowFixture fixture;
        // The two archives differ in size, 5 and 8 draws, so the count loaded at the end tells
        // which of them was used.
        const QString first = fixture.creaArchivio(QStringLiteral("primo.mdb"), 5);
        const QString second = fixture.creaArchivio(QStringLiteral("secondo.mdb"), 8);
        fixture.creaDatabaseProgramma(first.toStdString());
        core::ui::ScriptedPrompts prompts;
        core::windows::Inizio form(fixture.installazione());
        QVERIFY(form.avvia());
        QCOMPARE(label(form), first);
        // A recorded archive that opens needs neither a message nor a chooser.
        QCOMPARE(prompts.shown().size(), std::size_t{0});

        // The recorded archive is chosen again before the second one. One file is queued per call,
        // so each chooser gets its own answer.
        prompts.queueFile(first);
        form.SelezioneArchivio();
        prompts.queueFile(second);
        form.SelezioneArchivio();
        QCOMPARE(label(form), QStringLiteral("Database: ") + second);
        form.Procedi();
        QCOMPARE(core::shared().archivio.numeroEstrazioni(), 8);
    }

    void choiceWithoutTheSettingsRowChangesTheArchiveButNotTheSetting()
    {
        WindowFixture fixture;
        fixture.creaDatabaseProgramma();
        // The row is removed before the form exists, so the start finds no recorded path and asks
        // for an archive, which takes the file queued below.
        fixture.databaseProgramma().execute(
            "DELETE FROM ParametriProgramma WHERE Parametro = 'PercorsoArchivio'");
        const QString archive = fixture.creaArchivio(QStringLiteral("lotto.mdb"), 3);
        core::ui::ScriptedPrompts prompts;
        prompts.queueFile(archive);
        core::windows::Inizio form(fixture.installazione());
        QVERIFY(form.avvia());
        QCOMPARE(label(form), QStringLiteral("Database: ") + archive);
        // The choice holds for the running program even though there is no row to record it in.
        QCOMPARE(QString::fromStdString(core::shared().PercorsoArchivioCorrente), archive);
        core::db::Database programDb = fixture.databaseProgramma();
        // The missing row is not created by the choice; the lookup still finds nothing.
        QVERIFY(!core::ParametriProgramma(programDb).leggi("PercorsoArchivio").has_value());
    }

    void unwritablePathFileChangesNothingAndSaysSo()
    {
        WindowFixture fixture;
        const QString first = fixture.creaArchivio(QStringLiteral("primo.mdb"), 5);
        const QString second = fixture.creaArchivio(QStringLiteral("secondo.mdb"), 8);
        fixture.creaDatabaseProgramma(first.toStdString());
        // A folder where the path file should be: the file cannot be written.
        QDir(fixture.path(QString())).mkdir(QStringLiteral("PercorsoDatabase.txt"));
        core::ui::ScriptedPrompts prompts;
        core::windows::Inizio form(fixture.installazione());
        // The path file is not needed to open a recorded archive, so the start succeeds in spite
        // of the folder in its place.
        QVERIFY(form.avvia());
        prompts.queueFile(second);
        form.SelezioneArchivio();
        // The label keeps the bare path of the first archive. A choice that had gone through would
        // show the second one with the prefix.
        QCOMPARE(label(form), first);
        QCOMPARE(QString::fromStdString(core::shared().PercorsoArchivioCorrente), first);
        // A choice that could not be recorded is a warning, since the program can go on with the
        // archive it had. The failures of Procedi and of the start use the critical icon.
        QCOMPARE(prompts.last(Kind::Message).icon, core::ui::Prompts::Icon::Warning);
        form.Procedi();
        // 5 draws and not 8: the first archive is the one still open and loaded.
        QCOMPARE(core::shared().archivio.numeroEstrazioni(), 5);
    }

    // The two keys differ in a single capital letter. The second must give an empty address
    // although its row holds the same value.
    void siteAddressIsReadWithItsExactKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << QStringLiteral("IndirizzoInternet")
                               << QStringLiteral("http://lotto.example");
        QTest::newRow("other capitals") << QStringLiteral("Indirizzointernet") << QString();
    }

    void siteAddressIsReadWithItsExactKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        WindowFixture fixture;
        const QString archive = fixture.creaArchivio(QStringLiteral("lotto.mdb"), 3);
        fixture.creaDatabaseProgramma(archive.toStdString());
        {
            // The inner block ends the statement and the database object before the form starts
            // and reads the same file.
            core::db::Database programDb = fixture.databaseProgramma();
            // Renames the existing row and sets its value in one statement, so no second row with
            // the usual spelling is left for the form to find.
            core::db::Statement update = programDb.prepare(
                "UPDATE ParametriProgramma SET Parametro = ?, Valore1 = 'http://lotto.example' "
                "WHERE Parametro = 'IndirizzoInternet'");
            update.bind(1, std::string_view{key.toStdString()});
            update.step();
        }
        core::ui::ScriptedPrompts prompts;
        core::windows::Inizio form(fixture.installazione());
        QVERIFY(form.avvia());
        QCOMPARE(QString::fromStdString(core::shared().IndirizzoSito), expected);
    }

    // The archive has 10 draws, and the list runs from the initial draw to the newest: 1 gives 10
    // indices, 4 gives 10 - 4 + 1 = 7, and 11 gives an empty list that still loads. Zero and
    // negative values make Procedi fail, and a null value also raises one "Anomalia" box.
    void initialDrawSettingDecidesTheIndexListOrTheFailure_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<int>("indices");
        QTest::addColumn<int>("anomalies");
        QTest::newRow("one") << QStringLiteral("1") << true << 10 << 0;
        QTest::newRow("four") << QStringLiteral("4") << true << 7 << 0;
        QTest::newRow("above the newest") << QStringLiteral("11") << true << 0 << 0;
        QTest::newRow("zero") << QStringLiteral("0") << false << 0 << 0;
        QTest::newRow("negative") << QStringLiteral("-2") << false << 0 << 0;
        QTest::newRow("null") << QString() << false << 0 << 1;
    }

    void initialDrawSettingDecidesTheIndexListOrTheFailure()
    {
        QFETCH(QString, value);
        QFETCH(bool, loads);
        QFETCH(int, indices);
        QFETCH(int, anomalies);
        WindowFixture fixture;
        const QString archive = fixture.creaArchivio(QStringLiteral("lotto.mdb"), 10);
        fixture.creaDatabaseProgramma(archive.toStdString());
        {
            core::db::Database programDb = fixture.databaseProgramma();
            core::db::Statement update = programDb.prepare(
                "UPDATE ParametriProgramma SET Valore1 = ? WHERE Parametro = 'EstrazioneIniziale'");
            // A null QString stands for SQL NULL, which is a different case from an empty text.
            // The row named "null" therefore has to use QString() and not an empty literal.
            if (value.isNull())
                update.bindNull(1);
            else
                update.bind(1, std::string_view{value.toStdString()});
            update.step();
        }
        core::ui::ScriptedPrompts prompts;
        core::windows::Inizio form(fixture.installazione());
        QVERIFY(form.avvia());
        int anomalyBoxes = 0;
        // Counted before Procedi, so the boxes belong to the start. Each comparison adds 1 when
        // the title matches and 0 otherwise.
        for (const auto &shown : prompts.shown())
            anomalyBoxes += shown.title == QStringLiteral("Anomalia");
        QCOMPARE(anomalyBoxes, anomalies);
        form.Procedi();
        QCOMPARE(form.result() == QDialog::Accepted, loads);
        // The number of indices is checked only after a successful load; the zeros in the failing
        // rows are placeholders.
        if (loads)
            QCOMPARE(core::shared().archivio.numeroIndici(), indices);
    }

    // Each fault keeps the box the user knows and adds the file and the cause.
    void archiveThatIsNotADrawArchiveFailsWithTheMessage_data()
    {
        // The first column selects how the file is built and the second is a fragment that the box
        // must contain. A draws table that lacks columns is reported with the same cause as a
        // missing table.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("text file")
            << QStringLiteral("text") << QStringLiteral("il file non è un database");
        QTest::newRow("no draws table")
            << QStringLiteral("notable")
            << QStringLiteral("non contiene la tabella EstrazioniLotto");
        QTest::newRow("empty table")
            << QStringLiteral("empty") << QStringLiteral("non contiene estrazioni");
        QTest::newRow("dropped column")
            << QStringLiteral("nocolumn")
            << QStringLiteral("non contiene la tabella EstrazioniLotto");
        QTest::newRow("impossible date")
            << QStringLiteral("baddate") << QStringLiteral("data non valida");
        QTest::newRow("10,000 draws")
            << QStringLiteral("toomany") << QStringLiteral("più di 9999 estrazioni");
    }

    void archiveThatIsNotADrawArchiveFailsWithTheMessage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        WindowFixture fixture;
        const QString archive = fixture.path(QStringLiteral("altro.mdb"));
        if (kind == QLatin1String("text")) {
            QFile file(archive);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("questo non e' un archivio\n");
        } else if (kind == QLatin1String("baddate") || kind == QLatin1String("toomany")) {
            // These two faults start from a valid archive of a few draws, so that the damage done
            // below is the only thing wrong with it.
            archive::ArchiveDatabase::create(archive.toStdString(), "", WindowFixture::draws(3));
            core::db::Database database = core::db::Database::open(
                archive.toStdString(), "", core::db::Database::Mode::ReadWrite);
            if (kind == QLatin1String("baddate")) {
                // Only the newest draw gets the 30th of February. The other dates stay valid, so a
                // single bad row has to be enough to refuse the archive.
                database.execute("UPDATE EstrazioniLotto SET DataEstrazione = '2020-02-30' "
                                 "WHERE DataEstrazione = (SELECT MAX(DataEstrazione) FROM "
                                 "EstrazioniLotto)");
            } else {
                // The recursion yields i from 0 to 9999, which is 10,000 rows on consecutive days
                // from 1800-01-01. They come on top of the draws already there, so the limit of
                // 9999 is passed and no two of the new rows share a date.
                database.execute("INSERT INTO EstrazioniLotto (DataEstrazione) WITH RECURSIVE "
                                 "n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
                                 "SELECT date('1800-01-01', '+' || i || ' days') FROM n");
            }
        } else {
            // No file exists yet at this path, so the mode has to allow creating it.
            core::db::Database database = core::db::Database::open(
                archive.toStdString(), "", core::db::Database::Mode::ReadWriteCreate);
            if (kind == QLatin1String("notable"))
                database.execute("CREATE TABLE Altro (x TEXT)");
            else if (kind == QLatin1String("nocolumn"))
                database.execute("CREATE TABLE EstrazioniLotto (DataEstrazione TEXT, Ba TEXT)");
            else
                archive::ArchiveDatabase::createSchema(database);
        }
        fixture.creaDatabaseProgramma(archive.toStdString());
        core::ui::ScriptedPrompts prompts;
        core::windows::Inizio form(fixture.installazione());
        // A faulty archive does not stop the start, not even a plain text file: avvia returns true
        // and the form can be used to choose another.
        QVERIFY(form.avvia());
        form.Procedi();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        const auto box = prompts.last(Kind::Message);
        QCOMPARE(box.title, QStringLiteral("Avviso"));
        QVERIFY2(box.text.startsWith(QStringLiteral("Attenzione, probabilmente è stato selezionato "
                                                    "un altro archivio.")),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(archive), qPrintable(box.text));
        QVERIFY2(box.text.contains(cause), qPrintable(box.text));
        // The button that opens the chooser stays enabled after the failure, so the user can pick
        // another archive without restarting.
        QVERIFY(form.findChild<QPushButton *>(QStringLiteral("Command4"))->isEnabled());
    }

    // A recorded archive that has gone is not a first run: the user reads
    // which file could not be opened and why, and may choose another.
    void recordedArchiveThatCannotBeOpenedIsNamed()
    {
        WindowFixture fixture;
        // Only the path is recorded; no file is created there.
        const QString gone = fixture.path(QStringLiteral("spostato.mdb"));
        fixture.creaDatabaseProgramma(gone.toStdString());
        core::ui::ScriptedPrompts prompts;
        core::windows::Inizio form(fixture.installazione());
        QVERIFY(form.avvia());
        const auto box = prompts.shown().at(0);
        QCOMPARE(box.kind, Kind::Message);
        QVERIFY2(!box.text.contains(QStringLiteral("la prima volta")), qPrintable(box.text));
        QVERIFY2(box.text.contains(gone), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("non esiste o non si può aprire")),
                 qPrintable(box.text));
        // The chooser follows the message at once. Nothing is queued, so it is cancelled, and
        // avvia has still returned true.
        QCOMPARE(prompts.shown().at(1).kind, Kind::OpenFile);
    }

    // "missing" matches no branch of the test below, so the program database is not created at all
    // for that row.
    void unusableProgramDatabaseStopsWithAClearMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("wrong password") << QStringLiteral("password");
        QTest::newRow("no settings table") << QStringLiteral("notable");
        QTest::newRow("settings without Valore1") << QStringLiteral("novalore1");
    }

    void unusableProgramDatabaseStopsWithAClearMessage()
    {
        QFETCH(QString, kind);
        WindowFixture fixture("segreto-giusto");
        // A copy, so that changing the password below affects what the form uses but not the
        // fixture, which made the database with its own.
        core::Installazione installation = fixture.installazione();
        if (kind == QLatin1String("password")) {
            fixture.creaDatabaseProgramma();
            installation.password = "parola-sbagliata";
        } else if (kind == QLatin1String("notable")) {
            fixture.creaDatabaseProgramma();
            fixture.databaseProgramma().execute("DROP TABLE ParametriProgramma");
        } else if (kind == QLatin1String("novalore1")) {
            fixture.creaDatabaseProgramma();
            // The new table keeps the row for the archive path and drops only the column Valore1,
            // so the failure comes from the column and not from a missing row.
            fixture.databaseProgramma().execute(
                "DROP TABLE ParametriProgramma; CREATE TABLE ParametriProgramma (Parametro TEXT "
                "COLLATE NOCASE, Valore2 TEXT); CREATE UNIQUE INDEX Primarykey ON "
                "ParametriProgramma (Parametro); INSERT INTO ParametriProgramma VALUES "
                "('PercorsoArchivio', '')");
        }
        core::ui::ScriptedPrompts prompts;
        core::windows::Inizio form(installation);
        // Unlike a missing or faulty archive, an unusable program database ends the start: this is
        // the one test here where avvia returns false.
        QVERIFY(!form.avvia());
        const auto box = prompts.last(Kind::Message);
        QCOMPARE(box.icon, core::ui::Prompts::Icon::Critical);
        QVERIFY(box.text.contains(QLatin1String(core::NomeDatabaseProgramma)));
        // The box names the database file but must not show any part of either password, the right
        // one or the one that was tried.
        QVERIFY(!box.text.contains(QStringLiteral("segreto")));
        QVERIFY(!box.text.contains(QStringLiteral("sbagliata")));
        // A failed start leaves no path file behind.
        QVERIFY(!QFile::exists(fixture.path(QStringLiteral("PercorsoDatabase.txt"))));
    }
};

// QTEST_MAIN supplies main with a QApplication, which the widgets need. The class with Q_OBJECT
// sits in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestInizio)
#include "tst_Inizio.moc"
