#include "sums_distances/RigaDettaglio.h"

#include "core/Palette.h"
#include "core/SigleRuote.h"
#include "core/VbText.h"
#include "sums_distances/ColoriEsito.h"

namespace sums_distances {

namespace {

std::string numero(int n)
{
    return std::to_string(n);
}

std::string sigla(int w)
{
    return std::string(core::SigleRuote[static_cast<std::size_t>(w)]);
}

} // namespace

std::string testoCinquina(const CinquinaRuota &cinquina)
{
    std::string testo;
    testo.reserve(static_cast<std::size_t>(cinquina.quanti) * 3);
    for (int i = 0; i < cinquina.quanti; ++i) {
        if (i > 0)
            testo += '-';
        testo += core::vbtext::twoDigits(cinquina.numeri[static_cast<std::size_t>(i)]);
    }
    return testo;
}

namespace {

std::string testo(const CasoSommeDistanze &caso, int c)
{
    switch (c) {
    case 1:
        return numero(caso.estrazione);
    case 2:
        return caso.data;
    case 3:
        return numero(caso.ruota1);
    case 4:
        return sigla(caso.ruota1);
    case 5:
        return numero(caso.p1);
    case 6:
        return numero(caso.p2);
    case 7:
        return numero(caso.e1);
    case 8:
        return numero(caso.e2);
    case 9:
        return numero(caso.ruota2);
    case 10:
        return sigla(caso.ruota2);
    case 11:
        return numero(caso.p3);
    case 12:
        return numero(caso.p4);
    case 13:
        return numero(caso.e3);
    case 14:
        return numero(caso.e4);
    case 15:
        return numero(caso.valore);
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
        return numero(caso.somme[static_cast<std::size_t>(c - 16)]);
    case 22:
        return numero(caso.sommaComune);
    case 23:
        return numero(caso.totale);
    case 24:
        return core::vbtext::numberOrEmpty(caso.colpoAmbata);
    case 25:
        return numero(caso.ambata);
    case 26:
    case 27:
    case 28:
    case 29:
        return c - 26 < caso.numeroAbbinamenti
                   ? numero(caso.abbinamenti[static_cast<std::size_t>(c - 26)].numero)
                   : std::string();
    case 30:
        return testoCinquina(caso.cinquina1);
    case 31:
        return core::vbtext::numberOrEmpty(caso.cinquina1.quanti);
    case 32:
        return testoCinquina(caso.cinquina2);
    case 33:
        return core::vbtext::numberOrEmpty(caso.cinquina2.quanti);
    case 34:
        return core::vbtext::numberOrEmpty(caso.colpoCinquina);
    case 35:
        return core::vbtext::numberOrEmpty(caso.posizioneAmbata1);
    case 36:
        return core::vbtext::numberOrEmpty(caso.posizioneAmbata2);
    default:
        return std::string();
    }
}

// The scan's bands over the recorder's colours: the two pairs, the sums, the
// cinquina columns.
std::optional<core::vbcolour::Colour> banda(int c, bool unaRuota)
{
    if (c >= 4 && c <= 8)
        return core::palette::VerdeMenta;
    if (c >= 10 && c <= 14)
        return unaRuota ? core::palette::GialloMedio : core::palette::GialloPaglia;
    if ((c >= 16 && c <= 17) || (c >= 20 && c <= 21))
        return core::palette::Lavanda;
    if (c >= 30 && c <= 31)
        return core::palette::Pervinca;
    if (c >= 32 && c <= 33)
        return core::palette::GrigioNebbia;
    return std::nullopt;
}

} // namespace

CellaDettaglio cellaDettaglio(const CasoSommeDistanze &caso, bool unaRuota, int c)
{
    CellaDettaglio cella = aspettoDettaglio(caso, unaRuota, c);
    cella.testo = testo(caso, c);
    return cella;
}

CellaDettaglio aspettoDettaglio(const CasoSommeDistanze &caso, bool unaRuota, int c)
{
    CellaDettaglio cella;

    // The recorder's outcome colours.
    if (c == 25)
        cella.sfondo = coloreUscita(caso.uscitaAmbata);
    if (c >= 26 && c <= 29 && c - 26 < caso.numeroAbbinamenti) {
        const Abbinamento &ab = caso.abbinamenti[static_cast<std::size_t>(c - 26)];
        cella.sfondo = coloreUscita(ab.uscita);
        if (ab.aggiunto) {
            cella.colore = core::palette::Rosso;
            cella.grassetto = true;
        }
    }

    // The scan's column looks.
    if (const auto b = banda(c, unaRuota))
        cella.sfondo = b;
    switch (c) {
    case 22:
        cella.colore = core::palette::Blu;
        cella.grassetto = true;
        break;
    case 23:
        cella.colore = core::palette::VerdePino;
        cella.grassetto = true;
        break;
    case 7:
    case 8:
    case 13:
    case 14:
        cella.colore = core::palette::Rosso;
        cella.grassetto = true;
        break;
    case 25:
        cella.grassetto = true;
        break;
    default:
        break;
    }

    // The summary's marks.
    if (c == 0)
        cella.sfondo = coloreTesta(caso);
    if (c >= 25 && c <= 29 && !caso.positivo() && caso.inGioco)
        cella.sfondo = core::palette::PrevisioneInGioco;
    return cella;
}

RigaDettaglio rigaDettaglio(const CasoSommeDistanze &caso, bool unaRuota)
{
    RigaDettaglio riga;
    for (int c = 0; c < ColonneDettaglio; ++c)
        riga[static_cast<std::size_t>(c)] = cellaDettaglio(caso, unaRuota, c);
    return riga;
}

} // namespace sums_distances
