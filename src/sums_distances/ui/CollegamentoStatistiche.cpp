#include "sums_distances/ui/CollegamentoStatistiche.h"

#include "core/SharedState.h"
#include "core/windows/SelectionPanel.h"
#include "sums_distances/ParametriSommeDistanze.h"
#include "sums_distances/PrevisioniInCorso.h"
#include "sums_distances/SommeDistanze.h"
#include "sums_distances/ui/Statistiche.h"

#include <QCheckBox>
#include <QProgressBar>

namespace {

// The selection as the panel shows it becomes the shared selection of the
// run, and the run's settings are taken from it.
sommedistanze::ParametriSommeDistanze parametri(const Statistiche &finestra,
                                                const SelectionPanel &pannello)
{
    shared().selezione = pannello.selezioneDaiControlli();
    return sommedistanze::daSelezione(shared().selezione, finestra.consentiRipetizioneNumeri());
}

bool spuntata(const SelectionPanel &pannello, const char *nome)
{
    const auto *box = pannello.findChild<QCheckBox *>(QLatin1String(nome));
    return box && box->isChecked();
}

void elaborazione(Statistiche &finestra, SelectionPanel &pannello)
{
    const sommedistanze::ParametriSommeDistanze params = parametri(finestra, pannello);
    QProgressBar *barra = pannello.progressBar();
    const sommedistanze::RisultatoSommeDistanze risultato = sommedistanze::rilevaCasi(
        shared().archivio, shared().coppie, params, [barra](int valore, int massimo) {
            barra->setMaximum(massimo);
            barra->setValue(valore);
        });
    // A scan that stopped before the draws leaves the former count.
    if (risultato.esito == sommedistanze::EsitoScansione::Completata)
        pannello.setConteggioCasi(QString::number(risultato.casi.size()));
    finestra.mostraRisultato(risultato);
}

void previsioniInCorso(Statistiche &finestra, SelectionPanel &pannello)
{
    const bool somme = spuntata(pannello, "CHCS");
    const bool distanze = spuntata(pannello, "CHCD");
    // The position relation is the one the last analysis run copied, not
    // what the panel's list shows now.
    const int tipoPosizioni = shared().selezione.TipoPosizioni;
    sommedistanze::ParametriSommeDistanze params = parametri(finestra, pannello);
    shared().selezione.TipoPosizioni = tipoPosizioni;
    params.tipoPosizioni = tipoPosizioni;
    sommedistanze::PrevisioniInCorso previsioni = sommedistanze::previsioniInCorso(
        shared().archivio, shared().coppie, params, somme, distanze);
    if (previsioni.eseguita) {
        pannello.setInizio(previsioni.intervallo.inizio);
        pannello.setFine(previsioni.intervallo.fine);
        // The panel is left on the mode and target of the last sweep.
        if (distanze || somme) {
            pannello.setModoSomma(!distanze);
            pannello.setValoreSommaDistanza(distanze ? 45 : 90);
        }
        pannello.setConteggioCasi(QString::number(previsioni.conteggio()));
    }
    finestra.mostraPrevisioniInCorso(std::move(previsioni));
}

} // namespace

void collegaStatistiche(Statistiche &finestra, SelectionPanel &pannello)
{
    using O = Statistiche::Operazione;
    finestra.setOperazione(O::Elaborazione,
                           [&finestra, &pannello] { elaborazione(finestra, pannello); });
    finestra.setOperazione(O::PrevisioniInCorso,
                           [&finestra, &pannello] { previsioniInCorso(finestra, pannello); });
    finestra.setOperazione(O::CaricaSettaggiBase,
                           [&pannello] { shared().selezione = pannello.selezioneDaiControlli(); });
}
