#include "archive/ui/EsecuzioneArchivio.h"

#include "archive/ArchiveDatabase.h"
#include "archive/EntryBoxes.h"
#include "archive/ui/CasellaEstrazione.h"
#include "archive/ui/PaginaAggiornamenti.h"
#include "archive/ui/PaginaElenco.h"
#include "archive/ui/archivio.h"
#include "core/ArchivioEstrazioni.h"
#include "core/SharedState.h"
#include "core/ui/MainWindow.h"
#include "core/ui/Prompts.h"
#include "core/ui/SharedSelection.h"

#include <QDate>

#include <algorithm>

namespace archive::ui {

using core::ui::Prompts;

namespace {

const QString TitoloSalvataggio = QStringLiteral("Salvataggio estrazione");
const QString TitoloAnomalia = QStringLiteral("Anomalia archivio");

bool nonTrovata(const archive::RisultatoScrittura &result)
{
    return result.esito == archive::EsitoScrittura::DataNonTrovata ||
           result.esito == archive::EsitoScrittura::DataNonValida;
}

} // namespace

EsecuzioneArchivio::EsecuzioneArchivio(archivio &window, core::ui::MainWindow &principale)
    : m_window(window), m_principale(principale)
{
}

core::db::Database *EsecuzioneArchivio::database() const
{
    auto &archive = m_principale.stato().databaseArchivio;
    return archive ? &*archive : nullptr;
}

std::function<void(int)> EsecuzioneArchivio::avanzamento(int maximum)
{
    return [this, maximum](int value) {
        m_principale.selezione().setAvanzamento(std::min(value, maximum), maximum);
    };
}

archive::Avanzamento EsecuzioneArchivio::avanzamentoPrincipale()
{
    return {[this](int maximum) { m_massimoAvanzamento = maximum; },
            [this](int value) {
                m_principale.selezione().setAvanzamento(std::min(value, m_massimoAvanzamento),
                                                        m_massimoAvanzamento);
            }};
}

archive::Ruote EsecuzioneArchivio::ruoteDalleCaselle() const
{
    archive::TestiCaselle boxes;
    for (int k = 1; k <= archive::Caselle; ++k)
        boxes[static_cast<std::size_t>(k - 1)] = m_window.txtin(k)->text().toStdString();
    archive::Ruote wheels;
    for (int w = 0; w < ArchiveTextFile::Wheels; ++w)
        wheels[static_cast<std::size_t>(w)] = archive::testoRuota(boxes, w);
    return wheels;
}

Estrazioni EsecuzioneArchivio::leggiElenco() const
{
    core::db::Database *archive = database();
    try {
        if (archive)
            return std::make_shared<const std::vector<ArchiveTextFile::Draw>>(
                ArchiveDatabase::readDraws(*archive));
    } catch (const std::exception &) {
    }
    return std::make_shared<const std::vector<ArchiveTextFile::Draw>>();
}

bool EsecuzioneArchivio::CaricaArchivioExNovo()
{
    core::db::Database *archive = database();
    if (!archive) {
        riportaErroreRicarica();
        return false;
    }
    // The range itself follows through the shared selection below.
    core::Selezione range = m_principale.selezione().selezione();
    const core::RisultatoCaricamento result = archive::CaricaArchivioExNovo(
        *archive, m_principale.stato().archivio, range, avanzamentoPrincipale());
    if (!result.riuscito()) {
        riportaErroreRicarica();
        return false;
    }
    m_window.elenco()->mostraEstrazioni(leggiElenco());
    m_principale.selezione().archivioCambiato();
    return true;
}

void EsecuzioneArchivio::CaricaTabellaArchivio()
{
    const Estrazioni list = leggiElenco();
    const std::vector<ArchiveTextFile::Draw> &draws = *list;
    m_window.elenco()->mostraEstrazioni(list);
    m_window.elenco()->mostraConteggio(static_cast<int>(draws.size()));
    // The list's rows are the draws of the store: when the archive no longer
    // holds what the store was loaded from, the store follows it.
    const core::ArchivioEstrazioni &store = m_principale.selezione().archivio();
    bool same = static_cast<int>(draws.size()) == store.numeroEstrazioni();
    for (std::size_t i = 0; same && i < draws.size(); ++i)
        same = draws[i].date == store.data(static_cast<int>(i) + 1);
    if (!same && database())
        CaricaArchivioExNovo();
}

void EsecuzioneArchivio::riportaErroreRicarica()
{
    Prompts::current().message(
        &m_window,
        QStringLiteral("Attenzione: l'archivio non si è potuto rileggere. Le "
                       "estrazioni in memoria restano quelle di prima."),
        TitoloAnomalia, Prompts::Icon::Critical);
}

void EsecuzioneArchivio::riportaRifiuto(const QString &title,
                                        const archive::RisultatoScrittura &result)
{
    const QString text =
        result.esito == archive::EsitoScrittura::EstrazioneVuota
            ? QStringLiteral("Attenzione: l'estrazione non ha numeri, tutte le undici ruote sono "
                             "vuote. Nulla è stato cambiato.")
            : QStringLiteral("Attenzione: l'archivio non ha accettato la modifica. Nulla è stato "
                             "cambiato.\n(") +
                  QString::fromStdString(result.dettaglio) + QStringLiteral(")");
    Prompts::current().message(&m_window, text, title, Prompts::Icon::Critical);
}

void EsecuzioneArchivio::salva()
{
    const QString date = m_window.dataScelta().toString(QStringLiteral("dd/MM/yyyy"));
    if (!Prompts::current().confirm(
            &m_window, QStringLiteral("Confermi il salvataggio dell'estrazione del ") + date + " ?",
            TitoloSalvataggio, Prompts::Icon::Question))
        return;
    core::db::Database *archive = database();
    const auto result =
        archive ? archive::aggiungiEstrazione(*archive, {date.toStdString(), ruoteDalleCaselle()},
                                              ArchiveDatabase::Stamp::now())
                : archive::RisultatoScrittura{archive::EsitoScrittura::ErroreDatabase,
                                              "nessun archivio aperto"};
    if (result.esito == archive::EsitoScrittura::DataGiaPresente) {
        Prompts::current().message(
            &m_window,
            QStringLiteral("Attenzione probabilmente hai inserito una data già memorizzata..."),
            TitoloAnomalia, Prompts::Icon::Critical);
        return;
    }
    if (result.esito == archive::EsitoScrittura::ArchivioPieno) {
        Prompts::current().message(
            &m_window,
            QStringLiteral("Attenzione l'archivio contiene già %1 estrazioni, il massimo che il "
                           "programma carica: l'estrazione non è stata salvata.")
                .arg(core::ArchivioEstrazioni::MaxEstrazioni),
            TitoloAnomalia, Prompts::Icon::Critical);
        return;
    }
    if (!result.riuscita()) {
        riportaRifiuto(TitoloAnomalia, result);
        return;
    }
    if (!CaricaArchivioExNovo())
        return;
    Prompts::current().message(&m_window,
                               QStringLiteral("Dati salvati correttamente. Ricarico archivio."),
                               TitoloSalvataggio, Prompts::Icon::Information);
    m_window.ImpostaIntestazione();
    m_window.aggiornamenti()->svuota();
}

void EsecuzioneArchivio::modifica()
{
    const int remembered = m_window.EstrazioneCorrente();
    const QString date = m_window.dataEstrazione();
    if (!Prompts::current().confirm(
            &m_window,
            QStringLiteral("Confermi la modifica dell'estrazione del ") + date +
                QStringLiteral(" ?  La modifica è relativa agli estratti e viene mantenuta la "
                               "stessa data."),
            TitoloSalvataggio, Prompts::Icon::Question))
        return;
    core::db::Database *archive = database();
    if (!archive || date.isEmpty())
        return;
    const auto result = archive::correggiEstrazione(
        *archive, date.toStdString(), ruoteDalleCaselle(), ArchiveDatabase::Stamp::now());
    if (nonTrovata(result)) {
        Prompts::current().message(&m_window,
                                   QStringLiteral("Elemento non trovato. Possibile anomalia"),
                                   QStringLiteral("Vordanetto 2027"), Prompts::Icon::None);
    } else if (!result.riuscita()) {
        riportaRifiuto(TitoloAnomalia, result);
    } else if (CaricaArchivioExNovo()) {
        Prompts::current().message(&m_window,
                                   QStringLiteral("Modifica effettuata. Ricarico archivio."),
                                   TitoloSalvataggio, Prompts::Icon::Information);
        m_window.ImpostaIntestazione();
    }
    // The stored numbers of that draw, the typed ones dropped.
    m_window.mostraEstrazione(remembered);
    m_window.impostaData();
    m_window.aggiornamenti()->svuota();
}

void EsecuzioneArchivio::elimina()
{
    const QString date = m_window.dataEstrazione();
    const QString title = QStringLiteral("Sistemazione Archivio estrazioni");
    if (!Prompts::current().confirm(&m_window,
                                    QStringLiteral("Attenzione: sarà eliminata l'estrazione del ") +
                                        date + QStringLiteral(".  Confermi ?"),
                                    QStringLiteral("Eliminazione record"), Prompts::Icon::Question))
        return;
    core::db::Database *archive = database();
    if (!archive || date.isEmpty())
        return;
    const auto result = archive::eliminaEstrazione(*archive, date.toStdString());
    if (nonTrovata(result))
        return;
    if (!result.riuscita()) {
        riportaRifiuto(title, result);
        return;
    }
    if (!CaricaArchivioExNovo())
        return;
    Prompts::current().message(
        &m_window, QStringLiteral("Estrazione cancellata. L'archivio verrà ricaricato."), title,
        Prompts::Icon::Information);
    m_window.ImpostaIntestazione();
}

} // namespace archive::ui
