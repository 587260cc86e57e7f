#include "core/windows/Container.h"

#include "core/SharedState.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/SharedSelection.h"
#include "core/windows/SelectionPanel.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace core::windows {

Container::Container(core::ui::WindowRegistry registro, QWidget *parent)
    : QMainWindow(parent), m_registro(std::move(registro))
{
    m_selezione = new core::ui::SharedSelection(shared().archivio, this);
    setObjectName(QStringLiteral("Container"));
    setWindowTitle(QStringLiteral("Vordanetto 2027"));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The panel keeps its height; on a screen too narrow for it, it scrolls
    // sideways instead of squeezing its controls onto each other.
    m_scorrimento = new QScrollArea(central);
    m_scorrimento->setObjectName(QStringLiteral("ScorrimentoPannello"));
    m_scorrimento->setFrameShape(QFrame::NoFrame);
    m_scorrimento->setWidgetResizable(true);
    m_scorrimento->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scorrimento->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pannello = new SelectionPanel(*m_selezione);
    m_scorrimento->setWidget(m_pannello);
    m_scorrimento->installEventFilter(this);
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    // A window larger than the work area (a small screen, a main window made
    // smaller) is reached whole through the area's scroll bars.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->viewport()->installEventFilter(this);
    layout->addWidget(m_scorrimento);
    layout->addWidget(m_mdi, 1);
    setCentralWidget(central);
    core::ui::HelpSystem::instance().installShortcut(this);

    connect(m_pannello, &SelectionPanel::finestraRichiesta, this,
            [this](const QString &nome) { apriFinestra(nome); });
    connect(m_pannello, &SelectionPanel::distanzaRichiesta, this, &Container::apriDistanze);
    connect(m_pannello, &SelectionPanel::aiutoRichiesto, this, &Container::aiutoRichiesto);
    connect(m_pannello, &SelectionPanel::fineRichiesta, this, &Container::fine);
}

bool Container::eventFilter(QObject *osservato, QEvent *event)
{
    if (osservato == m_scorrimento &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        adattaPannello();
    // A work area that shrinks (the panel taking a scroll bar, a smaller main
    // window) brings back inside every window it would cut.
    if (osservato == m_mdi->viewport() && event->type() == QEvent::Resize)
        for (const QPointer<QMdiSubWindow> &sottofinestra : std::as_const(m_aperte))
            if (sottofinestra)
                sottofinestra->move(dentroArea(sottofinestra->pos(), sottofinestra->size()));
    return QMainWindow::eventFilter(osservato, event);
}

void Container::adattaPannello()
{
    const bool stretto = m_scorrimento->width() < m_pannello->minimumSizeHint().width();
    m_scorrimento->setFixedHeight(
        m_pannello->sizeHint().height() +
        (stretto ? m_scorrimento->horizontalScrollBar()->sizeHint().height() : 0));
}

void Container::carica()
{
    SettaValoriBase();
    Settaggi();
    m_pannello->carica();
    CaricaFormazioniNumeri();
    ImpostazioniArchivioModello();
    adattaPannello();
}

void Container::SettaValoriBase()
{
    // The palette and the wheel letters are constants of the program; nothing
    // is left to build at run time.
}

void Container::Settaggi()
{
    CostruisciTabelleCoppie(shared().coppie);
}

void Container::CaricaFormazioniNumeri()
{
    core::CaricaFormazioniNumeri(shared().tabelle);
}

Container::~Container()
{
    // The windows go before the selection they read.
    for (const QPointer<QMdiSubWindow> &sottofinestra : std::as_const(m_aperte))
        delete sottofinestra.data();
}

const core::ui::WindowEntry *Container::voce(const QString &objectName) const
{
    for (const core::ui::WindowEntry &elemento : m_registro)
        if (elemento.objectName == objectName)
            return &elemento;
    return nullptr;
}

void Container::registraFinestra(core::ui::WindowEntry elemento)
{
    for (core::ui::WindowEntry &existing : m_registro)
        if (existing.objectName == elemento.objectName) {
            existing = std::move(elemento);
            return;
        }
    m_registro.push_back(std::move(elemento));
}

void Container::registraFinestra(const QString &objectName, const QString &titolo,
                                 Fabbrica fabbrica)
{
    registraFinestra(core::ui::WindowEntry{
        objectName, titolo, [fabbrica = std::move(fabbrica)](core::ui::MainWindow &) {
            return fabbrica ? fabbrica() : nullptr;
        }});
}

QWidget *Container::finestra(const QString &objectName) const
{
    if (QWidget *finestra = m_separate.value(objectName))
        return finestra;
    QMdiSubWindow *sottofinestra = m_aperte.value(objectName);
    return sottofinestra ? sottofinestra->widget() : nullptr;
}

QWidget *Container::apriSeparata(const core::ui::WindowEntry &elemento)
{
    QPointer<QWidget> &finestra = m_separate[elemento.objectName];
    if (!finestra) {
        finestra = elemento.factory ? elemento.factory(*this) : nullptr;
        if (!finestra)
            return nullptr;
        finestra->setObjectName(elemento.objectName);
        finestra->setWindowTitle(elemento.caption);
        // Closing it unloads it, as for the windows inside the main window.
        finestra->setAttribute(Qt::WA_DeleteOnClose, true);
        core::ui::HelpSystem::instance().installShortcut(finestra);
    }
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
    return finestra;
}

// A fixed window keeps only the close button on its frame; inside the main
// window the sub-window's flags decide the buttons. A window made with only
// the close button is fixed too.
static bool fissa(const core::ui::WindowEntry *elemento, const QWidget &finestra)
{
    return (elemento && elemento->fixed) ||
           finestra.windowFlags().testFlag(Qt::CustomizeWindowHint);
}

static Qt::WindowFlags cornice(bool fissa)
{
    if (!fissa)
        return {};
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

core::SharedState &Container::stato()
{
    return core::shared();
}

QWidget *Container::apriFinestra(const QString &objectName)
{
    if (const core::ui::WindowEntry *elemento = voce(objectName); elemento && elemento->detached)
        return apriSeparata(*elemento);
    QMdiSubWindow *sottofinestra = m_aperte.value(objectName);
    if (!sottofinestra) {
        const core::ui::WindowEntry *elemento = voce(objectName);
        QWidget *finestra = elemento && elemento->factory ? elemento->factory(*this) : nullptr;
        if (!finestra) {
            finestra = new QWidget;
            finestra->resize(640, 400);
        }
        finestra->setObjectName(objectName);
        if (elemento)
            finestra->setWindowTitle(elemento->caption);
        const bool fisso = fissa(elemento, *finestra);
        sottofinestra = m_mdi->addSubWindow(finestra, cornice(fisso));
        sottofinestra->resize(
            sottofinestra->sizeHint().expandedTo(finestra->size() + QSize(16, 32)));
        if (fisso)
            sottofinestra->setFixedSize(sottofinestra->size());
        // Closing a window unloads it: the next showing loads it afresh.
        sottofinestra->setAttribute(Qt::WA_DeleteOnClose, true);
        m_aperte.insert(objectName, sottofinestra);
        colloca(*sottofinestra);
    }
    sottofinestra->show();
    sottofinestra->widget()->show();
    m_mdi->setActiveSubWindow(sottofinestra);
    sottofinestra->raise();
    return sottofinestra->widget();
}

// The usual cascade, one step further for every window already open, moved
// back inside the work area where it would cross an edge.
void Container::colloca(QMdiSubWindow &sottofinestra) const
{
    constexpr int Passo = 24;
    const QSize area = m_mdi->viewport()->size();
    int aperte = 0;
    for (const QPointer<QMdiSubWindow> &other : m_aperte)
        if (other && other != &sottofinestra && other->isVisible())
            ++aperte;
    const int giri = std::max(1, std::min(area.width(), area.height()) / 2 / Passo);
    const int scarto = (aperte % giri) * Passo;
    sottofinestra.move(dentroArea(QPoint(scarto, scarto), sottofinestra.size()));
}

// Where a window of that size at that place lies wholly inside the work
// area; one larger than the area goes to its top-left corner.
QPoint Container::dentroArea(QPoint dove, QSize dimensione) const
{
    const QSize area = m_mdi->viewport()->size();
    return {std::max(0, std::min(dove.x(), area.width() - dimensione.width())),
            std::max(0, std::min(dove.y(), area.height() - dimensione.height()))};
}

void Container::apriDistanze()
{
    QWidget *scelta = apriFinestra(QStringLiteral("Distanze2"));
    // The picker shows the draw at the range end.
    if (m_mostraSceltaEstrazione)
        m_mostraSceltaEstrazione(scelta, m_pannello->fine());
}

void Container::fine()
{
    // Closes the archive and the program database, then ends at once.
    shared().chiudiArchivio();
    shared().RsParametri.reset();
    shared().databaseProgramma.reset();
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

} // namespace core::windows
