#pragma once

#include "archive/EntryBoxes.h"
#include "archive/ScritturaEstrazioni.h"
#include "archive/ui/EsecuzioneArchivio.h"
#include "archive/ui/PitturaArchivio.h"

#include <QWidget>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QTabWidget;
namespace archive::ui {
class CalendarioArchivio;
class CasellaEstrazione;
class PaginaAggiornamenti;
class PaginaElenco;
class PaginaSalvataggi;
} // namespace archive::ui
namespace core::ui {
class Grid;
class MainWindow;
} // namespace core::ui
namespace core::viewers::ui {
class DrawChooser;
}

namespace archive::ui {

// "Gestione archivio DB": browse, enter, correct and delete the draws of the
// archive, its calendar, the list of its draws, the exports and the update
// from the archive text file. Every change of the archive is written in one
// transaction, then the draw store is rebuilt and the header refreshed.
class archivio : public QWidget
{
    Q_OBJECT

public:
    explicit archivio(core::ui::MainWindow &principale, QWidget *parent = nullptr);
    ~archivio() override;

    // The window's load, run by every opening.
    void carica();
    // After every change of the archive: the header, the draw on display and
    // the calendar read again from the store.
    void ImpostaIntestazione();
    void CaricaEstrazione();
    // The rebuild of the draw store, then the list painted again.
    bool CaricaArchivioExNovo();

    // Browses to draw d (brought into the bar's range) and shows it.
    void mostraEstrazione(int d);
    void mostraPrimaPagina();
    // "Imposta data": the date picker takes the date of the draw on display.
    void impostaData();
    EsecuzioneArchivio &esecuzione() { return m_esecuzione; }

    QTabWidget *SSTab1() const { return m_tab; }
    core::ui::Grid *Fg1() const;
    core::ui::Grid *FgDB() const;
    CasellaEstrazione *txtin(int k) const { return m_txtin[static_cast<std::size_t>(k - 1)]; }
    PaginaElenco *elenco() const { return m_elenco; }
    PaginaAggiornamenti *aggiornamenti() const { return m_aggiornamenti; }
    PaginaSalvataggi *salvataggi() const { return m_salvataggi; }

private:
    QWidget *costruisciGestione();
    QWidget *costruisciIntestazione(QWidget *page);
    QWidget *costruisciScorrimento(QWidget *page);
    QWidget *costruisciCaselle(QWidget *page);
    QWidget *costruisciData(QWidget *page);
    QWidget *costruisciComandi(QWidget *page);

    void scorri(int value);
    void cercaIndiceDaEtichetta();
    void impostaDataOdierna();
    void dataCliccata();
    void scegliEstrazione(int d, const QString &date);
    QString dataScelta() const;     // the date picker's date, dd/mm/yyyy
    QString dataEstrazione() const; // LBLESTRAZIONE, the draw on display
    archive::Ruote ruoteDalleCaselle() const;
    void salva();
    void modifica();
    void elimina();
    void azzera();
    void incolla();
    void collegaSito();

    core::ui::MainWindow &m_principale;
    EsecuzioneArchivio m_esecuzione;
    int m_estrazioneCorrente = 0;

    QTabWidget *m_tab = nullptr;
    QLabel *m_lblAggiornato = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label5 = nullptr;
    core::viewers::ui::DrawChooser *m_scelta = nullptr;
    QLabel *m_panDC = nullptr;
    QLabel *m_lblEstrazione = nullptr;
    QLabel *m_labelPM = nullptr;
    QLabel *m_labelPA = nullptr;
    Caselle m_txtin{};
    QLineEdit *m_text1 = nullptr;
    QCalendarWidget *m_monthView1 = nullptr;
    CalendarioArchivio *m_calendario = nullptr;
    PaginaElenco *m_elenco = nullptr;
    PaginaSalvataggi *m_salvataggi = nullptr;
    PaginaAggiornamenti *m_aggiornamenti = nullptr;
};

// The factory of the program's table of windows.
QWidget *creaArchivio(core::ui::MainWindow &principale);

} // namespace archive::ui
