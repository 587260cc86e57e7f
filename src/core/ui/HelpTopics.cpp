/*
 * Maps a window, a tab control and a page caption to the context number of a help topic. Both
 * lookups search the same table by exact match and give 0 when no row fits, which HelpSystem takes
 * as a sign to go on to the next widget outwards. They differ only in rows that carry a second
 * number, meant for the help button on that page.
 */
#include "core/ui/HelpTopics.h"

namespace core::ui {

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. A row with empty tabs and page stands for the window itself, and
// HelpSystem needs it: it finds a page's window by looking for an ancestor with such a row, so
// page rows without one would not be reached.
const std::vector<HelpTopic> &helpTopics()
{
    // Numbers below 700 are the ones the windows' help buttons and tab pages
    // have always used; 700 and above are topics of the help file's own, for
    // the windows and pages that had none. A window with tab pages opens the
    // topic of its first page.
    static const std::vector<HelpTopic> topics = {
        {QStringLiteral("INIZIO"), {}, {}, 200},
        {QStringLiteral("Container"), {}, {}, 220},

        {QStringLiteral("Statistiche"), {}, {}, 210},
        {QStringLiteral("Statistiche"), QStringLiteral("SSTab1"),
         QStringLiteral("Dettaglio casistiche"), 210},
        {QStringLiteral("Statistiche"), QStringLiteral("SSTab1"), QStringLiteral("Riepilogo"), 350},
        {QStringLiteral("Statistiche"), QStringLiteral("SSTab1"),
         QStringLiteral("Previsioni attuali"), 700},

        {QStringLiteral("archivio"), {}, {}, 580},
        {QStringLiteral("archivio"), QStringLiteral("SSTab1"),
         QStringLiteral("Gestione estrazioni"), 580},
        {QStringLiteral("archivio"), QStringLiteral("SSTab1"), QStringLiteral("Elenco estrazioni"),
         590},
        {QStringLiteral("archivio"), QStringLiteral("SSTab1"), QStringLiteral("Salvataggi"), 600},
        {QStringLiteral("archivio"), QStringLiteral("SSTab1"), QStringLiteral("Aggiornamenti"),
         610},

        {QStringLiteral("MetodiAutore"), {}, {}, 510},
        {QStringLiteral("MetodiAutore"), QStringLiteral("SSTab1"), QStringLiteral("Dettaglio"), 510,
         390},
        {QStringLiteral("MetodiAutore"), QStringLiteral("SSTab1"), QStringLiteral("Statistiche"),
         500, 400},
        {QStringLiteral("MetodiAutore"), QStringLiteral("SSTab1"),
         QStringLiteral("Casistiche in gioco"), 520, 410},

        {QStringLiteral("Modulouguale"), {}, {}, 260},
        {QStringLiteral("Modulouguale"), QStringLiteral("SSTab1"),
         QStringLiteral("Dettaglio casistiche"), 260},
        {QStringLiteral("Modulouguale"), QStringLiteral("SSTab1"), QStringLiteral("Riepilogo"),
         550},

        {QStringLiteral("Terzine"), {}, {}, 300},
        {QStringLiteral("Terzine"), QStringLiteral("SSTab2"),
         QStringLiteral("Elenco casistiche dettagliato"), 300},
        {QStringLiteral("Terzine"), QStringLiteral("SSTab2"),
         QStringLiteral("Elenco casistiche compatto"), 310},
        {QStringLiteral("Terzine"), QStringLiteral("SSTab2"), QStringLiteral("Riepilogo"), 320},
        {QStringLiteral("TerzineSpione"), {}, {}, 740},

        {QStringLiteral("NumeroSpiaSelezionati"), {}, {}, 710},
        {QStringLiteral("NumeroSpiaSelezionati"), QStringLiteral("SSTab1"),
         QStringLiteral("Ricerca personale"), 710},
        {QStringLiteral("NumeroSpiaSelezionati"), QStringLiteral("SSTab1"),
         QStringLiteral("Ricerca migliori"), 720},
        {QStringLiteral("FormSelezione"), {}, {}, 730},

        {QStringLiteral("Estrazioni_minielenco"), {}, {}, 750},
        {QStringLiteral("Distanze2"), {}, {}, 760},
        {QStringLiteral("FrmRitardi"), {}, {}, 770},
        {QStringLiteral("Quadrature"), {}, {}, 780},
        {QStringLiteral("FrmEvoluzione"), {}, {}, 790},
        {QStringLiteral("FRMControllo"), {}, {}, 800},
        {QStringLiteral("Frm90"), {}, {}, 810},
        {QStringLiteral("ElencoEstrazioni"), {}, {}, 820},
        {QStringLiteral("VerificaPrevisione"), {}, {}, 830},
        {QStringLiteral("Storia"), {}, {}, 840},
    };
    return topics;
}

namespace {

// All three texts must be equal, case included, and the first matching row wins. HelpSystem passes
// the tab's visible caption with any '&' removed, so a caption changed in the window must change
// here too, or the page falls back to its window's topic.
const HelpTopic *findTopic(const QString &window, const QString &tabs, const QString &page)
{
    for (const HelpTopic &topic : helpTopics())
        if (topic.window == window && topic.tabs == tabs && topic.page == page)
            return &topic;
    return nullptr;
}

} // namespace

int helpTopic(const QString &window, const QString &tabs, const QString &page)
{
    const HelpTopic *topic = findTopic(window, tabs, page);
    return topic ? topic->context : 0;
}

// A positive button number takes precedence over the page's own: for "MetodiAutore", "SSTab1",
// "Dettaglio" this gives 390 where helpTopic gives 510. For "archivio", "SSTab1", "Salvataggi",
// whose row names no button number, both give 600.
int helpButtonTopic(const QString &window, const QString &tabs, const QString &page)
{
    const HelpTopic *topic = findTopic(window, tabs, page);
    if (!topic)
        return 0;
    return topic->button > 0 ? topic->button : topic->context;
}

} // namespace core::ui
