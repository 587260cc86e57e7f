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

using core::ui::fissa;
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
        fissa({QStringLiteral("archivio"), QStringLiteral("Gestione archivio DB"),
               archive::ui::creaArchivio}),
        fissa({QStringLiteral("Statistiche"), QStringLiteral("Modulo somma e distanza"),
               sums_distances::ui::creaStatistiche}),
        fissa({QStringLiteral("Modulouguale"), QStringLiteral("Modulo ambo uguale"),
               equal_pair::ui::creaModulouguale}),
        fissa({QStringLiteral("Estrazioni_minielenco"), QStringLiteral("Mini elenco"),
               semplice<Estrazioni_minielenco>}),
        fissa(
            {QStringLiteral("Distanze2"), QStringLiteral("Distanze, somme, selezione"), distanze2}),
        fissa({QStringLiteral("FrmRitardi"), QStringLiteral("Ritardi dei numeri"), frmRitardi}),
        fissa({QStringLiteral("Quadrature"), QStringLiteral("Quadrature"), semplice<Quadrature>}),
        fissa({QStringLiteral("Terzine"), QStringLiteral("Laboratorio delle terzine"),
               triplets::ui::creaTerzine}),
        // The panel's "3" beside "T3" opens the spy quintet.
        fissa({QStringLiteral("TerzineSpione"), QStringLiteral("La cinquina spiona"),
               triplets::ui::creaTerzineSpione}),
        fissa({QStringLiteral("FrmEvoluzione"), QStringLiteral("Cronologia esiti"),
               semplice<FrmEvoluzione>}),
        {QStringLiteral("MetodiAutore"), QStringLiteral("Metodi di Fenzolari"),
         methods::ui::creaMetodiAutore},
        fissa({QStringLiteral("FRMControllo"), QStringLiteral("Elenco sfaldamenti"),
               semplice<FRMControllo>}),
        // Windows the analyses fill; no command of the main window opens them.
        {QStringLiteral("Frm90"), QStringLiteral("Numeri presenti"), semplice<Frm90>},
        {QStringLiteral("ElencoEstrazioni"), QStringLiteral("Elenco estrazioni"),
         semplice<ElencoEstrazioni>},
        {QStringLiteral("VerificaPrevisione"), QStringLiteral("Verifica previsione"),
         semplice<VerificaPrevisione>},
        {QStringLiteral("Storia"), QStringLiteral("Resoconto storico"), semplice<Storia>, true},
        fissa({QStringLiteral("NumeroSpiaSelezionati"), QStringLiteral("Numeri spia"),
               spy_numbers::ui::creaNumeroSpiaSelezionati}),
        fissa({QStringLiteral("FormSelezione"),
               QStringLiteral("Selezione formazioni numeriche classiche"),
               spy_numbers::ui::creaFormSelezione}),
    };
}

void registraFinestre(core::windows::Container &container)
{
    container.setMostraEstrazionePicker([](QWidget *picker, int draw) {
        if (auto *distanze = qobject_cast<core::viewers::ui::Distanze2 *>(picker))
            distanze->mostraEstrazione(draw);
    });
}

} // namespace app
