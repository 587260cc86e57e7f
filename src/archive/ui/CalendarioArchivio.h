#pragma once

#include "archive/Calendar.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
namespace core::ui {
class Grid;
class MainWindow;
} // namespace core::ui

namespace archive::ui {

// The calendar of the draws of one year on the page "Gestione estrazioni":
// the year list, the weekday-letter box, the grid Fg1 with one row per month
// and one column per draw day, and its legend. A double click on a day that
// holds a draw of the store tells which draw it is.
class CalendarioArchivio : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarioArchivio(core::ui::MainWindow &principale, QWidget *parent = nullptr);

    // The years 1939..this year; the year of the newest draw is chosen, which
    // loads it (this year when the archive is empty).
    void caricaAnni();
    void CaricaCalendario();
    void ApplicaSigleGiorni();

    core::ui::Grid *Fg1() const { return m_fg1; }

signals:
    // The draw of the double-clicked day, newest first among equal dates.
    void estrazioneScelta(int draw, const QString &date);

private:
    static constexpr int PrimoAnno = 1939;

    std::optional<int> annoUltimaEstrazione() const;
    void doppioClic(int row, int col);

    core::ui::MainWindow &m_principale;
    archive::CalendarioAnno m_calendario;
    QComboBox *m_combo1 = nullptr;
    QCheckBox *m_check2 = nullptr;
    core::ui::Grid *m_fg1 = nullptr;
};

} // namespace archive::ui
