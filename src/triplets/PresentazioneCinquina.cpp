#include "triplets/PresentazioneCinquina.h"

#include "core/Indice.h"
#include "core/Palette.h"
#include "core/SigleRuote.h"
#include "triplets/TestiTerzine.h"

namespace triplets {

namespace {

using core::at;

} // namespace

RigaPresenza rigaPresenza(const PresenzaSpia &presenza, const std::string &data, int colpi)
{
    RigaPresenza r;
    const int d = presenza.estrazione;
    r[1].testo = std::to_string(d);
    r[2].testo = data;
    r[3].testo = std::to_string(d + 1);
    r[4].testo = std::to_string(d + colpi);
    r[5].testo = std::string(core::SigleRuote[at(presenza.ruota)]);
    r[6].testo = std::to_string(presenza.ruota);
    for (int q = 0; q < 5; ++q) {
        core::CellaDettaglio &c = r[at(7 + q)];
        c.testo = std::to_string(presenza.numeri[at(q)]);
        if (presenza.spia[at(q)])
            c.sfondo = core::palette::Verde;
    }
    r[3].sfondo = core::palette::GialloChiaro;
    r[4].sfondo = core::palette::GialloChiaro;
    r[12].sfondo = core::palette::GialloMedio;
    r[5].sfondo = core::palette::Ciano;
    r[5].grassetto = true;
    return r;
}

RigaNumero rigaNumero(int numero, const StatisticaNumero &s, char separatore)
{
    RigaNumero r;
    r.celle[0].testo = std::to_string(numero);
    r.celle[1].testo = std::to_string(s.cc);
    r.celle[2].testo = std::to_string(s.pres);
    if (s.delta)
        r.celle[3].testo = testoUnDecimale(*s.delta, separatore);
    r.celle[0].sfondo = s.colore == ColoreNumero::QuintettoUscito   ? core::palette::VerdeMedio
                        : s.colore == ColoreNumero::UscitoDopoPrima ? core::palette::ArancioMedio
                                                                    : core::palette::Giallo;
    r.celle[0].colore = core::palette::Rosso;
    for (core::CellaDettaglio &c : r.celle)
        c.grassetto = true;
    r.barra = s.barra.value_or(0);
    return r;
}

core::vbcolour::Colour coloreTabellone(bool acceso)
{
    return acceso ? core::palette::Verde : core::palette::Bianco;
}

} // namespace triplets
