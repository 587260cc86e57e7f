#include "spy_numbers/ui/PitturaSpia.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Palette.h"
#include "core/ui/Grid.h"
#include "core/ui/ScriviCelle.h"
#include "core/viewers/ui/Estrazioni_minielenco.h"
#include "spy_numbers/ui/ControlliSpia.h"

#include <algorithm>

namespace spy_numbers::ui {

using namespace spy_numbers;
// Rows are written with TestoVuoto::Lascia: a cell the presentation leaves
// without text keeps the text it shows.
using core::ui::scriviCelle;
using core::ui::TestoVuoto;

namespace {

// Back to the header row alone, then `righe` empty rows below it.
void svuota(core::ui::Grid &g, int righe)
{
    g.setRows(1);
    g.setRows(1 + righe);
}

void centra(core::ui::Grid &g)
{
    for (int c = 0; c < g.cols(); ++c)
        g.setColAlignment(c, Qt::AlignCenter);
}

void numeri(core::ui::Grid &g)
{
    for (int n = 1; n <= 90; ++n)
        g.model().setText((n - 1) / 10, (n - 1) % 10, QString::number(n));
}

} // namespace

QString qs(std::string_view testo)
{
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

core::ui::Grid &grigliaTavola(const ControlliSpia &c, Tavola t)
{
    switch (t) {
    case Tavola::Spia:
        return *c.fgMS;
    case Tavola::Verifica:
        return *c.fg90;
    case Tavola::Ruote:
        return *c.fgr;
    case Tavola::PosizioniVerifica:
        return *c.fgP;
    case Tavola::PosizioniRilevazione:
        break;
    }
    return *c.fgPR;
}

void tavola(const ControlliSpia &c, const TavoleSpia &tavole, Tavola t)
{
    core::ui::Grid &g = grigliaTavola(c, t);
    core::ui::GridModel::Bulk bulk(g.model());
    for (int cella = 0; cella < TavoleSpia::celle(t); ++cella)
        g.model().setBackground(cella / g.cols(), cella % g.cols(), sfondoTavola(tavole, t, cella));
}

void tavole(const ControlliSpia &c, const TavoleSpia &t)
{
    for (Tavola tv : {Tavola::Spia, Tavola::Verifica, Tavola::Ruote, Tavola::PosizioniVerifica,
                      Tavola::PosizioniRilevazione})
        tavola(c, t, tv);
}

void apertura(const ControlliSpia &c)
{
    for (int w = 0; w < 11; ++w)
        c.fgr->model().setText(0, w, qs(sigla(w)));
    for (int p = 0; p < 5; ++p) {
        c.fgP->model().setText(0, p, QString::number(p + 1));
        c.fgPR->model().setText(0, p, QString::number(p + 1));
        c.fg15->model().setText(0, p, QString::number(p + 1));
    }
    numeri(*c.fg90);
    numeri(*c.fgMS);
    for (core::ui::Grid *g : {c.fgK, c.fgP, c.fgPR, c.fgr, c.fGy, c.fgMS, c.fg3R, c.fg90, c.fg15})
        centra(*g);
    scriviCelle(c.fGy->model(), 0, aspettoGioco(), 0, TestoVuoto::Lascia);
    scriviCelle(c.fgRuota->model(), 0, aspettoRuota(), 0, TestoVuoto::Lascia);
    for (int colonna = 1; colonna <= 5; ++colonna)
        c.fgRuota->setColAlignment(colonna, Qt::AlignCenter);
    c.fgMS->model().setBold(core::ui::CellRange{0, 0, 8, 9}, true);
    c.fgMS->model().setForeground(core::ui::CellRange{0, 0, 8, 9}, core::palette::Blu);
    c.fg90->model().setBold(core::ui::CellRange{0, 0, 8, 9}, true);
    c.fg15->model().setBold(core::ui::CellRange{0, 0, 0, 4}, true);
    c.fg15->model().setForeground(core::ui::CellRange{0, 0, 0, 4}, core::palette::Blu);
    for (std::size_t r = 0; r < EtichetteEsiti.size(); ++r)
        c.fgEsiti->model().setText(static_cast<int>(r), 0, qs(EtichetteEsiti[r]));
}

void ruotaScelta(core::ui::Grid &fgRuota, const core::ArchivioEstrazioni &archivio, int estrazione,
                 int ruota)
{
    core::ui::GridModel &m = fgRuota.model();
    m.setText(0, 0, qs(sigla(ruota)));
    const bool caricata = estrazione >= 1 && estrazione <= archivio.numeroEstrazioni();
    for (int p = 1; p <= 5; ++p)
        m.setText(0, p, QString::number(caricata ? archivio.numero(estrazione, ruota, p) : 0));
}

void tabellaCasi(core::ui::Grid &fgK, const std::vector<RigaCasi> &righe,
                 const core::ArchivioEstrazioni &archivio, int ruotaRilevazione)
{
    core::ui::GridModel::Bulk bulk(fgK.model());
    svuota(fgK, static_cast<int>(righe.size()));
    core::ui::GridModel &m = fgK.model();
    for (std::size_t i = 0; i < righe.size(); ++i)
        scriviCelle(m, static_cast<int>(i) + 1, celleCasi(righe[i], archivio, ruotaRilevazione), 0,
                    TestoVuoto::Lascia);
}

void riepilogo(core::ui::Grid &fgEsiti, core::ui::Grid &fg15, const EsitoVerifica &esito)
{
    core::ui::GridModel &e = fgEsiti.model();
    for (int r = 0; r < 4; ++r) {
        e.setText(r, 1, {});
        e.setFloodPercent(r, 1, 0);
    }
    for (int c = 0; c < 5; ++c)
        fg15.model().setText(1, c, {});
    const std::vector<RigaEsiti> righe = riepilogoEsiti(esito);
    if (righe.empty())
        return;
    for (std::size_t r = 0; r < righe.size(); ++r) {
        const int riga = static_cast<int>(r);
        e.setText(riga, 1, QString::number(righe[r].valore));
        e.setFloodColour(riga, 1, righe[r].barra);
        e.setFloodPercent(riga, 1, righe[r].percento);
    }
    scriviCelle(fg15.model(), 1, successiPerSorte(esito), 0, TestoVuoto::Lascia);
}

void gioco(core::ui::Grid &fGy, const RigaGioco &riga)
{
    fGy.model().clearText(core::ui::CellRange{0, 0, 0, CelleGioco - 1});
    scriviCelle(fGy.model(), 0, riga, 0, TestoVuoto::Lascia);
}

void classifica(core::ui::Grid &fg3R, const std::vector<RigaClassifica> &righe, int dimensione,
                bool colora)
{
    core::ui::GridModel::Bulk bulk(fg3R.model());
    svuota(fg3R, static_cast<int>(righe.size()));
    core::ui::GridModel &m = fg3R.model();
    for (std::size_t i = 0; i < righe.size(); ++i)
        scriviCelle(m, static_cast<int>(i) + 1, celleClassifica(righe[i], dimensione, colora), 0,
                    TestoVuoto::Lascia);
}

void classificaScelta(core::ui::Grid &fg3R, int riga)
{
    const int ultima = fg3R.rows() - 1;
    if (ultima < 1)
        return;
    fg3R.model().setBackground(core::ui::CellRange{1, 2, ultima, 5}, Bianco);
    fg3R.model().setBackground(core::ui::CellRange{riga, 2, riga, 5}, RigaClassificaScelta);
}

void preparaMigliori(core::ui::Grid &fgZ, Ricerca ricerca)
{
    svuota(fgZ, membro(ricerca).numeri == 2 ? PostiMigliori : 0);
    const std::array<bool, ColonneMigliori> nascoste = colonneNascoste(ricerca);
    for (int c = 0; c < ColonneMigliori; ++c)
        fgZ.setColHidden(c, nascoste[static_cast<std::size_t>(c)]);
}

void migliori(core::ui::Grid &fgZ, const std::vector<RigaMigliore> &righe, Ricerca ricerca)
{
    core::ui::GridModel::Bulk bulk(fgZ.model());
    svuota(fgZ, righeMigliori(ricerca, righe.size()));
    core::ui::GridModel &m = fgZ.model();
    for (std::size_t i = 0; i < righe.size(); ++i)
        scriviCelle(m, static_cast<int>(i) + 1, celleMigliori(righe[i], ricerca), 0,
                    TestoVuoto::Lascia);
}

void coloraMigliori(core::ui::Grid &fgZ)
{
    const int ultima = fgZ.rows() - 1;
    if (ultima < 1)
        return;
    core::ui::GridModel &m = fgZ.model();
    // The empty places of the best list are coloured too.
    for (int c = 1; c < ColonneMigliori; ++c) {
        const CellaDettaglio a = aspettoMigliori(c);
        if (a.sfondo)
            m.setBackground(core::ui::CellRange{1, c, ultima, c}, *a.sfondo);
        if (a.colore)
            m.setForeground(core::ui::CellRange{1, c, ultima, c}, *a.colore);
    }
}

void miglioreScelto(core::ui::Grid &fgZ, int riga)
{
    const int ultima = fgZ.rows() - 1;
    fgZ.model().setForeground(core::ui::CellRange{1, 1, ultima, 7}, TestoMigliore);
    fgZ.model().setForeground(core::ui::CellRange{riga, 1, riga, 7}, TestoMiglioreScelto);
}

void abbinamenti(core::ui::Grid &fg1, const std::array<int, 91> &conteggi,
                 const std::vector<int> &ordine)
{
    core::ui::GridModel::Bulk bulk(fg1.model());
    svuota(fg1, 90);
    core::ui::GridModel &m = fg1.model();
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        const int riga = static_cast<int>(i) + 1;
        const int n = ordine[i];
        m.setText(riga, 0, QString::number(n));
        if (const int k = conteggi[static_cast<std::size_t>(n)]; k > 0)
            m.setText(riga, 1, QString::number(k));
    }
    m.setBackground(core::ui::CellRange{1, 0, 90, 0}, NumeroAbbinamento);
}

void mostraSuccesso(core::viewers::ui::Estrazioni_minielenco &mini, const Successo &s)
{
    mini.azzeraMarcature();
    mini.mostraEstrazione(s.estrazione);
    for (int p = 1; p <= 5; ++p)
        if (s.colpiti[static_cast<std::size_t>(p - 1)] != 0)
            mini.marca(s.ruota, p);
}

} // namespace spy_numbers::ui
