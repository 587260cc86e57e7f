#include "archive/ui/EsecuzioneArchivio.h"

#include "archive/ArchiveDatabase.h"
#include "archive/FailureText.h"
#include "archive/ui/ProgramFolder.h"
#include "core/ArchivioEstrazioni.h"
#include "core/Installazione.h"
#include "core/SharedState.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/ui/MainWindow.h"
#include "core/ui/Prompts.h"
#include "core/ui/SharedSelection.h"

#include <QApplication>

#include <algorithm>

namespace archive::ui {

using core::ui::Prompts;

namespace fs = std::filesystem;

namespace {

const QString TitoloSalvataggio = QStringLiteral("Salvataggio estrazione");
const QString TitoloAnomalia = QStringLiteral("Anomalia archivio");
const QString TitoloProgramma = QStringLiteral("Vordanetto 2027");

bool nonTrovata(const archive::RisultatoScrittura &result)
{
    return result.esito == archive::EsitoScrittura::DataNonTrovata ||
           result.esito == archive::EsitoScrittura::DataNonValida;
}

class CursoreAttesa
{
public:
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
    CursoreAttesa(const CursoreAttesa &) = delete;
    CursoreAttesa &operator=(const CursoreAttesa &) = delete;
};

} // namespace

EsecuzioneArchivio::EsecuzioneArchivio(QWidget &genitore, core::ui::MainWindow &principale)
    : m_genitore(genitore), m_principale(principale),
      m_elenco(std::make_shared<const std::vector<ArchiveTextFile::Draw>>())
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

// ---- The reads of the archive ----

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
    m_elenco = leggiElenco();
    m_principale.selezione().archivioCambiato();
    return true;
}

void EsecuzioneArchivio::CaricaTabellaArchivio()
{
    m_elenco = leggiElenco();
    const std::vector<ArchiveTextFile::Draw> &draws = *m_elenco;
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
        &m_genitore,
        QStringLiteral("Attenzione: l'archivio non si è potuto rileggere. Le "
                       "estrazioni in memoria restano quelle di prima."),
        TitoloAnomalia, Prompts::Icon::Critical);
}

// ---- Hand edits ----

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
    Prompts::current().message(&m_genitore, text, title, Prompts::Icon::Critical);
}

// A write the archive accepted is followed by a reload of the store, and only
// then announced: a reload that fails has already said why.
EsecuzioneArchivio::Esito
EsecuzioneArchivio::concludiScrittura(const archive::RisultatoScrittura &result,
                                      const QString &titoloRifiuto, const QString &riuscita,
                                      const QString &titoloRiuscita)
{
    if (!result.riuscita()) {
        riportaRifiuto(titoloRifiuto, result);
        return Esito::Rifiutata;
    }
    if (!CaricaArchivioExNovo())
        return Esito::Rifiutata;
    Prompts::current().message(&m_genitore, riuscita, titoloRiuscita, Prompts::Icon::Information);
    return Esito::Riuscita;
}

EsecuzioneArchivio::Esito EsecuzioneArchivio::salva(const QString &data,
                                                    const archive::Ruote &ruote)
{
    if (!Prompts::current().confirm(&m_genitore,
                                    QStringLiteral("Confermi il salvataggio dell'estrazione del ") +
                                        data + " ?",
                                    TitoloSalvataggio, Prompts::Icon::Question))
        return Esito::Annullata;
    core::db::Database *archive = database();
    const auto result = archive
                            ? archive::aggiungiEstrazione(*archive, {data.toStdString(), ruote},
                                                          ArchiveDatabase::Stamp::now())
                            : archive::RisultatoScrittura{archive::EsitoScrittura::ErroreDatabase,
                                                          "nessun archivio aperto"};
    if (result.esito == archive::EsitoScrittura::DataGiaPresente) {
        Prompts::current().message(
            &m_genitore,
            QStringLiteral("Attenzione probabilmente hai inserito una data già memorizzata..."),
            TitoloAnomalia, Prompts::Icon::Critical);
        return Esito::Rifiutata;
    }
    if (result.esito == archive::EsitoScrittura::ArchivioPieno) {
        Prompts::current().message(
            &m_genitore,
            QStringLiteral("Attenzione l'archivio contiene già %1 estrazioni, il massimo che il "
                           "programma carica: l'estrazione non è stata salvata.")
                .arg(core::ArchivioEstrazioni::MaxEstrazioni),
            TitoloAnomalia, Prompts::Icon::Critical);
        return Esito::Rifiutata;
    }
    return concludiScrittura(result, TitoloAnomalia,
                             QStringLiteral("Dati salvati correttamente. Ricarico archivio."),
                             TitoloSalvataggio);
}

EsecuzioneArchivio::Esito EsecuzioneArchivio::modifica(const QString &data,
                                                       const archive::Ruote &ruote)
{
    if (!Prompts::current().confirm(
            &m_genitore,
            QStringLiteral("Confermi la modifica dell'estrazione del ") + data +
                QStringLiteral(" ?  La modifica è relativa agli estratti e viene mantenuta la "
                               "stessa data."),
            TitoloSalvataggio, Prompts::Icon::Question))
        return Esito::Annullata;
    core::db::Database *archive = database();
    if (!archive || data.isEmpty())
        return Esito::Annullata;
    const auto result = archive::correggiEstrazione(*archive, data.toStdString(), ruote,
                                                    ArchiveDatabase::Stamp::now());
    if (nonTrovata(result)) {
        Prompts::current().message(&m_genitore,
                                   QStringLiteral("Elemento non trovato. Possibile anomalia"),
                                   TitoloProgramma, Prompts::Icon::None);
        return Esito::Rifiutata;
    }
    return concludiScrittura(result, TitoloAnomalia,
                             QStringLiteral("Modifica effettuata. Ricarico archivio."),
                             TitoloSalvataggio);
}

EsecuzioneArchivio::Esito EsecuzioneArchivio::elimina(const QString &data)
{
    const QString title = QStringLiteral("Sistemazione Archivio estrazioni");
    if (!Prompts::current().confirm(&m_genitore,
                                    QStringLiteral("Attenzione: sarà eliminata l'estrazione del ") +
                                        data + QStringLiteral(".  Confermi ?"),
                                    QStringLiteral("Eliminazione record"), Prompts::Icon::Question))
        return Esito::Annullata;
    core::db::Database *archive = database();
    if (!archive || data.isEmpty())
        return Esito::Annullata;
    const auto result = archive::eliminaEstrazione(*archive, data.toStdString());
    if (nonTrovata(result))
        return Esito::Annullata;
    return concludiScrittura(result, title,
                             QStringLiteral("Estrazione cancellata. L'archivio verrà ricaricato."),
                             title);
}

// ---- The update ----

std::optional<archive::EsitoControllo>
EsecuzioneArchivio::controllaEstrazioni(const std::vector<ArchiveTextFile::Draw> &draws)
{
    core::db::Database *archive = database();
    if (!archive)
        return std::nullopt;
    try {
        return archive::ControllaEstrazioniMancanti(*archive, draws, avanzamentoPrincipale());
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

archive::EsitoAggiornamento
EsecuzioneArchivio::aggiorna(const std::vector<archive::RigaControllo> &righe, bool correggi)
{
    core::db::Database *archive = database();
    if (!archive)
        return archive::EsitoAggiornamento{false, "nessun archivio aperto", 0, {}};
    return archive::applicaAggiornamento(*archive, righe, correggi, ArchiveDatabase::Stamp::now());
}

// ---- Exports and settings ----

// The archive in use and the program database, which an export must never
// replace: a text file in their place loses every draw and every setting.
std::vector<fs::path> EsecuzioneArchivio::fileProtetti() const
{
    const core::SharedState &state = m_principale.stato();
    std::vector<fs::path> kept{installazioneCorrente().file(core::NomeDatabaseProgramma),
                               fs::path(state.PercorsoArchivioCorrente)};
    if (state.databaseArchivio)
        kept.emplace_back(state.databaseArchivio->path());
    if (state.databaseProgramma)
        kept.emplace_back(state.databaseProgramma->path());
    return kept;
}

bool EsecuzioneArchivio::esporta(archive::Formato format, const fs::path &target)
{
    if (archive::destinazioneProtetta(target, fileProtetti())) {
        Prompts::current().message(
            &m_genitore,
            QStringLiteral("Attenzione: il file %1 è l'archivio in uso o il database del "
                           "programma (o un loro file di appoggio) e non può essere sostituito "
                           "da un salvataggio. Nulla è stato scritto: scegliere un altro file.")
                .arg(QString::fromStdString(target.string())),
            TitoloProgramma, Prompts::Icon::Critical);
        return false;
    }
    const core::ArchivioEstrazioni &store = m_principale.stato().archivio;
    std::string bytes;
    {
        CursoreAttesa wait;
        bytes =
            archive::contenutoEsportazione(store, format, avanzamento(store.numeroEstrazioni()));
    }
    const archive::EsitoFile outcome = archive::scriviSostituendo(target, bytes);
    if (outcome == archive::EsitoFile::Scritto)
        return true;
    const QString cause =
        outcome == archive::EsitoFile::CartellaMancante
            ? QStringLiteral("La cartella %1 non esiste.")
                  .arg(QString::fromStdString(target.parent_path().string()))
            : QStringLiteral("Impossibile scrivere il file %1. Il file precedente è rimasto "
                             "com'era.")
                  .arg(QString::fromStdString(target.string()));
    if (format == archive::Formato::Dati32)
        // The program's own sentence, then what went wrong.
        Prompts::current().message(&m_genitore,
                                   QStringLiteral("Attenzione Sestrabolo non presente.\n") + cause,
                                   TitoloProgramma, Prompts::Icon::None);
    else
        Prompts::current().message(&m_genitore, QStringLiteral("Attenzione: ") + cause,
                                   TitoloProgramma, Prompts::Icon::Critical);
    return false;
}

void EsecuzioneArchivio::scriviImpostazione(const std::string &key, const std::string &value)
{
    auto &settings = m_principale.stato().RsParametri;
    std::string cause;
    try {
        if (!settings)
            cause = "il database del programma non è aperto";
        else if (!settings->scrivi(key, value))
            cause = "nella tabella ParametriProgramma manca il parametro " + key;
    } catch (const core::db::DbError &error) {
        cause = archive::databaseWriteCause(error, "il database del programma");
    } catch (const std::exception &error) {
        cause = error.what();
    }
    if (cause.empty())
        Prompts::current().message(&m_genitore, QStringLiteral("Salvataggio effettuato"),
                                   QStringLiteral("Salvataggio"), Prompts::Icon::Information);
    else
        // The player must not believe the setting kept.
        Prompts::current().message(
            &m_genitore,
            QStringLiteral("Attenzione: l'impostazione non è stata salvata. Nulla è stato "
                           "cambiato.\n(%1)")
                .arg(QString::fromStdString(cause)),
            QStringLiteral("Salvataggio"), Prompts::Icon::Critical);
}

std::optional<std::string> EsecuzioneArchivio::leggiImpostazione(const std::string &key) const
{
    auto &settings = m_principale.stato().RsParametri;
    try {
        if (settings)
            return settings->leggi(key);
    } catch (const std::exception &) {
        // A settings table that cannot be read gives nothing.
    }
    return std::nullopt;
}

} // namespace archive::ui
