#include "FinestreDiProva.h"

#include "core/windows/SelectionPanel.h"
#include "triplets/ui/TerzineSpione.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The lab and the spy quintet inside the main window with the program's
// table of windows: what opens them, and what the lab reads of the shared
// selection and writes into the main window and its viewers.
class TestCollegamentoTerzine : public QObject
{
    Q_OBJECT

private:
    static ArchivioTerzine treCasi()
    {
        ArchivioTerzine prova(60);
        for (const int d : {5, 25, 45})
            prova.caso(d);
        prova.ruota(6, 1, {7, 8, 0, 0, 0});
        return prova;
    }

private slots:
    void buttonT3OpensTheLabAnd3TheCinquina()
    {
        FinestraDiProva f(treCasi());
        // The picture twin of "3" stays hidden and opens nothing.
        auto *nascosto = f.main->pannello()->findChild<QToolButton *>(QStringLiteral("Command6"));
        QVERIFY(nascosto->isHidden());
        nascosto->click();
        QVERIFY(!f.main->finestra(QStringLiteral("TerzineSpione")));
        f.finestra->parentWidget()->close();
        f.main->pannello()->findChild<QToolButton *>(QStringLiteral("Command5"))->click();
        auto *lab =
            qobject_cast<triplets::ui::Terzine *>(f.main->finestra(QStringLiteral("Terzine")));
        QVERIFY(lab);
        QCOMPARE(lab->windowTitle(), QStringLiteral("Laboratorio delle terzine"));
        auto *tre = f.main->pannello()->findChild<QToolButton *>(QStringLiteral("Command16"));
        QCOMPARE(tre->text(), QStringLiteral("3"));
        QCOMPARE(tre->toolTip(), QStringLiteral("La cinquina spiona"));
        tre->click();
        auto *spia = qobject_cast<triplets::ui::TerzineSpione *>(
            f.main->finestra(QStringLiteral("TerzineSpione")));
        QVERIFY(spia);
        QCOMPARE(spia->windowTitle(), QStringLiteral("La cinquina spiona"));
    }

    void theSearchReadsTheSelectionAndWritesTheCount()
    {
        FinestraDiProva f(treCasi());
        triplets::ui::Terzine &lab = *f.finestra;
        lab.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QCOMPARE(f.conteggio(), QStringLiteral("3"));
        // The bar ends on the last step of the run, the presence count's 88.
        auto *pb1 = f.main->pannello()->findChild<QProgressBar *>(QStringLiteral("Pb1"));
        QVERIFY(pb1);
        QCOMPARE((QList<int>{pb1->value(), pb1->maximum()}), (QList<int>{88, 88}));
        // Cagliari off in the shared selection: the cases need it.
        f.sel().setRuota(1, false);
        lab.ricavaSituazioneBase();
        QCOMPARE(f.conteggio(), QStringLiteral("0"));
        QCOMPARE(lab.laboratorio().casi(), 0);
    }

    void theCasesOpenInTheViewers()
    {
        FinestraDiProva f(treCasi());
        triplets::ui::Terzine &lab = *f.finestra;
        lab.ricavaSituazioneBase();
        emit lab.FG1()->doubleClicked(2, 0);
        auto *mini = qobject_cast<core::viewers::ui::Estrazioni_minielenco *>(
            f.main->finestra(QStringLiteral("Estrazioni_minielenco")));
        QVERIFY(mini && !mini->isHidden());
        QCOMPARE(mini->estrazione(), 25);
        QVERIFY(mini->marcato(0, 1) && mini->marcato(1, 2));
        lab.elencaTerzine(1);
        lab.scegliTerzina(1);
        emit lab.FG1()->doubleClicked(1, 16);
        QVERIFY(f.cronologia() && !f.cronologia()->isHidden());
        QCOMPARE(f.cronologia()->Fg1()->rows(), 3);
    }
};

QTEST_MAIN(TestCollegamentoTerzine)
#include "tst_CollegamentoTerzine.moc"
