#include "spy_numbers/ui/EsecutoreRicerca.h"

#include "core/ArchivioEstrazioni.h"

#include <QMetaObject>

namespace spy_numbers::ui {

using namespace spy_numbers;

EsecutoreRicerca::EsecutoreRicerca(QObject *parent) : QObject(parent), m_motore(&ricercaMigliori) {}

EsecutoreRicerca::~EsecutoreRicerca()
{
    ferma();
    attendi();
}

void EsecutoreRicerca::attendi()
{
    if (m_thread.joinable())
        m_thread.join();
}

void EsecutoreRicerca::avvia(std::shared_ptr<const core::ArchivioEstrazioni> archivio,
                             const ParametriSpia &parametri, std::vector<CasoSpia> casi,
                             Ricerca ricerca)
{
    attendi();
    m_inCorso = true;
    m_thread = std::thread([this, archivio = std::move(archivio), parametri, casi = std::move(casi),
                            ricerca, motore = m_motore] {
        ControlloRicerca controllo{&m_stop, [this](int valore) {
                                       QMetaObject::invokeMethod(
                                           this, [this, valore] { emit avanzamento(valore); },
                                           Qt::QueuedConnection);
                                   }};
        RisultatoRicerca risultato = motore(*archivio, parametri, casi, ricerca, controllo);
        QMetaObject::invokeMethod(
            this,
            [this, risultato = std::move(risultato)] {
                attendi();
                m_inCorso = false;
                emit terminata(risultato);
            },
            Qt::QueuedConnection);
    });
}

} // namespace spy_numbers::ui
