#include "triplets/PresentazioneTerzine.h"

#include "core/Indice.h"
#include "core/Palette.h"
#include "core/SigleRuote.h"
#include "core/VbText.h"
#include "triplets/TestiTerzine.h"

namespace triplets {

namespace {

using core::vbcolour::Colour;

using core::at;

std::string codice(int w)
{
    return std::string(core::SigleRuote[at(w)]);
}

template <std::size_t N> void sfondo(std::array<CellaDettaglio, N> &riga, int da, int a, Colour c)
{
    for (int colonna = da; colonna <= a; ++colonna)
        riga[at(colonna)].sfondo = c;
}

} // namespace

RigaDettaglio rigaCaso(const CasoBase &caso, const std::string &data, bool inGioco)
{
    RigaDettaglio r;
    const std::string testi[] = {std::to_string(caso.estrazione), data,
                                 std::to_string(caso.w1),         codice(caso.w1),
                                 std::to_string(caso.p1),         std::to_string(caso.p2),
                                 std::to_string(caso.a1),         std::to_string(caso.a2),
                                 std::to_string(caso.w2),         codice(caso.w2),
                                 std::to_string(caso.p3),         std::to_string(caso.p4),
                                 std::to_string(caso.b1),         std::to_string(caso.b2),
                                 std::to_string(caso.valore)};
    for (int c = 1; c <= 15; ++c)
        r[at(c)].testo = testi[c - 1];
    sfondo(r, 4, 8, core::palette::VerdeMenta);
    sfondo(r, 10, 14, core::palette::GialloPaglia);
    sfondo(r, 15, 15, core::palette::CianoChiaro);
    sfondo(r, colonna::Colpi, colonna::Colpi, core::palette::CianoChiaro);
    for (const int c : {7, 8, 13, 14})
        r[at(c)].colore = core::palette::Rosso;
    for (int c = colonna::PrimaTerzina; c < colonna::Colpi; ++c)
        r[at(c)].colore = core::palette::Blu;
    for (const int c : {4, 7, 8, 10, 13, 14, 15, 16, 17, 18, 19, 20})
        r[at(c)].grassetto = true;
    if (inGioco)
        r[colonna::Testa].sfondo = core::palette::Rosso;
    return r;
}

std::optional<Colour> testaCaso(const LaboratorioTerzine &lab, const VistaCompatta &vista, int i)
{
    if (lab.vinto(i))
        return core::palette::Blu;
    if (at(i) < vista.inGioco.size() && vista.inGioco[at(i)])
        return core::palette::Rosso;
    return std::nullopt;
}

RigaCompatta rigaCompatta(const CasoBase &caso, const std::string &data, const EsitoCompatto &esito,
                          bool vinto)
{
    RigaCompatta r;
    if (vinto)
        r[0].sfondo = core::palette::Blu;
    const std::string copie[] = {std::to_string(caso.estrazione), data,
                                 std::to_string(caso.w1),         codice(caso.w1),
                                 std::to_string(caso.w2),         codice(caso.w2),
                                 std::to_string(caso.valore)};
    for (int c = 1; c <= 7; ++c)
        r[at(c)].testo = copie[c - 1];
    if (esito.colpo > 0) {
        r[8].testo = testoEsiti(esito.esitiPrima);
        r[11].testo = testoEsiti(esito.esitiSeconda);
        // A counter that never grew was never written.
        const std::pair<int, int> contatori[] = {{9, esito.ambiPrima},
                                                 {10, esito.terniPrima},
                                                 {12, esito.ambiSeconda},
                                                 {13, esito.terniSeconda}};
        for (const auto &[c, n] : contatori)
            if (n > 0)
                r[at(c)].testo = std::to_string(n);
        r[14].testo = std::to_string(esito.colpo);
    }
    r[4].sfondo = core::palette::VerdeMedio;
    r[8].sfondo = core::palette::VerdeChiaro;
    r[6].sfondo = core::palette::GialloMedio;
    r[11].sfondo = core::palette::GialloChiaro;
    r[14].sfondo = core::palette::CianoChiaro;
    // The counters of the first wheel only are blue.
    r[9].colore = core::palette::Blu;
    r[10].colore = core::palette::Blu;
    for (const int c : {4, 5, 6, 7, 8, 11})
        r[at(c)].grassetto = true;
    return r;
}

RiepilogoMostrato riepilogoMostrato(const VistaCompatta &vista, char separatore)
{
    RiepilogoMostrato m;
    for (int r = Totali; r <= Terni; ++r) {
        RigaRiepilogoMostrata &riga = m.righe[at(r)];
        riga.figura = std::to_string(vista.figure[at(r)]);
        if (r < Positive)
            continue;
        riga.coloreBarra = r == Positive   ? core::palette::VerdeScuro
                           : r == Negative ? core::palette::Rosso
                                           : core::palette::Verde;
        if (const std::optional<double> p = vista.percentuali[at(r)]) {
            riga.percentuale = core::vbtext::percentText(*p, separatore);
            riga.barra = *p;
        }
    }
    m.testoPositive = "+" + std::to_string(vista.figura(Positive)) + " / -" +
                      std::to_string(vista.figura(Negative));
    m.barraPositive = vista.barraPositive;
    m.coloreBarraPositive = vista.tuttePositive ? core::palette::Verde : core::palette::Arancio;
    return m;
}

std::array<SceltaMostrata, LaboratorioTerzine::MassimoScelte>
scelteMostrate(const LaboratorioTerzine &lab)
{
    std::array<SceltaMostrata, LaboratorioTerzine::MassimoScelte> risultato{};
    for (int s = 0; s < LaboratorioTerzine::MassimoScelte; ++s) {
        SceltaMostrata &m = risultato[at(s)];
        const Terzina &t = lab.terzine()[at(s)];
        if (!t.vuota())
            m.terzina = testoTerzina(t);
        const int vinte = lab.vinte(s);
        const std::optional<double> quota = lab.percentualeVinte(s);
        if (vinte > 0 && quota) {
            m.vinte = std::to_string(vinte);
            m.barra = *quota;
        }
    }
    return risultato;
}

} // namespace triplets
