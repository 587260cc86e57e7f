#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace core::ui {
class Grid;
}

namespace core::viewers::ui {

// "Resoconto storico": the counters of a historical check above its grid,
// with a button that prints the grid at once and one that closes the window.
// A top-level window of its own.
class Storia : public QWidget
{
    Q_OBJECT

public:
    enum Contatore { CasiEsaminati, Coperti, Negativi, Positivi, Percentuale, Contatori };

    explicit Storia(QWidget *parent = nullptr);

    core::ui::Grid *Fg1() const { return m_fg1; }
    QLabel *valore(Contatore c) const { return m_valori[static_cast<std::size_t>(c)]; }
    void setValore(Contatore c, const QString &testo);

    // Where printing writes its PDF on a machine without a printer; the
    // program folder unless set.
    void setCartellaStampa(const QString &folder) { m_cartella = folder; }
    // Prints the grid in portrait, margins of 300 twips, no dialog.
    bool stampa();

private:
    core::ui::Grid *m_fg1 = nullptr;
    std::array<QLabel *, Contatori> m_valori{};
    QPushButton *m_stampa = nullptr;
    QPushButton *m_esce = nullptr;
    QString m_cartella;
};

} // namespace core::viewers::ui
