#pragma once

#include "core/viewers/Quadratura.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace core::ui {
class Grid;
}

namespace core::viewers::ui {

// The squaring viewer: a case's four numbers at the corners of a square, the
// six pair sums on its sides and diagonals and the sum of all four in the
// middle. Callers fill the corners and the header row, then compute.
class Quadrature : public QWidget
{
    Q_OBJECT

public:
    // A case of two pairs on two wheels, as the analyses pass it.
    struct Caso
    {
        int estrazione = 0;
        QString data;
        int ruota1 = 0;
        std::array<int, 2> coppia1{};
        int ruota2 = 0;
        std::array<int, 2> coppia2{};
    };

    explicit Quadrature(QWidget *parent = nullptr);

    // The corners TxtQ(1..4) and the header row FgD, for callers that write them.
    QLineEdit *TxtQ(int indice) const;
    core::ui::Grid *FgD() const { return m_fgd; }

    // Reads the corners and writes the six sums and the centre.
    void CalcolaQuadratura();
    // Sorts the case's numbers onto the corners (E1 the smallest, clockwise
    // from the top right), writes the header row, then computes.
    void mostraCaso(const Caso &caso);
    // The sums the labels show since the latest computation.
    const Quadratura &risultato() const { return m_risultato; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void carica();

    core::ui::Grid *m_fgd = nullptr;
    std::array<QLineEdit *, 4> m_txtQ{};
    QLabel *m_lblSO1 = nullptr;
    QLabel *m_lblSO2 = nullptr;
    QLabel *m_lblSv1 = nullptr;
    QLabel *m_lblSv2 = nullptr;
    QLabel *m_lblSD1 = nullptr;
    QLabel *m_lblSD2 = nullptr;
    QLabel *m_lblTS = nullptr;
    Quadratura m_risultato;
};

} // namespace core::viewers::ui
