#pragma once

#include "archive/ControlloAggiornamenti.h"

#include <QWidget>

#include <filesystem>
#include <memory>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;
namespace archive::ui {
class ScaricamentoAggiornamento;
}
namespace archive::ui {
class archivio;
}
namespace core::ui {
class Grid;
}

namespace archive::ui {

// The page "Aggiornamenti": the draws of the archive text file, downloaded or
// chosen, compared with the archive; the findings kept as data and shown as
// marks in FgImporta and lines in List4; then the update that writes them.
class PaginaAggiornamenti : public QWidget
{
    Q_OBJECT

public:
    explicit PaginaAggiornamenti(archivio &window);
    ~PaginaAggiornamenti() override;

    // "CONTROLLO AGGIORNAMENTI", "AGGIORNA DA FILE", "AGGIORNAMENTO".
    void controlloAggiornamenti();
    void aggiornaDaFile();
    void aggiornamento();

    // FgImporta back to its header row, and the findings with it.
    void svuota();

    const std::vector<archive::RigaControllo> &righe() const { return m_righe; }
    core::ui::Grid *FgImporta() const { return m_fgImporta; }
    QListWidget *List4() const { return m_list4; }
    ScaricamentoAggiornamento *scaricamento() const { return m_download; }

    // The download address: [Aggiornamento] Indirizzo of vordanetto.ini, with
    // the file's usual path when the setting names only the site.
    static QString indirizzoScaricamento();
    static std::filesystem::path copiaLocale(); // Estr_Agg.txt in the program folder

signals:
    // A check or an update has finished, well or not.
    void operazioneFinita();

private:
    void scaricato(const QByteArray &body);
    void scaricamentoFallito(const QString &reason);
    void CaricaFileAggiornamento(std::vector<ArchiveTextFile::Draw> draws);
    void ControllaEstrazioniMancanti();
    void qualcosaStorto(const QString &stage, const QString &reason = {});
    void formatoErrato(const QString &detail = {});
    void occupato(bool busy);

    archivio &m_window;
    core::ui::Grid *m_fgImporta = nullptr;
    QListWidget *m_list4 = nullptr;
    QCheckBox *m_check3 = nullptr;
    QPushButton *m_command18 = nullptr;
    QPushButton *m_command21 = nullptr;
    QPushButton *m_command28 = nullptr;
    ScaricamentoAggiornamento *m_download = nullptr;
    // The draws of the file, shared with the grid's painter.
    std::shared_ptr<const std::vector<ArchiveTextFile::Draw>> m_estrazioni;
    std::vector<archive::RigaControllo> m_righe;
};

} // namespace archive::ui
