#include "sums_distances/PresentazioneConvergenze.h"

#include "core/Indice.h"
#include "core/VbText.h"

#include <algorithm>

namespace sums_distances {

namespace {

using core::at;

bool numero(int n)
{
    return n >= 1 && n <= 90;
}

std::vector<std::size_t> conAmbata(const std::vector<PrevisioneInGioco> &previsioni, int n)
{
    std::vector<std::size_t> righe;
    if (!numero(n))
        return righe;
    for (std::size_t i = 0; i < previsioni.size(); ++i)
        if (previsioni[i].caso.ambata == n)
            righe.push_back(i);
    return righe;
}

} // namespace

std::string cellaAmbate(const ConvergenzeSommeDistanze &t, int riga, int colonna)
{
    if (riga < 1 || riga > 90 || colonna < 0 || colonna > GruppiConvergenza)
        return {};
    const RigaConvergenzaAmbata &r = t.ambate[at(riga - 1)];
    return colonna == 0 ? std::to_string(r.numero)
                        : core::vbtext::numberOrEmpty(r.conteggi[at(colonna - 1)]);
}

int righeMassimi(const ConvergenzeSommeDistanze &t)
{
    std::size_t piuLunga = 0;
    for (const auto &lista : t.numeriMassimi)
        piuLunga = std::max(piuLunga, lista.size());
    return 1 + static_cast<int>(piuLunga);
}

std::string cellaMassimi(const ConvergenzeSommeDistanze &t, int riga, int colonna)
{
    if (t.nessunaPrevisione || colonna < 0 || colonna >= GruppiConvergenza)
        return {};
    if (riga == 1)
        return std::to_string(t.massimi[at(colonna)]);
    const auto &lista = t.numeriMassimi[at(colonna)];
    if (riga < 2 || at(riga - 2) >= lista.size())
        return {};
    return std::to_string(lista[at(riga - 2)]);
}

int righeCoppie(const ConvergenzeSommeDistanze &t)
{
    std::size_t piuLunga = 0;
    for (const auto &lista : t.coppie)
        piuLunga = std::max(piuLunga, lista.size());
    return static_cast<int>(piuLunga);
}

std::string cellaCoppie(const ConvergenzeSommeDistanze &t, int riga, int colonna)
{
    if (riga < 1 || colonna < 0 || colonna >= 2 * GruppiConvergenza)
        return {};
    const auto &lista = t.coppie[at(colonna / 2)];
    if (at(riga - 1) >= lista.size())
        return {};
    const CoppiaConvergente &c = lista[at(riga - 1)];
    return colonna % 2 == 0 ? std::to_string(c.conteggio) : c.testo();
}

Approfondimento approfondisciAmbata(const ConvergenzeSommeDistanze &tabelle,
                                    const std::vector<PrevisioneInGioco> &previsioni, int riga)
{
    Approfondimento a;
    a.aggiornaElenco = true;
    if (riga < 1 || riga > 90)
        return a;
    a.cornice = Approfondimento::Cornice::Riga;
    a.previsioni = conAmbata(previsioni, tabelle.ambate[at(riga - 1)].numero);
    return a;
}

Approfondimento approfondisciMassimo(const ConvergenzeSommeDistanze &tabelle,
                                     const std::vector<PrevisioneInGioco> &previsioni, int riga,
                                     int colonna)
{
    Approfondimento a;
    if (riga < 1)
        return a;
    a.cornice = Approfondimento::Cornice::Riga;
    a.aggiornaElenco = true;
    Marcatori m;
    // The number the cell shows, from the table itself.
    int n = 0;
    if (!tabelle.nessunaPrevisione && riga >= 2 && colonna >= 0 && colonna < GruppiConvergenza) {
        const auto &lista = tabelle.numeriMassimi[at(colonna)];
        if (at(riga - 2) < lista.size())
            n = lista[at(riga - 2)];
    }
    if (numero(n)) {
        m.testa = std::to_string(n);
        for (int g = 0; g < GruppiConvergenza; ++g) {
            const auto &lista = tabelle.numeriMassimi[at(g)];
            m.verdi[at(g)] = std::find(lista.begin(), lista.end(), n) != lista.end();
        }
        a.previsioni = conAmbata(previsioni, n);
    }
    a.marcatori = m;
    return a;
}

Approfondimento approfondisciCoppia(const ConvergenzeSommeDistanze &tabelle,
                                    const std::vector<PrevisioneInGioco> &previsioni, int riga,
                                    int colonna)
{
    Approfondimento a;
    if (riga < 1)
        return a;
    a.aggiornaElenco = true;
    if (colonna % 2 == 0)
        return a;
    a.cornice = Approfondimento::Cornice::Cella;
    // The pair the cell shows, from the table itself.
    const CoppiaConvergente *coppia = nullptr;
    if (colonna < 2 * GruppiConvergenza) {
        const auto &lista = tabelle.coppie[at(colonna / 2)];
        if (at(riga - 1) < lista.size())
            coppia = &lista[at(riga - 1)];
    }
    Marcatori m;
    m.testa = coppia ? coppia->testo() : std::string();
    a.marcatori = m;
    if (!coppia)
        return a;
    for (int g = 0; g < GruppiConvergenza; ++g)
        for (const CoppiaConvergente &c : tabelle.coppie[at(g)])
            if (c.primo == coppia->primo && c.secondo == coppia->secondo)
                a.marcatori->verdi[at(g)] = true;
    const int p = coppia->primo;
    const int q = coppia->secondo;
    for (std::size_t i = 0; i < previsioni.size(); ++i) {
        const CasoSommeDistanze &c = previsioni[i].caso;
        if (c.ambata != p && c.ambata != q)
            continue;
        const std::array<int, 4> b = c.numeriAbbinamenti();
        if (std::find(b.begin(), b.end(), p) != b.end() ||
            std::find(b.begin(), b.end(), q) != b.end())
            a.previsioni.push_back(i);
    }
    return a;
}

} // namespace sums_distances
