#include "sums_distances/ui/PitturaCasi.h"

#include "core/Palette.h"
#include "core/VbText.h"
#include "core/WheelNames.h"
#include "core/ui/Grid.h"
#include "sums_distances/ColoriEsito.h"

#include <algorithm>

namespace statistiche {

namespace {

using vbcolour::Colour;
using vbcolour::rgb;

QString numero(int value)
{
    return QString::number(value);
}

// Colpi, positions and partners show nothing where nothing happened.
QString numeroOVuoto(int value)
{
    return value > 0 ? QString::number(value) : QString();
}

QString sigla(int ruota)
{
    const auto i = static_cast<std::size_t>(std::clamp(ruota, 0, NumeroRuote - 1));
    return QString::fromLatin1(SigleRuote[i].data(), static_cast<qsizetype>(SigleRuote[i].size()));
}

// "07-45": the two-digit numbers in the order they were drawn.
QString testoCinquina(const std::vector<int> &numeri)
{
    QStringList parti;
    for (int n : numeri)
        parti << QString::fromStdString(vbtext::twoDigits(n));
    return parti.join(QLatin1Char('-'));
}

enum class Aspetto { Sfondo, Testo, Grassetto };

struct Banda
{
    int prima;
    int ultima;
    Aspetto aspetto;
    Colour colore;
};

// The scan's colours, in the order it gives them. The second wheel's band is
// pale yellow for two wheels; a one-wheel case has it in GialloMedio.
constexpr Banda Bande[] = {
    {4, 8, Aspetto::Sfondo, rgb(150, 255, 150)},
    {10, 14, Aspetto::Sfondo, rgb(255, 255, 150)},
    {16, 17, Aspetto::Sfondo, rgb(210, 210, 255)},
    {20, 21, Aspetto::Sfondo, rgb(210, 210, 255)},
    {30, 31, Aspetto::Sfondo, rgb(180, 180, 255)},
    {32, 33, Aspetto::Sfondo, rgb(220, 220, 220)},
    {22, 22, Aspetto::Testo, Colour{0xFF0000}},
    {22, 23, Aspetto::Grassetto, {}},
    {23, 23, Aspetto::Testo, rgb(0, 125, 0)},
    {7, 8, Aspetto::Testo, Colour{0xFF}},
    {13, 14, Aspetto::Testo, Colour{0xFF}},
    {7, 8, Aspetto::Grassetto, {}},
    {13, 14, Aspetto::Grassetto, {}},
    {25, 25, Aspetto::Grassetto, {}},
};

void coloraUscita(ui::GridModel &model, int row, int col, sommedistanze::Uscita uscita)
{
    if (const auto colore = sommedistanze::coloreUscita(uscita))
        model.setBackground(row, col, *colore);
}

} // namespace

QStringList testiRiga(const RigaCaso &r)
{
    QStringList t;
    t.reserve(colonna::ColonneDettaglio);
    t << QString() << numero(r.estrazione) << r.data;
    t << numero(r.ruota1) << sigla(r.ruota1) << numero(r.p1) << numero(r.p2) << numero(r.e1)
      << numero(r.e2);
    t << numero(r.ruota2) << sigla(r.ruota2) << numero(r.p3) << numero(r.p4) << numero(r.e3)
      << numero(r.e4);
    t << numero(r.valore);
    for (int s : r.somme)
        t << numero(s);
    t << numero(r.sommaComune) << numero(r.totale) << numeroOVuoto(r.colpoAmbata)
      << numero(r.ambata);
    for (const AbbinamentoRiga &a : r.abbinamenti)
        t << numeroOVuoto(a.numero);
    for (const std::vector<int> &c : r.cinquine)
        t << testoCinquina(c) << (c.empty() ? QString() : numero(static_cast<int>(c.size())));
    t << numeroOVuoto(r.colpoCinquina) << numeroOVuoto(r.posizioneAmbata1)
      << numeroOVuoto(r.posizioneAmbata2);
    return t;
}

void scriviRiga(ui::GridModel &model, int row, const RigaCaso &riga)
{
    QStringList testi = testiRiga(riga);
    testi.resize(std::min<qsizetype>(testi.size(), model.cols()));
    model.setRowTexts(row, testi);
    coloraUscita(model, row, colonna::Ambata, riga.uscitaAmbata);
    for (int i = 0; i < 4; ++i) {
        const AbbinamentoRiga &a = riga.abbinamenti[static_cast<std::size_t>(i)];
        const int col = colonna::PrimoAbbinamento + i;
        coloraUscita(model, row, col, a.uscita);
        if (a.aggiunto) {
            model.setForeground(row, col, sommedistanze::colori::TestoAggiunto);
            model.setBold(row, col, true);
        }
    }
}

void coloraBande(ui::GridModel &model, int row, bool unaRuota)
{
    for (const Banda &b : Bande) {
        const ui::CellRange range{row, b.prima, row, b.ultima};
        switch (b.aspetto) {
        case Aspetto::Sfondo:
            model.setBackground(range, unaRuota && b.prima == 10 ? palette::GialloMedio : b.colore);
            break;
        case Aspetto::Testo:
            model.setForeground(range, b.colore);
            break;
        case Aspetto::Grassetto:
            model.setBold(range, true);
            break;
        }
    }
}

void segnaTesta(ui::GridModel &model, int row, const RigaCaso &riga)
{
    if (riga.positivo)
        model.setBackground(row, colonna::Testa, sommedistanze::colori::TestaPositivo);
    else if (riga.inGioco)
        model.setBackground(row, colonna::Testa, sommedistanze::colori::TestaInGioco);
}

void coloraPrevisioneInGioco(ui::GridModel &model, int row)
{
    model.setBackground(ui::CellRange{row, colonna::Ambata, row, colonna::UltimoAbbinamento},
                        sommedistanze::colori::PrevisioneInGioco);
}

void incorniciaInGioco(ui::Grid &grid, int row)
{
    grid.setBorder(ui::CellRange{row, 0, row, grid.cols() - 1}, sommedistanze::colori::Cornice, 1);
}

void riempiDettaglio(ui::Grid &fg1, const std::vector<RigaCaso> &righe)
{
    ui::GridModel &model = fg1.model();
    int primaInGioco = -1;
    {
        const ui::GridModel::Bulk bulk(model);
        model.setRows(1);
        model.setRows(1 + static_cast<int>(righe.size()));
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const int row = 1 + static_cast<int>(i);
            const RigaCaso &riga = righe[i];
            scriviRiga(model, row, riga);
            coloraBande(model, row, riga.unaRuota());
            segnaTesta(model, row, riga);
            if (riga.inGioco && !riga.positivo) {
                coloraPrevisioneInGioco(model, row);
                incorniciaInGioco(fg1, row);
                if (primaInGioco < 0)
                    primaInGioco = row;
            }
        }
    }
    fg1.autoSize(colonna::Cinquina1);
    fg1.autoSize(colonna::Cinquina2);
    // The summary leaves the selection on the topmost case in play.
    if (primaInGioco > 0)
        fg1.select(ui::CellRange{primaInGioco, 0, primaInGioco, fg1.cols() - 1});
}

void riempiPrevisioni(ui::Grid &grid, const std::vector<RigaCaso> &righe)
{
    ui::GridModel &model = grid.model();
    {
        const ui::GridModel::Bulk bulk(model);
        model.setRows(1);
        model.setRows(1 + static_cast<int>(righe.size()));
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const int row = 1 + static_cast<int>(i);
            scriviRiga(model, row, righe[i]);
            coloraBande(model, row, righe[i].unaRuota());
            coloraPrevisioneInGioco(model, row);
        }
    }
    grid.autoSize(0, grid.cols() - 1);
}

} // namespace statistiche
