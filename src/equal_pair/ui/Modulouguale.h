#pragma once

#include "equal_pair/ParametriAmboUguale.h"
#include "equal_pair/RisultatoAmboUguale.h"
#include "equal_pair/ui/EsecuzioneModulouguale.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QRadioButton;
class QTabWidget;

namespace core::ui {
class Grid;
class MainWindow;
} // namespace core::ui

namespace equal_pair::ui {

// The equal-pair analysis window: the order options and the ambata rule of
// the search, its run buttons, and two pages of grids: the detail of the
// cases, and the summary with the cases still in play. Its buttons call the
// run (EsecuzioneModulouguale), which keeps the typed result, and the window
// paints that result; the case views, the copy and the print read it.
class Modulouguale : public QWidget
{
    Q_OBJECT

public:
    explicit Modulouguale(core::ui::MainWindow &principale, QWidget *parent = nullptr);

    core::ui::Grid *FG1() const { return m_fg1; }
    core::ui::Grid *FG2() const { return m_fg2; }
    core::ui::Grid *fg3() const { return m_fg3; }
    QTabWidget *SSTab1() const { return m_sstab1; }

    // The choices of the search, as the option group and the list show them.
    equal_pair::Ordine ordine() const;
    equal_pair::RegolaAmbata regola() const;

    // "ELABORAZIONE", "IN GIOCO" and the chronology of FG1's current row.
    void elaborazione();
    void inGioco();
    void esitiRigaSelezionata();
    // A double click on a case: on its head, draw or date the range start
    // moves to it; elsewhere the case is shown on the square.
    void vistaCaso(int riga, int colonna);

    // Shows a run's result as the run itself does: FG1 rebuilt with one row
    // per case and the summary's marks, scrolled so that its last row is the
    // top one; FG2 written (emptied when there is no case); fg3 with the cases
    // in play, newest first.
    void mostraRisultato(equal_pair::RisultatoAmboUguale risultato);
    const EsecuzioneModulouguale &esecuzione() const { return m_esecuzione; }
    // The case of FG1's current row; none on the header or an empty row.
    std::optional<equal_pair::CasoAmboUguale> casoCorrente() const;

    // "Copia negli appunti" and "Stampa" of the cases in play.
    void copiaInGioco() const;
    void stampaInGioco();
    // Without a printer the print is a PDF here; empty is the program folder.
    void setCartellaStampa(const QString &cartella) { m_cartellaStampa = cartella; }

private:
    void dipingi();
    void creaControlli();
    QWidget *paginaRiepilogo();
    void carica();

    core::ui::Grid *m_fg1 = nullptr;
    core::ui::Grid *m_fg2 = nullptr;
    core::ui::Grid *m_fg3 = nullptr;
    QTabWidget *m_sstab1 = nullptr;
    QComboBox *m_comboambata = nullptr;
    std::array<QRadioButton *, 4> m_ordine{}; // in the order of equal_pair::Ordine
    core::ui::MainWindow &m_principale;
    EsecuzioneModulouguale m_esecuzione;
    QString m_cartellaStampa;
};

// The window as the program's table of windows makes it.
QWidget *creaModulouguale(core::ui::MainWindow &principale);

} // namespace equal_pair::ui
