#include "GrigliaDiProva.h"
#include "PaginaMostrata.h"
#include "PdfDiProva.h"
#include "ProgrammaDiProva.h"

#include "core/Palette.h"
#include "core/SharedState.h"
#include "core/ui/Grid.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/ui/SharedSelection.h"
#include "equal_pair/PrevisioneAmboUguale.h"
#include "equal_pair/ui/Modulouguale.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using equal_pair::CasoAmboUguale;

// A case of the ambo 10-20 on Bari and Roma in draw d; the ambata at colpo
// `colpo` on Bari when above 0.
equal_pair::CasoAmboUguale caso(int d, int colpo = 0)
{
    equal_pair::CasoAmboUguale c;
    c.estrazione = d;
    c.data = "01/02/2003";
    c.ruota1 = 0;
    c.p1 = 1;
    c.p2 = 2;
    c.e1 = 10;
    c.e2 = 20;
    c.ruota2 = 7;
    c.q1 = 3;
    c.q2 = 4;
    c.e3 = 20;
    c.e4 = 10;
    c.distanza = 10;
    c.previsione = equal_pair::previsione(10, 20, equal_pair::RegolaAmbata::NumeroMinore);
    if (colpo > 0) {
        c.colpoAmbata = colpo;
        c.uscitaAmbata = equal_pair::Uscita::PrimaRuota;
    }
    return c;
}

// Range end 500, newest draw 500, 10 colpi: cases of 300 (positive), 400,
// 495 and 498 (both still in play).
equal_pair::RisultatoAmboUguale risultatoDiProva()
{
    equal_pair::RisultatoAmboUguale r;
    r.estrazioneFine = 500;
    r.colpi = 10;
    r.numeroEstrazioni = 500;
    r.casi = {caso(300, 2), caso(400), caso(495), caso(498)};
    return r;
}

} // namespace

// The window on its own: its loading, its grids after a run, copy, print and help.
class TestModulouguale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void aNewWindowShowsItsDesign()
    {
        const Principale principale;
        equal_pair::ui::Modulouguale w(*principale);
        QCOMPARE(w.windowTitle(), QStringLiteral("Modulo ambo uguale"));
        QCOMPARE(w.SSTab1()->currentIndex(), 0);
        QCOMPARE(w.SSTab1()->tabText(0), QStringLiteral("Dettaglio casistiche"));
        QCOMPARE(w.SSTab1()->tabText(1), QStringLiteral("Riepilogo"));
        QVERIFY(w.findChild<QRadioButton *>("OptionT")->isChecked());
        auto *combo = w.findChild<QComboBox *>("Comboambata");
        QCOMPARE(combo->count(), 6);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->itemText(5), QStringLiteral("Differenza"));
        for (core::ui::Grid *grid : {w.FG1(), w.fg3()}) {
            QCOMPARE(grid->rows(), 50);
            QCOMPARE(grid->cols(), 35);
            for (int c = 0; c < 35; ++c)
                QCOMPARE(grid->colHidden(c), c == 3 || c == 9 || c == 15 || c == 22 || c == 23);
            QVERIFY(grid->model().text(1, 1).isEmpty());
            QCOMPARE(grid->model().text(0, 30), QStringLiteral("Terzina"));
        }
        QCOMPARE(w.FG1()->model().text(0, 0), QStringLiteral("     "));
        QCOMPARE(w.fg3()->model().text(0, 0), QStringLiteral("   "));
        QCOMPARE(w.FG2()->rows(), 13);
        QCOMPARE(w.FG2()->model().text(6, 0), QString::fromUtf8("Ambate 1° ruota"));
        QCOMPARE(w.FG2()->model().text(12, 0), QString::fromUtf8("Ambi a tutte N°"));
        for (int r = 1; r <= 12; ++r)
            QVERIFY(w.FG2()->model().text(r, 1).isEmpty());
        QCOMPARE(w.FG2()->colWidth(2), 4500);
    }

    void theOptionsAndTheRuleReachTheRun_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("ordine");
        QTest::newRow("ascending") << "OptionNC" << int(equal_pair::Ordine::NumeriCrescenti);
        QTest::newRow("descending") << "OptionNd" << int(equal_pair::Ordine::NumeriDecrescenti);
        QTest::newRow("same layout") << "OptionSD" << int(equal_pair::Ordine::StessaDisposizione);
        QTest::newRow("everything") << "OptionT" << int(equal_pair::Ordine::Tutto);
    }
    void theOptionsAndTheRuleReachTheRun()
    {
        QFETCH(QString, option);
        QFETCH(int, ordine);
        const Principale principale;
        equal_pair::ui::Modulouguale w(*principale);
        w.findChild<QRadioButton *>(option)->setChecked(true);
        w.findChild<QComboBox *>("Comboambata")->setCurrentIndex(4);
        QCOMPARE(int(w.ordine()), ordine);
        QCOMPARE(w.regola(), equal_pair::RegolaAmbata::Somma);
    }

    void helpFollowsThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("context");
        QTest::newRow("cases") << 0 << 260;
        QTest::newRow("summary") << 1 << 550;
    }
    void helpFollowsThePage()
    {
        QFETCH(int, page);
        QFETCH(int, context);
        const Principale principale;
        equal_pair::ui::Modulouguale w(*principale);
        w.SSTab1()->setCurrentIndex(1 - page);
        w.SSTab1()->setCurrentIndex(page);
        QCOMPARE(core::ui::HelpSystem::context(w.SSTab1()), context);
    }

    void aRunPaintsTheCasesTheSummaryAndThoseInPlay()
    {
        const Principale principale;
        equal_pair::ui::Modulouguale w(*principale);
        w.mostraRisultato(risultatoDiProva());
        const core::ui::GridModel &fg1 = w.FG1()->model();
        QCOMPARE(fg1.rows(), 5);
        QCOMPARE(fg1.text(1, 1), QStringLiteral("300"));
        QCOMPARE(fg1.text(1, 24), QStringLiteral("2"));
        QCOMPARE(fg1.background(1, 0), colore(0xFF0000)); // positive
        QCOMPARE(fg1.background(1, 25), colore(0x00FF00));
        // The negative case keeps the grid's own colour.
        QVERIFY(fg1.background(2, 0) != colore(0xFF0000));
        QVERIFY(fg1.background(2, 0) != colore(0x0000FF));
        for (int r : {3, 4}) {
            QCOMPARE(fg1.background(r, 0), colore(0x0000FF)); // in play
            QCOMPARE(fg1.background(r, 27), colore(0x9696FF));
        }
        QCOMPARE(fg1.foreground(1, 7), colore(0x0000FF));
        QCOMPARE(w.FG1()->row(), 3); // the oldest case in play
        QCOMPARE(w.casoCorrente()->estrazione, 495);

        const core::ui::GridModel &fg2 = w.FG2()->model();
        QCOMPARE(fg2.text(1, 1), QStringLiteral("4"));
        QCOMPARE(fg2.text(2, 1), QStringLiteral("2"));
        QCOMPARE(fg2.text(3, 1), QStringLiteral("2"));
        QCOMPARE(fg2.text(4, 2), QStringLiteral("50.00"));
        QCOMPARE(fg2.floodPercent(4, 2), 50.0);
        QCOMPARE(fg2.floodColour(4, 2), colore(0x00C000));
        QCOMPARE(fg2.floodColour(9, 2), colore(0x0080FF)); // the grid's own orange
        QVERIFY(fg2.text(3, 2).isEmpty());

        const core::ui::Grid &fg3 = *w.fg3();
        QCOMPARE(fg3.rows(), 3);
        QCOMPARE(fg3.model().text(1, 1), QStringLiteral("498"));
        QCOMPARE(fg3.model().text(2, 1), QStringLiteral("495"));
        QCOMPARE(fg3.model().background(1, 0), colore(0x0000FF));
        QCOMPARE(fg3.model().background(1, 4), colore(0x96FF96));
        for (int c = 28; c < 35; ++c)
            QVERIFY(fg3.colHidden(c));
        QVERIFY(fg3.colHidden(3) && fg3.colHidden(23));
        QVERIFY(!fg3.colHidden(27));
    }

    // The columns are sized to their texts, bold ones in bold: every cell of
    // the detail grid fits its column with the cell's margins.
    void everyCellFitsItsColumn()
    {
        const Principale principale;
        equal_pair::ui::Modulouguale w(*principale);
        equal_pair::RisultatoAmboUguale r = risultatoDiProva();
        r.casi[1].data = "28/08/2088";
        r.casi[2].e1 = 88;
        r.casi[2].e3 = 88;
        w.mostraRisultato(r);
        const core::ui::Grid &fg1 = *w.FG1();
        QFont grassetto = fg1.font();
        grassetto.setBold(true);
        for (int riga = 0; riga < fg1.rows(); ++riga)
            for (int c = 1; c < fg1.cols(); ++c) {
                const QString testo = fg1.model().text(riga, c);
                const QFontMetrics fm(fg1.model().bold(riga, c) ? grassetto : fg1.font());
                QVERIFY2(
                    larghezzaPerTesto(fm.horizontalAdvance(testo)) <= fg1.colWidth(c),
                    qPrintable(QStringLiteral("row %1 col %2: %3").arg(riga).arg(c).arg(testo)));
            }
    }

    void aRunWithoutCasesLeavesTheSummaryEmpty()
    {
        const Principale principale;
        equal_pair::ui::Modulouguale w(*principale);
        w.mostraRisultato(risultatoDiProva());
        equal_pair::RisultatoAmboUguale vuoto = risultatoDiProva();
        vuoto.casi.clear();
        w.mostraRisultato(vuoto);
        QCOMPARE(w.FG1()->rows(), 1);
        QCOMPARE(w.fg3()->rows(), 1);
        for (int r = 1; r <= 12; ++r) {
            QVERIFY(w.FG2()->model().text(r, 1).isEmpty());
            QVERIFY(w.FG2()->model().text(r, 2).isEmpty());
            QCOMPARE(w.FG2()->model().floodPercent(r, 2), 0.0);
        }
        QVERIFY(!w.casoCorrente());
    }

    // The detail grid is the first page: a run made while the summary is in
    // front must not show it over the summary.
    void aRunLeavesThePageInFront()
    {
        const Principale principale;
        equal_pair::ui::Modulouguale w(*principale);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.SSTab1()->setCurrentIndex(1);
        w.mostraRisultato(risultatoDiProva());
        QCOMPARE(w.SSTab1()->currentIndex(), 1);
        QVERIFY(!w.FG1()->isVisible());
        QVERIFY(w.FG2()->isVisible());
    }

    // After a run the detail grid ends on its last case: a full last page
    // when the cases fill many pages, every case from the first when they fit.
    void aRunEndsOnTheLastCase_data()
    {
        QTest::addColumn<int>("casi");
        QTest::newRow("a few") << 4;
        QTest::newRow("many pages") << 300;
    }
    void aRunEndsOnTheLastCase()
    {
        QFETCH(int, casi);
        const Principale principale;
        equal_pair::ui::Modulouguale w(*principale);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        equal_pair::RisultatoAmboUguale r = risultatoDiProva();
        r.casi.clear();
        for (int d = 1; d <= casi; ++d)
            r.casi.push_back(caso(d));
        w.mostraRisultato(r);
        QCOMPARE(w.FG1()->model().text(casi, 1), QString::number(casi));
        QString dettaglio;
        QVERIFY2(mostraLaFine(*w.FG1(), casi == 4, &dettaglio), qPrintable(dettaglio));
    }

    // Every cell of fg3, the hidden wheels, distance and outcome columns
    // included, so that a paste keeps the whole case.
    void copyPutsTheCasesInPlayOnTheClipboard()
    {
        const Principale principale;
        equal_pair::ui::Modulouguale w(*principale);
        equal_pair::RisultatoAmboUguale r = risultatoDiProva();
        r.casi.pop_back(); // the case of 495 alone is in play
        w.mostraRisultato(r);
        QCOMPARE(w.fg3()->rows(), 2);
        w.findChild<QToolButton *>("Command7")->click();
        const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 2);
        for (const QString &line : lines)
            QCOMPARE(line.split(QLatin1Char('\t')).size(), 35);
        QVERIFY(lines[0].startsWith(QString::fromUtf8("   \tN° Est\tData\tCR1\tR1\t")));
        QVERIFY(lines[0].endsWith(QStringLiteral("\tRU\tQ\tTerzina\tS\tTerzina\tS\tCs")));
        QVERIFY(lines[1].startsWith(
            QStringLiteral("\t495\t01/02/2003\t0\tBA\t1\t2\t10\t20\t7\tRO\t3\t4\t20\t10\t10\t")));
    }

    void printAsksFirstAndNoPrintsNothing()
    {
        core::ui::ScriptedPrompts prompts;
        prompts.queueConfirm(false);
        QTemporaryDir folder;
        const Principale principale;
        equal_pair::ui::Modulouguale w(*principale);
        w.setCartellaStampa(folder.path());
        w.mostraRisultato({});
        w.findChild<QToolButton *>("Command8")->click();
        const auto shown = prompts.last(core::ui::ScriptedPrompts::Kind::Confirm);
        QCOMPARE(shown.text,
                 QStringLiteral("Attenzione ! verrano stampate 0 righe. Confermi la stampa ?"));
        QCOMPARE(shown.title, QStringLiteral("Avviso"));
        QVERIFY(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    }

    // The title names the range end as its label shows it, the wheel relation
    // and a mark for each wheel Bari..Venezia.
    void printIsLandscapeAndTitled()
    {
        core::ui::ScriptedPrompts prompts;
        prompts.queueConfirm(true);
        QTemporaryDir folder;
        const Principale principale(7359);
        core::shared().archivio.setData(7359, "01/08/2026");
        core::ui::SharedSelection &selezione = (*principale).selezione();
        selezione.setFine(7359);
        selezione.setTutteRuote(false);
        selezione.setRuota(0, true);
        selezione.setRuota(7, true);
        equal_pair::ui::Modulouguale w(*principale);
        w.setCartellaStampa(folder.path());
        w.mostraRisultato(risultatoDiProva());
        w.findChild<QToolButton *>("Command8")->click();
        QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Confirm).text,
                 QStringLiteral("Attenzione ! verrano stampate 2 righe. Confermi la stampa ?"));
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(pdfs.size(), 1);
        QFile pdf(QDir(folder.path()).filePath(pdfs[0]));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.contains("/MediaBox [0 0 842.000000 595.000000]"));
        QVERIFY(!bytes.contains("/Title ()"));
        const QString titolo = QStringLiteral(
            "Previsioni in corso alla data del 7359 01/08/2026   Filtro ruote: Libere,  "
            "abilitate:   B******R**");
        QCOMPARE(w.esecuzione().titoloStampa(), titolo);
        if (!popplerInstalled())
            QSKIP("poppler-utils not installed");
        QCOMPARE(firstLine(pdf.fileName(), 1), titolo.simplified());
        const QStringList fuori = wordsPastTheRightMargin(pdf.fileName(), 400 / 20.0);
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(TestModulouguale)
#include "tst_Modulouguale.moc"
