#pragma once

#include "archive/ArchiveTextFile.h"
#include "archive/ControlloAggiornamenti.h"
#include "archive/Esportazioni.h"
#include "archive/ScritturaEstrazioni.h"
#include "archive/StoreRebuild.h"
#include "archive/ui/PitturaArchivio.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
namespace core::db {
class Database;
}
namespace core::ui {
class MainWindow;
}

namespace archive::ui {

// What the archive window does to the archive, given the values the window
// read from its controls: saving, correcting and deleting a typed draw, the
// reads of the archive into the draw store and into the list of its draws,
// the update check and the update, the exports and the stored settings. Each
// write is one transaction; only after it succeeded is the store rebuilt.
// The window paints what changed; the prompts open over `genitore`.
class EsecuzioneArchivio
{
public:
    EsecuzioneArchivio(QWidget &genitore, core::ui::MainWindow &principale);

    // How a hand edit ended: not asked for (the question answered No, no
    // archive or no draw), refused with its message, or written and loaded.
    enum class Esito { Annullata, Rifiutata, Riuscita };

    // "SALVA ESTRAZIONE": the draw of `data` (dd/mm/yyyy) with `ruote`.
    Esito salva(const QString &data, const archive::Ruote &ruote);
    // "MODIFICA ESTRAZIONE": the wheels of the draw of `data` become `ruote`.
    Esito modifica(const QString &data, const archive::Ruote &ruote);
    // "ELIMINA ESTRAZIONE": the draw of `data`.
    Esito elimina(const QString &data);

    // The full rebuild of the draw store and of the list; false (and the
    // user told) when the archive could not be read, the store then left as
    // it was.
    bool CaricaArchivioExNovo();
    // The reload of the window's load: the list from the archive, and the
    // store rebuilt when it no longer matches the archive.
    void CaricaTabellaArchivio();
    // Every draw of the archive, as the list shows them.
    const Estrazioni &elenco() const { return m_elenco; }

    // The update check of the draws of a file against the archive; nothing
    // (and the user told) when the archive cannot be read.
    std::optional<archive::EsitoControllo>
    controllaEstrazioni(const std::vector<ArchiveTextFile::Draw> &draws);
    // The update of the checked draws, correcting the differing ones when
    // `correggi`.
    archive::EsitoAggiornamento aggiorna(const std::vector<archive::RigaControllo> &righe,
                                         bool correggi);

    // An export of the draw store into `target`; false (and the user told)
    // when it was refused or failed. The archive in use and the program
    // database are never a target.
    bool esporta(archive::Formato format, const std::filesystem::path &target);
    // A setting of the program database written, and told when it was.
    void scriviImpostazione(const std::string &key, const std::string &value);
    // A setting of the program database; nothing when absent or unreadable.
    std::optional<std::string> leggiImpostazione(const std::string &key) const;

    // The archive in use; nullptr when there is none.
    core::db::Database *database() const;

    // The main window's progress bar: the setter of its value out of
    // `maximum`, and the two steps a rebuild or a check moves it by.
    std::function<void(int)> avanzamento(int maximum);
    archive::Avanzamento avanzamentoPrincipale();

private:
    Estrazioni leggiElenco() const;
    std::vector<std::filesystem::path> fileProtetti() const;
    void riportaErroreRicarica();
    void riportaRifiuto(const QString &title, const archive::RisultatoScrittura &result);
    Esito concludiScrittura(const archive::RisultatoScrittura &result, const QString &titoloRifiuto,
                            const QString &riuscita, const QString &titoloRiuscita);

    QWidget &m_genitore;
    core::ui::MainWindow &m_principale;
    Estrazioni m_elenco;
    int m_massimoAvanzamento = 0;
};

} // namespace archive::ui
