#include "archive/ui/PitturaArchivio.h"

#include "archive/Calendar.h"
#include "archive/ControlloAggiornamenti.h"
#include "archive/ui/CasellaEstrazione.h"
#include "core/ArchivioEstrazioni.h"
#include "core/Palette.h"
#include "core/VbText.h"
#include "core/ui/Grid.h"
#include "core/ui/GridSource.h"

#include <QLabel>
#include <QListWidget>

namespace archive::ui {

namespace {

// The draws as the grid's rows: column 1 the date, 2..12 the wheel fields.
class SorgenteEstrazioni : public core::ui::GridSource
{
public:
    explicit SorgenteEstrazioni(Estrazioni draws) : m_draws(std::move(draws)) {}

    int rows() const override { return static_cast<int>(m_draws->size()); }
    QString text(int row, int col) const override
    {
        const ArchiveTextFile::Draw &draw = (*m_draws)[static_cast<std::size_t>(row)];
        if (col == 1)
            return QString::fromStdString(draw.date);
        if (col >= 2 && col < 2 + ArchiveTextFile::Wheels)
            return QString::fromStdString(draw.wheels[static_cast<std::size_t>(col - 2)]);
        return {};
    }

private:
    Estrazioni m_draws;
};

} // namespace

void dipingiIntestazione(QLabel &aggiornato, QLabel &numero, const core::ArchivioEstrazioni &store)
{
    const int n = store.numeroEstrazioni();
    aggiornato.setText(n > 0 ? QString::fromStdString(store.data(n)) : QString());
    numero.setText(QString::number(n));
}

void dipingiEstrazione(QLabel &indice, QLabel &data, const Caselle &caselle, QLabel &mensile,
                       QLabel &annuale, const core::ArchivioEstrazioni &store, int d)
{
    const bool shown = d > 0;
    indice.setText(shown ? QString::number(d) : QString());
    data.setText(shown ? QString::fromStdString(store.data(d)) : QString());
    for (int w = 0; w < 11; ++w)
        for (int p = 1; p <= 5; ++p)
            caselle[static_cast<std::size_t>(5 * w + p - 1)]->setText(
                shown ? QString::fromStdString(core::vbtext::twoDigits(store.numero(d, w, p)))
                      : QString());
    mensile.setText(shown ? QString::number(store.progressivoMese(d)) : QString());
    annuale.setText(shown ? QString::number(store.progressivoAnno(d)) : QString());
}

void dipingiCaselle(const Caselle &caselle, const archive::TestiCaselle &texts)
{
    for (std::size_t k = 0; k < caselle.size(); ++k)
        caselle[k]->setText(QString::fromStdString(texts[k]));
}

void dipingiRighe(QListWidget &list, const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        list.addItem(QString::fromStdString(line));
}

void dipingiEstrazioni(core::ui::Grid &grid, Estrazioni draws)
{
    grid.setRows(1);
    grid.model().setSource(std::make_shared<SorgenteEstrazioni>(std::move(draws)));
}

void dipingiCalendario(core::ui::Grid &grid, const archive::CalendarioAnno &calendar)
{
    core::ui::GridModel &model = grid.model();
    const int cols = 3 + static_cast<int>(calendar.giorni.size());
    model.setRows(1);
    model.setCols(cols);
    QStringList header{QString(), QStringLiteral("A"), QStringLiteral("M")};
    for (const int day : calendar.giorni)
        header << QString::number(day);
    model.setRowTexts(0, header);
    for (const auto &month : calendar.mesi) {
        QStringList texts{QString(), QString::number(calendar.anno), QString::number(month.mese)};
        for (const int day : calendar.giorni) {
            const int weekday = month.giornoSettimana[static_cast<std::size_t>(day)];
            texts << (weekday ? QString::number(weekday) : QString());
        }
        model.addRow(texts);
    }
    for (int c = 0; c < cols; ++c)
        grid.setColAlignment(c, Qt::AlignCenter);
    grid.setColWidth(0, 150);
    grid.setColWidth(1, 600);
    grid.setColWidth(2, 400);
    for (int c = 3; c < cols; ++c)
        grid.setColWidth(c, 260);
    const int last = model.rows() - 1;
    if (last < 1)
        return;
    model.setBold(core::ui::CellRange{1, 1, last, 2}, true);
    model.setBackground(core::ui::CellRange{1, 1, last, 1}, core::palette::GialloChiaro);
    model.setBackground(core::ui::CellRange{1, 2, last, 2}, core::palette::VerdeChiaro);
    const auto &latest = calendar.mesi.back().giornoSettimana;
    for (int c = cols - 1; c >= 3; --c)
        if (latest[static_cast<std::size_t>(calendar.giorni[static_cast<std::size_t>(c - 3)])]) {
            grid.setCurrentCell(last, c);
            grid.setFocus();
            return;
        }
}

void dipingiSigleGiorni(core::ui::Grid &grid, const archive::CalendarioAnno &calendar)
{
    core::ui::GridModel &model = grid.model();
    for (std::size_t r = 0; r < calendar.mesi.size(); ++r)
        for (std::size_t c = 0; c < calendar.giorni.size(); ++c) {
            const int weekday =
                calendar.mesi[r].giornoSettimana[static_cast<std::size_t>(calendar.giorni[c])];
            if (weekday)
                model.setText(static_cast<int>(r) + 1, static_cast<int>(c) + 3,
                              QString::fromStdString(archive::siglaGiorno(weekday)));
        }
}

void dipingiControllo(core::ui::Grid &grid, const std::vector<archive::RigaControllo> &righe)
{
    core::ui::GridModel &model = grid.model();
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const archive::RigaControllo &r = righe[i];
        if (r.stato == archive::StatoRiga::Mancante) {
            model.setBackground(row, 1, core::palette::ArancioMedio);
            continue;
        }
        for (int w = 0; w < ArchiveTextFile::Wheels; ++w)
            if (r.ruotaUguale[static_cast<std::size_t>(w)])
                model.setBackground(row, 2 + w, core::palette::VerdeMedio);
        if (r.stato == archive::StatoRiga::Diversa) {
            model.setForeground(row, 1, core::palette::Rosso);
            model.setBold(row, 1, true);
        }
    }
}

} // namespace archive::ui
