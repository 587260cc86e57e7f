#pragma once

#include <QWidget>

#include <vector>

namespace core {
struct TabelleNumeri;
}
namespace core::ui {
class Grid;
class MainWindow;
} // namespace core::ui
class QListWidget;
class QPushButton;

namespace spy_numbers::ui {

// "Selezione formazioni numeriche classiche": a classic formation chosen in
// the list and a class by its index marks its numbers on the dialog's board;
// a copy puts them on a board of the spy-numbers window, opening that window
// again when it was closed, and closes the dialog.
class FormSelezione : public QWidget
{
    Q_OBJECT

public:
    FormSelezione(core::ui::MainWindow &principale, const core::TabelleNumeri &tabelle,
                  QWidget *parent = nullptr);

    // The numbers of the class the last index click marked, ascending.
    const std::vector<int> &numeriMarcati() const { return m_marcati; }

private:
    void indiceCliccato(int riga, int colonna);
    void copia(bool inRilevazione);
    void chiudi();

    core::ui::MainWindow &m_principale;
    const core::TabelleNumeri &m_tabelle;
    std::vector<int> m_marcati;
    core::ui::Grid *m_fg90 = nullptr;
    QListWidget *m_list1 = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;
    core::ui::Grid *m_fg2 = nullptr;
};

} // namespace spy_numbers::ui
