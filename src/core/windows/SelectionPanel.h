#pragma once

#include "core/Selezione.h"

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
class SharedSelection;
} // namespace core::ui

namespace core::windows {

// The panel across the top of the main window ("Picture1"): the toolbar
// buttons and the controls of the shared selection. It paints itself from the
// shared selection model and turns every click into a change of the model.

class SelectionPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SelectionPanel(core::ui::SharedSelection &selezione, QWidget *parent = nullptr);

    // The main window's loading of the selection: boards, lists, range.
    void carica();

    // Range bars. Writing a value runs the bar's handler at once, as a move by
    // the user does; a value outside the bar's range is clamped.
    void setInizio(int draw);
    void setFine(int draw);
    int inizio() const;
    int fine() const;
    // After the archive grows or shrinks: the range end moves to the newest
    // draw, and the bars, their labels and the count of draws follow.
    void aggiornaMassimo(int newest);

    // The count box beside "N° casi" and the progress bar.
    void setConteggioCasi(const QString &text);
    QString conteggioCasi() const;
    QProgressBar *progressBar() const { return m_pb1; }

    // The shared selection as it stands; windows read it through
    // core::ui::MainWindow::selezione().
    Selezione selezioneDaiControlli() const;

    // The target value shown on the target button.
    void setValoreSommaDistanza(int value);
    void setModoSomma(bool somma);

    // The boards, for windows that read or colour them.
    core::ui::Grid *numeri() const { return m_fg3; }
    core::ui::Grid *ruote() const { return m_fgi; }
    core::ui::Grid *posizioniR1() const { return m_fgp1; }
    core::ui::Grid *posizioniR2() const { return m_fgp2; }

signals:
    // A toolbar button asked for a window by its object name.
    void finestraRichiesta(const QString &objectName);
    void targetRequested();
    void helpRequested(int context);
    void fineRequested();

private:
    void buildToolbar();
    void buildSelection();
    void layoutPanel();

    void collegaModello();
    void mostraIntervallo();
    void mostraSelezione();
    void mostraColpi();
    void quickRange(int size);

    void numeroClicked(int row, int col);
    void ruotaClicked(int row, int col);
    void posizioneClicked(int gruppo, int col);
    void combo1Changed();
    void combo2Changed();
    void combo4Changed();

    core::ui::SharedSelection &m_selezione;
    QList<QToolButton *> m_toolbar;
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
