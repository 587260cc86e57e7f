#include "spy_numbers/PresentazioneSpia.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Palette.h"
#include "core/SigleRuote.h"
#include "core/VbText.h"

#include <algorithm>

namespace spy_numbers {

using core::palette::Blu;
using core::palette::Ciano;
using core::palette::Rosso;

namespace {

CellaDettaglio aspettoCasi(const RigaCasi &riga, int colonna)
{
    CellaDettaglio a;
    if (colonna == 0 && riga.negativo)
        a.sfondo = Rosso;
    else if (colonna == 2 || colonna == 3)
        a.sfondo = core::palette::GialloChiaro;
    else if (colonna == 4)
        a.sfondo = core::palette::VerdeChiaro;
    else if (colonna >= 5 && colonna <= 9 && riga.spia[static_cast<std::size_t>(colonna - 5)])
        a.sfondo = core::palette::Arancio;
    else if (colonna == 10)
        a.sfondo = core::palette::GialloMedio;
    else if (colonna == 12 && riga.successo && riga.successo->colpi >= 2)
        a.sfondo = core::palette::coloreEvidenza(riga.successo->colpi);
    else if (colonna >= 13 && colonna <= 17)
        a.sfondo = core::palette::ArancioChiaro;
    if (colonna == 11)
        a.colore = Rosso;
    else if (colonna >= 13 && colonna <= 17)
        a.colore = Blu;
    a.grassetto =
        (colonna >= 4 && colonna <= 9) || colonna == 11 || (colonna >= 13 && colonna <= 17);
    return a;
}

CellaDettaglio aspettoClassifica(int dimensione, int colonna)
{
    CellaDettaglio a;
    if (dimensione == 1) {
        if (colonna == 1) {
            a.sfondo = core::palette::GialloMedio;
            a.grassetto = true;
        }
    } else if (colonna == 0) {
        a.sfondo = core::palette::GialloMedio;
    } else if (colonna == 1) {
        a.colore = Blu;
        a.grassetto = true;
    }
    return a;
}

} // namespace

std::string_view sigla(int ruota)
{
    if (ruota < 0 || ruota >= core::NumeroRuote)
        return {};
    return core::SigleRuote[static_cast<std::size_t>(ruota)];
}

std::string testo(int n)
{
    return std::to_string(n);
}

Colour coloreMarca(Tavola t)
{
    return t == Tavola::Spia || t == Tavola::PosizioniRilevazione ? core::palette::Arancio
                                                                  : core::palette::Verde;
}

Colour sfondoTavola(const TavoleSpia &tavole, Tavola t, int cella)
{
    return tavole.marcata(t, cella) ? coloreMarca(t) : Bianco;
}

std::vector<RigaCasi> righeElenco(const std::vector<CasoSpia> &casi)
{
    std::vector<RigaCasi> righe;
    righe.reserve(casi.size());
    for (const CasoSpia &caso : casi) {
        RigaCasi r;
        r.estrazione = caso.estrazione;
        r.numeri = caso.spie;
        for (std::size_t p = 0; p < 5; ++p)
            r.spia[p] = caso.spie[p] != 0;
        righe.push_back(r);
    }
    return righe;
}

std::vector<RigaCasi> righeVerifica(const EsitoVerifica &esito)
{
    std::vector<RigaCasi> righe;
    int progressivo = 0;
    int numeroCaso = 0;
    for (const CasoVerificato &caso : esito.casi) {
        RigaCasi apre;
        apre.caso = ++numeroCaso;
        apre.estrazione = caso.estrazione;
        apre.numeri = caso.numeri;
        apre.spia = caso.spia;
        apre.negativo = caso.successi.empty();
        if (caso.successi.empty())
            righe.push_back(apre);
        // The first success fills the case row, each further one a row below it.
        for (std::size_t i = 0; i < caso.successi.size(); ++i) {
            RigaCasi riga = i == 0 ? apre : RigaCasi{};
            riga.progressivo = ++progressivo;
            riga.successo = caso.successi[i];
            righe.push_back(riga);
        }
    }
    return righe;
}

void ordinaPerEstrazione(std::vector<RigaCasi> &righe)
{
    std::stable_sort(righe.begin(), righe.end(), [](const RigaCasi &a, const RigaCasi &b) {
        return a.estrazione < b.estrazione;
    });
}

std::array<CellaDettaglio, ColonneCasi>
celleCasi(const RigaCasi &riga, const core::ArchivioEstrazioni &archivio, int ruotaRilevazione)
{
    std::array<CellaDettaglio, ColonneCasi> t;
    for (std::size_t c = 0; c < t.size(); ++c)
        t[c] = aspettoCasi(riga, static_cast<int>(c));
    if (riga.caso > 0)
        t[0].testo = testo(riga.caso);
    if (riga.estrazione > 0) {
        t[2].testo = testo(riga.estrazione);
        t[3].testo = archivio.data(riga.estrazione);
        t[4].testo = sigla(ruotaRilevazione);
        for (std::size_t p = 0; p < 5; ++p)
            t[5 + p].testo = core::vbtext::numberOrEmpty(riga.numeri[p]);
    }
    if (const std::optional<Successo> &s = riga.successo) {
        t[1].testo = testo(riga.progressivo);
        t[10].testo = testo(s->colpo);
        t[11].testo = sigla(s->ruota);
        t[12].testo = testo(s->colpi);
        for (std::size_t p = 0; p < 5; ++p)
            t[13 + p].testo = core::vbtext::numberOrEmpty(s->colpiti[p]);
        t[18].testo = testo(s->estrazione);
        t[19].testo = testo(s->ruota);
    }
    return t;
}

std::vector<RigaEsiti> riepilogoEsiti(const EsitoVerifica &esito)
{
    const int casi = static_cast<int>(esito.casi.size());
    if (casi == 0)
        return {};
    const std::array<std::pair<int, Colour>, 4> valori{{{casi, core::palette::Giallo},
                                                        {esito.positivi, core::palette::VerdeScuro},
                                                        {esito.negativi, Rosso},
                                                        {esito.esiti, Ciano}}};
    std::vector<RigaEsiti> righe;
    for (std::size_t r = 0; r < valori.size(); ++r)
        righe.push_back(
            {EtichetteEsiti[r], valori[r].first, valori[r].second, valori[r].first * 100.0 / casi});
    return righe;
}

std::array<CellaDettaglio, 5> successiPerSorte(const EsitoVerifica &esito)
{
    std::array<CellaDettaglio, 5> t;
    for (std::size_t s = 1; s <= 5; ++s)
        t[s - 1].testo = core::vbtext::numberOrEmpty(esito.perSorte[s]);
    return t;
}

std::array<CellaDettaglio, 6> celleClassifica(const RigaClassifica &riga, int dimensione,
                                              bool colorata)
{
    std::array<CellaDettaglio, 6> t;
    if (colorata)
        for (std::size_t c = 0; c < t.size(); ++c)
            t[c] = aspettoClassifica(dimensione, static_cast<int>(c));
    if (dimensione > 1)
        t[0].testo = testo(riga.cc);
    t[1].testo = testo(riga.esiti);
    std::size_t c = 2;
    for (int w : riga.gruppo)
        t[c++].testo = sigla(w);
    return t;
}

std::array<CellaDettaglio, ColonneMigliori> celleMigliori(const RigaMigliore &riga, Ricerca ricerca)
{
    std::array<CellaDettaglio, ColonneMigliori> t;
    t[1].testo = testo(riga.cc);
    if (membro(ricerca).esitiScritti)
        t[2].testo = testo(riga.esiti);
    std::size_t c = 3;
    for (int w : riga.gruppo)
        t[c++].testo = sigla(w);
    t[6].testo = testo(riga.n1);
    t[7].testo = core::vbtext::numberOrEmpty(riga.n2);
    return t;
}

std::array<bool, ColonneMigliori> colonneNascoste(Ricerca ricerca)
{
    const MembroRicerca &m = membro(ricerca);
    return {true, false, !m.esitiScritti, false, m.ruote < 2, m.ruote < 3, false, m.numeri < 2};
}

int righeMigliori(Ricerca ricerca, std::size_t trovate)
{
    const int n = static_cast<int>(trovate);
    return membro(ricerca).numeri == 1 ? n : std::max(PostiMigliori, n);
}

CellaDettaglio aspettoMigliori(int colonna)
{
    CellaDettaglio a;
    if (colonna == 1)
        a.sfondo = core::palette::Giallo;
    else if (colonna >= 3 && colonna <= 5)
        a.sfondo = core::palette::VerdeChiaro;
    else if (colonna == 6 || colonna == 7)
        a.sfondo = core::palette::CianoChiaro;
    else if (colonna == 2)
        a.colore = Blu;
    return a;
}

RigaGioco aspettoGioco()
{
    RigaGioco g;
    for (std::size_t c = 0; c < g.size(); ++c)
        g[c] = c < 4 ? CellaDettaglio{{}, core::palette::GialloMedio, Rosso, true}
                     : CellaDettaglio{{}, core::palette::ArancioMedio, std::nullopt, true};
    return g;
}

std::array<CellaDettaglio, 6> aspettoRuota()
{
    std::array<CellaDettaglio, 6> r;
    for (std::size_t c = 0; c < r.size(); ++c)
        r[c].sfondo = c == 0 ? core::palette::Giallo : core::palette::CianoChiaro;
    return r;
}

RigaGioco rigaGioco(const GruppoRuote &ruote, const std::vector<int> &numeri)
{
    RigaGioco g;
    std::size_t c = 0;
    for (int w : ruote)
        if (c < 4)
            g[c++].testo = sigla(w);
    std::vector<int> ordinati = numeri;
    std::sort(ordinati.begin(), ordinati.end());
    c = 4;
    for (int n : ordinati)
        if (c < CelleGioco)
            g[c++].testo = testo(n);
    return g;
}

std::string titoloStampa(const RigaGioco &gioco)
{
    std::string t = "Ruote gioco  ";
    for (const CellaDettaglio &cella : gioco)
        if (!cella.testo.empty())
            t += "  " + cella.testo;
    return t;
}

} // namespace spy_numbers
