#include "core/ui/DialogPrompts.h"
#include "core/ui/Localizzazione.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Button texts as a person reads them: without the mnemonic marks.
QStringList testiPulsanti(QWidget *dialog)
{
    QStringList texts;
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        if (b->isVisible() && !b->text().isEmpty())
            texts << b->text().remove(QLatin1Char('&'));
    }
    texts.sort();
    return texts;
}

// Reads the buttons of the modal dialog that the next call opens, then closes it.
void leggiAllApertura(QStringList &texts)
{
    QTimer::singleShot(0, [&texts] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *dialog = QApplication::activeModalWidget();
        texts = testiPulsanti(dialog);
        qobject_cast<QDialog *>(dialog)->reject();
    });
}

} // namespace

class TestLocalizzazione : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void confirmOffersSiAndNo();
    void inputOffersOkAndAnnulla();
    void dialogoFileInItaliano();
    void theProgramIconIsDrawn();
};

void TestLocalizzazione::initTestCase()
{
    QVERIFY2(core::ui::installaTraduzioniQt(*qApp), "Qt's Italian translations are not installed");
}

void TestLocalizzazione::confirmOffersSiAndNo()
{
    QStringList texts;
    leggiAllApertura(texts);
    core::ui::DialogPrompts prompts;
    prompts.confirm(nullptr,
                    QStringLiteral("Attenzione ! verrano stampate 157 righe. Confermi la stampa ?"),
                    QStringLiteral("Avviso"), core::ui::Prompts::Icon::Question);
    QCOMPARE(texts, (QStringList{QStringLiteral("No"), QStringLiteral("Sì")}));
}

void TestLocalizzazione::inputOffersOkAndAnnulla()
{
    QStringList texts;
    leggiAllApertura(texts);
    core::ui::DialogPrompts prompts;
    QCOMPARE(prompts.input(nullptr, QStringLiteral("Indice estrazione"),
                           QStringLiteral("Scelta estrazione"), QStringLiteral("7359")),
             QString());
    QCOMPARE(texts, (QStringList{QStringLiteral("Annulla"), QStringLiteral("OK")}));
}

void TestLocalizzazione::dialogoFileInItaliano()
{
    QStringList texts;
    leggiAllApertura(texts);
    core::ui::DialogPrompts prompts;
    core::ui::Prompts::FileChoice choice;
    choice.title = QStringLiteral("Seleziona archivio");
    choice.directory = QDir::tempPath();
    choice.filter = QStringLiteral("File di archivio (*.mdb)");
    prompts.openFile(nullptr, choice);
    QVERIFY2(texts.contains(QStringLiteral("Annulla")), qPrintable(texts.join(u',')));
    QVERIFY(!texts.contains(QStringLiteral("Cancel")));
}

void TestLocalizzazione::theProgramIconIsDrawn()
{
    const QIcon icona = core::ui::iconaProgramma();
    QVERIFY(!icona.isNull());
    const QImage image = icona.pixmap(64, 64).toImage();
    QCOMPARE(image.size(), QSize(64, 64));
    // The green board of the drawing, not a placeholder or Qt's logo.
    QCOMPARE(image.pixelColor(5, 32), QColor(0x1f, 0x7a, 0x3a));
    QApplication::setWindowIcon(icona);
    QWidget window;
    QCOMPARE(window.windowIcon().cacheKey(), icona.cacheKey());
}

QTEST_MAIN(TestLocalizzazione)
#include "tst_Localizzazione.moc"
