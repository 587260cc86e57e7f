#include "methods/PresentazioneMetodi.h"

#include "core/SigleRuote.h"
#include "core/VbText.h"
#include "methods/Metodo.h"

namespace methods {

namespace presentazione {

namespace {

std::string seNonZero(int v)
{
    return v != 0 ? std::to_string(v) : std::string();
}

} // namespace

std::string testoColonna0(const CasoMetodo &caso, OrigineElenco griglia)
{
    if (caso.metodo < 1 || caso.metodo > NumeroMetodi)
        return {};
    return griglia == OrigineElenco::Dettaglio ? std::string(metodo(caso.metodo).titolo)
                                               : voceElencoMetodi(caso.metodo);
}

std::array<std::string, ColonneCaso> testiCaso(const CasoMetodo &c, const std::string &colonna0)
{
    std::array<std::string, ColonneCaso> t;
    t[0] = colonna0;
    t[1] = std::to_string(c.estrazione);
    t[2] = c.data;
    t[3] = std::to_string(c.ruota1);
    t[4] = std::string(core::SigleRuote[static_cast<std::size_t>(c.ruota1)]);
    t[5] = std::to_string(c.ruota2);
    t[6] = std::string(core::SigleRuote[static_cast<std::size_t>(c.ruota2)]);
    for (int i = 0; i < c.numeroNumeri && i < 4; ++i)
        t[static_cast<std::size_t>(7 + i)] = std::to_string(c.numeri[static_cast<std::size_t>(i)]);
    t[11] = std::to_string(c.ambata);
    for (int k = 0; k < c.numeroAbbinamenti && k < 3; ++k)
        t[static_cast<std::size_t>(12 + k)] =
            std::to_string(c.abbinamenti[static_cast<std::size_t>(k)]);
    const EsitoCaso &e = c.esito;
    t[15] = seNonZero(e.colpoAmbata);
    t[16] = seNonZero(e.colpoAmbi);
    t[17] = seNonZero(e.colpoQuartina);
    t[20] = seNonZero(e.ambate);
    t[21] = seNonZero(e.ambi);
    t[22] = seNonZero(e.quartina2);
    t[23] = seNonZero(e.quartina3);
    t[24] = seNonZero(e.quartina4);
    t[25] = seNonZero(e.colpoTutte);
    t[26] = seNonZero(e.ambiTutte);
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

AspettoCella aspettoCaso(const CasoMetodo &caso, int colonna, bool primoEsito)
{
    AspettoCella a;
    a.sfondo = sfondoColonna(colonna);
    a.grassetto = colonnaInGrassetto(colonna);
    if (colonna == 11)
        a.testo = Bianco;
    if (colonna == 0 && caso.esito.positivo) {
        a.sfondo = SegnoPositivo;
        a.testo = Bianco;
    }
    if (colonna == 1 && caso.inGioco)
        a.sfondo = SegnoInGioco;
    if (primoEsito) {
        const PrimoEsito p = methods::primoEsito(caso.esito);
        const std::array<bool, 4> primi{p.ambata, p.ambi, p.quartina, p.tutte};
        for (std::size_t k = 0; k < primi.size(); ++k)
            if (primi[k] && ColonnePrimoColpo[k] == colonna)
                a.sfondo = PrimoColpo;
    }
    return a;
}

std::string testoAmbo(int primo, int secondo)
{
    return core::vbtext::twoDigits(primo) + "-" + core::vbtext::twoDigits(secondo);
}

} // namespace presentazione

} // namespace methods
