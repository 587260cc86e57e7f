#pragma once

#include "core/Selezione.h"
#include "core/ui/SharedSelection.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QFrame;

namespace core::viewers::ui {
class DrawChooser;
}
namespace core::ui {
class Grid;
}

namespace core::windows {

// The panel across the top of the main window ("Picture1"): the toolbar
// buttons and the controls of the shared selection. It paints itself from the
// shared selection model and turns every click into a change of the model.
// A window of the domain, it speaks Italian, its controls named as designed.

class SelectionPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SelectionPanel(core::ui::SharedSelection &selezione, QWidget *parent = nullptr);

    // The main window's loading of the selection: boards, lists, range.
    void carica();

    // Range bars. Writing a value runs the bar's handler at once, as a move by
    // the user does; a value outside the bar's range is clamped.
    void setInizio(int estrazione) { m_selezione.setInizio(estrazione); }
    void setFine(int estrazione) { m_selezione.setFine(estrazione); }
    int inizio() const { return m_selezione.inizio(); }
    int fine() const { return m_selezione.fine(); }
    // After the archive grows or shrinks: the range end moves to the newest
    // draw, and the bars, their labels and the count of draws follow.
    void aggiornaMassimo(int /*ultima*/) { m_selezione.archivioCambiato(); }

    // The count box beside "N° casi" and the progress bar.
    void setConteggioCasi(const QString &testo) { m_selezione.setConteggioCasi(testo); }
    QString conteggioCasi() const { return m_selezione.conteggioCasi(); }
    QProgressBar *barraAvanzamento() const { return m_pb1; }

    // The shared selection as it stands; windows read it through
    // core::ui::MainWindow::selezione().
    Selezione selezioneDaiControlli() const { return m_selezione.selezione(); }

    // The target value shown on the target button.
    void setValoreSommaDistanza(int valore) { m_selezione.setValoreSommaDistanza(valore); }
    void setModoSomma(bool somma) { m_selezione.setModoSomma(somma); }

    // The boards, for windows that read or colour them.
    core::ui::Grid *numeri() const { return m_fg3; }
    core::ui::Grid *ruote() const { return m_fgi; }
    core::ui::Grid *posizioniR1() const { return m_fgp1; }
    core::ui::Grid *posizioniR2() const { return m_fgp2; }

signals:
    // A toolbar button asked for a window by its object name.
    void finestraRichiesta(const QString &nomeOggetto);
    // The target button (Cmddistanza) asked for the distance and sum picker.
    void distanzaRichiesta();
    void aiutoRichiesto(int contesto);
    void fineRichiesta();

private:
    void creaBarraStrumenti();
    void creaSelezione();
    // One builder per bar of the selection.
    void creaIntervallo();
    void creaTavole();
    void creaPulsantiTavole();
    void creaCombo();
    void creaConteggio();
    void creaFrame1();
    void creaTipoSomma();
    void disponiPannello();

    void collegaModello();
    void mostraIntervallo();
    void mostraSelezione();
    void mostraColpi();
    void intervalloRapido(int estrazioni);

    void numeroCliccato(int riga, int colonna);
    void ruotaCliccata(int riga, int colonna);
    void posizioneCliccata(int gruppo, int colonna);
    void combo1Cambiata();
    void combo2Cambiata();
    void combo4Cambiata();

    core::ui::SharedSelection &m_selezione;
    QList<QToolButton *> m_barraStrumenti;
    QToolButton *m_command21 = nullptr;
    QToolButton *m_cmdHelp = nullptr;
    QPushButton *m_command45 = nullptr;
    QToolButton *m_command6 = nullptr;

    QScrollBar *m_hInizio = nullptr;
    QScrollBar *m_hFine = nullptr;
    QLabel *m_labInizio = nullptr;
    QLabel *m_labFine = nullptr;
    QLabel *m_label6 = nullptr;
    QList<QLabel *> m_labelX;
    core::viewers::ui::DrawChooser *m_sceltaInizio = nullptr;
    core::viewers::ui::DrawChooser *m_sceltaFine = nullptr;

    core::ui::Grid *m_fg3 = nullptr;
    core::ui::Grid *m_fgi = nullptr;
    core::ui::Grid *m_fgp1 = nullptr;
    core::ui::Grid *m_fgp2 = nullptr;
    QPushButton *m_command11 = nullptr;
    QPushButton *m_command12 = nullptr;
    QPushButton *m_command13 = nullptr;
    QPushButton *m_command14 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label7 = nullptr;

    QComboBox *m_combo4 = nullptr;
    QComboBox *m_combo1 = nullptr;
    QComboBox *m_combo2 = nullptr;
    QLabel *m_label1 = nullptr;
    QProgressBar *m_pb1 = nullptr;
    QFrame *m_frame1 = nullptr;
    QRadioButton *m_opt1 = nullptr;
    QRadioButton *m_opt2 = nullptr;
    QPushButton *m_cmdDistanza = nullptr;
    QCheckBox *m_chcs = nullptr;
    QCheckBox *m_chcd = nullptr;
    QRadioButton *m_optts = nullptr;
    QRadioButton *m_optsc = nullptr;
};

} // namespace core::windows
