#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include "core/ui/MainWindow.h"
#include "core/ui/WindowRegistry.h"

#include <functional>
#include <memory>

class QMdiArea;
class QScrollArea;
class QMdiSubWindow;
namespace core::windows {
class SelectionPanel;
}
namespace core::ui {
class SharedSelection;
}

namespace core::windows {

// The program's main window: the selection panel across the top and the
// parent of every analysis window. It owns the shared selection and is the
// core::ui::MainWindow every window reaches. The program's table of windows
// gives each window's object name, caption and factory; a window with no
// factory yet opens as an empty child with its caption.
class Container : public QMainWindow, public core::ui::MainWindow
{
    Q_OBJECT

public:
    using Fabbrica = std::function<QWidget *()>;

    explicit Container(core::ui::WindowRegistry registro = {}, QWidget *parent = nullptr);
    ~Container() override;

    // The loading: the palette and tables, the selection panel, the range.
    void carica();

    // Public operations other windows call.
    void SettaValoriBase();
    void Settaggi();
    void CaricaFormazioniNumeri();
    void ImpostazioniArchivioModello() {}

    core::ui::SharedSelection &selezione() override { return *m_selezione; }
    core::SharedState &stato() override;
    // Shows the window (loading it on its first showing) and brings it to the front.
    QWidget *apriFinestra(const QString &objectName) override;
    QWidget *finestra(const QString &objectName) const; // nullptr when never opened

    // Adds or replaces one entry of the table of windows.
    void registraFinestra(core::ui::WindowEntry elemento);
    void registraFinestra(const QString &objectName, const QString &titolo, Fabbrica fabbrica);
    const core::ui::WindowRegistry &registro() const { return m_registro; }

    // What the target button does to the picker once shown: show the draw
    // at the range end.
    void setMostraSceltaEstrazione(std::function<void(QWidget *, int)> azione)
    {
        m_mostraSceltaEstrazione = std::move(azione);
    }

    SelectionPanel *pannello() const { return m_pannello; }
    QMdiArea *areaMdi() const { return m_mdi; }

signals:
    void aiutoRichiesto(int contesto);

protected:
    bool eventFilter(QObject *osservato, QEvent *event) override;

private:
    void adattaPannello();
    void colloca(QMdiSubWindow &sottofinestra) const;
    QPoint dentroArea(QPoint dove, QSize dimensione) const;
    const core::ui::WindowEntry *voce(const QString &objectName) const;
    void apriDistanze();
    void fine();

    core::ui::SharedSelection *m_selezione = nullptr;
    QScrollArea *m_scorrimento = nullptr;
    SelectionPanel *m_pannello = nullptr;
    QMdiArea *m_mdi = nullptr;
    core::ui::WindowRegistry m_registro;
    QWidget *apriSeparata(const core::ui::WindowEntry &elemento);

    QHash<QString, QPointer<QMdiSubWindow>> m_aperte;
    QHash<QString, QPointer<QWidget>> m_separate; // open top-level windows of the table
    std::function<void(QWidget *, int)> m_mostraSceltaEstrazione;
};

} // namespace core::windows
