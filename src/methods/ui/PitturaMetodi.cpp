#include "methods/ui/PitturaMetodi.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Palette.h"
#include "core/VbText.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/ui/GridSource.h"
#include "core/ui/SiglaRuota.h"
#include "core/viewers/ui/FRMControllo.h"
#include "core/viewers/ui/INATTOx.h"
#include "methods/Metodo.h"
#include "methods/PresentazioneMetodi.h"

#include <QLocale>

#include <string>
#include <unordered_set>
#include <utility>

namespace methods::ui {

namespace {

using core::ui::CellRange;
using methods::CasoMetodo;
namespace pr = methods::presentazione;

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// The look of a case cell where it is the case's own, over the column's.
void aspetto(core::ui::GridModel &m, int r, int c, const pr::AspettoCella &a)
{
    if (a.sfondo)
        m.setBackground(r, c, *a.sfondo);
    if (a.testo)
        m.setForeground(r, c, *a.testo);
}

// The case rows of a run, served to their grid from the typed cases: a cell is
// formatted only when the grid paints, measures, copies or prints it.
class SorgenteCasi final : public core::ui::GridSource
{
public:
    SorgenteCasi(std::shared_ptr<const std::vector<CasoMetodo>> casi,
                 methods::OrigineElenco griglia, bool primoEsito)
        : m_casi(std::move(casi))
    {
        m_segni.reserve(m_casi->size());
        for (const CasoMetodo &c : *m_casi)
            m_segni.push_back(pr::segniCaso(c, primoEsito));
        for (int n = 1; n <= methods::NumeroMetodi; ++n) {
            CasoMetodo c;
            c.metodo = n;
            m_colonna0[static_cast<std::size_t>(n)] = q(pr::testoColonna0(c, griglia));
        }
    }

    int rows() const override { return static_cast<int>(m_casi->size()); }
    QString text(int row, int col) const override
    {
        const CasoMetodo &c = caso(row);
        if (col == 0)
            return c.metodo >= 1 && c.metodo <= methods::NumeroMetodi
                       ? m_colonna0[static_cast<std::size_t>(c.metodo)]
                       : QString();
        // Draws, dates, wheel codes and counts are plain ASCII.
        const std::string t = pr::testoCaso(c, col);
        return QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size()));
    }
    Look look(int row, int col) const override
    {
        const pr::AspettoCella a = pr::aspettoCella(m_segni[static_cast<std::size_t>(row)], col);
        Look l;
        if (a.sfondo)
            l.background = colour(*a.sfondo);
        if (a.testo)
            l.foreground = colour(*a.testo);
        l.bold = a.grassetto;
        return l;
    }

    // A column holds few distinct texts (numbers, codes, the dates of the
    // cases' draws): the grid sizes it by measuring these.
    std::optional<std::vector<Text>> columnTexts(int col) const override
    {
        std::vector<Text> testi;
        const bool grassetto = pr::colonnaInGrassetto(col);
        if (col == 0) {
            std::array<bool, methods::NumeroMetodi + 1> visti{};
            for (const CasoMetodo &c : *m_casi)
                if (c.metodo >= 1 && c.metodo <= methods::NumeroMetodi &&
                    !std::exchange(visti[static_cast<std::size_t>(c.metodo)], true))
                    testi.push_back({m_colonna0[static_cast<std::size_t>(c.metodo)], grassetto});
            return testi;
        }
        std::unordered_set<std::string> visti;
        for (const CasoMetodo &c : *m_casi) {
            std::string t = pr::testoCaso(c, col);
            if (!t.empty() && visti.insert(t).second)
                testi.push_back(
                    {QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size())), grassetto});
        }
        return testi;
    }

private:
    const CasoMetodo &caso(int row) const { return (*m_casi)[static_cast<std::size_t>(row)]; }

    std::shared_ptr<const std::vector<CasoMetodo>> m_casi;
    std::vector<pr::SegniCaso> m_segni;
    std::array<QString, methods::NumeroMetodi + 1> m_colonna0;
};

} // namespace

void scriviCasi(core::ui::Grid &grid, std::shared_ptr<const std::vector<CasoMetodo>> casi,
                methods::OrigineElenco griglia, bool primoEsito)
{
    grid.setRows(1);
    if (!casi || casi->empty())
        return;
    grid.model().setSource(std::make_shared<SorgenteCasi>(std::move(casi), griglia, primoEsito));
    grid.autoSize(0, grid.cols() - 1);
}

void scriviCasiScelti(core::ui::Grid &popup, const std::vector<CasoMetodo> &casi,
                      const std::vector<std::size_t> &righe)
{
    auto scelti = std::make_shared<std::vector<CasoMetodo>>();
    scelti->reserve(righe.size());
    for (std::size_t r : righe)
        scelti->push_back(casi[r]);
    scriviCasi(popup, std::move(scelti), methods::OrigineElenco::InGioco, false);
    if (righe.empty()) // the header alone is sized too
        popup.autoSize(0, popup.cols() - 1);
}

void segna(core::ui::Grid &grid, const CellRange &celle)
{
    grid.clearBorders(CellRange{grid.fixedRows(), 0, grid.rows() - 1, grid.cols() - 1});
    grid.setBorder(celle, core::palette::Rosso, 2);
}

void svuotaStatistiche(core::ui::Grid &fgstat, core::ui::Grid &fg5, core::ui::Grid &fg12)
{
    for (core::ui::Grid *g : {&fgstat, &fg5, &fg12})
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 1; c < g->cols(); ++c)
                g->model().setText(r, c, QString());
    for (int r = 1; r < fgstat.rows(); ++r)
        fgstat.model().setFloodPercent(r, 2, 0);
}

void scriviStatistiche(core::ui::Grid &fgstat, core::ui::Grid &fg5, core::ui::Grid &fg12,
                       const methods::StatisticheMetodo &s, const methods::EsitiAmbata &e)
{
    using S = methods::StatisticheMetodo;
    svuotaStatistiche(fgstat, fg5, fg12);
    core::ui::GridModel &m = fgstat.model();
    for (int r = 1; r <= S::Righe; ++r)
        if (const int n = s.contatori[static_cast<std::size_t>(r)]; n > 0)
            m.setText(r, 1, QString::number(n));
    const char separatore = QLocale().decimalPoint().at(0).toLatin1();
    for (const auto &[r, colore] : pr::BarreStatistiche) {
        m.setFloodColour(r, 2, colore);
        if (const auto &p = s.percentuali[static_cast<std::size_t>(r)]) {
            m.setText(r, 2, q(core::vbtext::percentText(*p, separatore)));
            m.setFloodPercent(r, 2, *p);
        }
    }
    m.setBold(core::ui::CellRange{1, 1, S::Righe, 1}, true);

    std::array<int, 6> perPosizione{};
    for (int w = 0; w < 11; ++w) {
        int somma = 0;
        for (int p = 1; p <= 5; ++p) {
            const int n = e.ruote[static_cast<std::size_t>(w)][static_cast<std::size_t>(p)];
            if (n >= 1)
                fg5.model().setText(w + 1, p, QString::number(n));
            somma += n;
            perPosizione[static_cast<std::size_t>(p)] += n;
        }
        if (somma > 0)
            fg5.model().setText(w + 1, 6, QString::number(somma));
    }
    for (int p = 1; p <= 5; ++p)
        if (perPosizione[static_cast<std::size_t>(p)] > 0)
            fg5.model().setText(12, p, QString::number(perPosizione[static_cast<std::size_t>(p)]));

    std::array<int, 3> totali{};
    for (int p = 1; p <= 5; ++p) {
        const int a = e.prima[static_cast<std::size_t>(p)],
                  b = e.seconda[static_cast<std::size_t>(p)];
        fg12.model().setText(1, p, QString::number(a));
        fg12.model().setText(2, p, QString::number(b));
        fg12.model().setText(3, p, QString::number(a + b));
        totali[0] += a;
        totali[1] += b;
    }
    totali[2] = totali[0] + totali[1];
    for (int r = 1; r <= 3; ++r)
        fg12.model().setText(r, 6, QString::number(totali[static_cast<std::size_t>(r - 1)]));
}

void svuotaConvergenzeAmbata(core::ui::Grid &fgc1, core::ui::Grid &fgc1Max)
{
    fgc1.setRows(1);
    fgc1Max.setRows(1);
    fgc1Max.setRows(2);
    fgc1Max.model().setRowTexts(1, QStringList(12, QString()));
}

void segnaMassimi(core::ui::Grid &fgc1Max)
{
    if (fgc1Max.rows() <= 2)
        return;
    fgc1Max.model().setBackground(CellRange{1, 0, 1, 11}, pr::SfondoMassimi);
    fgc1Max.model().setBold(CellRange{1, 0, 1, 11}, true);
}

void numeriSenzaConteggi(core::ui::Grid &fgc1)
{
    fgc1.setRows(91);
    for (int n = 1; n <= 90; ++n) {
        fgc1.model().setRowTexts(n, QStringList(13, QString()));
        fgc1.model().setNumber(n, 0, n);
        for (int c = 0; c < fgc1.cols(); ++c) {
            fgc1.model().setBackground(n, c, std::nullopt);
            fgc1.model().setBold(n, c, false);
        }
    }
}

void scriviConvergenzeAmbata(core::ui::Grid &fgc1, core::ui::Grid &fgc1Max,
                             const methods::ConvergenzeMetodi &c)
{
    numeriSenzaConteggi(fgc1);
    for (std::size_t i = 0; i < c.ordine.size(); ++i) {
        const int n = c.ordine[i], r = static_cast<int>(i) + 1;
        QStringList riga{QString::number(n)};
        for (int k = 0; k < methods::ConvergenzeMetodi::Colonne; ++k) {
            const int v = c.ambate[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
            riga << (v > 0 ? QString::number(v) : QString());
        }
        fgc1.model().setRowTexts(r, riga);
        fgc1.model().setNumber(r, 0, n); // what a drill-down reads
    }
    fgc1.model().setBold(core::ui::CellRange{1, 0, 90, 0}, true);
    for (int col : {2, 4, 6, 8, 10, 12})
        fgc1.model().setBackground(core::ui::CellRange{1, col, 90, col}, pr::SfondoColonneAlterne);

    std::size_t righe = 0;
    for (const auto &numeri : c.numeriMassimi)
        righe = std::max(righe, numeri.size());
    fgc1Max.setRows(2 + static_cast<int>(righe));
    for (int k = 0; k < methods::ConvergenzeMetodi::Colonne; ++k) {
        fgc1Max.model().setText(1, k, QString::number(c.massimi[static_cast<std::size_t>(k)]));
        const auto &numeri = c.numeriMassimi[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < numeri.size(); ++i)
            fgc1Max.model().setNumber(2 + static_cast<int>(i), k, numeri[i]);
    }
}

void scriviConvergenzeAmbi(core::ui::Grid &fg10, const methods::ConvergenzeMetodi &c)
{
    std::size_t righe = 0;
    for (const auto &blocco : c.ambi)
        righe = std::max(righe, blocco.size());
    fg10.setRows(1);
    fg10.setRows(1 + static_cast<int>(righe));
    for (int w = 0; w < methods::ConvergenzeMetodi::Colonne; ++w) {
        const auto &blocco = c.ambi[static_cast<std::size_t>(w)];
        for (std::size_t i = 0; i < blocco.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            fg10.model().setText(r, 2 * w, QString::number(blocco[i].conteggio));
            fg10.model().setText(
                r, 2 * w + 1,
                q(methods::presentazione::testoAmbo(blocco[i].primo, blocco[i].secondo)));
            if (blocco[i].conteggio >= 2)
                fg10.model().setBackground(r, 2 * w, pr::SfondoAmboRipetuto);
        }
    }
}

void scriviElenco(core::viewers::ui::FRMControllo &elenco, const CasoMetodo &caso,
                  methods::OrigineElenco griglia,
                  const std::vector<methods::Sfaldamento> &sfaldamenti,
                  const core::ArchivioEstrazioni &archivio)
{
    const auto dataDi = [&archivio](int e) {
        return e <= archivio.numeroEstrazioni() ? archivio.data(e) : std::string();
    };
    elenco.svuota();
    core::ui::Grid &g = *elenco.fg1();
    core::ui::GridModel &m = g.model();
    const QStringList intestazione =
        QString::fromUtf8(pr::IntestazioneCasi).split(QLatin1Char('|'));
    const auto testi = pr::testiCaso(caso, pr::testoColonna0(caso, griglia));
    for (int c = 0; c <= 14; ++c) {
        m.setText(0, c, intestazione[c]);
        m.setText(1, c, q(testi[static_cast<std::size_t>(c)]));
        const pr::AspettoCella a = pr::aspettoCaso(caso, c, false);
        aspetto(m, 1, c, a);
        m.setBold(1, c, a.grassetto);
    }
    m.setText(0, 15, QStringLiteral("R1"));
    m.setText(0, 16, QStringLiteral("D"));
    for (int p = 1; p <= 5; ++p)
        m.setText(0, 16 + p, QString::number(p));
    const bool dalDettaglio = griglia == methods::OrigineElenco::Dettaglio;
    using T = methods::Sfaldamento::Tipo;
    for (const methods::Sfaldamento &s : sfaldamenti) {
        const int r = g.addRow();
        if (dalDettaglio) {
            m.setText(r, 1, QString::number(s.estrazione));
            m.setText(r, 2, q(dataDi(s.estrazione)));
            m.setText(r, 22, QString(QChar::fromLatin1(static_cast<char>(s.tipo))));
        }
        m.setText(r, 15, core::ui::siglaRuota(s.ruota));
        m.setText(r, 16, QString::number(s.colpo));
        const core::viewers::ui::FRMControllo::Colpo tipo =
            s.tipo == T::Ambata     ? core::viewers::ui::FRMControllo::Colpo::Ambata
            : s.tipo == T::Quartina ? core::viewers::ui::FRMControllo::Colpo::Quartina
                                    : core::viewers::ui::FRMControllo::Colpo::AmboSecco;
        for (int p = 0; p < 5; ++p) {
            const auto i = static_cast<std::size_t>(p);
            m.setText(r, 17 + p, QString::number(s.numeri[i]));
            m.setBackground(r, 17 + p, core::viewers::ui::FRMControllo::sfondo(tipo));
            if (s.evidenziati[i]) {
                m.setForeground(r, 17 + p, core::viewers::ui::FRMControllo::testo(tipo));
                m.setBold(r, 17 + p, true);
            }
        }
    }
    if (dalDettaglio)
        m.setBackground(CellRange{1, 22, g.rows() - 1, 22}, core::palette::Giallo);
    elenco.completa();
}

void scriviReport(core::viewers::ui::INATTOx &report,
                  const std::vector<methods::RigaReportMetodi> &righe)
{
    report.svuota();
    for (const methods::RigaReportMetodi &riga : righe)
        report.aggiungiRiga(q(riga.testo), riga.titolo,
                            !riga.titolo    ? std::nullopt
                            : riga.positivo ? std::optional(core::palette::Celeste)
                                            : core::palette::VerdePallido);
    report.FGA()->autoSize(0, report.FGA()->cols() - 1);
}

} // namespace methods::ui
