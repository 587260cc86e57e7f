#include "FinestreApplicazione.h"

#include "archive/ui/archivio.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/ui/Distanze2.h"
#include "core/viewers/ui/ElencoEstrazioni.h"
#include "core/viewers/ui/Estrazioni_minielenco.h"
#include "core/viewers/ui/FRMControllo.h"
#include "core/viewers/ui/Frm90.h"
#include "core/viewers/ui/FrmEvoluzione.h"
#include "core/viewers/ui/FrmRitardi.h"
#include "core/viewers/ui/Quadrature.h"
#include "core/viewers/ui/Storia.h"
#include "core/viewers/ui/VerificaPrevisione.h"
#include "core/windows/Container.h"
#include "equal_pair/ui/Modulouguale.h"
#include "methods/ui/MetodiAutore.h"
#include "spy_numbers/ui/RegistraSpia.h"
#include "sums_distances/ui/Statistiche.h"
#include "triplets/ui/FinestreTerzine.h"

namespace app {

namespace {

using core::ui::fixed;
using core::ui::MainWindow;
using core::ui::WindowEntry;

QWidget *distanze2(MainWindow &principale)
{
    return new core::viewers::ui::Distanze2(principale.selezione());
}

QWidget *frmRitardi(MainWindow &principale)
{
    return new core::viewers::ui::FrmRitardi(principale.selezione());
}

template <class W> QWidget *semplice(MainWindow &)
{
    return new W;
}

} // namespace

core::ui::WindowRegistry registroFinestre()
{
    using namespace core::viewers::ui;
    return {
        fixed({QStringLiteral("archivio"), QStringLiteral("Gestione archivio DB"),
               archive::ui::creaArchivio}),
        fixed({QStringLiteral("Statistiche"), QStringLiteral("Modulo somma e distanza"),
               sums_distances::ui::creaStatistiche}),
        fixed({QStringLiteral("Modulouguale"), QStringLiteral("Modulo ambo uguale"),
               equal_pair::ui::creaModulouguale}),
        fixed({QStringLiteral("Estrazioni_minielenco"), QStringLiteral("Mini elenco"),
               semplice<Estrazioni_minielenco>}),
        fixed(
            {QStringLiteral("Distanze2"), QStringLiteral("Distanze, somme, selezione"), distanze2}),
        fixed({QStringLiteral("FrmRitardi"), QStringLiteral("Ritardi dei numeri"), frmRitardi}),
        fixed({QStringLiteral("Quadrature"), QStringLiteral("Quadrature"), semplice<Quadrature>}),
        fixed({QStringLiteral("Terzine"), QStringLiteral("Laboratorio delle terzine"),
               triplets::ui::creaTerzine}),
        // The panel's "3" beside "T3" opens the spy quintet.
        fixed({QStringLiteral("TerzineSpione"), QStringLiteral("La cinquina spiona"),
               triplets::ui::creaTerzineSpione}),
        fixed({QStringLiteral("FrmEvoluzione"), QStringLiteral("Cronologia esiti"),
               semplice<FrmEvoluzione>}),
        {QStringLiteral("MetodiAutore"), QStringLiteral("Metodi di Fenzolari"),
         methods::ui::creaMetodiAutore},
        fixed({QStringLiteral("FRMControllo"), QStringLiteral("Elenco sfaldamenti"),
               semplice<FRMControllo>}),
        // Windows the analyses fill; no command of the main window opens them.
        {QStringLiteral("Frm90"), QStringLiteral("Numeri presenti"), semplice<Frm90>},
        {QStringLiteral("ElencoEstrazioni"), QStringLiteral("Elenco estrazioni"),
         semplice<ElencoEstrazioni>},
        {QStringLiteral("VerificaPrevisione"), QStringLiteral("Verifica previsione"),
         semplice<VerificaPrevisione>},
        {QStringLiteral("Storia"), QStringLiteral("Resoconto storico"), semplice<Storia>, true},
        fixed({QStringLiteral("NumeroSpiaSelezionati"), QStringLiteral("Numeri spia"),
               spy_numbers::ui::creaNumeroSpiaSelezionati}),
        fixed({QStringLiteral("FormSelezione"),
               QStringLiteral("Selezione formazioni numeriche classiche"),
               spy_numbers::ui::creaFormSelezione}),
    };
}

void registraFinestre(core::windows::Container &container)
{
    container.setMostraSceltaEstrazione([](QWidget *scelta, int estrazione) {
        if (auto *distanze = qobject_cast<core::viewers::ui::Distanze2 *>(scelta))
            distanze->mostraEstrazione(estrazione);
    });
}

} // namespace app
