#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace archive::ui {

// One download of the archive text file, asynchronous: the window keeps
// working while it runs. It ends in exactly one of riuscito() or fallito():
// an HTTP error, no network, the time limit passed or more bytes than the cap
// are failures, and a failure delivers nothing.
class ScaricamentoAggiornamento : public QObject
{
    Q_OBJECT

public:
    explicit ScaricamentoAggiornamento(QObject *parent = nullptr);
    ~ScaricamentoAggiornamento() override;

    void impostaLimiti(int attesaMs, qint64 byteMassimi);
    int attesaMs() const { return m_attesaMs; }
    qint64 byteMassimi() const { return m_byteMassimi; }

    // Starts the download; false when one is already running.
    bool avvia(const QString &address);
    bool inCorso() const { return !m_reply.isNull(); }

signals:
    void avanzamento(qint64 received, qint64 total);
    void riuscito(const QByteArray &body);
    void fallito(const QString &reason);

private:
    void leggiAltro();
    void concluso();
    void fallisci(const QString &reason);
    void chiudi();

    QNetworkAccessManager *m_manager;
    QTimer *m_timer;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    int m_attesaMs = 30000;
    qint64 m_byteMassimi = 4 * 1024 * 1024;
};

} // namespace archive::ui
