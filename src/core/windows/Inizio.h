#pragma once

#include "core/AvvioProgramma.h"
#include "core/CaricamentoArchivio.h"
#include "core/Installazione.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace core::windows {

// The start form: connects the program to its database and to the archive the
// user chose, builds the number tables, and loads the draws on "PROCEDI".
// The dialog is accepted when the draw store has been loaded.
class Inizio : public QDialog
{
    Q_OBJECT

public:
    explicit Inizio(Installazione installation, QWidget *parent = nullptr);

    // The start-up sequence, run once before the form is shown. False when the
    // program database cannot be used: the reason has been shown and the
    // program ends.
    bool avvia();

    // Looks up "EstrazioneIniziale" into ValoreEstrazioneIniziale.
    void ImpostaInizialix();

    // "SELEZIONE ARCHIVIO": lets the user choose another archive database.
    void SelezioneArchivio();
    // "PROCEDI": loads every draw into the draw store; accepts on success.
    void Procedi();

signals:
    // The user asked for the help topic of this context number.
    void aiutoRichiesto(int contesto);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void creaControlli();
    RisultatoCaricamento caricaArchivioInUso();
    void mostraImpostazioni(const std::vector<RigaParametro> &righe);
    bool scriviPercorsoDatabase(const QString &percorso);
    void segnalaAnomalia(const QString &testo);
    void impostaFuoco();
    QString testoPrimoAvvio() const;

    Installazione m_installation;
    QLabel *m_lblArchivio = nullptr;
    QProgressBar *m_pb1 = nullptr;
    QPushButton *m_command4 = nullptr; // "SELEZIONE ARCHIVIO"
    QPushButton *m_command2 = nullptr; // "PROCEDI"
    QStandardItemModel *m_parametri = nullptr;
    QTableView *m_fgP = nullptr;
};

} // namespace core::windows
