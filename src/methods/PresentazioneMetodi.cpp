#include "methods/PresentazioneMetodi.h"

#include "core/SigleRuote.h"
#include "core/VbText.h"
#include "methods/Metodo.h"

namespace methods {

namespace presentazione {

std::string testoColonna0(const CasoMetodo &caso, OrigineElenco griglia)
{
    if (caso.metodo < 1 || caso.metodo > NumeroMetodi)
        return {};
    return griglia == OrigineElenco::Dettaglio ? std::string(metodo(caso.metodo).titolo)
                                               : voceElencoMetodi(caso.metodo);
}

std::string testoCaso(const CasoMetodo &c, int colonna)
{
    const EsitoCaso &e = c.esito;
    switch (colonna) {
    case 1:
        return std::to_string(c.estrazione);
    case 2:
        return c.data;
    case 3:
        return std::to_string(c.ruota1);
    case 4:
        return std::string(core::SigleRuote[static_cast<std::size_t>(c.ruota1)]);
    case 5:
        return std::to_string(c.ruota2);
    case 6:
        return std::string(core::SigleRuote[static_cast<std::size_t>(c.ruota2)]);
    case 7:
    case 8:
    case 9:
    case 10:
        return colonna - 7 < c.numeroNumeri
                   ? std::to_string(c.numeri[static_cast<std::size_t>(colonna - 7)])
                   : std::string();
    case 11:
        return std::to_string(c.ambata);
    case 12:
    case 13:
    case 14:
        return colonna - 12 < c.numeroAbbinamenti
                   ? std::to_string(c.abbinamenti[static_cast<std::size_t>(colonna - 12)])
                   : std::string();
    case 15:
        return core::vbtext::numberOrEmpty(e.colpoAmbata);
    case 16:
        return core::vbtext::numberOrEmpty(e.colpoAmbi);
    case 17:
        return core::vbtext::numberOrEmpty(e.colpoQuartina);
    case 20:
        return core::vbtext::numberOrEmpty(e.ambate);
    case 21:
        return core::vbtext::numberOrEmpty(e.ambi);
    case 22:
        return core::vbtext::numberOrEmpty(e.quartina2);
    case 23:
        return core::vbtext::numberOrEmpty(e.quartina3);
    case 24:
        return core::vbtext::numberOrEmpty(e.quartina4);
    case 25:
        return core::vbtext::numberOrEmpty(e.colpoTutte);
    case 26:
        return core::vbtext::numberOrEmpty(e.ambiTutte);
    default:
        return {};
    }
}

std::array<std::string, ColonneCaso> testiCaso(const CasoMetodo &c, const std::string &colonna0)
{
    std::array<std::string, ColonneCaso> t;
    t[0] = colonna0;
    for (int colonna = 1; colonna < ColonneCaso; ++colonna)
        t[static_cast<std::size_t>(colonna)] = testoCaso(c, colonna);
    return t;
}

std::optional<core::vbcolour::Colour> sfondoColonna(int colonna)
{
    switch (colonna) {
    case 3:
    case 4:
    case 5:
    case 6:
        return SfondoRuote;
    case 11:
        return SfondoAmbataPrevista;
    case 12:
    case 13:
    case 14:
        return SfondoAbbinamenti;
    case 15:
    case 20:
        return SfondoAmbata;
    case 16:
    case 21:
        return SfondoAmbi;
    case 17:
    case 22:
        return SfondoQuartina;
    case 25:
        return core::palette::GialloChiaro;
    case 26:
        return core::palette::VerdeChiaro;
    default:
        return std::nullopt;
    }
}

SegniCaso segniCaso(const CasoMetodo &caso, bool primoEsito)
{
    SegniCaso s;
    s.positivo = caso.esito.positivo;
    s.inGioco = caso.inGioco;
    if (primoEsito) {
        const PrimoEsito p = methods::primoEsito(caso.esito);
        s.primo = {p.ambata, p.ambi, p.quartina, p.tutte};
    }
    return s;
}

AspettoCella aspettoCella(const SegniCaso &segni, int colonna)
{
    AspettoCella a;
    a.sfondo = sfondoColonna(colonna);
    a.testo = testoColonna(colonna);
    a.grassetto = colonnaInGrassetto(colonna);
    if (colonna == 0 && segni.positivo) {
        a.sfondo = SegnoPositivo;
        a.testo = Bianco;
    }
    if (colonna == 1 && segni.inGioco)
        a.sfondo = SegnoInGioco;
    for (std::size_t k = 0; k < segni.primo.size(); ++k)
        if (segni.primo[k] && ColonnePrimoColpo[k] == colonna)
            a.sfondo = PrimoColpo;
    return a;
}

AspettoCella aspettoCaso(const CasoMetodo &caso, int colonna, bool primoEsito)
{
    return aspettoCella(segniCaso(caso, primoEsito), colonna);
}

std::string testoAmbo(int primo, int secondo)
{
    return core::vbtext::twoDigits(primo) + "-" + core::vbtext::twoDigits(secondo);
}

} // namespace presentazione

} // namespace methods
