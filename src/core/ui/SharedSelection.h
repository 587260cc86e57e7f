#pragma once

#include "core/Selezione.h"

#include <QObject>
#include <QString>

namespace core {
class ArchivioEstrazioni;
}

namespace core::ui {

// The one selection that every analysis reads: the range of draws, numbers,
// wheels, positions, colpi, the relations, the sum or distance mode and its
// target, with the main window's two outputs, the count box beside "N° casi"
// and the progress bar. The main window's panel paints itself from it and
// turns every click into a call here; windows read it and write it through
// the same calls. The range always lies in 1..the newest draw, start <= end.
class SharedSelection : public QObject
{
    Q_OBJECT

public:
    explicit SharedSelection(const ArchivioEstrazioni &archivio, QObject *parent = nullptr);

    const Selezione &selezione() const { return m_selezione; }
    const ArchivioEstrazioni &archivio() const { return m_archivio; }

    // The range. A draw outside 1..newest is brought into it; moving one end
    // past the other drags the other along. Nothing is signalled when the
    // range does not change.
    void setInizio(int d);
    void setFine(int d);
    int inizio() const { return m_selezione.EstrazioneInizio; }
    int fine() const { return m_selezione.EstrazioneFine; }
    // The newest draw the range may reach: 1 even for an empty store.
    int massimo() const;
    // The store has been loaded, grown or shrunk: the range end moves to the
    // newest draw and the start stays where it was unless it passes the end.
    void archivioCambiato();
    // "draw date" as the range labels show it.
    QString etichetta(int d) const;

    void setNumero(int n, bool attivo); // 1..90
    void setTuttiNumeri(bool attivo);
    void setRuota(int w, bool attivo); // 0..10
    void setTutteRuote(bool attivo);
    void setPosizione(int gruppo, int p, bool attivo); // gruppo 1 (R1) or 2 (R2), p 1..5
    void setTuttePosizioni(int gruppo);

    void setColpi(int colpi);
    // The entry index, -1 for a typed text that matches no entry; the text is
    // what the list shows, which the print titles quote.
    void setTipoRuote(int tipo, const QString &testo);
    QString testoTipoRuote() const { return m_testoTipoRuote; }
    void setTipoPosizioni(int tipo);
    void setModoSomma(bool somma); // the other mode, distance, is cleared
    void setValoreSommaDistanza(int valore);
    void setTriploSommativo(bool attivo);

    // "S" and "D" of the forecasts in play: sweep every sum, every distance.
    void setPrevisioniSomme(bool attivo);
    void setPrevisioniDistanze(bool attivo);
    bool previsioniSomme() const { return m_previsioniSomme; }
    bool previsioniDistanze() const { return m_previsioniDistanze; }

    // The count box beside "N° casi".
    void setConteggioCasi(const QString &testo);
    QString conteggioCasi() const { return m_conteggioCasi; }
    // The progress bar: value out of maximum.
    void setAvanzamento(int valore, int massimo);

signals:
    void intervalloCambiato(); // range or its maximum
    void selezioneCambiata();  // numbers, wheels, positions, lists, mode, target, options
    void conteggioCambiato(const QString &testo);
    void avanzamentoCambiato(int valore, int massimo);

private:
    void impostaIntervallo(int inizio, int fine);
    template <class T> void cambia(T &campo, T valore);

    const ArchivioEstrazioni &m_archivio;
    Selezione m_selezione;
    QString m_testoTipoRuote = QStringLiteral("Libere");
    bool m_previsioniSomme = false;
    bool m_previsioniDistanze = true;
    QString m_conteggioCasi;
};

} // namespace core::ui
