#include "FinestreApplicazione.h"
#include "core/Installazione.h"
#include "core/ui/Localizzazione.h"
#include "core/windows/BloccoAvvio.h"
#include "core/windows/Container.h"
#include "core/windows/Inizio.h"

#include <QApplication>

#include <optional>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vordanetto 2027"));
    QApplication::setWindowIcon(core::ui::iconaProgramma());
    core::ui::installaTraduzioniQt(app);

    const core::Installazione installazione =
        core::Installazione::rileva(QCoreApplication::applicationDirPath().toStdString());
    // Held until the program ends: a second program on the same folder would
    // save over this one's edits, so it leaves before touching anything.
    const std::optional<core::BloccoCartella> blocco =
        core::windows::prendiCartellaAllAvvio(installazione.cartella);
    if (!blocco)
        return 1;

    core::windows::Inizio inizio(installazione);
    if (!inizio.avvia())
        return 1;
    if (inizio.exec() != QDialog::Accepted)
        return 0;

    core::windows::Container container(app::registroFinestre());
    app::registraFinestre(container);
    container.carica();
    container.showMaximized();
    return QApplication::exec();
}
