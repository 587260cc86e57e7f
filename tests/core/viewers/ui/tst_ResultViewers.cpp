#include "PdfDiProva.h"
#include "ViewerFixture.h"
#include "core/Palette.h"
#include "core/ui/Clipboard.h"
#include "core/ui/Fonts.h"
#include "core/ui/GridPrinter.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/viewers/ui/AspettoFinestre.h"
#include "core/viewers/ui/ElencoEstrazioni.h"
#include "core/viewers/ui/FRMControllo.h"
#include "core/viewers/ui/Frm90.h"
#include "core/viewers/ui/FrmEvoluzione.h"
#include "core/viewers/ui/INATTOx.h"
#include "core/viewers/ui/Storia.h"
#include "core/viewers/ui/VerificaPrevisione.h"

#include <QApplication>
#include <QLabel>

#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>

using fixture::child;

class TestResultViewers : public QObject
{
    Q_OBJECT

private slots:
    // The label shows the background and the black frame it is given.
    void colouredLabelShowsItsBackgroundAndFrame()
    {
        QLabel label;
        core::viewers::ui::coloraEtichetta(&label, core::palette::Blu, core::palette::Bianco, true);
        label.resize(40, 20);
        const QImage image = label.grab().toImage();
        QCOMPARE(image.pixelColor(20, 10), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(0, 10), QColor(Qt::black));
    }

    void chronologyHeaderAndCentredColumns()
    {
        core::viewers::ui::FrmEvoluzione w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Cronologia esiti"));
        core::ui::Grid *fg1 = child<core::ui::Grid>(w, QStringLiteral("Fg1"));
        QCOMPARE(fg1->cols(), 13);
        QCOMPARE(fg1->fixedRows(), 1);
        QCOMPARE(fg1->fixedCols(), 1);
        QCOMPARE(fg1->model().text(0, 2), QStringLiteral("Data estrazione"));
        QCOMPARE(fg1->model().text(0, 12), QStringLiteral("N5"));
        for (int c = 0; c < 13; ++c)
            QCOMPARE(fg1->model().colAlignment(c), Qt::Alignment(Qt::AlignCenter));
    }

    void chronologyWithoutEventsStillColoursTheCaseRow()
    {
        core::viewers::ui::FrmEvoluzione w;
        w.svuota();
        w.Fg1()->addRow({QString(), QStringLiteral("100"), QStringLiteral("01/02/2020"),
                         QStringLiteral("BA"), QStringLiteral("CA")});
        w.coloraColonne();
        const core::ui::GridModel &m = w.Fg1()->model();
        QCOMPARE(m.rows(), 2);
        QCOMPARE(m.background(1, 5), QColor(0xC0, 0xC0, 0xFF)); // &H00FFC0C0
        QCOMPARE(m.background(1, 7), QColor(0xC0, 0xC0, 0xFF));
        QCOMPARE(m.background(1, 3), QColor(0xC0, 0xFF, 0xFF)); // &H00FFFFC0
        QVERIFY(m.bold(1, 4));
        QVERIFY(!m.bold(1, 6));
        fixture::screenshot(&w, QStringLiteral("FrmEvoluzione"));
    }

    void hitListNeverShowsTheWheelIndices()
    {
        core::viewers::ui::FRMControllo w;
        core::ui::Grid *fg1 = child<core::ui::Grid>(w, QStringLiteral("fg1"));
        QCOMPARE(fg1->cols(), 23);
        QVERIFY(fg1->colHidden(3));
        QVERIFY(fg1->colHidden(5));
        // A filler that shows every column or rebuilds the shape.
        for (int c = 0; c < fg1->cols(); ++c)
            fg1->setColHidden(c, false);
        QVERIFY(fg1->colHidden(3) && fg1->colHidden(5));
        fg1->setCols(10);
        fg1->setCols(23);
        QVERIFY(fg1->colHidden(3) && fg1->colHidden(5));
        QVERIFY(!fg1->colHidden(4));
        fg1->model().setText(1, 17, QStringLiteral("a rather long text"));
        fg1->addRow({QString(),
                     QStringLiteral("7301"),
                     QStringLiteral("02/01/2026"),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QString(),
                     QStringLiteral("BA"),
                     QStringLiteral("3"),
                     QStringLiteral("12"),
                     QStringLiteral("40"),
                     QStringLiteral("7"),
                     QStringLiteral("88"),
                     QStringLiteral("61"),
                     QStringLiteral("2")});
        for (int c = 17; c <= 21; ++c)
            fg1->model().setBackground(2, c,
                                       core::viewers::ui::FRMControllo::sfondo(
                                           core::viewers::ui::FRMControllo::Colpo::AmboSecco));
        fg1->model().setForeground(2, 18,
                                   core::viewers::ui::FRMControllo::testo(
                                       core::viewers::ui::FRMControllo::Colpo::AmboSecco));
        w.completa();
        fixture::screenshot(&w, QStringLiteral("FRMControllo"));
        QCOMPARE(fg1->model().colAlignment(22), Qt::Alignment(Qt::AlignCenter));
        QVERIFY(fg1->colWidth(17) > fg1->colWidth(18));
        QVERIFY(fg1->colHidden(3) && fg1->colHidden(5));
        w.svuota();
        QCOMPARE(fg1->rows(), 2);
        QCOMPARE(fg1->model().text(1, 1), QString());
    }

    void hitListLegend_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("background");
        QTest::newRow("ambata") << "lBL_aMBATA"
                                << "AMBATA" << QColor(255, 220, 220);
        QTest::newRow("ambo") << "lBL_aMBO"
                              << "AMBO SECCO" << QColor(220, 220, 255);
        QTest::newRow("quartina") << "lBL_QUARTINA"
                                  << "QUARTINA" << QColor(220, 255, 220);
    }
    void hitListLegend()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QColor, background);
        core::viewers::ui::FRMControllo w;
        QLabel *label = child<QLabel>(w, name);
        QCOMPARE(label->text(), caption);
        QVERIFY(label->styleSheet().contains(background.name()));
    }

    void hitListColours()
    {
        QCOMPARE(core::viewers::ui::FRMControllo::sfondo(
                     core::viewers::ui::FRMControllo::Colpo::AmboSecco),
                 core::vbcolour::rgb(220, 220, 255));
        QCOMPARE(
            core::viewers::ui::FRMControllo::testo(core::viewers::ui::FRMControllo::Colpo::Ambata),
            core::vbcolour::rgb(255, 0, 0));
        QCOMPARE(core::viewers::ui::FRMControllo::testo(
                     core::viewers::ui::FRMControllo::Colpo::AmboSecco),
                 core::vbcolour::rgb(0, 0, 255));
        QCOMPARE(core::viewers::ui::FRMControllo::testo(
                     core::viewers::ui::FRMControllo::Colpo::Quartina),
                 core::vbcolour::rgb(0, 100, 0));
    }

    void reportIsATopLevelWindowAndANewReportReplacesTheOld()
    {
        core::viewers::ui::INATTOx w;
        QVERIFY(w.isWindow());
        QCOMPARE(w.parent(), nullptr);
        QCOMPARE(w.windowTitle(), QStringLiteral("Previsioni in corso di validità"));
        QCOMPARE(w.FGA()->fixedRows(), 0);
        QCOMPARE(w.FGA()->cols(), 1);
        for (int i = 0; i < 5; ++i)
            w.aggiungiRiga(QStringLiteral("riga %1").arg(i), i == 0);
        w.svuota();
        w.aggiungiRiga(QStringLiteral("SOMMA 15   BA-CA"), true, core::vbcolour::Giallo);
        QCOMPARE(w.righe(), QStringList{QStringLiteral("SOMMA 15   BA-CA")});
        QVERIFY(w.FGA()->model().bold(0, 0));
        QVERIFY(w.FGA()->font().fixedPitch() || QFontInfo(w.FGA()->font()).fixedPitch());
        fixture::screenshot(&w, QStringLiteral("INATTOx"));
    }

    void printingNeverAsks()
    {
        core::ui::ScriptedPrompts prompts;
        bool dialogShown = false;
        core::ui::GridPrinter::setDialog([&](QPrinter &, QWidget *) {
            dialogShown = true;
            return false;
        });
        QTemporaryDir folder;
        core::viewers::ui::INATTOx w;
        w.setCartellaStampa(folder.path());
        for (int i = 0; i < 200; ++i)
            w.aggiungiRiga(QStringLiteral("%1 previsione in corso").arg(i));
        child<QToolButton>(w, QStringLiteral("Command1"))->click();
        core::ui::GridPrinter::setDialog({});
        QVERIFY(!dialogShown);
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Confirm), 0);
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Input), 0);
        // Every line of the report lies inside the paper's printable width.
        if (QPrinterInfo::defaultPrinter().isNull() && popplerInstalled()) {
            const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")});
            QCOMPARE(pdfs.size(), 1);
            const QStringList past =
                wordsPastTheRightMargin(QDir(folder.path()).filePath(pdfs.first()), 400 / 20.0);
            QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1String("; "))));
        }
    }

    void presentNumbersAreNineRowsOfTenCentredInVerdana()
    {
        core::viewers::ui::Frm90 w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Numeri presenti"));
        core::ui::Grid *fg1 = child<core::ui::Grid>(w, QStringLiteral("Fg1"));
        QCOMPARE(fg1->rows(), 9);
        QCOMPARE(fg1->cols(), 10);
        QCOMPARE(fg1->fixedRows(), 0);
        QCOMPARE(fg1->fixedCols(), 0);
        QCOMPARE(fg1->font().family(),
                 core::ui::Fonts::font(QStringLiteral("Verdana"), 9).family());
        for (int c = 0; c < 10; ++c)
            QCOMPARE(fg1->model().colAlignment(c), Qt::Alignment(Qt::AlignCenter));
        // Every cell of the board shows whole in the window.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect viewport = fg1->view()->viewport()->rect();
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 10; ++c) {
                const QRect cell = fg1->view()->visualRect(fg1->model().index(r, c));
                QVERIFY2(viewport.contains(cell),
                         qPrintable(QStringLiteral("cell %1,%2 is cut").arg(r).arg(c)));
            }
    }

    void drawListHasItsBannerAndCentredHeader()
    {
        core::viewers::ui::ElencoEstrazioni w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Elenco estrazioni"));
        QVERIFY(child<QLabel>(w, QStringLiteral("Label1"))
                    ->styleSheet()
                    .contains(QColor(Qt::yellow).name()));
        core::ui::Grid *fg1 = child<core::ui::Grid>(w, QStringLiteral("Fg1"));
        const QStringList header{
            "Prog", "Rif", "N° Estr", "Data estrazione", "Ruota", "1", "2", "3", "4", "5", "Gioco"};
        QCOMPARE(fg1->cols(), int(header.size()));
        for (int c = 0; c < fg1->cols(); ++c) {
            QCOMPARE(fg1->model().text(0, c), header.at(c));
            QCOMPARE(fg1->model().colAlignment(c), Qt::Alignment(Qt::AlignCenter));
        }
    }

    void forecastCheckCopiesTheWholeTable()
    {
        core::viewers::ui::VerificaPrevisione w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Verifica previsione"));
        core::ui::Grid *fg1 = child<core::ui::Grid>(w, QStringLiteral("Fg1"));
        QCOMPARE(fg1->cols(), 13);
        QCOMPARE(fg1->model().text(0, 12), QStringLiteral("Esito"));
        fg1->addRow({QString(), QStringLiteral("1"), QStringLiteral("7301"),
                     QStringLiteral("02/01/2026"), QStringLiteral("BA"), QStringLiteral("12"),
                     QStringLiteral("40"), QStringLiteral("7"), QStringLiteral("88"),
                     QStringLiteral("61"), QStringLiteral("2"), QString(), QStringLiteral("AMBO")});
        core::ui::Clipboard::setText(QStringLiteral("prima"));
        QPushButton *copy = child<QPushButton>(w, QStringLiteral("Command1"));
        QCOMPARE(copy->text(), QStringLiteral("Copia tabella"));
        copy->click();
        const QString text = core::ui::Clipboard::text();
        QCOMPARE(text, fg1->copyText());
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QVERIFY(lines.at(0).startsWith(QStringLiteral("  \tColpo\tN° Estr \t")));
        QVERIFY(lines.at(1).endsWith(QStringLiteral("\t2\t\tAMBO")));
    }

    void historyReportPrintsPortraitWithoutAskingAndCloses()
    {
        core::ui::ScriptedPrompts prompts;
        bool dialogShown = false;
        core::ui::GridPrinter::setDialog([&](QPrinter &, QWidget *) {
            dialogShown = true;
            return false;
        });
        QTemporaryDir folder;
        core::viewers::ui::Storia w;
        QVERIFY(w.isWindow());
        QCOMPARE(w.windowTitle(), QStringLiteral("Resoconto storico"));
        for (const char *caption :
             {"Casi esaminati", "Coperti", "Negativi", "Positivi", "Percentuale"}) {
            const auto labels = w.findChildren<QLabel *>();
            QVERIFY2(std::any_of(labels.begin(), labels.end(),
                                 [&](QLabel *l) { return l->text() == QLatin1String(caption); }),
                     caption);
        }
        w.setValore(core::viewers::ui::Storia::Positivi, QStringLiteral("12"));
        QCOMPARE(child<QLabel>(w, QStringLiteral("LabPositivi"))->text(), QStringLiteral("12"));
        w.Fg1()->setFormatString(QStringLiteral("Caso|Esito"));
        w.Fg1()->addRow({QStringLiteral("1"), QStringLiteral("Positivo")});
        w.setCartellaStampa(folder.path());
        child<QPushButton>(w, QStringLiteral("Command1"))->click();
        core::ui::GridPrinter::setDialog({});
        QVERIFY(!dialogShown);
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Confirm), 0);
        if (QPrinterInfo::defaultPrinter().isNull()) {
            const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")});
            QCOMPARE(pdfs.size(), 1);
            const PdfInfo info = pdfInfo(QDir(folder.path()).filePath(pdfs.first()));
            QVERIFY(info.width > 0 && info.height > 0);
            QVERIFY(info.height > info.width); // portrait
            const QStringList past =
                wordsPastTheRightMargin(QDir(folder.path()).filePath(pdfs.first()), 300 / 20.0);
            QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1String("; "))));
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        child<QPushButton>(w, QStringLiteral("Command2"))->click();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestResultViewers)
#include "tst_ResultViewers.moc"
