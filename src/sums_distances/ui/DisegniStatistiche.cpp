#include "sums_distances/ui/DisegniStatistiche.h"

#include "core/Palette.h"

#include <QStringList>

namespace sums_distances::ui {

namespace {

const QString FormatoDettaglio = QStringLiteral(
    "     |N° Est|Data|CR1|R1|P1|P2|E1|E2|CR2|R2|P1|P2|E1|E2|DS|O1|O2|V1|V2|D1|D2|SC|TS|Cs|A|"
    "A1|A2|A3|A4|Cinq 1|S|Cinq 2|S|Cs|P1|P2");
const QString FormatoPosizioni = QStringLiteral("Ruota| 1 | 2 | 3 | 4 | 5 | TOT");

// The forecast grids carry the case columns 0..29 of the detail grid, with a
// narrower head cell.
QString formatoPrevisioni()
{
    QStringList campi = FormatoDettaglio.split(QLatin1Char('|')).mid(0, 30);
    campi[0] = QStringLiteral("   ");
    return campi.join(QLatin1Char('|'));
}

DisegnoGriglia disegno(const char *nome, int righe, int colonne, int righeFisse, int colonneFisse,
                       const QString &formato = {})
{
    DisegnoGriglia d;
    d.nome = nome;
    d.righe = righe;
    d.colonne = colonne;
    d.righeFisse = righeFisse;
    d.colonneFisse = colonneFisse;
    d.formato = formato;
    return d;
}

DisegnoGriglia conLarghezze(DisegnoGriglia d, int minima, int massima)
{
    d.larghezzaMin = minima;
    d.larghezzaMax = massima;
    return d;
}

DisegnoGriglia senzaBarre(DisegnoGriglia d)
{
    d.barreScorrimento = false;
    return d;
}

DisegnoGriglia ordinabile(DisegnoGriglia d)
{
    d.ordinaDaIntestazione = true;
    return d;
}

// The wheel columns beside the convergence tables.
DisegnoGriglia ruote(const char *nome)
{
    DisegnoGriglia d = senzaBarre(conLarghezze(disegno(nome, 13, 1, 1, 0), 0, 650));
    d.grassetto = true;
    d.sfondoFisso = core::palette::Giallo;
    return d;
}

DisegnoGriglia dettaglio()
{
    DisegnoGriglia d = disegno("FG1", 50, 37, 1, 1, FormatoDettaglio);
    d.evidenziaSelezione = true;
    return d;
}

DisegnoGriglia riepilogo()
{
    DisegnoGriglia d = senzaBarre(disegno("FG2", 14, 3, 1, 1));
    d.punti = 9.75;
    d.grassetto = true;
    d.estendiUltimaColonna = true;
    d.coloreBarra = core::palette::Arancio;
    return d;
}

DisegnoGriglia sintetico()
{
    DisegnoGriglia d = ordinabile(
        disegno("FgPR", 50, 7, 1, 1,
                QStringLiteral("     |Data ricavo|Ruote|Ambata|Ambi secchi|Cinquina|Colpo")));
    d.carattere = "Courier";
    d.punti = 9.75;
    return d;
}

DisegnoGriglia lavoro()
{
    DisegnoGriglia d = disegno("fgs", 50, 4, 1, 1);
    d.evidenziaSelezione = true;
    d.visibile = false;
    return d;
}

} // namespace

std::vector<DisegnoGriglia> disegniStatistiche()
{
    return {
        dettaglio(),
        riepilogo(),
        senzaBarre(conLarghezze(disegno("Fg5", 13, 7, 1, 1, FormatoPosizioni), 700, 700)),
        senzaBarre(conLarghezze(disegno("Fg12", 4, 7, 1, 1, FormatoPosizioni), 800, 800)),
        disegno("fg3", 50, 30, 1, 1, formatoPrevisioni()),
        sintetico(),
        ordinabile(conLarghezze(disegno("FgC1", 50, 13, 1, 0), 500, 500)),
        conLarghezze(disegno("fgc1Max", 50, 12, 2, 0), 500, 530),
        ruote("FgTA"),
        disegno("FGL", 50, 30, 1, 1, formatoPrevisioni()),
        disegno("fg10", 50, 24, 1, 0),
        ruote("FgTU"),
        disegno("fgkk", 50, 30, 1, 1, formatoPrevisioni()),
        lavoro(),
    };
}

} // namespace sums_distances::ui
