#include "triplets/LaboratorioTerzine.h"

#include "core/ArchivioEstrazioni.h"
#include "core/Indice.h"

#include <algorithm>

namespace triplets {

namespace {

using core::at;

} // namespace

std::vector<std::int16_t> numeriDellaTerzina(const std::int16_t *ruota, Terzina t)
{
    std::vector<std::int16_t> risultato;
    for (int p = 0; p < 5; ++p)
        if (ruota[p] != 0 && (ruota[p] == t.a || ruota[p] == t.b || ruota[p] == t.c))
            risultato.push_back(ruota[p]);
    return risultato;
}

LaboratorioTerzine::LaboratorioTerzine(RisultatoRicerca ricerca)
    : m_ricerca(std::move(ricerca)), m_coperti(m_ricerca.casi.size(), false),
      m_vincite(m_ricerca.casi.size())
{
}

const VincitaTerzina &LaboratorioTerzine::vincita(int i, int k) const
{
    return m_vincite[at(i)][at(k)];
}

std::vector<int> LaboratorioTerzine::colpi(int i) const
{
    std::vector<int> risultato;
    for (const VincitaTerzina &v : m_vincite[at(i)])
        if (v.vinta())
            risultato.push_back(v.colpo);
    return risultato;
}

bool LaboratorioTerzine::vinto(int i) const
{
    const auto &v = m_vincite[at(i)];
    return std::any_of(v.begin(), v.end(), [](const VincitaTerzina &x) { return x.vinta(); });
}

int LaboratorioTerzine::vinte(int k) const
{
    return static_cast<int>(std::count_if(m_vincite.begin(), m_vincite.end(),
                                          [k](const auto &v) { return v[at(k)].vinta(); }));
}

std::optional<double> LaboratorioTerzine::percentualeVinte(int k) const
{
    if (casi() == 0)
        return std::nullopt;
    return vinte(k) * 100.0 / casi();
}

VincitaTerzina LaboratorioTerzine::vincitaNelCaso(const core::ArchivioEstrazioni &archivio,
                                                  const CasoBase &c, Terzina t,
                                                  int estrazioneFine) const
{
    VincitaTerzina v;
    const int fine = std::min({c.fineFinestra, estrazioneFine, archivio.numeroEstrazioni()});
    for (int e = c.estrazione + 1; e <= fine; ++e) {
        std::vector<std::int16_t> prima = numeriDellaTerzina(archivio.ruota(e, c.w1), t);
        std::vector<std::int16_t> seconda = numeriDellaTerzina(archivio.ruota(e, c.w2), t);
        if (prima.size() < 2)
            prima.clear();
        if (seconda.size() < 2)
            seconda.clear();
        if (prima.empty() && seconda.empty())
            continue;
        v.colpo = e - c.estrazione;
        v.primaRuota = std::move(prima);
        v.secondaRuota = std::move(seconda);
        break;
    }
    return v;
}

bool LaboratorioTerzine::scegli(const core::ArchivioEstrazioni &archivio, Terzina t,
                                int estrazioneFine)
{
    if (m_scelte >= MassimoScelte || casi() == 0)
        return false;
    const int k = m_scelte++;
    m_terzine[at(k)] = t;
    const AmbiUsciti &ambi = m_ricerca.ambi;
    for (int i = 0; i < casi(); ++i) {
        if (!(ambi.uscito(t.a, t.c, i) || ambi.uscito(t.a, t.b, i) || ambi.uscito(t.b, t.c, i)))
            continue;
        VincitaTerzina v = vincitaNelCaso(archivio, caso(i), t, estrazioneFine);
        if (v.vinta())
            m_coperti[at(i)] = true;
        m_vincite[at(i)][at(k)] = std::move(v);
    }
    return true;
}

PresenzeTerzine LaboratorioTerzine::presenze(const Avanzamento &avanzamento) const
{
    return contaPresenze(m_ricerca.ambi, m_coperti, avanzamento);
}

} // namespace triplets
