#include "archive/ui/ScaricamentoAggiornamento.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace archive::ui {

ScaricamentoAggiornamento::ScaricamentoAggiornamento(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this,
            [this] { fallisci(QStringLiteral("il sito non ha risposto in tempo")); });
}

ScaricamentoAggiornamento::~ScaricamentoAggiornamento()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void ScaricamentoAggiornamento::impostaLimiti(int attesaMs, qint64 byteMassimi)
{
    m_attesaMs = attesaMs;
    m_byteMassimi = byteMassimi;
}

bool ScaricamentoAggiornamento::avvia(const QString &address)
{
    if (m_reply)
        return false;
    m_body.clear();
    QNetworkRequest request{QUrl(address, QUrl::StrictMode)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &ScaricamentoAggiornamento::leggiAltro);
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            &ScaricamentoAggiornamento::avanzamento);
    connect(m_reply, &QNetworkReply::finished, this, &ScaricamentoAggiornamento::concluso);
    m_timer->start(m_attesaMs);
    return true;
}

void ScaricamentoAggiornamento::leggiAltro()
{
    if (!m_reply)
        return;
    const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    m_body += m_reply->readAll();
    if (m_body.size() > m_byteMassimi || declared > m_byteMassimi)
        fallisci(
            QStringLiteral("il file supera la dimensione ammessa di %1 byte").arg(m_byteMassimi));
}

void ScaricamentoAggiornamento::concluso()
{
    if (!m_reply)
        return;
    leggiAltro();
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        fallisci(status > 0 ? QStringLiteral("il sito ha risposto con l'errore HTTP %1").arg(status)
                            : m_reply->errorString());
        return;
    }
    const QByteArray body = m_body;
    chiudi();
    emit riuscito(body);
}

void ScaricamentoAggiornamento::fallisci(const QString &reason)
{
    if (!m_reply)
        return;
    chiudi();
    emit fallito(reason);
}

void ScaricamentoAggiornamento::chiudi()
{
    m_timer->stop();
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    m_body.clear();
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

} // namespace archive::ui
