/*
 * Exports the draws in three formats and keeps two stored defaults, the path of the "Dati.iii"
 * export and an internet address. The page only collects paths and texts; the writing of files and
 * settings goes through the window's esecuzione(). Label13 and Text2 hold the current values:
 * exporting or typing changes just what is shown, and a value is stored only when its own button
 * is pressed.
 */
#include "archive/ui/PaginaSalvataggi.h"

#include "archive/Esportazioni.h"
#include "archive/SiteAddress.h"
#include "archive/ui/AperturaSito.h"
#include "archive/ui/Controlli.h"
#include "archive/ui/ProgramFolder.h"
#include "archive/ui/archivio.h"
#include "core/ui/Clipboard.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/Prompts.h"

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

// Start folder of the dialogs that have no remembered path.
QString cartellaProgramma()
{
    return QString::fromStdString(installazioneCorrente().cartella.string());
}

// The folder a save dialog starts in: that of a remembered file, or the
// remembered folder itself, or the program folder.
QString cartellaIniziale(const QString &remembered)
{
    if (remembered.isEmpty())
        return cartellaProgramma();
    // The disk is asked whether the path is a folder. "/dati/Dati.iii" gives "/dati", an existing
    // folder "/dati/copie" gives itself, and if that folder has since gone it counts as a file
    // name and gives "/dati".
    const QFileInfo info(remembered);
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

} // namespace

// Builds the export controls in grid rows 0 to 5 and the address controls in rows 6 to 9; row 10
// takes the spare height. The window is held by reference and must outlive the page.
PaginaSalvataggi::PaginaSalvataggi(archivio &window) : m_window(window)
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(
        controlli::nota(
            "Attenzione: questi due formati non prevedono i dati della ruota nazionale. "
            "Vengono salvate le estrazioni delle 10 ruote classiche.",
            controlli::testo(core::palette::Rosso), this),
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
    // Writes into the note, so it has to come after the note is created, which is why that starts
    // with an empty text.
    mostraCartellaDati32();
    grid->addWidget(m_notaDati32, 2, 1, 1, 2);
    grid->addWidget(command34, 3, 0);
    grid->addWidget(m_check1, 4, 0, 1, 3);
    grid->addWidget(help, 5, 0, Qt::AlignLeft);

    grid->addWidget(new QLabel(QStringLiteral("Indirizzo Internet"), this), 6, 0);
    m_text2 = new QLineEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    // Sends the line edit's events through eventFilter first, which is how a double click gets its
    // own meaning without a subclass.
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
    // Replaces the whole text, not just the selection, and stores nothing: the address becomes the
    // default only through Command15.
    connect(paste, &QToolButton::clicked, this,
            [this] { m_text2->setText(core::ui::Clipboard::text()); });
    connect(help, &QToolButton::clicked, this,
            [help] { core::ui::HelpSystem::instance().showButtonContext(help); });
}

// A double click in the address box empties it, ready for a paste. Returning true keeps the event
// from the line edit, which would otherwise select a word; every other event takes its normal
// course.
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
    // Shown as given: the address is checked only when the user asks to store it.
    m_text2->setText(address);
}

// Fills the label that esportaDatiIii takes its start folder from.
void PaginaSalvataggi::caricaPercorsoPredefinito()
{
    // A setting that is missing or cannot be read leaves the label as it is.
    if (const auto value = m_window.esecuzione().leggiImpostazione("PercorsoDati.iii"))
        m_label13->setText(QString::fromStdString(*value));
}

// The folder named in the ini file, used as written, or RDMS3 in the program folder when the
// setting is empty. Both the note and the export ask here, so they follow the same rule.
fs::path PaginaSalvataggi::cartellaDati32()
{
    const std::string setting = impostazioneIni("Esportazioni", "CartellaRDMS3");
    return setting.empty() ? installazioneCorrente().file("RDMS3") : fs::path(setting);
}

void PaginaSalvataggi::mostraCartellaDati32()
{
    // The generic form has forward slashes on Windows too, matching the slash that the sentence
    // puts after it: C:\Dati is shown as "C:/Dati/".
    m_notaDati32->setText(QStringLiteral("Attenzione, questo file deve essere obbligatoriamente "
                                         "salvato nella cartella %1/ .....")
                              .arg(QString::fromStdString(cartellaDati32().generic_string())));
}

// The dialog opens where the label points. The label takes the new path only after a successful
// export, so a cancelled, refused or failed one keeps the old path; the stored default changes
// only in rendePredefinita.
void PaginaSalvataggi::esportaDatiIii()
{
    const QString chosen = core::ui::Prompts::current().saveFile(
        &m_window, {QString(), cartellaIniziale(m_label13->text()), QStringLiteral("*.iii"),
                    QStringLiteral("File di archivio (*.iii)"), QStringLiteral("iii")});
    if (chosen.isEmpty())
        return;
    if (m_window.esecuzione().esporta(archive::Formato::DatiIii, chosen.toStdString()))
        m_label13->setText(QFileInfo(chosen).absoluteFilePath());
}

void PaginaSalvataggi::esportaDati32()
{
    // Refreshes the note first, so that it names the folder of this export even if the setting has
    // changed since the page was built.
    mostraCartellaDati32();
    // No dialog here: folder and file name are both fixed. The result can be ignored because
    // esporta tells the user of a refusal or failure itself.
    m_window.esecuzione().esporta(archive::Formato::Dati32, cartellaDati32() / "DATI32.III");
}

void PaginaSalvataggi::esportaNazionale()
{
    // Always starts in the program folder: unlike the "Dati.iii" export, this one remembers no
    // path.
    const QString chosen = core::ui::Prompts::current().saveFile(
        &m_window, {QString(), cartellaProgramma(), QStringLiteral("*.Txt"),
                    QStringLiteral("File di archivio (*.Txt)"), QStringLiteral("Txt")});
    if (!chosen.isEmpty())
        m_window.esecuzione().esporta(archive::Formato::Nazionale, chosen.toStdString());
}

void PaginaSalvataggi::rendePredefinita()
{
    // Stores the label as it stands, whether it came from the database or from an export just
    // made; an empty label stores an empty value.
    m_window.esecuzione().scriviImpostazione("PercorsoDati.iii", m_label13->text().toStdString());
}

void PaginaSalvataggi::rendePredefinito()
{
    const QString address = m_text2->text();
    // An empty address clears the stored one; anything else must be a web
    // address, since the browser is handed what is stored.
    if (!address.isEmpty() && !archive::indirizzoWeb(address.toStdString())) {
        // Refuses without storing and leaves the text in the box, so that it can be corrected; the
        // previous default stays in force.
        core::ui::Prompts::current().message(&m_window, indirizzoNonValido(),
                                             QStringLiteral("Salvataggio"),
                                             core::ui::Prompts::Icon::Critical);
        return;
    }
    // Reached only with an empty text or one that indirizzoWeb accepted.
    m_window.esecuzione().scriviImpostazione("Indirizzointernet", address.toStdString());
}

} // namespace archive::ui
