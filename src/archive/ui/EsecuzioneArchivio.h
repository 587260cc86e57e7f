#pragma once

#include "archive/ArchiveTextFile.h"
#include "archive/DrawEdits.h"
#include "archive/StoreRebuild.h"
#include "archive/ui/PitturaArchivio.h"

#include <QString>

#include <functional>
#include <vector>

namespace core::db {
class Database;
}
namespace core::ui {
class MainWindow;
}

namespace archive::ui {

class archivio;

// What the archive window does to the archive: saving, correcting and
// deleting a draw typed in its boxes, and the two reads of the archive into
// the draw store. Each write is one transaction; only after it succeeded is
// the store rebuilt and the window's header refreshed.
class EsecuzioneArchivio
{
public:
    EsecuzioneArchivio(archivio &window, core::ui::MainWindow &principale);

    // "SALVA ESTRAZIONE", "MODIFICA ESTRAZIONE", "ELIMINA ESTRAZIONE".
    void salva();
    void modifica();
    void elimina();

    // The full rebuild of the draw store; false (and the user told) when the
    // archive could not be read, the store then left as it was.
    bool CaricaArchivioExNovo();
    // The reload of the window's load: the list and its count from the
    // archive, and the store rebuilt when it no longer matches the archive.
    void CaricaTabellaArchivio();

    // The archive in use; nullptr when there is none.
    core::db::Database *database() const;

    // The main window's progress bar: the setter of its value out of
    // `maximum`, and the two steps a rebuild or a check moves it by.
    std::function<void(int)> avanzamento(int maximum);
    archive::Avanzamento avanzamentoPrincipale();

private:
    archive::Ruote ruoteDalleCaselle() const;
    Estrazioni leggiElenco() const;
    void riportaErroreRicarica();
    // The refusal of a hand edit, with its cause.
    void riportaRifiuto(const QString &title, const archive::RisultatoScrittura &result);

    archivio &m_window;
    core::ui::MainWindow &m_principale;
    int m_massimoAvanzamento = 0;
};

} // namespace archive::ui
