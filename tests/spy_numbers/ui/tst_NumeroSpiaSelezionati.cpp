#include "ViewerFixture.h"

#include "PdfDiProva.h"
#include "RealArchive.h"

#include "app/FinestreApplicazione.h"
#include "core/Palette.h"
#include "core/SharedState.h"
#include "core/ui/Clipboard.h"
#include "core/ui/GridPrinter.h"
#include "core/ui/ScriptedPrompts.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/ui/Estrazioni_minielenco.h"
#include "core/windows/Container.h"
#include "core/windows/SelectionPanel.h"
#include "spy_numbers/ui/EsecutoreRicerca.h"
#include "spy_numbers/ui/FormSelezione.h"
#include "spy_numbers/ui/NumeroSpiaSelezionati.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

using fixture::child;
using fixture::colore;
using namespace spy_numbers;

namespace {

constexpr std::uint32_t Verde = 0xFF00;
constexpr std::uint32_t Arancio = 0x80FF;

// An engine that holds after 400 pairs until the search is stopped, so that
// a test can act while a search is surely under way.
RisultatoRicerca lenta(const core::ArchivioEstrazioni &a, const ParametriSpia &p,
                       const std::vector<CasoSpia> &casi, Ricerca r, const ControlloRicerca &c)
{
    ControlloRicerca trattenuta{c.stop, [&c](int coppie) {
                                    if (c.avanzamento)
                                        c.avanzamento(coppie);
                                    if (coppie == 400)
                                        c.stop->wait(false);
                                }};
    return ricercaMigliori(a, p, casi, r, trattenuta);
}

// What the window told the main window's progress bar last.
struct Registro
{
    int ultimoAvanzamento = -1;
    int massimo = -1;
};

} // namespace

class TestNumeroSpia : public QObject
{
    Q_OBJECT

private:
    Registro m_registro;

    std::unique_ptr<core::windows::Container> m_main;

    // The window as the program opens it, from its row of the table of windows.
    spy_numbers::ui::NumeroSpiaSelezionati &apri()
    {
        auto *w = qobject_cast<spy_numbers::ui::NumeroSpiaSelezionati *>(
            m_main->apriFinestra(QStringLiteral("NumeroSpiaSelezionati")));
        if (!w)
            qFatal("the spy-numbers window did not open");
        return *w;
    }
    core::viewers::ui::Estrazioni_minielenco *miniElenco() const
    {
        return qobject_cast<core::viewers::ui::Estrazioni_minielenco *>(
            m_main->finestra(QStringLiteral("Estrazioni_minielenco")));
    }

    static core::ui::GridModel &griglia(const QWidget &w, const char *nome)
    {
        return child<core::ui::Grid>(w, QLatin1String(nome))->model();
    }
    static void clic(QWidget &w, const char *nome)
    {
        if (auto *b = w.findChild<QAbstractButton *>(QLatin1String(nome)))
            b->click();
        else
            qFatal("no button %s", nome);
    }
    static void marca(QWidget &w, const char *board, std::initializer_list<int> numeri)
    {
        core::ui::Grid *g = child<core::ui::Grid>(w, QLatin1String(board));
        for (int n : numeri)
            emit g->clicked((n - 1) / 10, (n - 1) % 10);
    }
    // Spy 7 on Bari; verification numbers 3, 17, 45, 71, 88.
    static void selezioneDiProva(spy_numbers::ui::NumeroSpiaSelezionati &w)
    {
        marca(w, "FgMS", {7});
        marca(w, "Fg90", {3, 17, 45, 71, 88});
    }
    static void attendiFine(spy_numbers::ui::NumeroSpiaSelezionati &w)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!w.ricercaInCorso(), 30000);
    }

private slots:
    void init()
    {
        fixture::archivio(1200);
        m_registro = {};
        core::ui::Clipboard::setText({});
        m_main = std::make_unique<core::windows::Container>(app::registroFinestre());
        m_main->carica();
        connect(&m_main->selezione(), &core::ui::SharedSelection::avanzamentoCambiato, this,
                [this](int valore, int massimo) {
                    m_registro.ultimoAvanzamento = valore;
                    m_registro.massimo = massimo;
                });
    }
    void cleanup() { m_main.reset(); }

    void openingState()
    {
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        QCOMPARE(child<QLabel>(w, "labend")->text(),
                 QStringLiteral("1200 del ") +
                     QString::fromStdString(core::shared().archivio.data(1200)));
        const core::ui::GridModel &ruota = griglia(w, "FgRuota");
        QCOMPARE(ruota.text(0, 0), QStringLiteral("BA"));
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(ruota.text(0, p), QString::number(core::shared().archivio.numero(1200, 0, p)));
        const ParametriSpia p = w.ConfiguraParametri();
        for (bool on : p.ruoteVerifica)
            QVERIFY(on);
        for (int pos = 1; pos <= 5; ++pos)
            QVERIFY(p.posizioniVerifica[pos] && p.posizioniRilevazione[pos]);
        for (int n = 0; n < 100; ++n)
            QVERIFY(!p.numeriSpia[n] && !p.numeriVerifica[n]);
        QCOMPARE((std::array{p.quantita, p.sorte, p.presenze, p.colpi, p.ruotaRilevazione}),
                 (std::array{1, 1, 12, 12, 0}));
        QCOMPARE(child<QTabWidget>(w, "SSTab1")->currentIndex(), 0);
        QVERIFY(child<core::ui::Grid>(w, "FgZ")->colHidden(0));
        QVERIFY(child<core::ui::Grid>(w, "FgK")->colHidden(18) &&
                child<core::ui::Grid>(w, "FgK")->colHidden(19));
        QCOMPARE(griglia(w, "FgK").text(0, 2), QStringLiteral("N° Estr"));
        QCOMPARE(griglia(w, "Fg90").text(8, 9), QStringLiteral("90"));
        // Another detection wheel redraws the strip for the same draw.
        const QString etichetta = child<QLabel>(w, "labend")->text();
        auto *comboR = child<QComboBox>(w, "ComboR");
        comboR->setCurrentIndex(4);
        emit comboR->activated(4);
        QCOMPARE(ruota.text(0, 0), QStringLiteral("MI"));
        QCOMPARE(ruota.text(0, 5), QString::number(core::shared().archivio.numero(1200, 4, 5)));
        QCOMPARE(child<QLabel>(w, "labend")->text(), etichetta);
    }

    void boardsToggleAndTheEleventhVerificationNumberIsRefused()
    {
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        marca(w, "Fg90", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        marca(w, "Fg90", {11});
        ParametriSpia p = w.ConfiguraParametri();
        QVERIFY(p.numeriVerifica[10]);
        QVERIFY(!p.numeriVerifica[11]);
        marca(w, "Fg90", {10, 11}); // unmarking one lets another in
        p = w.ConfiguraParametri();
        QVERIFY(!p.numeriVerifica[10] && p.numeriVerifica[11]);
        marca(w, "FgMS", {40, 40, 41});
        p = w.ConfiguraParametri();
        QVERIFY(!p.numeriSpia[40] && p.numeriSpia[41]);
        auto *fgr = child<core::ui::Grid>(w, "Fgr");
        emit fgr->clicked(0, 3);
        QVERIFY(!w.ConfiguraParametri().ruoteVerifica[3]);
        QCOMPARE(fgr->model().background(0, 3), colore(0xFFFFFF));
    }

    void collectionListsTheCasesAndSortsThemAsNumbers()
    {
        // Spy 5 at draws 998, 999, 1000 and 1001 only.
        fixture::archivio(1200);
        for (int d = 1; d <= 1200; ++d)
            fixture::ruota(d, 0, {10, 11, 12, 13, 14});
        for (int d : {998, 999, 1000, 1001})
            fixture::ruota(d, 0, {10, 5, 12, 13, 14});
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        marca(w, "FgMS", {5});
        // A search starts by collecting the cases, newest first, into the
        // case table; it shows them while the search runs.
        clic(w, "Command8"); // 1N1R, ends by ordering the cases
        const core::ui::GridModel &k = griglia(w, "FgK");
        QCOMPARE(k.rows(), 5);
        QCOMPARE(k.text(1, 2), QStringLiteral("1001"));
        QCOMPARE(k.text(4, 2), QStringLiteral("998"));
        QCOMPARE(k.text(1, 6), QStringLiteral("5"));
        QCOMPARE(k.background(1, 6), colore(Arancio));
        QVERIFY(k.text(1, 5).isEmpty());
        QCOMPARE(w.casi().size(), std::size_t{4});
        attendiFine(w);
        const auto ordine = [&k] {
            QStringList estrazioni;
            for (int r = 1; r < k.rows(); ++r)
                if (!k.text(r, 2).isEmpty())
                    estrazioni << k.text(r, 2);
            return estrazioni;
        };
        QCOMPARE(ordine(), (QStringList{"998", "999", "1000", "1001"}));
        QCOMPARE(griglia(w, "FgZ").rows(), 1 + 990);
        // Fewer cases than Presenze: the verification of a row starts at draw
        // 1 and meets all four.
        clic(w, "Command2");
        emit child<core::ui::Grid>(w, "FG3R")->doubleClicked(1, 0);
        QCOMPARE(griglia(w, "FgEsiti").text(0, 1), QStringLiteral("4"));
        QCOMPARE(ordine(), (QStringList{"998", "999", "1000", "1001"}));
    }

    void pairSearchFillsTheBestListAndTheDetailOfARowAgreesWithIt()
    {
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        selezioneDiProva(w);
        clic(w, "Command18"); // 2N3R
        attendiFine(w);
        const core::ui::GridModel &z = griglia(w, "FgZ");
        QCOMPARE(z.rows(), 501);
        QCOMPARE(m_registro.massimo, 4005);
        QCOMPARE(m_registro.ultimoAvanzamento, 4000);
        QVERIFY(!z.text(1, 1).isEmpty());
        QCOMPARE(z.background(1, 1), colore(0xFFFF));
        QCOMPARE(z.background(1, 3), colore(0xC0FFC0));
        QVERIFY(z.text(1, 6).toInt() < z.text(1, 7).toInt());
        emit child<core::ui::Grid>(w, "FgZ")->doubleClicked(1, 2);
        const core::ui::GridModel &esiti = griglia(w, "FgEsiti");
        // Sorte 1: Positivi is the row's CC
        QCOMPARE(esiti.text(1, 1), z.text(1, 1));
        QCOMPARE(z.foreground(1, 1), colore(0x0000FF));
        QCOMPARE(griglia(w, "fGy").text(0, 4), z.text(1, 6));
        QCOMPARE(griglia(w, "fGy").text(0, 0), z.text(1, 3));
        const ParametriSpia p = w.ConfiguraParametri();
        QVERIFY(p.verifica(z.text(1, 6).toInt()) && p.verifica(z.text(1, 7).toInt()));
    }

    void rankedRowsDetailShowsTheirCountsAndCasesFound()
    {
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        selezioneDiProva(w);
        child<QComboBox>(w, "ComboPresenze")->setCurrentText(QStringLiteral("30"));
        child<QCheckBox>(w, "ChIP")->setChecked(true);
        for (const char *pulsante : {"Command4", "Command5"}) {
            clic(w, pulsante);
            const core::ui::GridModel &g = griglia(w, "FG3R");
            for (int riga : {1, 7, g.rows() - 1}) {
                emit child<core::ui::Grid>(w, "FG3R")->doubleClicked(riga, 0);
                const core::ui::GridModel &e = griglia(w, "FgEsiti");
                QCOMPARE(e.text(0, 1), QStringLiteral("30"));
                QCOMPARE(e.text(1, 1), g.text(riga, 0));
                QCOMPARE(e.text(3, 1), g.text(riga, 1));
                QCOMPARE(e.text(1, 1).toInt() + e.text(2, 1).toInt(), 30);
                QCOMPARE(g.background(riga, 2), colore(0x80C0FF));
            }
        }
        QCOMPARE(griglia(w, "FG3R").rows(), 1 + 165);
    }

    void aRunWithoutCasesClearsTheSummaryAndCountsOnlyTheCasesFound()
    {
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        selezioneDiProva(w);
        clic(w, "Command2");
        emit child<core::ui::Grid>(w, "FG3R")->doubleClicked(1, 0);
        QVERIFY(!griglia(w, "FgEsiti").text(0, 1).isEmpty());
        // A spy number drawn three times only: fewer cases than Presenze.
        for (int d = 1; d <= 1200; ++d)
            fixture::ruota(d, 0, {1, 2, 3, 4, 5});
        for (int d : {100, 500, 900})
            fixture::ruota(d, 0, {80, 2, 3, 4, 5});
        clic(w, "Command1");
        marca(w, "FgMS", {80});
        emit child<core::ui::Grid>(w, "FG3R")->doubleClicked(1, 0);
        QCOMPARE(griglia(w, "FgEsiti").text(0, 1), QStringLiteral("3"));
        QCOMPARE(griglia(w, "FgEsiti").floodPercent(0, 1), 100.0);
        clic(w, "Command1");
        emit child<core::ui::Grid>(w, "FG3R")->doubleClicked(1, 0);
        QCOMPARE(griglia(w, "FgK").rows(), 1);
        for (int r = 0; r < 4; ++r)
            QVERIFY(griglia(w, "FgEsiti").text(r, 1).isEmpty());
        for (int c = 0; c < 5; ++c)
            QVERIFY(griglia(w, "Fg15").text(1, c).isEmpty());
    }

    void stopMidSearchLeavesTheWindowUsable()
    {
        core::ui::ScriptedPrompts prompts;
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        w.esecutore()->setMotore(&lenta);
        selezioneDiProva(w);
        clic(w, "Command17"); // a stop before the search is forgotten
        clic(w, "Command15"); // 2N2R
        QVERIFY(w.ricercaInCorso());
        QTRY_COMPARE_WITH_TIMEOUT(m_registro.ultimoAvanzamento, 400, 10000);
        clic(w, "Command6");  // refused while the search runs
        clic(w, "Command18"); // so is another search
        QCOMPARE(griglia(w, "FG3R").text(1, 2), QString());
        QVERIFY(w.ricercaInCorso());
        QSignalSpy fine(&w, &spy_numbers::ui::NumeroSpiaSelezionati::ricercaTerminata);
        clic(w, "Command17");
        QVERIFY(fine.wait(10000));
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Message), 1);
        QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Message).text,
                 QStringLiteral("Elaborazione interrotta"));
        QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Message).title, QString());
        // the bar stays where it was
        QCOMPARE(m_registro.ultimoAvanzamento, 400);
        QCOMPARE(griglia(w, "FgZ").rows(), 501);
        QCOMPARE(griglia(w, "FgZ").background(500, 1), colore(0xFFFF));
        clic(w, "Command6");
        QCOMPARE(griglia(w, "FG3R").rows(), 1 + 330);
    }

    void closingMidSearchStopsIt()
    {
        core::ui::ScriptedPrompts prompts;
        QPointer<spy_numbers::ui::NumeroSpiaSelezionati> w = &apri();
        w->esecutore()->setMotore(&lenta);
        selezioneDiProva(*w);
        clic(*w, "Command18");
        QTRY_COMPARE_WITH_TIMEOUT(m_registro.ultimoAvanzamento, 400, 10000);
        w->parentWidget()->close();
        QTRY_VERIFY(w.isNull());
        // The search was joined as the window went: nothing it sent is left to arrive.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(m_registro.ultimoAvanzamento, 400);
        QCOMPARE(prompts.count(core::ui::ScriptedPrompts::Kind::Message), 0);
    }

    void companionsMiniListPrintAndCopyWorkOnTheVerifiedRows()
    {
        core::ui::ScriptedPrompts prompts;
        QTemporaryDir cartella;
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        w.setCartellaStampa(cartella.path());
        selezioneDiProva(w);
        clic(w, "Command4");
        emit child<core::ui::Grid>(w, "FG3R")->doubleClicked(1, 0);
        const core::ui::GridModel &k = griglia(w, "FgK");
        int successo = -1, negativo = -1;
        for (int r = 1; r < k.rows(); ++r) {
            if (successo < 0 && !k.text(r, 18).isEmpty())
                successo = r;
            if (negativo < 0 && k.text(r, 1).isEmpty())
                negativo = r;
        }
        QVERIFY(successo > 0);
        if (negativo > 0) {
            emit child<core::ui::Grid>(w, "FgK")->doubleClicked(negativo, 2);
            // a row without a draw does nothing
            QVERIFY(!miniElenco());
        }
        emit child<core::ui::Grid>(w, "FgK")->doubleClicked(successo, 2);
        core::viewers::ui::Estrazioni_minielenco *mini = miniElenco();
        QVERIFY(mini);
        QCOMPARE(mini->estrazione(), k.text(successo, 18).toInt());
        const int ruota = k.text(successo, 19).toInt();
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(mini->marcato(ruota, p), !k.text(successo, 12 + p).isEmpty());

        clic(w, "Command7"); // ABBINAMENTI
        const core::ui::GridModel &f1 = griglia(w, "Fg1");
        QCOMPARE(f1.rows(), 91);
        QVERIFY(!f1.text(1, 1).isEmpty());
        QVERIFY(f1.text(1, 1).toInt() >= f1.text(2, 1).toInt());
        QCOMPARE(f1.background(5, 0), colore(0x80FFFF));
        const int primo = f1.text(1, 0).toInt();
        const bool giaScelto = w.ConfiguraParametri().verifica(primo);
        emit child<core::ui::Grid>(w, "Fg1")->doubleClicked(1, 0);
        QVERIFY(w.ConfiguraParametri().verifica(primo));
        if (!giaScelto)
            QCOMPARE(child<QTabWidget>(w, "SSTab1")->currentIndex(), 0);

        QString titolo;
        QPageLayout::Orientation orientamento = QPageLayout::Landscape;
        core::ui::GridPrinter::setDialog([&](QPrinter &printer, QWidget *) {
            titolo = printer.docName();
            orientamento = printer.pageLayout().orientation();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(cartella.filePath(QStringLiteral("fgk.pdf")));
            return true;
        });
        prompts.queueConfirm(true);
        clic(w, "Command9");
        core::ui::GridPrinter::setDialog({});
        QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Confirm).text,
                 QStringLiteral("Attenzione ! verrano stampate %1 righe. Confermi la stampa ?")
                     .arg(k.rows() - 1));
        QVERIFY(titolo.startsWith(QStringLiteral("Ruote gioco    ")));
        QCOMPARE(orientamento, QPageLayout::Portrait);
        // The title heads the page, above the grid.
        const QString stampa = cartella.filePath(QStringLiteral("fgk.pdf"));
        QCOMPARE(firstLine(stampa, 1), titolo.simplified());
        QVERIFY(pageLayout(stampa, 1).contains(k.text(1, 3)));
        const QStringList fuori = wordsPastTheRightMargin(stampa, 450 / 20.0);
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join(QLatin1String("; "))));

        clic(w, "Command14");
        QString copiato = core::ui::Clipboard::text();
        while (copiato.endsWith(QLatin1Char('\n')) || copiato.endsWith(QLatin1Char('\r')))
            copiato.chop(1);
        const QStringList celle = copiato.split(QLatin1Char('\t'));
        QCOMPARE(celle.size(), 14);
        QCOMPARE(celle.at(0), griglia(w, "fGy").text(0, 0));
        QCOMPARE(celle.at(4), QStringLiteral("3"));
        QCOMPARE(celle.at(8), QStringLiteral("88"));
    }

    void drawPickerFollowsTheArchive()
    {
        core::ui::ScriptedPrompts prompts;
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        auto *bar = child<QScrollBar>(w, "hFine");
        for (const char *risposta : {"0", "abc", "1201", ""}) {
            prompts.queueInput(QString::fromLatin1(risposta));
            clic(w, "Command23");
            QCOMPARE(bar->value(), 1200);
        }
        prompts.queueInput(QStringLiteral("77"));
        clic(w, "Command23");
        QCOMPARE(bar->value(), 77);
        prompts.queueInput(QString::fromStdString(core::shared().archivio.data(5)));
        clic(w, "Command24");
        QCOMPARE(bar->value(), 5);
        prompts.queueInput(QStringLiteral("1/01/2020"));
        clic(w, "Command24");
        QCOMPARE(prompts.last(core::ui::ScriptedPrompts::Kind::Message).text,
                 QStringLiteral("Data non trovata"));
        fixture::ridimensiona(1300);
        m_main->selezione().archivioCambiato();
        QCOMPARE(bar->maximum(), 1300);
        clic(w, "Command22");
        QCOMPARE(bar->value(), 1300);
        QCOMPARE(bar->maximum(), 1300);
        fixture::ridimensiona(900);
        clic(w, "Command22");
        QCOMPARE(bar->value(), 900);
    }

    void theMainWindowStartBarFollowsAndTheDialogCopiesOntoTheSpyWindow()
    {
        core::windows::Container &main = *m_main;
        main.selezione().setInizio(600);
        auto *spia = qobject_cast<spy_numbers::ui::NumeroSpiaSelezionati *>(
            main.apriFinestra(QStringLiteral("NumeroSpiaSelezionati")));
        QVERIFY(spia);
        QCOMPARE(main.selezione().inizio(), 1);
        QCOMPARE(spia->windowTitle(), QStringLiteral("Numeri spia"));
        clic(*spia, "Command16");
        auto *dialogo = qobject_cast<spy_numbers::ui::FormSelezione *>(
            main.finestra(QStringLiteral("FormSelezione")));
        QVERIFY(dialogo);
        child<QListWidget>(*dialogo, "List1")->setCurrentRow(3); // Radicali
        emit child<core::ui::Grid>(*dialogo, "Fg2")->clicked(0, 1);
        QCOMPARE(dialogo->numeriMarcati(), (std::vector<int>{1, 10, 11, 19}));
        clic(*dialogo, "Command1");
        QTRY_VERIFY(!main.finestra(QStringLiteral("FormSelezione")));
        ParametriSpia p = spia->ConfiguraParametri();
        QVERIFY(p.numeriSpia[1] && p.numeriSpia[19] && !p.numeriSpia[2]);
        QCOMPARE(griglia(*spia, "FgMS").background(1, 8), colore(Arancio)); // 19
    }

    // The spy-numbers window closed while the dialog stays open: a copy opens
    // it again as it opens, then marks its board.
    void aCopyReopensAClosedSpyWindowInItsOpeningStateAndMarksItsBoard()
    {
        core::windows::Container &main = *m_main;
        spy_numbers::ui::NumeroSpiaSelezionati *spia = &apri();
        marca(*spia, "FgMS", {5});
        child<QComboBox>(*spia, "ComboPresenze")->setCurrentText(QStringLiteral("30"));
        clic(*spia, "Command16");
        auto *dialogo = qobject_cast<spy_numbers::ui::FormSelezione *>(
            main.finestra(QStringLiteral("FormSelezione")));
        QVERIFY(dialogo);
        emit child<core::ui::Grid>(*dialogo, "Fg2")->clicked(0, 3); // Decine 3
        spia->parentWidget()->close();
        QTRY_VERIFY(!main.finestra(QStringLiteral("NumeroSpiaSelezionati")));
        clic(*dialogo, "Command2");
        QTRY_VERIFY(!main.finestra(QStringLiteral("FormSelezione")));
        spia = qobject_cast<spy_numbers::ui::NumeroSpiaSelezionati *>(
            main.finestra(QStringLiteral("NumeroSpiaSelezionati")));
        QVERIFY(spia);
        const ParametriSpia p = spia->ConfiguraParametri();
        QCOMPARE(p.presenze, 12);
        QVERIFY(!p.spia(5));
        std::vector<int> verifica;
        for (int n = 1; n <= 90; ++n)
            if (p.verifica(n))
                verifica.push_back(n);
        QCOMPARE(verifica, (std::vector<int>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
        QCOMPARE(griglia(*spia, "Fg90").background(2, 9), colore(Verde));    // 30
        QCOMPARE(griglia(*spia, "Fg90").background(3, 9), colore(0xFFFFFF)); // 40
    }

    // Esc closes the dialog wherever its focus is, as it closes any dialog,
    // and leaves the spy-numbers window open.
    void escClosesTheFormationDialog_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("list") << "List1";
        QTest::newRow("board") << "Fg90";
        QTest::newRow("copy button") << "Command1";
    }
    void escClosesTheFormationDialog()
    {
        QFETCH(QString, focus);
        m_main->resize(1366, 768);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        QWidget &spia = apri();
        clic(spia, "Command16");
        QPointer<QWidget> dialogo = m_main->finestra(QStringLiteral("FormSelezione"));
        QVERIFY(dialogo);
        QWidget *dove = dialogo->findChild<QWidget *>(focus);
        QVERIFY(dove);
        dove->setFocus();
        QTRY_VERIFY(dialogo->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!m_main->finestra(QStringLiteral("FormSelezione")));
        QVERIFY(m_main->finestra(QStringLiteral("NumeroSpiaSelezionati")));
    }

    // Both have a fixed border: only a close button, no resizing, and a frame
    // fitted to their controls, with no empty band around them.
    void theWindowAndTheDialogAreFixedAndFitTheirControls()
    {
        m_main->resize(1366, 768);
        m_main->show();
        QWidget &spia = apri();
        clic(spia, "Command16");
        QWidget *dialogo = m_main->finestra(QStringLiteral("FormSelezione"));
        QVERIFY(dialogo);
        for (QWidget *w : {&spia, dialogo}) {
            auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
            QVERIFY(sub);
            QVERIFY2(!(sub->windowFlags() &
                       (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)),
                     qPrintable(w->objectName()));
            QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint);
            const QSize prima = sub->size();
            sub->resize(prima + QSize(120, 90));
            QCOMPARE(sub->size(), prima);
            sub->resize(prima - QSize(120, 90));
            QCOMPARE(sub->size(), prima);
            QCOMPARE(w->size(), w->sizeHint());
            const QRect controlli = w->childrenRect();
            QVERIFY2(controlli.top() <= 12 && w->height() - controlli.bottom() <= 14 &&
                         controlli.left() <= 12 && w->width() - controlli.right() <= 14,
                     qPrintable(QStringLiteral("%1: controls %2,%3 %4x%5 in %6x%7")
                                    .arg(w->objectName())
                                    .arg(controlli.x())
                                    .arg(controlli.y())
                                    .arg(controlli.width())
                                    .arg(controlli.height())
                                    .arg(w->width())
                                    .arg(w->height())));
        }
    }

    // A board's colour is its selection: the cell last clicked or double-clicked
    // shows its mark, never the grid's own highlight of the current cell.
    void aClickedBoardCellShowsItsMarkColour_data()
    {
        QTest::addColumn<QString>("tavola");
        QTest::addColumn<QString>("prima"); // what empties the board, or fills Fg1, first
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("colonna");
        QTest::addColumn<bool>("doppio");
        QTest::addColumn<std::uint32_t>("marca");
        QTest::newRow("FgMS click") << "FgMS"
                                    << "" << 0 << 6 << false << std::uint32_t{Arancio};
        QTest::newRow("FgMS double click") << "FgMS"
                                           << "" << 4 << 2 << true << std::uint32_t{Arancio};
        QTest::newRow("Fg90 double click") << "Fg90"
                                           << "" << 8 << 9 << true << std::uint32_t{Verde};
        QTest::newRow("Fgr double click") << "Fgr"
                                          << "Label7" << 0 << 3 << true << std::uint32_t{Verde};
        QTest::newRow("FgP click") << "FgP"
                                   << "Label9" << 0 << 1 << false << std::uint32_t{Verde};
        QTest::newRow("FgPR double click") << "FgPR"
                                           << "Label11" << 0 << 4 << true << std::uint32_t{Arancio};
        QTest::newRow("Fg1 double click")
            << "Fg1"
            << "Command7" << 3 << 0 << true << std::uint32_t{0x80FFFF};
    }
    void aClickedBoardCellShowsItsMarkColour()
    {
        QFETCH(QString, tavola);
        QFETCH(QString, prima);
        QFETCH(int, riga);
        QFETCH(int, colonna);
        QFETCH(bool, doppio);
        QFETCH(std::uint32_t, marca);
        m_main->resize(1366, 768);
        m_main->show();
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        if (auto *etichetta = w.findChild<QLabel *>(prima))
            QTest::mouseClick(etichetta, Qt::LeftButton);
        else if (!prima.isEmpty())
            clic(w, qPrintable(prima));
        auto *g = child<core::ui::Grid>(w, tavola);
        QTableView *view = g->view();
        const QRect cella = view->visualRect(g->model().index(riga, colonna));
        // A double click arrives as a click, then the double click.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cella.center());
        if (doppio)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cella.center());
        QCOMPARE(g->model().background(riga, colonna), colore(marca));
        // A corner of the cell, away from its text.
        const QImage schermo = view->viewport()->grab().toImage();
        QCOMPARE(QColor(schermo.pixel(cella.topLeft() + QPoint(3, 3))), colore(marca));
    }

    void searchesShowTheirColumnsAndRows_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QList<int>>("nascoste");
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("massimo");
        QTest::newRow("1N1R") << "Command8" << QList<int>{0, 2, 4, 5, 7} << 990 << -1;
        QTest::newRow("1N2R") << "Command10" << QList<int>{0, 5, 7} << 90 * 55 << 90;
        QTest::newRow("1N3R") << "Command13" << QList<int>{0, 7} << 90 * 165 << 90;
        QTest::newRow("2N1R") << "Command11" << QList<int>{0, 4, 5} << 500 << 4005;
        QTest::newRow("2N2R") << "Command15" << QList<int>{0, 5} << 500 << 4005;
        QTest::newRow("2N3R") << "Command18" << QList<int>{0} << 500 << 4005;
    }
    void searchesShowTheirColumnsAndRows()
    {
        QFETCH(QString, pulsante);
        QFETCH(QList<int>, nascoste);
        QFETCH(int, righe);
        QFETCH(int, massimo);
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        selezioneDiProva(w);
        clic(w, qPrintable(pulsante));
        attendiFine(w);
        auto *z = child<core::ui::Grid>(w, "FgZ");
        QList<int> trovate;
        for (int c = 0; c < 8; ++c)
            if (z->colHidden(c))
                trovate << c;
        QCOMPARE(trovate, nascoste);
        QCOMPARE(z->rows(), 1 + righe);
        QCOMPARE(m_registro.massimo, massimo);
        for (int r = 2; r < z->rows() && !z->model().text(r, 1).isEmpty(); ++r)
            QVERIFY(z->model().text(r - 1, 1).toInt() >= z->model().text(r, 1).toInt());
        QCOMPARE(z->model().text(1, 2).isEmpty(), pulsante == QLatin1String("Command8"));
    }

    void rankingRowsAndTheirOrder()
    {
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        selezioneDiProva(w);
        const std::array<int, 4> attese{11, 55, 165, 330};
        const char *pulsanti[4] = {"Command2", "Command4", "Command5", "Command6"};
        for (int g = 0; g < 4; ++g) {
            clic(w, pulsanti[g]);
            QCOMPARE(griglia(w, "FG3R").rows(), 1 + attese[static_cast<std::size_t>(g)]);
        }
        // Bari and Cagliari off: never listed.
        emit child<core::ui::Grid>(w, "Fgr")->clicked(0, 0);
        emit child<core::ui::Grid>(w, "Fgr")->clicked(0, 1);
        clic(w, "Command4");
        QCOMPARE(griglia(w, "FG3R").rows(), 1 + 36);
        for (int r = 1; r < 37; ++r)
            QVERIFY(griglia(w, "FG3R").text(r, 2) != QStringLiteral("BA"));
        // A collection without cases leaves the single wheels unsorted and plain.
        clic(w, "Command1");
        clic(w, "Command11");
        attendiFine(w);
        QCOMPARE(griglia(w, "FgK").rows(), 1);
        clic(w, "Command2");
        const core::ui::GridModel &g = griglia(w, "FG3R");
        QCOMPARE(g.rows(), 1 + 9);
        QCOMPARE(g.text(1, 2), QStringLiteral("FI"));
        QCOMPARE(g.text(9, 2), QStringLiteral("NZ"));
        QVERIFY(g.text(1, 0).isEmpty());
        QVERIFY(g.background(1, 1) != colore(0x80FFFF));
        clic(w, "Command4");
        QCOMPARE(g.background(1, 0), colore(0x80FFFF));
    }

    void rowWheelsAndDrawNumbersBecomeSelections()
    {
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        auto *r = child<QLabel>(w, "Label12");
        QTest::mouseClick(r, Qt::LeftButton); // nothing to take yet
        QVERIFY(w.ConfiguraParametri().ruoteVerifica[10]);
        selezioneDiProva(w);
        clic(w, "Command15");
        attendiFine(w);
        auto *z = child<core::ui::Grid>(w, "FgZ");
        z->setCurrentCell(1, 1);
        QTest::mouseClick(r, Qt::LeftButton);
        const ParametriSpia p = w.ConfiguraParametri();
        QStringList accese;
        for (int ruota = 0; ruota < 11; ++ruota)
            if (p.ruoteVerifica[static_cast<std::size_t>(ruota)])
                accese << griglia(w, "Fgr").text(0, ruota);
        QCOMPARE(accese, (QStringList{z->model().text(1, 3), z->model().text(1, 4)}));

        auto *ruota = child<core::ui::Grid>(w, "FgRuota");
        emit ruota->doubleClicked(0, 3);
        ParametriSpia spia = w.ConfiguraParametri();
        const int terzo = core::shared().archivio.numero(1200, 0, 3);
        QVERIFY(spia.spia(terzo));
        QVERIFY(!spia.spia(7));
        emit ruota->doubleClicked(0, 0);
        spia = w.ConfiguraParametri();
        for (int pos = 1; pos <= 5; ++pos)
            QVERIFY(spia.spia(core::shared().archivio.numero(1200, 0, pos)));
    }

    void companionWithTenVerificationNumbersShowsTheBoard()
    {
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        selezioneDiProva(w);
        emit child<core::ui::Grid>(w, "Fg1")->doubleClicked(1, 0); // no count yet: nothing added
        QCOMPARE(w.ConfiguraParametri().numeriVerifica, ([] {
                     std::array<bool, 100> a{};
                     for (int n : {3, 17, 45, 71, 88})
                         a[static_cast<std::size_t>(n)] = true;
                     return a;
                 }()));
        marca(w, "Fg90", {1, 2, 4, 5, 6});
        clic(w, "Command4");
        emit child<core::ui::Grid>(w, "FG3R")->doubleClicked(1, 0);
        clic(w, "Command7");
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
        const int primo = griglia(w, "Fg1").text(1, 0).toInt();
        emit child<core::ui::Grid>(w, "Fg1")->doubleClicked(1, 0);
        QCOMPARE(child<QTabWidget>(w, "SSTab1")->currentIndex(), 0);
        QCOMPARE(w.ConfiguraParametri().verifica(primo),
                 primo == 1 || primo == 2 || primo == 3 || primo == 4 || primo == 5 || primo == 6 ||
                     primo == 17 || primo == 45 || primo == 71 || primo == 88);
    }

    void formationDialogMarksAClassAndCopies()
    {
        spy_numbers::ui::NumeroSpiaSelezionati &spia = apri();
        spy_numbers::ui::FormSelezione d(*m_main, m_main->stato().tabelle);
        core::CaricaFormazioniNumeri(core::shared().tabelle);
        QCOMPARE(child<QListWidget>(d, "List1")->count(), 8);
        QCOMPARE(child<QListWidget>(d, "List1")->currentRow(), 0);
        QVERIFY(d.numeriMarcati().empty());
        auto *fg2 = child<core::ui::Grid>(d, "Fg2");
        QCOMPARE(fg2->model().text(1, 14), QStringLiteral("30"));
        QVERIFY(fg2->model().text(1, 15).isEmpty());
        emit fg2->clicked(0, 15);
        emit fg2->clicked(0, 0); // Decine 0
        QCOMPARE(d.numeriMarcati(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 90}));
        QCOMPARE(fg2->model().background(0, 0), colore(0xFFFF00));
        QCOMPARE(fg2->model().background(0, 15), colore(0xFFFFFF));
        child<QListWidget>(d, "List1")->setCurrentRow(6); // Gemelli
        // the board changes at the next click only
        QCOMPARE(d.numeriMarcati().size(), 10u);
        emit fg2->clicked(1, 15); // the empty cell
        QCOMPARE(d.numeriMarcati(), (std::vector<int>{11, 22, 33, 44, 55, 66, 77, 88}));
        marca(spia, "Fg90", {1, 2});
        clic(d, "Command2");
        const ParametriSpia p = spia.ConfiguraParametri();
        QVERIFY(!p.numeriVerifica[1] && p.numeriVerifica[11] && p.numeriVerifica[88]);
    }

    // The whole real archive, the window as it opens and spy 90 on Bari: the
    // twelve newest cases, and a verification summarised in its colours.
    void realArchiveSpyNinetyOnBariListsTwelveCasesFrom7077To7345()
    {
        if (!caricaArchivioReale(core::shared().archivio))
            QSKIP("real archive absent");
        m_main->selezione().archivioCambiato();
        spy_numbers::ui::NumeroSpiaSelezionati &w = apri();
        marca(w, "FgMS", {90});
        clic(w, "Command8"); // a search collects the cases first
        const core::ui::GridModel &k = griglia(w, "FgK");
        QCOMPARE(k.rows(), 1 + 12);
        QCOMPARE(k.text(1, 2), QStringLiteral("7345"));
        QCOMPARE(k.text(12, 2), QStringLiteral("7077"));
        attendiFine(w);

        // The verification starts at the twelfth case back, 7077, and meets
        // the same twelve cases forward.
        marca(w, "Fg90", {3, 17, 45, 71, 88});
        clic(w, "Command4");
        emit child<core::ui::Grid>(w, "FG3R")->doubleClicked(1, 0);
        QCOMPARE(k.text(1, 2), QStringLiteral("7077"));
        const core::ui::GridModel &e = griglia(w, "FgEsiti");
        QCOMPARE(e.text(0, 1), QStringLiteral("12"));
        QCOMPARE(e.text(1, 1).toInt() + e.text(2, 1).toInt(), 12);
        const std::array<std::pair<int, std::uint32_t>, 4> barre{
            {{0, 0xFFFF}, {1, 0xC000}, {2, 0xFF}, {3, 0xFFFF00}}};
        for (auto [riga, barra] : barre) {
            QCOMPARE(e.floodColour(riga, 1), colore(barra));
            QVERIFY(std::abs(e.floodPercent(riga, 1) - e.text(riga, 1).toInt() * 100.0 / 12) <
                    1e-4);
        }
        struct Colonna
        {
            int colonna;
            std::uint32_t sfondo;
            std::uint32_t testo;
        };
        constexpr std::uint32_t Nero = 0;
        for (const Colonna &c :
             {Colonna{2, 0xC0FFFF, Nero}, Colonna{3, 0xC0FFFF, Nero}, Colonna{4, 0xC0FFC0, Nero},
              Colonna{10, 0x80FFFF, Nero}, Colonna{11, 0xFFFFFF, 0xFF},
              Colonna{13, 0xC0E0FF, 0xFF0000}, Colonna{17, 0xC0E0FF, 0xFF0000}}) {
            QCOMPARE(k.background(1, c.colonna), colore(c.sfondo));
            QCOMPARE(k.foreground(1, c.colonna), colore(c.testo));
        }
    }

    void realArchiveScreens()
    {
        if (!caricaArchivioReale(core::shared().archivio))
            QSKIP("real archive absent");
        core::windows::Container &main = *m_main;
        main.selezione().archivioCambiato();
        main.resize(1366, 768);
        main.show();
        auto *w = qobject_cast<spy_numbers::ui::NumeroSpiaSelezionati *>(
            main.apriFinestra(QStringLiteral("NumeroSpiaSelezionati")));
        QVERIFY(w);
        selezioneDiProva(*w);
        clic(*w, "Command8");
        attendiFine(*w);
        QTest::qWait(20);
        fixture::screenshot(&main, QStringLiteral("spia-casi"));
        child<QTabWidget>(*w, "SSTab1")->setCurrentIndex(1);
        clic(*w, "Command18");
        attendiFine(*w);
        fixture::screenshot(&main, QStringLiteral("spia-2N3R"));
        emit child<core::ui::Grid>(*w, "FgZ")->doubleClicked(1, 0);
        clic(*w, "Command7");
        QTest::qWait(20);
        fixture::screenshot(&main, QStringLiteral("spia-verifica-abbinamenti"));
        clic(*w, "Command16");
        fixture::screenshot(&main, QStringLiteral("spia-formazioni"));
        QVERIFY(!griglia(*w, "Fg1").text(1, 1).isEmpty());
        // The whole window stands inside the main window's working area.
        const QRect area = main.areaMdi()->viewport()->rect();
        QVERIFY2(w->parentWidget()->frameGeometry().width() <= area.width() &&
                     w->parentWidget()->frameGeometry().height() <= area.height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(w->parentWidget()->frameGeometry().width())
                                .arg(w->parentWidget()->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
    }
};

QTEST_MAIN(TestNumeroSpia)
#include "tst_NumeroSpiaSelezionati.moc"
