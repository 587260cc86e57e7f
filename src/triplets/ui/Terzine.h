#pragma once

#include "triplets/ui/EsecuzioneTerzine.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QLabel;
namespace core::ui {
class Grid;
class MainWindow;
} // namespace core::ui

namespace triplets::ui {

// The triplet lab: the base-case search over the shared range, the presence
// count of every terzina over the cases not yet covered, the choice of up to
// five terzine with the compact view and summary after each, and the views of
// one case in the mini draw list and in the outcome chronology.
//
// The window builds and names the controls and turns their clicks into the
// runs of EsecuzioneTerzine, which keeps the lab it showed (cases, outcome
// table, choices, counts); every later step reads that, never the cells. What
// it needs of the main window goes through core::ui::MainWindow.
class Terzine : public QWidget
{
    Q_OBJECT

public:
    // principale: the main window, for the shared selection, the count box,
    // the progress bar and the viewers the case views fill.
    explicit Terzine(core::ui::MainWindow &principale, QWidget *parent = nullptr);

    core::ui::Grid *FG1() const { return m_fg1; }
    core::ui::Grid *fg2() const { return m_fg2; }
    core::ui::Grid *FG3() const { return m_fg3; }
    core::ui::Grid *fgx() const { return m_fgx; }
    core::ui::Grid *fgt() const { return m_fgt; }
    core::ui::Grid *FgK() const { return m_fgk; }
    core::ui::Grid *FgP() const { return m_fgp; }
    core::ui::Grid *FgT5() const { return m_fgt5; }
    QTabWidget *SSTab1() const { return m_sstab1; }
    QTabWidget *SSTab2() const { return m_sstab2; }

    const triplets::LaboratorioTerzine &laboratorio() const { return m_esecuzione.laboratorio(); }
    const triplets::PresenzeTerzine &presenze() const { return m_esecuzione.presenze(); }

    // "Numeri ripetuti": the two ambi of a base case may share a number.
    bool numeriRipetuti() const;

    // "RICAVA SITUAZIONE BASE": the base cases, then the presence count.
    void ricavaSituazioneBase();
    // The hidden " C2 quantificazione presenze terni per ambo": the presence count.
    void quantificazionePresenze();
    // The hidden "C5 VISUALIZZA COMPATTO": the compact view and the summary.
    void visualizzaCompatto();
    // Double clicks: the terzine of one count, the choice of a terzina, a case.
    void elencaTerzine(int riga);
    void scegliTerzina(int riga);
    void apriCaso(int riga, int colonna);

    // The print buttons print here when the machine has no printer; empty is
    // the program folder.
    void setCartellaStampa(const QString &cartella) { m_cartellaStampa = cartella; }

private:
    void creaGriglie();
    void creaComandi();
    QWidget *paginaGriglia(core::ui::Grid *grid, const char *nomeCopia, const char *nomeStampa,
                           bool orizzontale);
    QWidget *paginaRiepilogo();
    void carica();
    void stampa(core::ui::Grid *grid, bool orizzontale);
    void dipingiPresenze();
    void dipingiCompatto();
    void apriEstrazione(const triplets::CasoBase &caso);
    void apriCronologia(const triplets::CasoBase &caso);

    core::ui::MainWindow &m_principale;
    core::ui::Grid *m_fg1 = nullptr;
    core::ui::Grid *m_fg2 = nullptr;
    core::ui::Grid *m_fg3 = nullptr;
    core::ui::Grid *m_fgx = nullptr;
    core::ui::Grid *m_fgt = nullptr;
    core::ui::Grid *m_fgk = nullptr;
    core::ui::Grid *m_fgp = nullptr;
    core::ui::Grid *m_fgt5 = nullptr;
    QTabWidget *m_sstab1 = nullptr;
    QTabWidget *m_sstab2 = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;
    QPushButton *m_command5 = nullptr;
    QCheckBox *m_chnu = nullptr;
    QLabel *m_label2 = nullptr;
    QString m_cartellaStampa;

    EsecuzioneTerzine m_esecuzione;
};

} // namespace triplets::ui
