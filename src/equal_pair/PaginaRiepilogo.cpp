#include "equal_pair/PaginaRiepilogo.h"

#include "core/Palette.h"
#include "core/VbText.h"

namespace equal_pair {

namespace {

std::optional<core::vbcolour::Colour> coloreBarra(int riga)
{
    if (riga == RiepilogoAmboUguale::Terni || riga == RiepilogoAmboUguale::AmbiATutteNumero)
        return core::palette::Magenta;
    return core::coloreBarraTesta(riga);
}

} // namespace

PaginaRiepilogo paginaRiepilogo(const RiepilogoAmboUguale &r, char separatoreDecimale)
{
    PaginaRiepilogo pagina;
    for (int riga = RiepilogoAmboUguale::Totali; riga <= RiepilogoAmboUguale::Righe; ++riga) {
        const auto i = static_cast<std::size_t>(riga);
        RigaRiepilogo &risultato = pagina[i];
        risultato.dato = std::to_string(r.dato[i]);
        risultato.coloreBarra = coloreBarra(riga);
        if (const std::optional<double> p = r.percentuale[i]) {
            risultato.percentuale = core::vbtext::percentText(*p, separatoreDecimale);
            risultato.barra = *p;
        }
    }
    return pagina;
}

} // namespace equal_pair
