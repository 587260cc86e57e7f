#include "core/ui/SharedSelection.h"

#include "core/ArchivioEstrazioni.h"

#include <algorithm>

namespace core::ui {

SharedSelection::SharedSelection(const ArchivioEstrazioni &archivio, QObject *parent)
    : QObject(parent), m_archivio(archivio)
{
    // Every start begins from these: all numbers, wheels and positions chosen.
    m_selezione.NumeriSelezionati.fill(false);
    for (int n = 1; n <= 90; ++n)
        m_selezione.NumeriSelezionati[static_cast<std::size_t>(n)] = true;
    m_selezione.RuoteSelezionate.fill(true);
    for (int p = 1; p <= 5; ++p) {
        m_selezione.PosizioniR1[static_cast<std::size_t>(p)] = true;
        m_selezione.PosizioniR2[static_cast<std::size_t>(p)] = true;
    }
    m_selezione.EstrazioneInizio = 1;
    m_selezione.EstrazioneFine = massimo();
}

int SharedSelection::massimo() const
{
    return std::max(m_archivio.numeroEstrazioni(), 1);
}

void SharedSelection::impostaIntervallo(int inizio, int fine)
{
    if (inizio == m_selezione.EstrazioneInizio && fine == m_selezione.EstrazioneFine)
        return;
    m_selezione.EstrazioneInizio = inizio;
    m_selezione.EstrazioneFine = fine;
    emit intervalloCambiato();
}

void SharedSelection::setInizio(int d)
{
    d = std::clamp(d, 1, massimo());
    impostaIntervallo(d, std::max(d, m_selezione.EstrazioneFine));
}

void SharedSelection::setFine(int d)
{
    d = std::clamp(d, 1, massimo());
    impostaIntervallo(std::min(d, m_selezione.EstrazioneInizio), d);
}

void SharedSelection::archivioCambiato()
{
    const int fine = massimo();
    m_selezione.EstrazioneFine = fine;
    m_selezione.EstrazioneInizio = std::min(m_selezione.EstrazioneInizio, fine);
    emit intervalloCambiato();
}

QString SharedSelection::etichetta(int d) const
{
    return QString::number(d) + QLatin1Char(' ') + QString::fromStdString(m_archivio.data(d));
}

template <class T> void SharedSelection::cambia(T &campo, T valore)
{
    if (campo == valore)
        return;
    campo = valore;
    emit selezioneCambiata();
}

void SharedSelection::setNumero(int n, bool attivo)
{
    if (n >= 1 && n <= 90)
        cambia(m_selezione.NumeriSelezionati[static_cast<std::size_t>(n)], attivo);
}

void SharedSelection::setTuttiNumeri(bool attivo)
{
    auto numeri = m_selezione.NumeriSelezionati;
    for (int n = 1; n <= 90; ++n)
        numeri[static_cast<std::size_t>(n)] = attivo;
    cambia(m_selezione.NumeriSelezionati, numeri);
}

void SharedSelection::setRuota(int w, bool attivo)
{
    if (w >= 0 && w < static_cast<int>(m_selezione.RuoteSelezionate.size()))
        cambia(m_selezione.RuoteSelezionate[static_cast<std::size_t>(w)], attivo);
}

void SharedSelection::setTutteRuote(bool attivo)
{
    auto ruote = m_selezione.RuoteSelezionate;
    ruote.fill(attivo);
    cambia(m_selezione.RuoteSelezionate, ruote);
}

void SharedSelection::setPosizione(int gruppo, int p, bool attivo)
{
    if (p < 1 || p > 5)
        return;
    auto &posizioni = gruppo == 2 ? m_selezione.PosizioniR2 : m_selezione.PosizioniR1;
    cambia(posizioni[static_cast<std::size_t>(p)], attivo);
}

void SharedSelection::setTuttePosizioni(int gruppo)
{
    auto &posizioni = gruppo == 2 ? m_selezione.PosizioniR2 : m_selezione.PosizioniR1;
    auto tutte = posizioni;
    for (int p = 1; p <= 5; ++p)
        tutte[static_cast<std::size_t>(p)] = true;
    cambia(posizioni, tutte);
}

void SharedSelection::setColpi(int colpi)
{
    cambia(m_selezione.Colpi, colpi);
}

void SharedSelection::setTipoRuote(int tipo, const QString &testo)
{
    m_testoTipoRuote = testo;
    cambia(m_selezione.TipoRuote, tipo);
}

void SharedSelection::setTipoPosizioni(int tipo)
{
    cambia(m_selezione.TipoPosizioni, tipo);
}

void SharedSelection::setModoSomma(bool somma)
{
    if (m_selezione.ModoSomma == somma && m_selezione.ModoDistanza == !somma)
        return;
    m_selezione.ModoSomma = somma;
    m_selezione.ModoDistanza = !somma;
    emit selezioneCambiata();
}

void SharedSelection::setValoreSommaDistanza(int valore)
{
    cambia(m_selezione.ValoreSommaDistanza, valore);
}

void SharedSelection::setTriploSommativo(bool attivo)
{
    cambia(m_selezione.TriploSommativo, attivo);
}

void SharedSelection::setPrevisioniSomme(bool attivo)
{
    cambia(m_previsioniSomme, attivo);
}

void SharedSelection::setPrevisioniDistanze(bool attivo)
{
    cambia(m_previsioniDistanze, attivo);
}

void SharedSelection::setConteggioCasi(const QString &testo)
{
    m_conteggioCasi = testo;
    emit conteggioCambiato(testo);
}

void SharedSelection::setAvanzamento(int valore, int massimo)
{
    emit avanzamentoCambiato(valore, massimo);
}

} // namespace core::ui
