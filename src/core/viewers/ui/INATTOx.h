#pragma once

#include "core/VbColour.h"

#include <QString>
#include <QWidget>

#include <optional>

class QToolButton;

namespace core::ui {
class Grid;
}

namespace core::viewers::ui {

// The report of the forecasts in play: one text line a row in a fixed-pitch
// font, so that the report's columns line up, and a button that prints it at
// once. A top-level window of its own: it stays open when the main window
// closes.
class INATTOx : public QWidget
{
    Q_OBJECT

public:
    explicit INATTOx(QWidget *parent = nullptr);

    // The report window the analyses share: the one open, else a new one,
    // loaded on its first use and gone when closed.
    static INATTOx *aperta();

    core::ui::Grid *FGA() const { return m_fga; }

    // A new report replaces the whole former one.
    void svuota();
    // Appends a line; returns its row.
    int aggiungiRiga(const QString &linea, bool grassetto = false,
                     std::optional<vbcolour::Colour> sfondo = std::nullopt);
    QStringList righe() const;

    // Where printing writes its PDF on a machine without a printer; the
    // program folder unless set.
    void setCartellaStampa(const QString &folder) { m_cartella = folder; }
    // Prints the report: no dialog, no question, margins of 400 twips.
    bool stampa();

private:
    core::ui::Grid *m_fga = nullptr;
    QToolButton *m_command1 = nullptr;
    QString m_cartella;
};

} // namespace core::viewers::ui
