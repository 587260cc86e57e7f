/*
 * Compares the draws of an update text with the archive and, on request, writes the differences
 * into it. The text comes from a download or from a file the user picks, and both roads meet in
 * CaricaFileAggiornamento, which fills the grid, and ControllaEstrazioniMancanti, which stores its
 * findings in m_righe. The update works on m_righe alone, so a check must have run first; loading
 * another file or finishing an update empties it. The download is asynchronous: its start returns
 * at once, and its two end signals carry on the work.
 */
#include "archive/ui/PaginaAggiornamenti.h"

#include "archive/Esportazioni.h"
#include "archive/RigheAggiornamento.h"
#include "archive/SiteAddress.h"
#include "archive/ui/Controlli.h"
#include "archive/ui/PitturaArchivio.h"
#include "archive/ui/ProgramFolder.h"
#include "archive/ui/ScaricamentoAggiornamento.h"
#include "archive/ui/archivio.h"
#include "core/Palette.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/Prompts.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace archive::ui {

using core::ui::Prompts;

namespace {

// 64 MiB, that is 67,108,864 bytes: a chosen file is read into memory whole, so its size is
// bounded first. The type matches what QFile::size() returns.
constexpr qint64 LocalFileCap = 64 * 1024 * 1024;

const QString Avviso = QStringLiteral("Avviso");
const QString TitoloAggiornamento = QStringLiteral("Aggiornamento archivio");

} // namespace

// The window is held by reference and must outlive the page. The downloader and the widgets are
// children of the page, so Qt deletes them with it and no destructor code is needed.
PaginaAggiornamenti::PaginaAggiornamenti(archivio &window)
    : m_window(window), m_download(new ScaricamentoAggiornamento(this))
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Elenco estrazioni mancanti"), this), 0, 0);
    m_fgImporta = new core::ui::Grid(this);
    m_fgImporta->setObjectName(QStringLiteral("FgImporta"));
    // The leading bar makes an unnamed first column, the fixed one. The date is therefore column 1
    // and the eleven wheels are columns 2 to 12, thirteen in all.
    m_fgImporta->setFormatString(QStringLiteral("|Data    estraz   |Bari|Cagliari|Firenze|Genova|"
                                                "Milano|Napoli|Palermo|Roma|Torino|Venezia|"
                                                "Nazionale"));
    m_fgImporta->setFixedCols(1);
    grid->addWidget(m_fgImporta, 1, 0, 1, 3);
    grid->addWidget(
        controlli::nota("Lo sfondo arancione nella colonna della data identifica le estrazioni da "
                        "importare",
                        controlli::sfondo(core::palette::ArancioMedio), this),
        2, 0);
    grid->addWidget(
        controlli::nota("La data in rosso e lo sfondo di una ruota bianco identifica una "
                        "estrazione  con errori in quella ruota",
                        controlli::testo(core::palette::Rosso) +
                            controlli::sfondo(core::palette::Bianco),
                        this),
        2, 1, 1, 2);

    m_list4 = new QListWidget(this);
    m_list4->setObjectName(QStringLiteral("List4"));
    m_list4->setFont(core::ui::Fonts::font(QStringLiteral("Courier New"), 8.25));
    // Spans grid rows 3 to 7, the same five rows as the buttons in column 1 and the notes in
    // column 2.
    grid->addWidget(m_list4, 3, 0, 5, 1);

    m_command18 = controlli::pulsante("Command18", "CONTROLLO AGGIORNAMENTI", this);
    m_command21 = controlli::pulsante("Command21", "AGGIORNA DA FILE", this);
    m_command28 = controlli::pulsante("Command28", "AGGIORNAMENTO", this);
    m_check3 = new QCheckBox(QStringLiteral("Corregge estrazioni errate"), this);
    m_check3->setObjectName(QStringLiteral("Check3"));
    auto *help = controlli::strumento(QStringLiteral("Command25"), QStringLiteral("?"),
                                      QStringLiteral("Help in linea"), this);
    grid->addWidget(m_command18, 3, 1);
    grid->addWidget(m_command21, 4, 1);
    grid->addWidget(m_check3, 5, 1);
    grid->addWidget(m_command28, 6, 1);
    grid->addWidget(help, 7, 1, Qt::AlignLeft);
    auto *notes = new QWidget(this);
    auto *column = controlli::colonna(notes);
    column->addWidget(controlli::nota("L'aggiornamento automatico non è un servizio garantito",
                                      controlli::testo(core::palette::Rosso, true), notes));
    column->addWidget(
        controlli::nota("Inoltre la disponibilità non è immediata ma potrebbe richiedere qualche "
                        "giorno dopo l'ultima estrazione effettuata. ",
                        controlli::testo(core::palette::Blu), notes));
    column->addWidget(
        controlli::nota("Di norma, se non ci sono impedimenti, l'aggiornamento dovrebbe essere "
                        "disponibile il giorno successivo all'ultima estrazione",
                        controlli::testo(core::palette::VerdeBosco), notes));
    column->addWidget(
        controlli::nota("Il controllo viene effettuato nelle ultime 100 estrazioni. Per "
                        "l'archivio completo contattare il programmatore",
                        controlli::sfondo(core::palette::RossoChiaro), notes));
    column->addStretch();
    grid->addWidget(notes, 3, 2, 5, 1);
    grid->setRowStretch(1, 3);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(2, 2);

    connect(m_command18, &QPushButton::clicked, this, &PaginaAggiornamenti::controlloAggiornamenti);
    connect(m_command21, &QPushButton::clicked, this, &PaginaAggiornamenti::aggiornaDaFile);
    connect(m_command28, &QPushButton::clicked, this, &PaginaAggiornamenti::aggiornamento);
    connect(help, &QToolButton::clicked, this,
            [help] { core::ui::HelpSystem::instance().showButtonContext(help); });
    // These two signals are the ends of a started download; each handler gives the buttons back,
    // so both must stay connected.
    connect(m_download, &ScaricamentoAggiornamento::riuscito, this,
            &PaginaAggiornamenti::scaricato);
    connect(m_download, &ScaricamentoAggiornamento::fallito, this,
            &PaginaAggiornamenti::scaricamentoFallito);
    connect(m_download, &ScaricamentoAggiornamento::avanzamento, this,
            [this](qint64 received, qint64 total) {
                // A total of zero or less gives no scale for the bar, and one above the download's
                // own limit is ignored, both before the casts to int. With 500 bytes received of
                // 2000, the bar is set up for 2000 and moved to 500.
                if (total > 0 && total <= m_download->byteMassimi()) {
                    m_window.esecuzione().avanzamento(static_cast<int>(total))(
                        static_cast<int>(received));
                }
            });
}

PaginaAggiornamenti::~PaginaAggiornamenti() = default;

// Worked out from the ini setting at each call, not kept in the page. An empty result means there
// is no address to use, and the check then stops with a message.
QString PaginaAggiornamenti::indirizzoScaricamento()
{
    return QString::fromStdString(
        archive::indirizzoAggiornamento(impostazioneIni("Aggiornamento", "Indirizzo")));
}

// Only a download that was read without error replaces this file; a file chosen by the user never
// touches it.
std::filesystem::path PaginaAggiornamenti::copiaLocale()
{
    return installazioneCorrente().file("Estr_Agg.txt");
}

// Locks the three buttons during a download, so that neither a second download nor an update can
// be started from them while the findings are about to be replaced. Every call with true needs a
// later one with false, made by the download's end handlers.
void PaginaAggiornamenti::occupato(bool busy)
{
    m_command18->setEnabled(!busy);
    m_command21->setEnabled(!busy);
    m_command28->setEnabled(!busy);
}

// The stage completes the sentence, so it may be empty; the reason goes in brackets on a second
// line, left out when empty. Stage "Collegamento al sito" with reason "x" ends in "nella procedura
// Collegamento al sito", then "(x)".
void PaginaAggiornamenti::qualcosaStorto(const QString &stage, const QString &reason)
{
    QString text = QStringLiteral("Attenzione qualcosa è andato strorto nella procedura ") + stage;
    if (!reason.isEmpty())
        text += QStringLiteral("\n(") + reason + QStringLiteral(")");
    core::ui::Prompts::current().message(&m_window, text, Avviso,
                                         core::ui::Prompts::Icon::Critical);
}

// For a text that was obtained but could not be read as draws; the reader's own message is added
// in brackets when there is one.
void PaginaAggiornamenti::formatoErrato(const QString &detail)
{
    QString text = QStringLiteral("Attenzione, sembra che il file non sia del formato corretto");
    if (!detail.isEmpty())
        text += QStringLiteral("\n(") + detail + QStringLiteral(")");
    core::ui::Prompts::current().message(&m_window, text, Avviso,
                                         core::ui::Prompts::Icon::Critical);
}

// ---- The download ----

void PaginaAggiornamenti::controlloAggiornamenti()
{
    // Only starts the download. What follows happens in scaricato or scaricamentoFallito, after
    // this method has returned.
    const QString address = indirizzoScaricamento();
    if (address.isEmpty()) {
        core::ui::Prompts::current().message(
            &m_window,
            QStringLiteral("L'indirizzo del sito per l'aggiornamento non è impostato. Indicarlo in "
                           "vordanetto.ini, sezione [Aggiornamento], chiave Indirizzo (http:// o "
                           "https://)."),
            Avviso, core::ui::Prompts::Icon::Information);
        return;
    }
    // The buttons are locked only when the start was accepted; after a refused one they stay
    // usable.
    if (m_download->avvia(address))
        occupato(true);
}

void PaginaAggiornamenti::scaricamentoFallito(const QString &reason)
{
    // Unlocked before the message is shown, so the page is usable again however the prompt ends.
    // The grid and the findings of an earlier check are left alone.
    occupato(false);
    qualcosaStorto(QStringLiteral("Collegamento al sito"), reason);
    emit operazioneFinita();
}

// The order is read, save, show, check. A text that cannot be read leaves both the previous local
// copy and the grid as they were, and a copy that cannot be written stops the procedure before the
// grid changes.
void PaginaAggiornamenti::scaricato(const QByteArray &body)
{
    occupato(false);
    const std::string text = body.toStdString();
    archive::FileAggiornamento file = archive::leggiFileAggiornamento(text);
    if (!file.ok()) {
        formatoErrato(QString::fromStdString(file.errore->message()));
        emit operazioneFinita();
        return;
    }
    // The local copy: the text as received and one more line end.
    if (archive::scriviSostituendo(copiaLocale(), text + "\r\n") != archive::EsitoFile::Scritto) {
        qualcosaStorto(QStringLiteral("Collegamento al sito"),
                       QStringLiteral("impossibile scrivere ") +
                           QString::fromStdString(copiaLocale().string()));
        emit operazioneFinita();
        return;
    }
    CaricaFileAggiornamento(std::move(file.estrazioni));
    // A failed check reports itself and returns here, so the end of the operation is signalled in
    // that case too.
    ControllaEstrazioniMancanti();
    emit operazioneFinita();
}

// ---- A file of the user's ----

void PaginaAggiornamenti::aggiornaDaFile()
{
    const QString chosen = core::ui::Prompts::current().openFile(
        &m_window, {QString(), QString::fromStdString(installazioneCorrente().cartella.string()),
                    QString(), QStringLiteral("File di testo (*.Txt)"), QString()});
    // A cancelled choice ends the procedure as a failure would, with no stage.
    if (chosen.isEmpty()) {
        qualcosaStorto(QString(), QString());
        return;
    }
    QFile in(chosen);
    // The size is tested before anything is read, so a file over the cap never gets into memory;
    // one of exactly 64 MiB still passes.
    if (!in.open(QIODevice::ReadOnly) || in.size() > LocalFileCap) {
        // Both failures share this branch: the size is asked again to tell them apart, and an
        // oversized file takes precedence over the system's error text.
        qualcosaStorto(QString(), in.size() > LocalFileCap ? QStringLiteral("file troppo grande")
                                                           : in.errorString());
        return;
    }
    // A chosen file has its own reader, but yields the same structure as the download, so the
    // steps after it are the same.
    archive::FileAggiornamento file = archive::leggiFileScelto(in.readAll().toStdString());
    if (!file.ok()) {
        formatoErrato(QString::fromStdString(file.errore->message()));
        return;
    }
    CaricaFileAggiornamento(std::move(file.estrazioni));
    ControllaEstrazioniMancanti();
    emit operazioneFinita();
}

// ---- Grid, check and update ----

void PaginaAggiornamenti::svuota()
{
    // Row 0 is the header, so one row means no draws. Clearing the findings with the draws keeps
    // the update from writing rows that are no longer shown; the lines in List4 stay.
    m_fgImporta->setRows(1);
    m_estrazioni.reset();
    m_righe.clear();
}

// Takes the draws over and shares them, read-only, with the grid's painter. Emptying the page
// first also drops the findings of the previous file, which would otherwise be applied under the
// new one.
void PaginaAggiornamenti::CaricaFileAggiornamento(std::vector<ArchiveTextFile::Draw> draws)
{
    svuota();
    m_estrazioni = std::make_shared<const std::vector<ArchiveTextFile::Draw>>(std::move(draws));
    dipingiEstrazioni(*m_fgImporta, m_estrazioni);
    // Counted on the shared vector, since the parameter has been moved from. With 100 draws below
    // header row 0 this is row 100, the last one, which is then scrolled into view.
    const int row = static_cast<int>(m_estrazioni->size());
    m_fgImporta->autoSize(0, m_fgImporta->cols() - 1);
    if (row > 0)
        m_fgImporta->setTopRow(row);
}

void PaginaAggiornamenti::ControllaEstrazioniMancanti()
{
    // Without draws there is nothing to compare, and the list keeps its earlier lines.
    if (!m_estrazioni || m_estrazioni->empty())
        return;
    m_list4->clear();
    const std::optional<archive::EsitoControllo> check =
        m_window.esecuzione().controllaEstrazioni(*m_estrazioni);
    // No value means that the check could not be made, unlike a check without findings. m_righe is
    // still empty from the load, so an update cannot start from old findings.
    if (!check) {
        qualcosaStorto(QStringLiteral("Controllo estrazioni mancanti"));
        return;
    }
    m_righe = check->righe;
    dipingiRighe(*m_list4, archive::righeControllo(*check));
    dipingiControllo(*m_fgImporta, m_righe);
}

// Writes the findings of the last check. With none it only says so and goes to the first page.
void PaginaAggiornamenti::aggiornamento()
{
    m_list4->clear();
    if (m_righe.empty()) {
        core::ui::Prompts::current().message(
            &m_window, QStringLiteral("Non ci sono estrazioni da aggiornare."), TitoloAggiornamento,
            core::ui::Prompts::Icon::Information);
        m_window.mostraPrimaPagina();
        return;
    }
    // The box is read at the moment of the click: it decides whether differing draws are corrected
    // too, and changing it needs no new check.
    const archive::EsitoAggiornamento update =
        m_window.esecuzione().aggiorna(m_righe, m_check3->isChecked());
    if (!update.riuscito) {
        core::ui::Prompts::current().message(
            &m_window,
            QStringLiteral("Attenzione: l'aggiornamento non è riuscito e "
                           "l'archivio è rimasto com'era.\n(") +
                QString::fromStdString(update.dettaglio) + QStringLiteral(")"),
            TitoloAggiornamento, core::ui::Prompts::Icon::Critical);
        // Returning before svuota keeps the grid and the findings, so the same update can be tried
        // again without another check.
        emit operazioneFinita();
        return;
    }
    dipingiRighe(*m_list4, archive::righeAggiornamento(update));
    // The archive is already written here, and the data loaded from it must follow.
    const bool rebuilt = m_window.CaricaArchivioExNovo();
    // The message and the change of page need both a successful reload and at least one added
    // draw. An update that only corrected draws, with aggiunte at 0, stays on this page with its
    // lines in List4.
    if (rebuilt && update.aggiunte > 0) {
        core::ui::Prompts::current().message(
            &m_window, QStringLiteral("Dati salvati correttamente."), TitoloAggiornamento,
            core::ui::Prompts::Icon::Information);
        m_window.mostraPrimaPagina();
    }
    // Done even when the reload failed: the rows are in the archive by now, and a second click
    // must not write them again.
    svuota();
    m_window.ImpostaIntestazione();
    emit operazioneFinita();
}

} // namespace archive::ui
