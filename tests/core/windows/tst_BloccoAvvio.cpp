#include "core/BloccoCartella.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/windows/BloccoAvvio.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <optional>

using Kind = core::ui::ScriptedPrompts::Kind;
using core::BloccoCartella;

class TestBloccoAvvio : public QObject
{
    Q_OBJECT

private slots:
    // A folder whose lock cannot be taken stops the program before anything
    // is opened, with a box naming the lock file and the cause.
    void aLockFileThatIsADirectoryStopsTheStart()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        QVERIFY(QDir(dir.path()).mkdir(QLatin1String(core::NomeFileBlocco)));
        core::ui::ScriptedPrompts prompts;
        QVERIFY(!core::windows::prendiCartellaAllAvvio(folder).has_value());
        QCOMPARE(prompts.shown().size(), std::size_t{1});
        const auto box = prompts.last(Kind::Message);
        QCOMPARE(box.icon, core::ui::Prompts::Icon::Critical);
        QVERIFY2(
            box.text.contains(QString::fromStdString((folder / core::NomeFileBlocco).string())),
            qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("è una cartella")), qPrintable(box.text));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QLatin1String(core::NomeFileBlocco)});
    }

    void aSecondStartOnAHeldFolderStopsAndAFreeOneGoesOn()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        core::ui::ScriptedPrompts prompts;
        std::optional<BloccoCartella> first = core::windows::prendiCartellaAllAvvio(folder);
        QVERIFY(first.has_value());
        QCOMPARE(first->esito(), BloccoCartella::Esito::Preso);
        QCOMPARE(prompts.shown().size(), std::size_t{0});

        QVERIFY(!core::windows::prendiCartellaAllAvvio(folder).has_value());
        QVERIFY2(prompts.last(Kind::Message).text.contains(QStringLiteral("già aperto")),
                 qPrintable(prompts.last(Kind::Message).text));
        first.reset();
        QVERIFY(core::windows::prendiCartellaAllAvvio(folder).has_value());
    }
};

QTEST_MAIN(TestBloccoAvvio)
#include "tst_BloccoAvvio.moc"
