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
#include "equal_pair/ui/CollegamentoModulouguale.h"
#include "methods/ui/MetodiAutore.h"
#include "spy_numbers/ui/RegistraSpia.h"
#include "sums_distances/ui/Statistiche.h"
#include "triplets/ui/FinestreTerzine.h"

namespace app {

namespace {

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
        {QStringLiteral("archivio"), QStringLiteral("Gestione archivio DB"),
         archive::ui::creaArchivio},
        {QStringLiteral("Statistiche"), QStringLiteral("Modulo somma e distanza"),
         sums_distances::ui::creaStatistiche},
        {QStringLiteral("Modulouguale"), QStringLiteral("Modulo ambo uguale"),
         equal_pair::ui::creaModulouguale},
        {QStringLiteral("Estrazioni_minielenco"), QStringLiteral("Mini elenco"),
         semplice<Estrazioni_minielenco>},
        {QStringLiteral("Distanze2"), QStringLiteral("Distanze, somme, selezione"), distanze2},
        {QStringLiteral("FrmRitardi"), QStringLiteral("Ritardi dei numeri"), frmRitardi},
        {QStringLiteral("Quadrature"), QStringLiteral("Quadrature"), semplice<Quadrature>},
        {QStringLiteral("Terzine"), QStringLiteral("Laboratorio delle terzine"),
         triplets::ui::creaTerzine},
        // Nothing opens the spy quintet: no command of the main window names it.
        {QStringLiteral("TerzineSpione"), QStringLiteral("La cinquina spiona"),
         triplets::ui::creaTerzineSpione},
        {QStringLiteral("FrmEvoluzione"), QStringLiteral("Cronologia esiti"),
         semplice<FrmEvoluzione>},
        {QStringLiteral("MetodiAutore"), QStringLiteral("Metodi di Fenzolari"),
         methods::ui::creaMetodiAutore},
        {QStringLiteral("FRMControllo"), QStringLiteral("Elenco sfaldamenti"),
         semplice<FRMControllo>},
        // Part of the program, though no command of it opens them.
        {QStringLiteral("Frm90"), QStringLiteral("Numeri presenti"), semplice<Frm90>},
        {QStringLiteral("ElencoEstrazioni"), QStringLiteral("Elenco estrazioni"),
         semplice<ElencoEstrazioni>},
        {QStringLiteral("VerificaPrevisione"), QStringLiteral("Verifica previsione"),
         semplice<VerificaPrevisione>},
        {QStringLiteral("Storia"), QStringLiteral("Resoconto storico"), semplice<Storia>, true},
        {QStringLiteral("NumeroSpiaSelezionati"), QStringLiteral("Numeri spia"),
         spy_numbers::ui::creaNumeroSpiaSelezionati},
        {QStringLiteral("FormSelezione"),
         QStringLiteral("Selezione formazioni numeriche classiche"),
         spy_numbers::ui::creaFormSelezione},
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
