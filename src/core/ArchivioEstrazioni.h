#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The draw store: every draw of the archive in memory, oldest first.
// Draw d runs 1..numeroEstrazioni() (index 0 is never a draw), wheel w 0..10,
// position p 1..5. A number is 1..90, 0 where the wheel was not drawn, or 99
// where the archive holds that placeholder. Room is fixed at 9,999 draws so the
// analyses index draw, wheel and position directly.
class ArchivioEstrazioni
{
public:
    static constexpr int MaxEstrazioni = 9999;
    static constexpr int Ruote = 11;
    static constexpr int Posizioni = 5;

    ArchivioEstrazioni();

    std::int16_t numero(int d, int w, int p) const { return m_numeri[slot(d, w, p)]; }
    void setNumero(int d, int w, int p, std::int16_t valore) { m_numeri[slot(d, w, p)] = valore; }
    // The five numbers of wheel w in draw d, positions 1..5 at [0..4].
    const std::int16_t *ruota(int d, int w) const { return &m_numeri[slot(d, w, 1)]; }

    int numeroEstrazioni() const { return m_numeroEstrazioni; } // NumeroEstrazioni
    int ultimaEstrazione() const { return m_ultimaEstrazione; } // UltimaEstrazione
    const std::string &data(int d) const { return m_date[static_cast<std::size_t>(d)]; }
    int progressivoMese(int d) const { return m_progressivoMese[static_cast<std::size_t>(d)]; }
    int progressivoAnno(int d) const { return m_progressivoAnno[static_cast<std::size_t>(d)]; }

    // IndiciEstrazioni: entries 1..numeroIndici() hold draw indices in
    // ascending order; entry 0 holds no draw.
    int numeroIndici() const { return static_cast<int>(m_indici.size()) - 1; }
    int indice(int i) const { return m_indici[static_cast<std::size_t>(i)]; }

    // Filling, used by the loader and the archive rebuild.
    void azzeraNumeri();
    void setData(int d, std::string data) { m_date[static_cast<std::size_t>(d)] = std::move(data); }
    // Sets N and UltimaEstrazione, and the month and year ordinals of draws 1..N
    // from their date texts dd/mm/yyyy.
    void chiudiCaricamento(int numeroEstrazioni);
    // The index list runs from `first` to N; empty when first is above N.
    void costruisciIndici(int prima);

private:
    static std::size_t slot(int d, int w, int p)
    {
        return (static_cast<std::size_t>(d) * Ruote + static_cast<std::size_t>(w)) * Posizioni +
               static_cast<std::size_t>(p - 1);
    }

    std::vector<std::int16_t> m_numeri;
    std::vector<std::string> m_date;
    std::vector<std::int16_t> m_progressivoMese;
    std::vector<std::int16_t> m_progressivoAnno;
    std::vector<std::int16_t> m_indici{0};
    int m_numeroEstrazioni = 0;
    int m_ultimaEstrazione = 0;
};

} // namespace core
