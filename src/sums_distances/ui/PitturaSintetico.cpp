#include "sums_distances/ui/PitturaSintetico.h"

#include "core/VbText.h"
#include "core/ui/Grid.h"
#include "sums_distances/ui/PitturaCasi.h"

#include <QStringList>

namespace statistiche {

namespace {

using sommedistanze::RigaDettaglio;
using vbcolour::rgb;

const std::string &testo(const RigaDettaglio &riga, int col)
{
    return riga[static_cast<std::size_t>(col)].testo;
}

// The "00" format of a cell's text: an empty cell stays empty.
QString dueCifre(const std::string &t)
{
    if (t.empty())
        return {};
    return QString::fromStdString(
        vbtext::twoDigits(static_cast<int>(vbtext::roundHalfEven(vbtext::leadingNumber(t)))));
}

QStringList previsione(const RigaDettaglio &riga)
{
    QStringList numeri;
    for (int c = colonna::Ambata; c <= colonna::UltimoAbbinamento; ++c)
        numeri << dueCifre(testo(riga, c));
    return numeri;
}

} // namespace

QString ambiSecchi(const RigaDettaglio &riga)
{
    const QStringList numeri = previsione(riga);
    QStringList ambi;
    for (qsizetype i = 1; i < numeri.size(); ++i)
        ambi << numeri[0] + QLatin1Char('-') + numeri[i];
    return ambi.join(QStringLiteral("  "));
}

QString cinquina(const RigaDettaglio &riga)
{
    return previsione(riga).join(QLatin1Char('-'));
}

void riempiSintetico(ui::Grid &fgpr, const std::vector<RigaDettaglio> &righe, int numeroEstrazioni,
                     int colpi)
{
    ui::GridModel &m = fgpr.model();
    {
        const ui::GridModel::Bulk bulk(m);
        m.setRows(1);
        m.setRows(1 + static_cast<int>(righe.size()));
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const RigaDettaglio &riga = righe[i];
            const int estrazione = static_cast<int>(vbtext::leadingNumber(testo(riga, 1)));
            m.setRowTexts(
                1 + static_cast<int>(i),
                {QString(), QString::fromStdString(testo(riga, 2)),
                 QString::fromStdString(testo(riga, 4) + ' ' + testo(riga, 10)),
                 QString::fromStdString(testo(riga, colonna::Ambata)), ambiSecchi(riga),
                 cinquina(riga),
                 QStringLiteral("%1 di %2").arg(numeroEstrazioni - estrazione).arg(colpi)});
        }
    }
    fgpr.autoSize(0, fgpr.cols() - 1);
    const int ultima = fgpr.rows() - 1;
    if (ultima < 1)
        return;
    m.setBackground(ui::CellRange{1, 2, ultima, 2}, rgb(255, 180, 180));
    m.setForeground(ui::CellRange{1, 3, ultima, 3}, vbcolour::Colour{0xFF0000});
    m.setBold(ui::CellRange{1, 3, ultima, 3}, true);
    m.setBackground(ui::CellRange{1, 4, ultima, 4}, rgb(255, 255, 200));
    m.setBackground(ui::CellRange{1, 5, ultima, 5}, rgb(200, 255, 200));
}

} // namespace statistiche
