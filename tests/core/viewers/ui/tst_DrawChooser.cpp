#include "core/ui/ScriptedPrompts.h"
#include "core/viewers/ui/DrawChooser.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using core::viewers::ui::DrawChooser;
using Kind = core::ui::ScriptedPrompts::Kind;

// The draw chooser: one clamped bar whose maximum follows the store, and the
// buttons that move it by index, by date and to the newest draw.
class TestDrawChooser : public QObject
{
    Q_OBJECT

    static DrawChooser::Parti parti()
    {
        DrawChooser::Parti p;
        p.barra = QStringLiteral("hs1");
        p.indice = QStringLiteral("CmdIndice");
        p.data = QStringLiteral("CmdData");
        p.ultima = QStringLiteral("CmdUltima");
        p.etichetta = QStringLiteral("Lbl");
        return p;
    }

    template <class T> static T *part(DrawChooser &c, const char *name)
    {
        return c.findChild<T *>(QLatin1String(name));
    }

private slots:
    void movesAreClampedAndTheMaximumFollowsTheStore_data()
    {
        QTest::addColumn<int>("massimo");
        QTest::addColumn<int>("richiesta");
        QTest::addColumn<int>("attesa");
        QTest::newRow("inside") << 100 << 40 << 40;
        QTest::newRow("above the newest") << 100 << 5000 << 100;
        QTest::newRow("below the first") << 100 << -3 << 1;
        QTest::newRow("empty store") << 0 << 7 << 1;
    }

    void movesAreClampedAndTheMaximumFollowsTheStore()
    {
        QFETCH(int, massimo);
        QFETCH(int, richiesta);
        QFETCH(int, attesa);
        DrawChooser c(parti());
        c.setMassimo(massimo);
        c.setEstrazione(richiesta);
        QCOMPARE(c.estrazione(), attesa);
    }

    void shrinkingBringsTheDrawBackAndTellsItOnce()
    {
        DrawChooser c(parti());
        c.setTestoEtichetta([](int d) { return QStringLiteral("n. %1").arg(d); });
        c.setMassimo(100);
        c.setEstrazione(90);
        QSignalSpy spy(&c, &DrawChooser::estrazioneCambiata);
        c.setMassimo(60);
        QCOMPARE(c.estrazione(), 60);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(part<QLabel>(c, "Lbl")->text(), QStringLiteral("n. 60"));
        c.setEstrazione(60); // already there: nothing to tell
        QCOMPARE(spy.count(), 1);
    }

    void buttonsMoveByIndexDateAndToTheNewest()
    {
        core::ui::ScriptedPrompts prompts;
        DrawChooser c(parti());
        c.setMassimo(50);
        c.setCercaData([](std::string_view text) -> std::optional<int> {
            if (text == "02/01/2020")
                return 2;
            return std::nullopt;
        });
        prompts.queueInput(QStringLiteral("12"));
        part<QToolButton>(c, "CmdIndice")->click();
        QCOMPARE(c.estrazione(), 12);
        prompts.queueInput(QStringLiteral("51")); // past the newest: ignored, no message
        part<QToolButton>(c, "CmdIndice")->click();
        QCOMPARE(c.estrazione(), 12);
        QCOMPARE(prompts.count(Kind::Message), 0);
        prompts.queueInput(QStringLiteral("02/01/2020"));
        part<QToolButton>(c, "CmdData")->click();
        QCOMPARE(c.estrazione(), 2);
        prompts.queueInput(QStringLiteral("2/1/20"));
        part<QToolButton>(c, "CmdData")->click();
        QCOMPARE(c.estrazione(), 2);
        QCOMPARE(prompts.last(Kind::Message).text, QStringLiteral("Data non trovata"));
        part<QToolButton>(c, "CmdUltima")->click();
        QCOMPARE(c.estrazione(), 50);
    }

    // The archive window's index search starts at 20: a smaller index changes
    // nothing, while every other chooser takes any index from 1.
    void anIndexBelowTheMinimumChangesNothing_data()
    {
        QTest::addColumn<int>("minimo");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<int>("attesa");
        QTest::newRow("default, 1") << 1 << "1" << 1;
        QTest::newRow("default, 19") << 1 << "19" << 19;
        QTest::newRow("archive, 19") << 20 << "19" << 30;
        QTest::newRow("archive, 20") << 20 << "20" << 20;
        QTest::newRow("archive, past the newest") << 20 << "51" << 30;
    }

    void anIndexBelowTheMinimumChangesNothing()
    {
        QFETCH(int, minimo);
        QFETCH(QString, scritto);
        QFETCH(int, attesa);
        core::ui::ScriptedPrompts prompts;
        DrawChooser::Parti p = parti();
        p.indiceMinimo = minimo;
        DrawChooser c(p);
        c.setMassimo(50);
        c.setEstrazione(30);
        prompts.queueInput(scritto);
        part<QToolButton>(c, "CmdIndice")->click();
        QCOMPARE(c.estrazione(), attesa);
        QCOMPARE(prompts.count(Kind::Message), 0);
    }

    // Given where the newest draw comes from, the bar follows the store: the
    // newest-draw button and every move see a store that grew or shrank.
    void theMaximumFollowsTheArchive()
    {
        int newest = 30;
        DrawChooser c(parti());
        c.setUltimaEstrazione([&newest] { return newest; });
        c.setEstrazione(30);
        newest = 45;
        part<QToolButton>(c, "CmdUltima")->click();
        QCOMPARE(c.estrazione(), 45);
        newest = 20;
        c.setEstrazione(40);
        QCOMPARE(c.massimo(), 20);
        QCOMPARE(c.estrazione(), 20);
    }

    void partsWithoutANameAreLeftOut()
    {
        DrawChooser::Parti p;
        p.barra = QStringLiteral("vs1");
        DrawChooser c(p);
        QVERIFY(c.findChildren<QToolButton *>().isEmpty());
        QVERIFY(!c.etichetta());
        QCOMPARE(c.barra()->objectName(), QStringLiteral("vs1"));
    }
};

QTEST_MAIN(TestDrawChooser)
#include "tst_DrawChooser.moc"
