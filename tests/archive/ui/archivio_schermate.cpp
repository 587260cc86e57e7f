// Screenshots of the archive window's four pages over the real archive, for
// looking at them: archivio_schermate FOLDER writes one PNG per page there.
#include "FinestraDiProva.h"
#include "archive/ui/PaginaAggiornamenti.h"
#include "core/ui/ScriptedPrompts.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTabWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    archive::ArchiveTextFile::Result real =
        archive::ArchiveTextFile::read(VORDANETTO_SHARED_DATA "/archivio-1939-2026.txt");
    if (!real.ok())
        return 1;
    // The archive without its last five draws, and two draws altered.
    std::vector<archive::ArchiveTextFile::Draw> draws(real.draws.begin(), real.draws.end() - 5);
    // Third from the end, and in the next line eighth from the end. The subtraction is unsigned,
    // so at least eight draws must be left here, which means thirteen in the file read above.
    draws[draws.size() - 3].wheels[4] = "01-02-03-04-05";
    draws[draws.size() - 8].wheels[9] = "06-07-08-09-10";
    FinestraDiProva f("schermate", draws);
    f.main()->resize(1366, 768);
    f.main()->show();
    QWidget *sub = f.window()->parentWidget();
    sub->show();
    // Pending events are handled first so that a change of page is laid out and painted; otherwise
    // the picture could still show the page before.
    const auto grab = [&](const QString &name) {
        QApplication::processEvents();
        f.main()->grab().save(folder + "/" + name + ".png");
    };
    grab(QStringLiteral("archivio-1-gestione"));
    f.window()->SSTab1()->setCurrentIndex(1);
    grab(QStringLiteral("archivio-2-elenco"));
    f.window()->SSTab1()->setCurrentIndex(2);
    grab(QStringLiteral("archivio-3-salvataggi"));
    f.window()->SSTab1()->setCurrentIndex(3);
    core::ui::ScriptedPrompts prompts;
    // The path must be queued before aggiornaDaFile() runs, because that call asks for a file and
    // takes its answer from here.
    prompts.queueFile(QStringLiteral(VORDANETTO_SHARED_DATA "/ultime-100.txt"));
    f.window()->aggiornamenti()->aggiornaDaFile();
    grab(QStringLiteral("archivio-4-aggiornamenti"));
    // Prints the real sizes, so that a window that does not fit its frame can also be noticed
    // without the pictures.
    std::printf("window %dx%d, subwindow %dx%d at %d,%d; main %dx%d\n", f.window()->width(),
                f.window()->height(), sub->width(), sub->height(), sub->x(), sub->y(),
                f.main()->width(), f.main()->height());
    return 0;
}
