// Screenshots of the triplet lab and the spy quintet over the real archive,
// for looking at them: terzine_schermate FOLDER writes the PNGs there.
#include "RealArchive.h"

#include "app/FinestreApplicazione.h"
#include "core/SharedState.h"
#include "core/ui/Grid.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/ui/SharedSelection.h"
#include "core/windows/Container.h"
#include "core/windows/SelectionPanel.h"
#include "triplets/ui/Terzine.h"
#include "triplets/ui/TerzineSpione.h"

#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include <cstdio>

// Every named widget with its rectangle on the screen, in the form the
// shared layout check reads: name, class, visible, window, parent, clipped
// rectangle, whole rectangle.
void elencaControlli(const QString &file)
{
    // Opening for writing empties an older list, and a file that cannot be opened ends the
    // function with no message.
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    // allWidgets also returns hidden widgets and those of other windows, which is why visibility
    // and window name are written out. Widgets without a name, or with a name Qt gives its own
    // parts, are left out.
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QPoint g = w->mapToGlobal(QPoint(0, 0));
        // The rectangle is cut by each ancestor in turn, up to the top window. A widget wholly
        // outside one of them ends with an empty rectangle, while the whole one below keeps its
        // real size.
        QRect r(g, w->size());
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        const QString parent = w->parentWidget() ? w->parentWidget()->objectName() : QString();
        // The five strings go in with one call, then each number fills the lowest marker left, so
        // the order of the arg calls is the order of the columns.
        out.write(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6 %7 %8 %9\t%10 %11 %12 %13\n")
                      .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                           w->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"),
                           w->window()->objectName(), parent)
                      .arg(r.x())
                      .arg(r.y())
                      .arg(r.width())
                      .arg(r.height())
                      .arg(g.x())
                      .arg(g.y())
                      .arg(w->width())
                      .arg(w->height())
                      .toUtf8());
    }
}

// Drives the real windows through their buttons and signals and saves a picture after each stage.
// The order matters, because each step works on what the one before left on the screen. It ends
// with 1 when the real archive cannot be loaded or the spy window does not open.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    if (!caricaArchivioReale(core::shared().archivio))
        return 1;
    core::windows::Container main(app::registroFinestre());
    main.carica();
    main.selezione().setInizio(1);
    main.selezione().setFine(core::shared().archivio.numeroEstrazioni());
    main.resize(1366, 768);
    main.show();
    // Pending layout and paint events are handled first, so the picture shows the state after the
    // last action. The folder must already exist, since saving does not create it.
    const auto grab = [&](const QString &name) {
        QApplication::processEvents();
        main.grab().save(folder + "/" + name + ".png");
    };
    auto *lab = qobject_cast<triplets::ui::Terzine *>(main.apriFinestra(QStringLiteral("Terzine")));
    lab->parentWidget()->move(0, 0);
    lab->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    grab(QStringLiteral("terzine-1-ricerca"));
    // The double click on fgx lists the triplets of the highest count, and the one on fgt chooses
    // the first of them. The choice changes the counts, so the second round starts again from fgx.
    for (int scelta = 0; scelta < 2; ++scelta) {
        emit lab->fgx()->doubleClicked(1, 0);
        emit lab->fgt()->doubleClicked(1, 2);
    }
    grab(QStringLiteral("terzine-2-scelte"));
    lab->SSTab2()->setCurrentIndex(1);
    grab(QStringLiteral("terzine-3-compatto"));
    lab->SSTab2()->setCurrentIndex(2);
    grab(QStringLiteral("terzine-4-riepilogo"));
    // Written with the summary page in front, so widgets on the other two pages are listed as
    // hidden.
    elencaControlli(folder + QStringLiteral("/terzine-controlli.txt"));
    // The two prints, as PDF files in the folder when the machine has no printer.
    lab->setCartellaStampa(folder);
    core::ui::ScriptedPrompts prompts;
    for (const char *stampa : {"Command11", "Command7"}) {
        // Each print asks for confirmation once, so one yes has to be queued before its click.
        prompts.queueConfirm(true);
        lab->findChild<QToolButton *>(QLatin1String(stampa))->click();
    }
    std::printf("lab %dx%d, subwindow %dx%d; cases %d\n", lab->width(), lab->height(),
                lab->parentWidget()->width(), lab->parentWidget()->height(),
                lab->laboratorio().casi());
    lab->parentWidget()->close();

    // Opened as a user opens it, from the panel's "3", where the main window places it.
    main.pannello()->findChild<QToolButton *>(QStringLiteral("Command16"))->click();
    auto *spia =
        qobject_cast<triplets::ui::TerzineSpione *>(main.finestra(QStringLiteral("TerzineSpione")));
    // The window is looked up by name after the click, and a null here means that the button
    // opened nothing.
    if (!spia)
        return 1;
    grab(QStringLiteral("spione-0-apertura"));
    spia->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    grab(QStringLiteral("spione-1-ricerca"));
    // The value is set 40 below the number of draws before elabora runs, and the double click and
    // CercaAmbi then work on that result.
    spia->HsFine()->setValue(core::shared().archivio.numeroEstrazioni() - 40);
    spia->elabora();
    emit spia->FgE()->doubleClicked(1, 0);
    spia->CercaAmbi();
    grab(QStringLiteral("spione-2-compagni"));
    elencaControlli(folder + QStringLiteral("/spione-controlli.txt"));
    std::printf("spy %dx%d, subwindow %dx%d\n", spia->width(), spia->height(),
                spia->parentWidget()->width(), spia->parentWidget()->height());
    return 0;
}
