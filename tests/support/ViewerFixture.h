#pragma once

#include "core/SharedState.h"
#include "core/TabelleCoppie.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"

#include <QDir>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <array>
#include <cstdio>

// The shared draw store filled with `count` synthetic draws on consecutive
// days from 1 January 2020: wheel w of draw d holds five numbers derived from
// d and w, which a test overwrites where it needs particular ones.
namespace fixture {

inline void archivio(int count)
{
    core::shared().reimposta();
    core::ArchivioEstrazioni &a = core::shared().archivio;
    for (int d = 1; d <= count; ++d) {
        char date[32];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", (d - 1) % 28 + 1, (d - 1) / 28 % 12 + 1,
                      2020 + (d - 1) / 336);
        a.setData(d, date);
        for (int w = 0; w < 11; ++w) {
            const int base = (d * 7 + w * 11) % 85;
            for (int p = 1; p <= 5; ++p)
                a.setNumero(d, w, p, static_cast<std::int16_t>(base + p));
        }
    }
    a.chiudiCaricamento(count);
    a.costruisciIndici(1);
    core::CostruisciTabelleCoppie(core::shared().coppie);
}

inline void ruota(int d, int w, std::array<int, 5> numeri)
{
    for (int p = 1; p <= 5; ++p)
        core::shared().archivio.setNumero(d, w, p,
                                          static_cast<std::int16_t>(numeri[std::size_t(p - 1)]));
}

// The store grows or shrinks to count draws, as an archive rebuild leaves it.
inline void ridimensiona(int count)
{
    core::ArchivioEstrazioni &a = core::shared().archivio;
    for (int d = a.numeroEstrazioni() + 1; d <= count; ++d) {
        char date[32];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", (d - 1) % 28 + 1, (d - 1) / 28 % 12 + 1,
                      2020 + (d - 1) / 336);
        a.setData(d, date);
    }
    a.chiudiCaricamento(count);
    a.costruisciIndici(1);
}

inline QColor colore(std::uint32_t bgr)
{
    return core::ui::Colours::toQColor(core::vbcolour::Colour{bgr});
}

template <typename T> T *child(const QWidget &window, const QString &name)
{
    T *widget = window.findChild<T *>(name);
    if (!widget)
        qFatal("no child %s", qPrintable(name));
    return widget;
}

inline void clickCell(core::ui::Grid *grid, int row, int col)
{
    QTableView *view = grid->view();
    const QRect rect = view->visualRect(grid->model().index(row, col));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

// Saves a picture of the window when VORDANETTO_SCREENSHOTS names a folder.
inline void screenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("VORDANETTO_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace fixture
