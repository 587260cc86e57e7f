#pragma once

#include <QWidget>

#include <filesystem>

class QCheckBox;
class QLabel;
class QLineEdit;
namespace archive::ui {
class archivio;
}

namespace archive::ui {

// The page "Salvataggi": the draw store exported in the formats of other
// lotto programs, the default location of the Dati.iii export, and the
// editable copy of the site address.
class PaginaSalvataggi : public QWidget
{
    Q_OBJECT

public:
    explicit PaginaSalvataggi(archivio &window);

    void mostraIndirizzo(const QString &address);
    // Label13 from the setting "PercorsoDati.iii", when it is there.
    void caricaPercorsoPredefinito();

    void esportaDatiIii();
    void esportaDati32();
    void esportaNazionale();
    void rendePredefinita();
    void rendePredefinito();

    // The folder of DATI32.III: the setting [Esportazioni] CartellaRDMS3 of
    // vordanetto.ini, else RDMS3 in the program folder.
    static std::filesystem::path cartellaDati32();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mostraCartellaDati32();

    archivio &m_window;
    QLabel *m_label13 = nullptr;
    QLabel *m_notaDati32 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QCheckBox *m_check1 = nullptr;
};

} // namespace archive::ui
