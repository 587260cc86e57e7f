#include "sums_distances/ui/PitturaRiepilogo.h"

#include "core/Palette.h"
#include "core/VbText.h"
#include "core/ui/Grid.h"

#include <QLocale>

#include <optional>

namespace statistiche {

namespace {

using R = sommedistanze::RiepilogoSommeDistanze;
using vbcolour::Colour;

// Bar colours of a two-wheel summary by row; the rows not named keep theirs.
std::optional<Colour> coloreBarra(int riga)
{
    switch (riga) {
    case R::Positive:
        return palette::VerdeScuro;
    case R::Negative:
        return Colour{0xFF};
    case R::AmbatePrima:
    case R::AmbateSeconda:
    case R::AmbateTotali:
        return palette::Verde;
    case R::TerniInCinquina:
    case R::QuaterneInCinquina:
        return Colour{0xFF00FF};
    default:
        return std::nullopt;
    }
}

char separatoreDecimale()
{
    const QString punto = QLocale().decimalPoint();
    return punto.isEmpty() ? '.' : punto.front().toLatin1();
}

QString testo(int n)
{
    return QString::number(n);
}

} // namespace

void riempiRiepilogo(ui::Grid &fg2, const R &riepilogo)
{
    ui::GridModel &m = fg2.model();
    const ui::GridModel::Bulk bulk(m);
    const ui::CellRange dati{1, 1, R::Righe, 2};
    m.setBackground(dati, Colour{0xFFFFFF});
    m.clearText(dati);
    const char separatore = separatoreDecimale();
    for (int riga = R::Totali; riga <= R::Cinquine; ++riga) {
        const auto i = static_cast<std::size_t>(riga);
        if (riepilogo.scritto(R::Riga(riga)))
            m.setText(riga, 1, testo(riepilogo.dato[i]));
        if (!riepilogo.unaRuota)
            if (const auto colore = coloreBarra(riga))
                m.setFloodColour(riga, 2, *colore);
        if (riga < R::Positive)
            continue;
        const std::optional<double> p = riepilogo.percentuale[i];
        if (p)
            m.setText(riga, 2, QString::fromStdString(vbtext::percentText(*p, separatore)));
        m.setFloodPercent(riga, 2, p.value_or(0.0));
    }
}

void riempiPosizioni(ui::Grid &fg5, ui::Grid &fg12, const R &riepilogo)
{
    if (riepilogo.unaRuota)
        return;
    ui::GridModel &perRuota = fg5.model();
    std::array<int, 6> perPosizione{};
    for (std::size_t w = 0; w < riepilogo.ambateRuotaPosizione.size(); ++w) {
        const int row = static_cast<int>(w) + 1;
        int totale = 0;
        for (std::size_t p = 1; p <= 5; ++p) {
            const int n = riepilogo.ambateRuotaPosizione[w][p];
            if (n >= 1)
                perRuota.setText(row, static_cast<int>(p), testo(n));
            totale += n;
            perPosizione[p] += n;
        }
        if (totale > 0)
            perRuota.setText(row, 6, testo(totale));
    }
    // The corner of the two totals is never written.
    for (std::size_t p = 1; p <= 5; ++p)
        if (perPosizione[p] > 0)
            perRuota.setText(12, static_cast<int>(p), testo(perPosizione[p]));

    ui::GridModel &perCaso = fg12.model();
    for (std::size_t p = 1; p <= 5; ++p) {
        const int prima = riepilogo.ambatePosizioneR1[p];
        const int seconda = riepilogo.ambatePosizioneR2[p];
        const int col = static_cast<int>(p);
        perCaso.setText(1, col, testo(prima));
        perCaso.setText(2, col, testo(seconda));
        perCaso.setText(3, col, testo(prima + seconda));
    }
    perCaso.setText(1, 6, testo(riepilogo.totalePrima));
    perCaso.setText(2, 6, testo(riepilogo.totaleSeconda));
    perCaso.setText(3, 6, testo(riepilogo.totalePrima + riepilogo.totaleSeconda));
}

} // namespace statistiche
