#include "archive/ui/PaginaSalvataggi.h"

#include "archive/Exports.h"
#include "archive/SiteAddress.h"
#include "archive/ui/AperturaSito.h"
#include "archive/ui/Controlli.h"
#include "archive/ui/ProgramFolder.h"
#include "archive/ui/archivio.h"
#include "core/Installazione.h"
#include "core/SharedState.h"
#include "core/db/Database.h"
#include "core/ui/Clipboard.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace archive::ui {

using core::ui::Prompts;

namespace fs = std::filesystem;

namespace {

QString programFolder()
{
    return QString::fromStdString(installazioneCorrente().cartella.string());
}

// The folder a save dialog starts in: that of a remembered file, or the
// remembered folder itself, or the program folder.
QString startFolder(const QString &remembered)
{
    if (remembered.isEmpty())
        return programFolder();
    const QFileInfo info(remembered);
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

PaginaSalvataggi::PaginaSalvataggi(archivio &window) : m_window(window)
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(
        controlli::nota(
            "Attenzione: questi due formati non prevedono i dati della ruota nazionale. "
            "Vengono salvate le estrazioni delle 10 ruote classiche.",
            "color: red;", this),
        0, 0, 1, 3);
    auto *command10 =
        controlli::pulsante("Command10", "SALVA IN FORMATO RENDAMOS 3 (Dati.iii)", this);
    auto *command7 = controlli::pulsante("Command7", "SALVA IN FORMATO SESTRABOLO", this);
    auto *command34 = controlli::pulsante("Command34", "SALVA NAZIONALE FORMATO TESTO", this);
    auto *command35 = controlli::pulsante("Command35", "RENDE PREDEFINITA", this);
    m_label13 = new QLabel(this);
    m_label13->setObjectName(QStringLiteral("Label13"));
    m_label13->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_check1 = new QCheckBox(QStringLiteral("Aggiunge estrazione del 10-06-1961 (necessaria per "
                                            "compatibilità metodi creati con Calvendra 2.0"),
                             this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setChecked(true);
    auto *help = controlli::strumento(QStringLiteral("Command23"), QStringLiteral("?"),
                                      QStringLiteral("Help in linea"), this);
    grid->addWidget(command10, 1, 0);
    grid->addWidget(m_label13, 1, 1);
    grid->addWidget(command35, 1, 2);
    grid->addWidget(command7, 2, 0);
    // The folder the export really writes to, which a setting may move.
    m_notaDati32 = controlli::nota("", "", this);
    mostraCartellaDati32();
    grid->addWidget(m_notaDati32, 2, 1, 1, 2);
    grid->addWidget(command34, 3, 0);
    grid->addWidget(m_check1, 4, 0, 1, 3);
    grid->addWidget(help, 5, 0, Qt::AlignLeft);

    grid->addWidget(new QLabel(QStringLiteral("Indirizzo Internet"), this), 6, 0);
    m_text2 = new QLineEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->installEventFilter(this);
    auto *paste = controlli::strumento(QStringLiteral("Command16"), QStringLiteral("Incolla"),
                                       QStringLiteral("Incolla contenuto appunti"), this);
    auto *command15 = controlli::pulsante("Command15", "RENDE PREDEFINITO", this);
    grid->addWidget(m_text2, 7, 0, 1, 2);
    grid->addWidget(paste, 7, 2, Qt::AlignLeft);
    grid->addWidget(command15, 8, 0);
    grid->addWidget(
        controlli::nota("Per modificare l'indirizzo internet predefinito, copiare l'indirizzo "
                        "desiderato ed incollarlo in questa casella dopodichè usare il pulsante "
                        "RENDE PREDEFINITO",
                        "", this),
        9, 0, 1, 3);
    grid->setRowStretch(10, 1);
    grid->setColumnStretch(1, 1);

    connect(command10, &QPushButton::clicked, this, &PaginaSalvataggi::esportaDatiIii);
    connect(command7, &QPushButton::clicked, this, &PaginaSalvataggi::esportaDati32);
    connect(command34, &QPushButton::clicked, this, &PaginaSalvataggi::esportaNazionale);
    connect(command35, &QPushButton::clicked, this, &PaginaSalvataggi::rendePredefinita);
    connect(command15, &QPushButton::clicked, this, &PaginaSalvataggi::rendePredefinito);
    connect(paste, &QToolButton::clicked, this,
            [this] { m_text2->setText(core::ui::Clipboard::text()); });
    connect(help, &QToolButton::clicked, this, [this] {
        core::ui::HelpSystem::setContext(&m_window, 600);
        core::ui::HelpSystem::instance().showContext(600, &m_window);
    });
}

bool PaginaSalvataggi::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text2 && event->type() == QEvent::MouseButtonDblClick) {
        m_text2->clear();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PaginaSalvataggi::mostraIndirizzo(const QString &address)
{
    m_text2->setText(address);
}

void PaginaSalvataggi::caricaPercorsoPredefinito()
{
    auto &settings = m_window.stato().RsParametri;
    try {
        if (settings)
            if (const auto value = settings->leggi("PercorsoDati.iii"))
                m_label13->setText(QString::fromStdString(*value));
    } catch (const std::exception &) {
        // A settings table that cannot be read leaves the label empty.
    }
}

fs::path PaginaSalvataggi::cartellaDati32()
{
    const std::string setting = impostazioneIni("Esportazioni", "CartellaRDMS3");
    return setting.empty() ? installazioneCorrente().file("RDMS3") : fs::path(setting);
}

// The archive in use and the program database, which an export must never
// replace: a text file in their place loses every draw and every setting.
std::vector<fs::path> PaginaSalvataggi::fileProtetti() const
{
    const core::SharedState &state = m_window.stato();
    std::vector<fs::path> kept{installazioneCorrente().file(core::NomeDatabaseProgramma),
                               fs::path(state.PercorsoArchivioCorrente)};
    if (state.databaseArchivio)
        kept.emplace_back(state.databaseArchivio->path());
    if (state.databaseProgramma)
        kept.emplace_back(state.databaseProgramma->path());
    return kept;
}

bool PaginaSalvataggi::esporta(int format, const fs::path &target)
{
    if (archive::destinazioneProtetta(target, fileProtetti())) {
        core::ui::Prompts::current().message(
            &m_window,
            QStringLiteral("Attenzione: il file %1 è l'archivio in uso o il database del "
                           "programma (o un loro file di appoggio) e non può essere sostituito "
                           "da un salvataggio. Nulla è stato scritto: scegliere un altro file.")
                .arg(QString::fromStdString(target.string())),
            QStringLiteral("Vordanetto 2027"), core::ui::Prompts::Icon::Critical);
        return false;
    }
    const core::ArchivioEstrazioni &store = m_window.stato().archivio;
    std::string bytes;
    {
        WaitCursor wait;
        // The progress bar of the main window, through the window's links.
        bytes = archive::contenutoEsportazione(
            store, static_cast<archive::Formato>(format),
            m_window.esecuzione().avanzamento(store.numeroEstrazioni()));
    }
    const archive::EsitoFile outcome = archive::scriviSostituendo(target, bytes);
    if (outcome == archive::EsitoFile::Scritto)
        return true;
    const QString cause =
        outcome == archive::EsitoFile::CartellaMancante
            ? QStringLiteral("La cartella %1 non esiste.")
                  .arg(QString::fromStdString(target.parent_path().string()))
            : QStringLiteral("Impossibile scrivere il file %1. Il file precedente è rimasto "
                             "com'era.")
                  .arg(QString::fromStdString(target.string()));
    const QString title = QStringLiteral("Vordanetto 2027");
    if (static_cast<archive::Formato>(format) == archive::Formato::Dati32)
        // The program's own sentence, then what went wrong.
        core::ui::Prompts::current().message(
            &m_window, QStringLiteral("Attenzione Sestrabolo non presente.\n") + cause, title,
            core::ui::Prompts::Icon::None);
    else
        core::ui::Prompts::current().message(&m_window, QStringLiteral("Attenzione: ") + cause,
                                             title, core::ui::Prompts::Icon::Critical);
    return false;
}

void PaginaSalvataggi::mostraCartellaDati32()
{
    m_notaDati32->setText(QStringLiteral("Attenzione, questo file deve essere obbligatoriamente "
                                         "salvato nella cartella %1/ .....")
                              .arg(QString::fromStdString(cartellaDati32().generic_string())));
}

void PaginaSalvataggi::esportaDatiIii()
{
    const QString chosen = core::ui::Prompts::current().saveFile(
        &m_window, {QString(), startFolder(m_label13->text()), QStringLiteral("*.iii"),
                    QStringLiteral("File di archivio (*.iii)"), QStringLiteral("iii")});
    if (chosen.isEmpty())
        return;
    if (esporta(static_cast<int>(archive::Formato::DatiIii), chosen.toStdString()))
        m_label13->setText(QFileInfo(chosen).absoluteFilePath());
}

void PaginaSalvataggi::esportaDati32()
{
    mostraCartellaDati32();
    esporta(static_cast<int>(archive::Formato::Dati32), cartellaDati32() / "DATI32.III");
}

void PaginaSalvataggi::esportaNazionale()
{
    const QString chosen = core::ui::Prompts::current().saveFile(
        &m_window, {QString(), programFolder(), QStringLiteral("*.Txt"),
                    QStringLiteral("File di archivio (*.Txt)"), QStringLiteral("Txt")});
    if (!chosen.isEmpty())
        esporta(static_cast<int>(archive::Formato::Nazionale), chosen.toStdString());
}

void PaginaSalvataggi::rendePredefinita()
{
    auto &settings = m_window.stato().RsParametri;
    try {
        if (settings && settings->scrivi("PercorsoDati.iii", m_label13->text().toStdString()))
            core::ui::Prompts::current().message(
                &m_window, QStringLiteral("Salvataggio effettuato"), QStringLiteral("Salvataggio"),
                core::ui::Prompts::Icon::Information);
    } catch (const std::exception &) {
        // A database failure stores nothing and is not shown.
    }
}

void PaginaSalvataggi::rendePredefinito()
{
    const QString address = m_text2->text();
    // An empty address clears the stored one; anything else must be a web
    // address, since the browser is handed what is stored.
    if (!address.isEmpty() && !archive::indirizzoWeb(address.toStdString())) {
        core::ui::Prompts::current().message(&m_window, indirizzoNonValido(),
                                             QStringLiteral("Salvataggio"),
                                             core::ui::Prompts::Icon::Critical);
        return;
    }
    auto &settings = m_window.stato().RsParametri;
    try {
        if (settings && settings->scrivi("Indirizzointernet", address.toStdString()))
            core::ui::Prompts::current().message(
                &m_window, QStringLiteral("Salvataggio effettuato"), QStringLiteral("Salvataggio"),
                core::ui::Prompts::Icon::Information);
    } catch (const std::exception &) {
        // A database failure stores nothing and is not shown.
    }
}

} // namespace archive::ui
