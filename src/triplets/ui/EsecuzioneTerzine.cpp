#include "triplets/ui/EsecuzioneTerzine.h"

#include "core/ArchivioEstrazioni.h"
#include "core/SharedState.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"
#include "triplets/ParametriTerzine.h"
#include "triplets/RicercaCasiBase.h"

#include <QString>

#include <chrono>

namespace triplets::ui {

EsecuzioneTerzine::EsecuzioneTerzine(core::ui::MainWindow &principale) : m_principale(principale) {}

const core::ArchivioEstrazioni &EsecuzioneTerzine::archivio() const
{
    return m_principale.selezione().archivio();
}

// The bar on the panel repaints at once at every step it is given, and a
// whole-archive search gives it about 1,400 steps in a few milliseconds, each
// repaint dearer than the step itself. So a step shows when the bar has not
// moved for a twentieth of a second, and the first and last step of every
// stage always show: a long run moves the bar as it goes, a short one does
// not spend its time painting it.
triplets::Avanzamento EsecuzioneTerzine::avanzamento()
{
    using Orologio = std::chrono::steady_clock;
    static constexpr auto Intervallo = std::chrono::milliseconds(50);
    core::ui::SharedSelection &selezione = m_principale.selezione();
    return [&selezione, massimoUltimo = -1, ultimo = Orologio::time_point{}](int valore,
                                                                             int massimo) mutable {
        const Orologio::time_point adesso = Orologio::now();
        if (massimo == massimoUltimo && valore != massimo && adesso - ultimo < Intervallo)
            return;
        massimoUltimo = massimo;
        ultimo = adesso;
        selezione.setAvanzamento(valore, massimo);
    };
}

bool EsecuzioneTerzine::ricavaSituazioneBase(bool numeriRipetuti)
{
    core::ui::SharedSelection &selezione = m_principale.selezione();
    const triplets::ParametriTerzine params =
        triplets::daSelezione(selezione.selezione(), numeriRipetuti, archivio().numeroEstrazioni());
    triplets::RisultatoRicerca ricerca =
        triplets::ricercaCasiBase(archivio(), m_principale.stato().coppie, params, avanzamento());
    if (ricerca.esito == triplets::EsitoRicerca::Completata)
        selezione.setConteggioCasi(QString::number(ricerca.casiTrovati));
    m_vista = triplets::VistaCompatta{};
    if (ricerca.casi.empty()) {
        // Nothing of an earlier search can be chosen or opened any more.
        m_lab = triplets::LaboratorioTerzine();
        m_presenze = triplets::PresenzeTerzine();
        m_terzine.clear();
        return false;
    }
    m_lab = triplets::LaboratorioTerzine(std::move(ricerca));
    quantificazionePresenze();
    selezione.setConteggioCasi(QString::number(m_lab.casi()));
    return true;
}

void EsecuzioneTerzine::quantificazionePresenze()
{
    m_presenze = m_lab.presenze(avanzamento());
}

bool EsecuzioneTerzine::elencaTerzine(int riga)
{
    // The histogram lists the counts from the highest down to 1.
    if (riga < 1 || riga > m_presenze.massimo)
        return false;
    m_conteggioElencato = m_presenze.massimo - riga + 1;
    m_terzine = triplets::terzineConPresenza(m_presenze, m_conteggioElencato);
    m_principale.selezione().setAvanzamento(88, 88);
    return true;
}

bool EsecuzioneTerzine::scegliTerzina(int riga)
{
    if (riga < 1 || riga > static_cast<int>(m_terzine.size()))
        return false;
    const int fine = m_principale.selezione().selezione().EstrazioneFine;
    if (!m_lab.scegli(archivio(), m_terzine[static_cast<std::size_t>(riga - 1)], fine))
        return false;
    visualizzaCompatto();
    quantificazionePresenze();
    return true;
}

void EsecuzioneTerzine::visualizzaCompatto()
{
    const core::Selezione &selezione = m_principale.selezione().selezione();
    m_vista = triplets::vistaCompatta(m_lab, archivio(), selezione.EstrazioneFine, selezione.Colpi);
}

std::vector<triplets::RigaCronologiaTerzine>
EsecuzioneTerzine::cronologia(const triplets::CasoBase &caso) const
{
    return triplets::cronologiaTerzine(archivio(), caso, m_lab.terzine(),
                                       m_principale.selezione().selezione().Colpi);
}

} // namespace triplets::ui
