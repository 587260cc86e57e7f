#pragma once

#include "core/ui/Colours.h"
#include "core/ui/GridModel.h"
#include "core/ui/GridSource.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

// A small typed result served to a grid, and the same rows written as stored
// cells, so that a test can hold the two side by side. Columns: 0 a label
// ("a", "b", ...), 1 a number served as a number, 2 a date, 3 a wheel code
// in mixed case, or a wheel's name; a row's tag gives its looks: 1 yellow with
// a red date, 2 a bold number and a bold wheel, so that both a number and a
// text column hold bold texts, the widest of the wheels among them; column 3
// has a flood bar of ten percent a row.
struct RigaServita
{
    int numero = 0;
    QString data;
    QString ruota;
    int tag = 0;
};

inline std::vector<RigaServita> righeServite()
{
    return {{12, "05/03/2024", "BA", 0},
            {3, "01/02/2019", "ca", 1},
            {45, "31/12/2019", "Nazionale", 2},
            {3, "02/01/2020", "ge", 0},
            {-7, "07/03/2024", "BA", 1},
            {100, "", "Mi", 2},
            {0, "15/08/2021", "", 0}};
}

// With elenca, the source lists each column's texts (columnTexts), adding
// `inPiu` to every list when given: a text no row shows, to see the list read.
class SorgenteServita : public core::ui::GridSource
{
public:
    explicit SorgenteServita(std::vector<RigaServita> righe, bool elenca = false,
                             QString inPiu = {})
        : m_righe(std::move(righe)), m_elenca(elenca), m_inPiu(std::move(inPiu))
    {
    }

    int rows() const override { return static_cast<int>(m_righe.size()); }
    QString text(int row, int col) const override
    {
        const RigaServita &r = m_righe[static_cast<std::size_t>(row)];
        switch (col) {
        case 0:
            return QString(QChar('a' + row));
        case 1:
            return QString::number(r.numero);
        case 2:
            return r.data;
        case 3:
            return r.ruota;
        default:
            return {};
        }
    }
    std::optional<double> number(int row, int col) const override
    {
        if (col != 1)
            return std::nullopt;
        return m_righe[static_cast<std::size_t>(row)].numero;
    }
    Look look(int row, int col) const override
    {
        const int tag = m_righe[static_cast<std::size_t>(row)].tag;
        Look look;
        if (col > 3)
            return look;
        if (tag == 1) {
            look.background = colour(core::vbcolour::rgb(0xFF, 0xFF, 0x80));
            if (col == 2)
                look.foreground = colour(core::vbcolour::Rosso);
        }
        look.bold = tag == 2 && (col == 1 || col == 3);
        if (col == 3)
            look.floodPercent = static_cast<float>(10 * row);
        return look;
    }

    std::optional<std::vector<Text>> columnTexts(int col) const override
    {
        if (!m_elenca)
            return std::nullopt;
        std::vector<Text> texts;
        for (int r = 0; r < rows(); ++r) {
            const Text t{text(r, col), look(r, col).bold};
            if (std::none_of(texts.begin(), texts.end(),
                             [&](const Text &k) { return k.text == t.text && k.bold == t.bold; }))
                texts.push_back(t);
        }
        if (!m_inPiu.isEmpty())
            texts.push_back({m_inPiu, false});
        return texts;
    }

private:
    std::vector<RigaServita> m_righe;
    bool m_elenca;
    QString m_inPiu;
};

// A header row "N°|Numero|Data|Ruota" over the rows, stored or served.
inline void intestazioneServita(core::ui::GridModel &m)
{
    m.applyFormatString(QStringLiteral("N°|Numero|Data|Ruota"));
    m.setFixedRows(1);
}

inline void scriviRigheServite(core::ui::GridModel &m, const std::vector<RigaServita> &righe)
{
    intestazioneServita(m);
    m.setRows(1 + static_cast<int>(righe.size()));
    const SorgenteServita source(righe);
    for (int i = 0; i < source.rows(); ++i) {
        const int r = i + 1;
        m.setText(r, 0, source.text(i, 0));
        m.setNumber(r, 1, righe[static_cast<std::size_t>(i)].numero);
        m.setText(r, 2, source.text(i, 2));
        m.setText(r, 3, source.text(i, 3));
        for (int c = 0; c < 4; ++c) {
            const core::ui::GridSource::Look look = source.look(i, c);
            if (look.background)
                m.setBackground(r, c,
                                core::ui::Colours::fromQColor(QColor::fromRgb(look.background)));
            if (look.foreground)
                m.setForeground(r, c,
                                core::ui::Colours::fromQColor(QColor::fromRgb(look.foreground)));
            m.setBold(r, c, look.bold);
            m.setFloodPercent(r, c, look.floodPercent);
        }
    }
}

inline void serviRighe(core::ui::GridModel &m, const std::vector<RigaServita> &righe)
{
    intestazioneServita(m);
    m.setSource(std::make_shared<SorgenteServita>(righe));
}
