#pragma once

#include "ProgrammaInCartella.h"
#include "RealArchive.h"
#include "archive/ui/archivio.h"
#include "core/SharedState.h"

#include <QTest>

// The program as the archive window finds it: the program in a folder of its
// own, with the address of the draws' site, and the archive window open.
class FinestraDiProva : public ProgrammaInCartella
{
public:
    FinestraDiProva(const std::string &name,
                    const std::vector<archive::ArchiveTextFile::Draw> &draws,
                    const std::string &ini = {})
        : ProgrammaInCartella(name, draws, ini)
    {
        core::shared().IndirizzoSito = "http://www.sito-estrazioni.example/";
        m_window =
            qobject_cast<archive::ui::archivio *>(main()->apriFinestra(QStringLiteral("archivio")));
    }

    archive::ui::archivio *window() const { return m_window; }

    // A control of the archive window, else of the main window: both have a
    // Command1 and a Combo1.
    template <typename T> T *child(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            found = main()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("missing control %s", name);
        return found;
    }

private:
    archive::ui::archivio *m_window = nullptr;
};
