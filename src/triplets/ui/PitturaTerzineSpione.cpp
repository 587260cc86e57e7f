#include "triplets/ui/PitturaTerzineSpione.h"

#include "core/ArchivioEstrazioni.h"
#include "core/SigleRuote.h"
#include "core/ui/Grid.h"
#include "core/ui/ScriviCelle.h"
#include "core/ui/SiglaRuota.h"
#include "triplets/CinquinaSpiona.h"
#include "triplets/PresentazioneCinquina.h"
#include "triplets/ui/EsecuzioneTerzineSpione.h"

#include <QLabel>
#include <QLocale>

namespace triplets::ui {

namespace {

template <std::size_t N>
void dipingi(core::ui::Grid &g, const std::array<bool, N> &accesi, int primo)
{
    for (int c = 0; c < g.cols(); ++c)
        g.model().setBackground(
            0, c, triplets::coloreTabellone(accesi[static_cast<std::size_t>(c + primo)]));
}

} // namespace

void dipingiTabelloni(core::ui::Grid &fgR, core::ui::Grid &fgG, core::ui::Grid &fgp,
                      const TabelloniCinquina &tabelloni)
{
    dipingi(fgR, tabelloni.rilevazione, 0);
    dipingi(fgG, tabelloni.gioco, 0);
    dipingi(fgp, tabelloni.posizioni, 1);
}

void mostraRiferimento(core::ui::Grid &fgRuota, const core::ArchivioEstrazioni &archivio, int d,
                       int ruota)
{
    const bool esiste = d >= 1 && d <= archivio.numeroEstrazioni();
    const bool ruotaScelta = ruota >= 0 && ruota < core::NumeroRuote;
    core::ui::GridModel &m = fgRuota.model();
    m.setText(0, 0, ruotaScelta ? core::ui::siglaRuota(ruota) : QString());
    for (int q = 1; q <= 5; ++q)
        if (esiste && ruotaScelta)
            m.setNumber(0, q, archivio.numero(d, ruota, q));
        else
            m.setText(0, q, QString());
}

void scriviPresenze(core::ui::Grid &fg1, const triplets::RisultatoCinquina &risultato,
                    const core::ArchivioEstrazioni &archivio)
{
    core::ui::GridModel &m = fg1.model();
    core::ui::GridModel::Bulk bulk(m);
    fg1.setRows(1);
    fg1.setRows(1 + static_cast<int>(risultato.presenze.size()));
    int r = 1;
    for (const triplets::PresenzaSpia &s : risultato.presenze)
        core::ui::scriviCelle(
            m, r++, triplets::rigaPresenza(s, archivio.data(s.estrazione), risultato.params.colpi),
            0, core::ui::TestoVuoto::Lascia);
}

void scriviNumeri(core::ui::Grid &fgE, const triplets::RisultatoCinquina &risultato)
{
    core::ui::GridModel &m = fgE.model();
    core::ui::GridModel::Bulk bulk(m);
    fgE.setRows(1);
    fgE.setRows(91);
    const char separatore = QLocale().decimalPoint().at(0).toLatin1();
    int r = 1;
    for (const int n : risultato.ordine) {
        const triplets::RigaNumero riga =
            triplets::rigaNumero(n, risultato.numeri[static_cast<std::size_t>(n)], separatore);
        core::ui::scriviCelle(m, r, riga.celle, 0, core::ui::TestoVuoto::Lascia);
        m.setFloodPercent(r, 3, riga.barra);
        ++r;
    }
}

void scriviMarcature(core::ui::Grid &fg1, const triplets::MarcatureSpia &marcature)
{
    core::ui::GridModel &m = fg1.model();
    m.clearText(core::ui::CellRange{1, 12, fg1.rows() - 1, 14});
    for (std::size_t i = 0; i < marcature.colpi.size(); ++i) {
        const triplets::ColpoSpia &c = marcature.colpi[i];
        if (c.colpo <= 0)
            continue;
        m.setNumber(static_cast<int>(i) + 1, 12, c.colpo);
        m.setText(static_cast<int>(i) + 1, 13, QString::fromStdString(c.ruote));
    }
}

void scriviCompagni(core::ui::Grid &fgSort, const std::array<int, 91> &conteggi)
{
    core::ui::GridModel &m = fgSort.model();
    core::ui::GridModel::Bulk bulk(m);
    fgSort.setRows(1);
    fgSort.setRows(91);
    int r = 1;
    for (const int n : triplets::ordinePerConteggio(conteggi)) {
        m.setNumber(r, 0, n);
        m.setNumber(r, 1, conteggi[static_cast<std::size_t>(n)]);
        ++r;
    }
}

void scriviArco(QLabel &label3, const triplets::RisultatoCinquina &risultato)
{
    label3.setText(risultato.arco ? QString::number(*risultato.arco) : QString());
}

} // namespace triplets::ui
