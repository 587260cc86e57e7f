#pragma once

#include "spy_numbers/RicercaMigliori.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace core {
class ArchivioEstrazioni;
}

namespace spy_numbers::ui {

// Runs a best-number search on a thread of its own, over a copy of the draw
// store and the settings taken when it starts, so that the window stays
// responsive. The stop flag is read before every pair; progress and the end
// come back on the window's thread, and never after the runner is gone.
class EsecutoreRicerca : public QObject
{
    Q_OBJECT

public:
    using Motore = std::function<spy_numbers::RisultatoRicerca(
        const core::ArchivioEstrazioni &, const spy_numbers::ParametriSpia &,
        const std::vector<spy_numbers::CasoSpia> &, spy_numbers::Ricerca,
        const spy_numbers::ControlloRicerca &)>;

    explicit EsecutoreRicerca(QObject *parent = nullptr);
    ~EsecutoreRicerca() override; // stops a running search and waits for it

    // The engine the searches run; tests put a slower one in its place.
    void setMotore(Motore motore) { m_motore = std::move(motore); }

    bool inCorso() const { return m_inCorso; }
    void avvia(std::shared_ptr<const core::ArchivioEstrazioni> archivio,
               const spy_numbers::ParametriSpia &parametri, std::vector<spy_numbers::CasoSpia> casi,
               spy_numbers::Ricerca ricerca);
    // Sets the stop flag and wakes whoever waits on it.
    void ferma()
    {
        m_stop = true;
        m_stop.notify_all();
    }
    // Clears the stop flag: a stop asked before a search starts is forgotten.
    void azzeraStop() { m_stop = false; }

signals:
    void avanzamento(int valore);
    void terminata(const spy_numbers::RisultatoRicerca &risultato);

private:
    void attendi();

    Motore m_motore;
    std::atomic<bool> m_stop{false};
    bool m_inCorso = false;
    std::thread m_thread;
};

} // namespace spy_numbers::ui
