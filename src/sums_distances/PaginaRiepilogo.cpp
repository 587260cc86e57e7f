#include "sums_distances/PaginaRiepilogo.h"

#include "core/Indice.h"
#include "core/Palette.h"
#include "core/VbText.h"

namespace sums_distances {

namespace {

using core::at;

// The bar colour of each row of a two-wheel summary; the rows without one keep
// the colour their cell had.
std::optional<core::vbcolour::Colour> coloreBarra(int riga)
{
    if (riga == RiepilogoSommeDistanze::TerniInCinquina ||
        riga == RiepilogoSommeDistanze::QuaterneInCinquina)
        return core::palette::Magenta;
    return core::coloreBarraTesta(riga);
}

} // namespace

PaginaRiepilogo paginaRiepilogo(const RiepilogoSommeDistanze &r, char separatoreDecimale)
{
    using R = RiepilogoSommeDistanze;
    PaginaRiepilogo pagina;
    if (r.vuoto())
        return pagina;
    pagina.scrive = true;
    for (int riga = R::Totali; riga <= R::Righe; ++riga) {
        RigaRiepilogo &risultato = pagina.fg2[at(riga)];
        if (r.scritto(riga))
            risultato.dato = std::to_string(r.dato[at(riga)]);
        if (const std::optional<double> p = r.percentuale[at(riga)]) {
            risultato.percentuale = core::vbtext::percentText(*p, separatoreDecimale);
            risultato.barra = *p;
        }
        if (!r.unaRuota)
            risultato.coloreBarra = coloreBarra(riga);
    }
    if (r.unaRuota)
        return pagina;

    pagina.scriveColpiRuote = true;
    std::array<int, 6> perPosizione{};
    for (int w = 0; w < 11; ++w) {
        int totale = 0;
        for (int p = 1; p <= 5; ++p) {
            const int n = r.ambateRuotaPosizione[at(w)][at(p)];
            pagina.fg5[at(w + 1)][at(p)] = core::vbtext::numberOrEmpty(n);
            totale += n;
            perPosizione[at(p)] += n;
        }
        pagina.fg5[at(w + 1)][6] = core::vbtext::numberOrEmpty(totale);
    }
    for (int p = 1; p <= 5; ++p) {
        pagina.fg5[12][at(p)] = core::vbtext::numberOrEmpty(perPosizione[at(p)]);
        const int prima = r.ambatePosizioneR1[at(p)];
        const int seconda = r.ambatePosizioneR2[at(p)];
        pagina.fg12[1][at(p)] = std::to_string(prima);
        pagina.fg12[2][at(p)] = std::to_string(seconda);
        pagina.fg12[3][at(p)] = std::to_string(prima + seconda);
    }
    pagina.fg12[1][6] = std::to_string(r.totalePrima);
    pagina.fg12[2][6] = std::to_string(r.totaleSeconda);
    pagina.fg12[3][6] = std::to_string(r.totalePrima + r.totaleSeconda);
    return pagina;
}

} // namespace sums_distances
