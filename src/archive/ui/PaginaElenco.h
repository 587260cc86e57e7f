#pragma once

#include "archive/ui/PitturaArchivio.h"

#include <QWidget>

#include "core/VbColour.h"

#include <vector>

class QLabel;
namespace core::ui {
class Grid;
}

namespace archive::ui {

// The page "Elenco estrazioni": every draw of the archive database in date
// order in FgDB, the count read at the window's load, and the buttons that
// scroll the list or bring its current row to the first page.
class PaginaElenco : public QWidget
{
    Q_OBJECT

public:
    explicit PaginaElenco(QWidget *parent = nullptr);

    // The rows read from the archive, and the count Label9 shows of them.
    void mostraEstrazioni(Estrazioni draws);
    void mostraConteggio(int count);

    core::ui::Grid *FgDB() const { return m_fgDB; }

signals:
    // "Selezione estrazione": the list's current row, which is that draw.
    void estrazioneSelezionata(int row);

private:
    void dimensionaColonne();
    void cliccato(int row);
    void coloraRiga(int row, core::vbcolour::Colour colour);

    core::ui::Grid *m_fgDB = nullptr;
    int m_rigaCliccata = 0; // the yellow row, 0 for none
    QLabel *m_label9 = nullptr;
};

} // namespace archive::ui
