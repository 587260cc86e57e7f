/*
 * Drives the download and import of new draws over real HTTP on the loopback address. Each test
 * builds a window over an archive of chosen draws and a ScriptedPrompts object that records the
 * messages shown. scarica() then puts the address in the settings file, clicks the download button
 * and waits for the page's end signal. The success test goes on to import the draws and compares
 * both the store in memory and the database with the real archive, while the failure tests check
 * that nothing was changed.
 */
#include "FinestraDiProva.h"
#include "archive/ui/PaginaAggiornamenti.h"
#include "archive/ui/ScaricamentoAggiornamento.h"
#include "core/ui/Grid.h"
#include "core/ui/ScriptedPrompts.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

using Kind = core::ui::ScriptedPrompts::Kind;

namespace {

// A small web server on 127.0.0.1 for the download: the archive site's file,
// a page that never answers, one far too large and an HTML page.
class SitoDiProva : public QObject
{
public:
    explicit SitoDiProva(QByteArray file) : m_file(std::move(file))
    {
        // No port is given, so the system picks a free one and base() has to read it back.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }

    QString base() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }

private:
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        const QByteArray path = request.split(' ').value(1);
        // The connection stays open without a byte sent, so only the client's own time limit can
        // end the transfer.
        if (path == "/lento")
            return; // never answers
        QByteArray body = m_file;
        QByteArray type = "text/plain";
        if (path == "/grande")
            body = QByteArray(300 * 1024, 'x');
        else if (path == "/pagina") {
            body = "<!DOCTYPE html><html><body>Archivio non disponibile</body></html>";
            type = "text/html";
        }
        // disconnectFromHost() sends what is still queued before it closes, so the long body also
        // goes out whole.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_file;
};

QByteArray fileReale(const char *name)
{
    QFile in(QStringLiteral(VORDANETTO_SHARED_DATA "/") + QLatin1String(name));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

class TestAggiornamentoRete : public QObject
{
    Q_OBJECT

    // Runs "CONTROLLO AGGIORNAMENTI" from `address` and waits for its end.
    static void scarica(const FinestraDiProva &f, const QString &address)
    {
        f.archive().folder().write("vordanetto.ini",
                                   "[Aggiornamento]\nIndirizzo=" + address.toStdString() + "\n");
        archive::ui::PaginaAggiornamenti *page = f.window()->aggiornamenti();
        // The spy must exist before the click. wait() counts only signals that arrive while it
        // runs, so the end of the download has to come from the event loop and not from inside
        // click().
        QSignalSpy finished(page, &archive::ui::PaginaAggiornamenti::operazioneFinita);
        f.window()->findChild<QPushButton *>(QStringLiteral("Command18"))->click();
        QVERIFY(finished.wait(20000));
    }

private slots:
    void downloadCheckAndUpdateAgainstTheRealArchive()
    {
        const archive::ArchiveTextFile::Result real =
            archive::ArchiveTextFile::read(VORDANETTO_SHARED_DATA "/archivio-1939-2026.txt");
        const QByteArray last100 = fileReale("ultime-100.txt");
        if (!real.ok() || last100.isEmpty())
            QSKIP("real archive absent");
        // Draws run from oldest to newest, so cutting the tail leaves out the five newest, which
        // the last 100 then supply.
        const std::vector<archive::ArchiveTextFile::Draw> without5(real.draws.begin(),
                                                                   real.draws.end() - 5);
        FinestraDiProva f("rete", without5);
        SitoDiProva site(last100);
        core::ui::ScriptedPrompts prompts;
        scarica(f, site.base());
        QCOMPARE(prompts.count(Kind::Message), 0);
        archive::ui::PaginaAggiornamenti *page = f.window()->aggiornamenti();
        QListWidget *list = page->List4();
        int missing = 0;
        // Lines are counted by their prefix because the list also holds others, such as the
        // closing one checked below.
        for (int i = 0; i < list->count(); ++i)
            missing += list->item(i)->text().startsWith("Manca estrazione del: ") ? 1 : 0;
        QCOMPARE(missing, 5);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Manca estrazione del: ") +
                                            QString::fromStdString(real.draws.back().date));
        QCOMPARE(list->item(list->count() - 1)->text(),
                 QStringLiteral("Nessuna anomalia rilevata"));
        QFile copy(
            QString::fromStdString(archive::ui::PaginaAggiornamenti::copiaLocale().string()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), last100 + "\r\n");

        f.window()->findChild<QPushButton *>(QStringLiteral("Command28"))->click();
        QCOMPARE(prompts.last(Kind::Message).text, QStringLiteral("Dati salvati correttamente."));
        const core::ArchivioEstrazioni &store = core::shared().archivio;
        // The window started with 7354 draws and the import adds 5. The number is tied to the real
        // archive file and must change when that file grows.
        QCOMPARE(store.numeroEstrazioni(), 7359);
        core::ArchivioEstrazioni expected;
        riempiArchivio(real.draws, expected);
        for (int d = 1; d <= 7359; ++d) {
            QCOMPARE(store.data(d), expected.data(d));
            for (int w = 0; w < 11; ++w)
                for (int p = 1; p <= 5; ++p)
                    QCOMPARE(store.numero(d, w, p), expected.numero(d, w, p));
        }
        // The loop above proves the store in memory; this proves that the same draws reached the
        // database.
        QVERIFY(stesseEstrazioni(f.archive().estrazioni(), real.draws));
    }

    void aFailedDownloadIsReportedAndChangesNothing()
    {
        struct Case
        {
            const char *name;
            const char *path;
            const char *message;
        };
        const Case cases[] = {
            {"no answer: the time limit", "/lento",
             "Attenzione qualcosa è andato strorto nella procedura Collegamento al sito"},
            {"too large", "/grande",
             "Attenzione qualcosa è andato strorto nella procedura Collegamento al sito"},
            {"an HTML page", "/pagina",
             "Attenzione, sembra che il file non sia del formato corretto"},
            {"nobody listening", "closed",
             "Attenzione qualcosa è andato strorto nella procedura Collegamento al sito"},
        };
        for (const Case &c : cases) {
            FinestraDiProva f("rete-fail", {estrazioneProva("05/01/2023", 2)});
            SitoDiProva site(QByteArray("irrilevante"));
            archive::ui::PaginaAggiornamenti *page = f.window()->aggiornamenti();
            // The limits must be set before the click. "/grande" sends 300 * 1024 = 307200 bytes,
            // well over the 65536 allowed here.
            page->scaricamento()->impostaLimiti(500, 64 * 1024);
            core::ui::ScriptedPrompts prompts;
            QString address = site.base() + QLatin1String(c.path);
            if (QByteArray(c.path) == "closed") {
                // This server only reserves a free port. It is destroyed at the end of the block,
                // so nobody listens there when the download starts.
                QTcpServer unused;
                unused.listen(QHostAddress::LocalHost);
                address = QStringLiteral("http://127.0.0.1:%1/x").arg(unused.serverPort());
            }
            scarica(f, address);
            QVERIFY2(
                prompts.last(Kind::Message).text.startsWith(QString::fromUtf8(c.message)),
                qPrintable(QString::fromUtf8(c.name) + ": " + prompts.last(Kind::Message).text));
            QCOMPARE(prompts.last(Kind::Message).icon, core::ui::Prompts::Icon::Critical);
            QCOMPARE(page->FgImporta()->rows(), 1);
            QCOMPARE(page->List4()->count(), 0);
            // The HTML page arrives whole and is refused only for its format, yet it too must
            // leave no local copy.
            QVERIFY(!std::filesystem::exists(archive::ui::PaginaAggiornamenti::copiaLocale()));
            QVERIFY(f.window()->findChild<QPushButton *>(QStringLiteral("Command18"))->isEnabled());
        }
    }

    void noAddressSetSaysSo()
    {
        FinestraDiProva f("rete-none", {estrazioneProva("05/01/2023", 2)});
        core::ui::ScriptedPrompts prompts;
        // No wait is needed: the missing address is reported inside the click, before any transfer
        // starts.
        f.window()->findChild<QPushButton *>(QStringLiteral("Command18"))->click();
        QVERIFY(prompts.last(Kind::Message).text.contains(QStringLiteral("vordanetto.ini")));
        QVERIFY(!f.window()->aggiornamenti()->scaricamento()->inCorso());
    }
};

QTEST_MAIN(TestAggiornamentoRete)
#include "tst_aggiornamento_rete.moc"
