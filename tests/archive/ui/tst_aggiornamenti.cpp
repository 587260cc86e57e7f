/*
 * Drives the update page of the archive window over the four draws of archivioBase() and reads the
 * results from the grid, List4, the message boxes, the database and the store in core::shared().
 * The work has two steps: aggiornaDaFile() compares a text file with the archive and keeps the
 * findings, then a click on Command28 writes them. Check3 decides at that click whether draws that
 * differ are corrected or only missing ones added. ScriptedPrompts answers the dialogs, so each
 * answer must be queued before the call that asks for it.
 */
#include "ArchivioDbDiProva.h"
#include "FinestraDiProva.h"
#include "StoriaAggiornamenti.h"
#include "archive/ui/CasellaEstrazione.h"
#include "archive/ui/PaginaAggiornamenti.h"
#include "core/ui/Grid.h"
#include "core/ui/ScriptedPrompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

using Kind = core::ui::ScriptedPrompts::Kind;

namespace {

// Writes one draw per line in the archive's text form with CR LF endings, so the tests can feed
// the page the same draws they later compare with the database.
std::string testo(const std::vector<archive::ArchiveTextFile::Draw> &draws)
{
    std::string text;
    for (const auto &draw : draws)
        text += archiveLine(draw.date, draw.wheels) + "\r\n";
    return text;
}

QStringList righe(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The file of a check: the four draws of the archive, the second with a
// different Milano, the third with a different Venezia, and three more.
std::vector<archive::ArchiveTextFile::Draw> fileControllo()
{
    // Seven draws in date order. Row 0 of the grid is its header, so the element with index 1 here
    // appears in row 2.
    const auto base = archivioBase();
    return {base[0],
            conRuota(base[1], 4, "01-02-03-04-05"),
            conRuota(base[2], 9, "06-07-08-09-10"),
            base[3],
            estrazioneProva("12/01/2023", 5),
            estrazioneProva("14/01/2023", 6),
            estrazioneProva("17/01/2023", 7)};
}

} // namespace

// Qt Test runs each private slot as a test of its own; check() is kept out of that section so that
// it stays a helper.
class TestAggiornamenti : public QObject
{
    Q_OBJECT

    void check(const FinestraDiProva &f, core::ui::ScriptedPrompts &prompts,
               const std::string &text)
    {
        // Each check writes under the same name, so a second one in the same test replaces the
        // file of the first.
        prompts.queueFile(
            QString::fromStdString(f.archive().folder().write("agg.txt", text).string()));
        f.window()->aggiornamenti()->aggiornaDaFile();
    }

private slots:
    void checkMarksAndListsTheFindings()
    {
        FinestraDiProva f("check", archivioBase());
        core::ui::ScriptedPrompts prompts;
        check(f, prompts, testo(fileControllo()));
        // Findings are shown in the grid and the list only; a message box here would mean that the
        // file had been refused.
        QCOMPARE(prompts.count(Kind::Message), 0);
        QCOMPARE(prompts.last(Kind::OpenFile).file.filter, QStringLiteral("File di testo (*.Txt)"));
        archive::ui::PaginaAggiornamenti *page = f.window()->aggiornamenti();
        const core::ui::GridModel &grid = page->FgImporta()->model();
        // One header row and seven draws.
        QCOMPARE(grid.rows(), 8);
        QCOMPARE(grid.text(2, 1), QStringLiteral("05/01/2023"));
        // Column 1 holds the date and columns 2 to 12 the wheels, so wheel w stands in column w +
        // 2. The altered wheel 4 is therefore the one white cell, in column 6.
        QCOMPARE(grid.text(2, 6), QStringLiteral("01-02-03-04-05"));
        // Ten equal wheels: a red bold date, ten green cells and one white.
        QCOMPARE(grid.foreground(2, 1), QColor(255, 0, 0));
        QVERIFY(grid.bold(2, 1));
        int green = 0;
        for (int c = 2; c <= 12; ++c)
            green += grid.background(2, c) == QColor(0x80, 0xFF, 0x80) ? 1 : 0;
        QCOMPARE(green, 10);
        QCOMPARE(grid.background(2, 6), QColor(Qt::white));
        // Equal draws, the blank Nazionale included, stay unmarked.
        QVERIFY(!grid.bold(1, 1));
        // Column 12 is wheel 10, blank both in the file and in the archive: two blanks count as
        // equal.
        QCOMPARE(grid.background(1, 12), QColor(0x80, 0xFF, 0x80));
        // Row 5 is the draw of 12/01/2023, which the archive lacks; it is marked by the background
        // of its date.
        QCOMPARE(grid.background(5, 1), QColor(0xFF, 0xC0, 0x80));
        // Missing draws come before differing ones, and within each group the latest date comes
        // first, the reverse of the file's order.
        QCOMPARE(
            righe(page->List4()),
            (QStringList{"Manca estrazione del: 17/01/2023", "Manca estrazione del: 14/01/2023",
                         "Manca estrazione del: 12/01/2023", "Errori Estrazione del 07/01/2023",
                         "Errori Estrazione del 05/01/2023"}));

        // A second check starts from an empty grid: no mark survives.
        check(f, prompts, testo({estrazioneProva("12/01/2023", 5)}));
        QCOMPARE(grid.rows(), 2);
        // Row 1 held an equal draw in the first check and holds a missing one now, so its colour
        // must come from the new file.
        QCOMPARE(grid.background(1, 1), QColor(0xFF, 0xC0, 0x80));
        QVERIFY(!grid.bold(1, 1));
        // The closing line speaks of differing draws only: it appears although a draw is reported
        // missing just above it.
        QCOMPARE(righe(page->List4()),
                 (QStringList{"Manca estrazione del: 12/01/2023", "Nessuna anomalia rilevata"}));
    }

    void badFilesAreRefusedWholeAndACancelEndsTheProcedure()
    {
        const std::string good = testo({estrazioneProva("12/01/2023", 5)});
        std::string upper = good;
        // Replaces two characters by two, so the line keeps its length and only the letters can be
        // the reason for the refusal.
        upper.replace(176, 2, "PR");
        struct Case
        {
            const char *name;
            std::string text;
            const char *detail; // "" for the plain format message
        };
        // In the last case the first line is good and the second is cut after 60 characters. The
        // message counts lines from 1, and the good first line must not be taken in by itself.
        const std::vector<Case> cases = {
            {"PR in capitals", upper, ""},
            {"an HTML page", "<!DOCTYPE html>\r\n<html><body>Non trovato</body></html>\r\n", ""},
            {"a bad later line", good + good.substr(0, 60) + "\r\n", "riga 2"},
        };
        for (const Case &c : cases) {
            FinestraDiProva f("bad", archivioBase());
            core::ui::ScriptedPrompts prompts;
            // A good check comes first, so that the refused one has a grid, a list and findings
            // that it could spoil.
            check(f, prompts, testo(fileControllo()));
            archive::ui::PaginaAggiornamenti *page = f.window()->aggiornamenti();
            check(f, prompts, c.text);
            QVERIFY2(
                prompts.last(Kind::Message)
                    .text.startsWith("Attenzione, sembra che il file non sia del formato corretto"),
                c.name);
            QVERIFY(prompts.last(Kind::Message).text.contains(QString::fromUtf8(c.detail)));
            QCOMPARE(prompts.last(Kind::Message).title, QStringLiteral("Avviso"));
            // The grid, its marks and the list of the former check stay.
            QCOMPARE(page->FgImporta()->rows(), 8);
            QCOMPARE(page->righe().size(), std::size_t(7));
            // Three missing draws and two differing ones, as the good file gave them.
            QCOMPARE(page->List4()->count(), 5);
        }
        // A cancelled file choice is told as a failure of the procedure, with
        // nothing after its name, and leaves the archive as it was.
        FinestraDiProva f("cancel", archivioBase());
        const auto before = f.archive().estrazioni();
        // No file is queued, so the choice of a file comes back as cancelled.
        core::ui::ScriptedPrompts prompts;
        f.window()->aggiornamenti()->aggiornaDaFile();
        QCOMPARE(prompts.count(Kind::Message), 1);
        QCOMPARE(prompts.last(Kind::Message).text,
                 QStringLiteral("Attenzione qualcosa è andato strorto nella procedura "));
        QCOMPARE(prompts.last(Kind::Message).title, QStringLiteral("Avviso"));
        QCOMPARE(f.archive().estrazioni().size(), before.size());
    }

    void updateBeforeAnyCheck()
    {
        FinestraDiProva f("no-check", archivioBase());
        // Starts on the last page so that the return to page 0 can be seen.
        f.window()->SSTab1()->setCurrentIndex(3);
        core::ui::ScriptedPrompts prompts;
        f.child<QPushButton>("Command28")->click();
        QCOMPARE(prompts.last(Kind::Message).text,
                 QStringLiteral("Non ci sono estrazioni da aggiornare."));
        QCOMPARE(prompts.last(Kind::Message).title, QStringLiteral("Aggiornamento archivio"));
        QCOMPARE(f.window()->SSTab1()->currentIndex(), 0);
        QCOMPARE(core::shared().archivio.numeroEstrazioni(), 4);
    }

    void updateAddsMissingAndCorrectsOnlyWhenTicked()
    {
        for (const bool correggi : {false, true}) {
            FinestraDiProva f("update", archivioBase());
            f.window()->SSTab1()->setCurrentIndex(3);
            core::ui::ScriptedPrompts prompts;
            check(f, prompts, testo(fileControllo()));
            // Ticked after the check and before the click: the findings are the same in both
            // rounds, and only the writing differs.
            f.child<QCheckBox>("Check3")->setChecked(correggi);
            f.child<QPushButton>("Command28")->click();
            archive::ui::PaginaAggiornamenti *page = f.window()->aggiornamenti();
            QStringList lines{"Aggiunta estrazione del12/01/2023",
                              "Aggiunta estrazione del14/01/2023",
                              "Aggiunta estrazione del17/01/2023", "aggiunti N° 3 record"};
            // Corrections are listed ahead of the additions, and the closing count of 3 covers the
            // added draws alone.
            if (correggi) {
                lines.insert(0, "Modificata estrazione del05/01/2023");
                lines.insert(1, "Modificata estrazione del07/01/2023");
            }
            QCOMPARE(righe(page->List4()), lines);
            QCOMPARE(prompts.last(Kind::Message).text,
                     QStringLiteral("Dati salvati correttamente."));
            QCOMPARE(f.window()->SSTab1()->currentIndex(), 0);
            // Four draws and three added make seven in both rounds, since a correction changes a
            // draw without adding one.
            QCOMPARE(core::shared().archivio.numeroEstrazioni(), 7);
            QCOMPARE(f.child<QLabel>("Label2")->text(), QStringLiteral("7"));
            // Only the header is left: the findings are used up once they are written.
            QCOMPARE(page->FgImporta()->rows(), 1);
            const auto file = fileControllo();
            const auto stored = f.archive().estrazioni();
            // Comparing with the tick tests both directions: without it the stored wheels must
            // still differ from the file, with it they must match.
            QCOMPARE(stored[1].wheels == file[1].wheels, correggi);
            QCOMPARE(stored[2].wheels == file[2].wheels, correggi);
            // The first four draws are the old ones; the three added follow them in both lists.
            QVERIFY(stesseEstrazioni({stored.begin() + 4, stored.end()},
                                     {file.begin() + 4, file.end()}));
        }
    }

    void onlyCorrectionsShowNoBoxAndStay()
    {
        FinestraDiProva f("corrections", archivioBase());
        f.window()->SSTab1()->setCurrentIndex(3);
        core::ui::ScriptedPrompts prompts;
        const auto file = fileControllo();
        // Both dates are already held, so this update has nothing to add.
        check(f, prompts, testo({file[1], file[2]}));
        f.child<QCheckBox>("Check3")->setChecked(true);
        f.child<QPushButton>("Command28")->click();
        // With nothing added there is no message and no change of page, unlike an update that adds
        // draws.
        QCOMPARE(prompts.count(Kind::Message), 0);
        QCOMPARE(f.window()->SSTab1()->currentIndex(), 3);
        QCOMPARE(righe(f.window()->aggiornamenti()->List4()),
                 (QStringList{"Modificata estrazione del05/01/2023",
                              "Modificata estrazione del07/01/2023"}));
        // Draw 2, wheel 4, first position: the 01 of the corrected wheel. The store in memory has
        // followed the database.
        QCOMPARE(core::shared().archivio.numero(2, 4, 1), std::int16_t(1));
        // A second click finds no findings left, so the same corrections are not written twice.
        f.child<QPushButton>("Command28")->click();
        QCOMPARE(prompts.last(Kind::Message).text,
                 QStringLiteral("Non ci sono estrazioni da aggiornare."));
    }

    // A correction of the draw on display reaches its boxes at once, so that
    // "MODIFICA ESTRAZIONE" from them keeps the correction.
    void aCorrectionOfTheDrawOnDisplayReloadsItsBoxes()
    {
        FinestraDiProva f("correction-shown", archivioBase());
        archive::ui::archivio *w = f.window();
        // The window opens on the newest draw, the one with index 3 in archivioBase(), so the
        // correction below hits the draw on display.
        QCOMPARE(f.child<QLabel>("LBLESTRAZIONE")->text(), QStringLiteral("10/01/2023"));
        core::ui::ScriptedPrompts prompts;
        const auto corrected = conRuota(archivioBase()[3], 0, "81-82-83-84-85");
        check(f, prompts, testo({corrected}));
        f.child<QCheckBox>("Check3")->setChecked(true);
        f.child<QPushButton>("Command28")->click();
        QCOMPARE(righe(w->aggiornamenti()->List4()),
                 QStringList{"Modificata estrazione del10/01/2023"});
        // The boxes count from 1 and the first five belong to wheel 0, so box 5 holds its last
        // number, 85.
        QCOMPARE(w->txtin(1)->text(), QStringLiteral("81"));
        QCOMPARE(w->txtin(5)->text(), QStringLiteral("85"));
        prompts.queueConfirm(true);
        // Saves what the boxes hold. Had they kept the old numbers, this click would write those
        // over the correction, and the check of the stored wheel would fail.
        f.child<QPushButton>("Command3")->click();
        QCOMPARE(prompts.last(Kind::Message).text,
                 QStringLiteral("Modifica effettuata. Ricarico archivio."));
        QCOMPARE(f.archive().estrazioni().back().wheels[0], std::string("81-82-83-84-85"));
        QCOMPARE(core::shared().archivio.numero(4, 0, 1), std::int16_t(81));
    }

    // A file with nothing in it holds no draw, and says so.
    void anEmptyFileSaysItHoldsNoDraw()
    {
        // Besides a file without text, tries blank lines alone and a UTF-8 byte order mark alone;
        // neither may count as a draw or as a malformed line.
        for (const std::string text : {"", "\r\n\r\n", "\xEF\xBB\xBF"}) {
            FinestraDiProva f("empty-file", archivioBase());
            core::ui::ScriptedPrompts prompts;
            check(f, prompts, text);
            QCOMPARE(prompts.last(Kind::Message).text,
                     QStringLiteral("Attenzione, sembra che il file non sia del formato "
                                    "corretto\n(il file non contiene estrazioni)"));
            QVERIFY(stesseEstrazioni(f.archive().estrazioni(), archivioBase()));
        }
    }

    void aRefusedUpdateChangesNothingAndSaysSo()
    {
        FinestraDiProva f("refused", archivioBase());
        core::ui::ScriptedPrompts prompts;
        check(f, prompts, testo(fileControllo()));
        // Set up after the check, so that only the writing meets it. It refuses the 17th, the last
        // of the three additions, when the 12th and the 14th have already gone in. ABORT undoes
        // just the failing statement, so the update itself has to roll back the earlier ones.
        core::shared().databaseArchivio->execute(
            "CREATE TRIGGER refuse BEFORE INSERT ON EstrazioniLotto WHEN NEW.DataEstrazione = "
            "'2023-01-17' BEGIN SELECT RAISE(ABORT, 'no'); END");
        f.child<QPushButton>("Command28")->click();
        QCOMPARE(prompts.last(Kind::Message).icon, core::ui::Prompts::Icon::Critical);
        QVERIFY(stesseEstrazioni(f.archive().estrazioni(), archivioBase()));
        // The store in memory must not run ahead of the database: it still holds the four draws of
        // before.
        QCOMPARE(core::shared().archivio.numeroEstrazioni(), 4);
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestAggiornamenti)
#include "tst_aggiornamenti.moc"
