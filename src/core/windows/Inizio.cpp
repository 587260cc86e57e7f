/*
 * Runs the start dialog, which connects the program to its database and archive and loads the
 * draws before the main window is used. avvia comes first: it opens both through apriProgramma,
 * asks for an archive when none could be opened, and shows the form. SelezioneArchivio records a
 * new path in the path file and in the parameter table before it opens the archive. Procedi then
 * reads the draws through a connection of its own and accepts the dialog when that succeeds. The
 * methods share their results through shared() and report trouble through
 * core::ui::Prompts::current().
 */
#include "core/windows/Inizio.h"

#include "core/AvvioProgramma.h"
#include "core/CaricamentoArchivio.h"
#include "core/Palette.h"
#include "core/SharedState.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"
#include "core/ui/Colours.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/Prompts.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::windows {

namespace {

// Also the title of the warning for a recorded archive that cannot be opened.
const QString TitoloPrimoAvvio = QStringLiteral("Selezionare Archivio");
// testoPrimoAvvio adds to this the steps for building an archive from a text file.
const QString TestoPrimoAvvio =
    QStringLiteral("Attenzione, la prima volta è necessario configurare l'origine dell'archivio");
// Procedi adds the archive's path and the cause of the failure below this text.
const QString TestoCaricamentoFallito = QStringLiteral(
    "Attenzione, probabilmente è stato selezionato un altro archivio. Chiudere il programma e "
    "riavviarlo");

// Builds a style sheet without a selector, so it applies to the widget it is set on and to its
// children. QColor::name gives the "#rrggbb" form that style sheets read.
QString stileDi(vbcolour::Colour background, vbcolour::Colour testo)
{
    return QStringLiteral("background-color: %1; color: %2; font-weight: bold;")
        .arg(core::ui::Colours::toQColor(background).name(),
             core::ui::Colours::toQColor(testo).name());
}

// Chained arg calls fill the lowest marker left, so the three numbers land in order: 1, 4 and 2
// give "1.4.2". avvia puts the result in the window title.
QString testoVersione()
{
    return QStringLiteral("%1.%2.%3")
        .arg(VORDANETTO_VERSION_MAJOR)
        .arg(VORDANETTO_VERSION_MINOR)
        .arg(VORDANETTO_VERSION_PATCH);
}

} // namespace

// Builds the controls and touches no database; that waits for avvia, which can report a failure
// through its result.
Inizio::Inizio(Installazione installation, QWidget *parent)
    : QDialog(parent), m_installation(std::move(installation))
{
    setObjectName(QStringLiteral("INIZIO"));
    // CustomizeWindowHint turns off the default title bar buttons, so that the title and the close
    // button have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // 12045 x 8760 twips at 15 twips to the pixel.
    setFixedSize(803, 584);
    creaControlli();
}

// Makes the controls as children of the dialog, which deletes them with itself, then lays them out
// and connects them. The pointers kept as members are those that later methods write to or give
// the focus.
void Inizio::creaControlli()
{
    auto *label5 = new QLabel(QStringLiteral("Percorso archivio:"), this);
    label5->setObjectName(QStringLiteral("Label5"));
    m_lblArchivio = new QLabel(this);
    m_lblArchivio->setObjectName(QStringLiteral("Lbl_Archivio"));
    QFont grassetto = m_lblArchivio->font();
    grassetto.setBold(true);
    m_lblArchivio->setFont(grassetto);
    // The window has a fixed width and a path can be longer than it.
    m_lblArchivio->setWordWrap(true);
    // Labels on the dark background need light text.
    label5->setStyleSheet(
        QStringLiteral("color: %1;").arg(core::ui::Colours::toQColor(palette::Bianco).name()));
    m_lblArchivio->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;")
                                     .arg(core::ui::Colours::toQColor(palette::Bianco).name()));

    m_pb1 = new QProgressBar(this);
    m_pb1->setObjectName(QStringLiteral("pb1"));
    m_pb1->setTextVisible(false);
    m_pb1->setValue(0);

    // Kept as a member too because impostaFuoco gives it the focus while no archive is open.
    auto *command4 = m_command4 = new QPushButton(QStringLiteral("SELEZIONE ARCHIVIO"), this);
    command4->setObjectName(QStringLiteral("Command4"));
    command4->setStyleSheet(stileDi(palette::Giallo, palette::Nero));
    auto *label1 = new QLabel(
        QStringLiteral("Da utilizzare solamente al primo utilizzo del programma. Consultare "
                       "l'help in linea ------->"),
        this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    label1->setStyleSheet(stileDi(palette::GialloChiaro, palette::Rosso));
    auto *aiuto = new QToolButton(this);
    aiuto->setObjectName(QStringLiteral("CmDHelp"));
    aiuto->setText(QStringLiteral("?"));
    aiuto->setToolTip(QStringLiteral("Help in linea"));
    aiuto->setStyleSheet(stileDi(palette::Rosso, palette::Bianco));
    aiuto->setFixedSize(40, 40);
    auto *command3 = new QPushButton(QStringLiteral("FINE"), this);
    command3->setObjectName(QStringLiteral("Command3"));
    command3->setStyleSheet(stileDi(palette::GialloChiaro, palette::Nero));
    auto *command2 = m_command2 = new QPushButton(QStringLiteral("PROCEDI"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    // Enter goes on to the main window, unless a button with the focus
    // takes it: see impostaFuoco.
    command2->setDefault(true);
    command2->setStyleSheet(stileDi(palette::GialloChiaro, palette::Nero));
    for (QPushButton *b : {command4, command3, command2})
        b->setMinimumHeight(40);

    // The settings view is kept for the start-up's own reading; users never see it.
    m_parametri = new QStandardItemModel(0, 4, this);
    // The view is hidden and put in no layout, so it takes no room in the form.
    m_fgP = new QTableView(this);
    m_fgP->setObjectName(QStringLiteral("FgP"));
    m_fgP->setModel(m_parametri);
    m_fgP->hide();

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(command4);
    pulsanti->addWidget(label1, 1);
    pulsanti->addWidget(aiuto);
    pulsanti->addSpacing(20);
    pulsanti->addWidget(command3);
    pulsanti->addWidget(command2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    // The stretch pushes the controls to the bottom, leaving the upper part to the title and balls
    // that paintEvent draws.
    layout->addStretch(1);
    layout->addWidget(label5);
    layout->addWidget(m_lblArchivio);
    layout->addSpacing(8);
    layout->addWidget(m_pb1);
    layout->addSpacing(8);
    layout->addLayout(pulsanti);

    connect(command4, &QPushButton::clicked, this, &Inizio::SelezioneArchivio);
    // FINE rejects the dialog, so the caller can tell it from the acceptance that Procedi gives
    // after a successful load.
    connect(command3, &QPushButton::clicked, this, &QDialog::reject);
    connect(command2, &QPushButton::clicked, this, &Inizio::Procedi);
    // The context number goes out as a signal, and the topic is shown from here as well.
    connect(aiuto, &QToolButton::clicked, this, [this, aiuto] {
        emit aiutoRichiesto(core::ui::HelpSystem::buttonContext(aiuto));
        core::ui::HelpSystem::instance().showButtonContext(aiuto);
    });
    core::ui::HelpSystem::instance().installShortcut(this);
}

// Redraws the whole background at each paint event; the child widgets are painted on top of it.
void Inizio::paintEvent(QPaintEvent *)
{
    // The form's background: a deep green baize with the program's name.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, core::ui::Colours::toQColor(palette::VerdeTavolo));
    gradient.setColorAt(1, core::ui::Colours::toQColor(palette::VerdeTavoloScuro));
    painter.fillRect(rect(), gradient);
    painter.setPen(core::ui::Colours::toQColor(palette::Oro));
    QFont titolo = font();
    titolo.setPointSize(40);
    titolo.setBold(true);
    painter.setFont(titolo);
    painter.drawText(QRect(0, 40, width(), 80), Qt::AlignCenter, QStringLiteral("Vordanetto 2027"));
    QFont subtitle = font();
    subtitle.setPointSize(14);
    painter.setFont(subtitle);
    painter.setPen(core::ui::Colours::toQColor(palette::VerdeNebbia));
    painter.drawText(QRect(0, 120, width(), 40), Qt::AlignCenter,
                     QStringLiteral("Studio statistico delle estrazioni del Lotto"));
    // A row of drawn balls as decoration.
    const int numeri[] = {5, 17, 33, 62, 90};
    QFont ball = font();
    ball.setPointSize(16);
    ball.setBold(true);
    painter.setFont(ball);
    painter.setRenderHint(QPainter::Antialiasing);
    const int diameter = 64;
    const int gap = 24;
    // Centres the row: five balls of 64 and four gaps of 24 take 416 pixels, so in a width of 803
    // the first ball starts at 193.
    const int inizio = (width() - (5 * diameter + 4 * gap)) / 2;
    for (int i = 0; i < 5; ++i) {
        // Balls start 88 pixels apart, a diameter and a gap: 193, 281, 369, 457 and 545.
        const QRect circle(inizio + i * (diameter + gap), 200, diameter, diameter);
        // The centre of the light is moved 10 pixels up and left to make the ball look round. The
        // farthest rim is about 46 pixels from it, so with a radius of 64 the rim stops short of
        // full gold.
        QRadialGradient shine(circle.center() - QPoint(10, 10), diameter);
        shine.setColorAt(0, core::ui::Colours::toQColor(palette::Bianco));
        shine.setColorAt(1, core::ui::Colours::toQColor(palette::Oro));
        painter.setBrush(shine);
        // Without a pen the circle gets no outline. The pen must be set again before the number,
        // since text is drawn with it.
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(circle);
        painter.setPen(core::ui::Colours::toQColor(palette::RossoScuro));
        // Two digits at least, so 5 is drawn as "05".
        painter.drawText(circle, Qt::AlignCenter, QString::asprintf("%02d", numeri[i]));
    }
}

// False comes back for a program database error alone. A missing or unreadable archive still leads
// to the form, where the user can choose another, so true does not mean that an archive is open.
bool Inizio::avvia()
{
    SharedState &stato = shared();
    core::ui::HelpSystem::instance().setHelpFile(
        QString::fromStdString(m_installation.file(NomeFileHelp).string()));
    const EsitoApertura apertura = apriProgramma(stato, m_installation);
    if (apertura.erroreProgramma) {
        // The form is not on screen yet, so the message has no parent window.
        core::ui::Prompts::current().message(
            nullptr, QString::fromStdString(*apertura.erroreProgramma),
            QStringLiteral("Vordanetto 2027"), core::ui::Prompts::Icon::Critical);
        return false;
    }
    // This text stays if the user cancels the choice below; a completed choice replaces it.
    m_lblArchivio->setText(QString::fromStdString(stato.PercorsoArchivioCorrente));
    if (apertura.primoAvvio) {
        core::ui::Prompts::current().message(nullptr, testoPrimoAvvio(), TitoloPrimoAvvio,
                                             core::ui::Prompts::Icon::Warning);
        SelezioneArchivio();
    } else if (apertura.erroreArchivio) {
        // An archive recorded but gone or unreadable is not a first run: say
        // which file and why, then let the user choose another.
        core::ui::Prompts::current().message(
            nullptr,
            QStringLiteral("Impossibile aprire l'archivio in uso.\n%1\n\nSelezionare l'archivio.")
                .arg(QString::fromStdString(*apertura.erroreArchivio)),
            TitoloPrimoAvvio, core::ui::Prompts::Icon::Warning);
        SelezioneArchivio();
    }
    // Read after the archive choice, because that choice writes a parameter through RsParametri.
    mostraImpostazioni(leggiImpostazioni(stato));
    setWindowTitle(QStringLiteral("Vordanetto 2027 ") + testoVersione());
    // The form is shown before ImpostaInizialix, whose error message takes it as its parent.
    show();
    impostaFuoco();
    ImpostaInizialix();
    return true;
}

// Enter presses the button with the focus: the archive choice while no archive
// is open, so that a first start goes straight to it, and "PROCEDI" once one
// is, so that Enter goes on to the main window.
void Inizio::impostaFuoco()
{
    if (shared().databaseArchivio)
        m_command2->setFocus();
    else
        m_command4->setFocus();
}

// A folder without an archive also needs to hear how to build one from the
// archive text file, which the file dialog cannot do.
QString Inizio::testoPrimoAvvio() const
{
    // The arg call binds to the second literal alone, where its %1 stands for the program folder.
    return TestoPrimoAvvio +
           QStringLiteral("\n\nUn archivio nuovo si costruisce dal file di testo delle "
                          "estrazioni: chiudere il programma con FINE e avviarlo, dalla cartella "
                          "del file run, con\n\nVORDANETTO_CARTELLA='%1' ./run ARCHIVIO.txt\n\n"
                          "(per esempio con ../shared/data/archivio-1939-2026.txt al posto di "
                          "ARCHIVIO.txt). Un archivio già pronto si sceglie con SELEZIONE "
                          "ARCHIVIO.")
               .arg(QString::fromStdString(m_installation.cartella.string()));
}

// The settings view shows the rows the start-up read, one per setting.
void Inizio::mostraImpostazioni(const std::vector<RigaParametro> &righe)
{
    // Old rows are removed first, so a second call replaces the list instead of adding to it.
    m_parametri->removeRows(0, m_parametri->rowCount());
    for (const RigaParametro &riga : righe) {
        // An empty item opens the row, so the fields start at column 1; three fields fill the
        // model's four columns. appendRow hands the items over to the model.
        QList<QStandardItem *> celle{new QStandardItem};
        for (const std::string &campo : riga)
            celle.append(new QStandardItem(QString::fromStdString(campo)));
        m_parametri->appendRow(celle);
    }
}

// Has to run before Procedi, because caricaArchivioInUso passes ValoreEstrazioneIniziale to the
// loader. A returned text is an error to show, and the start-up goes on after it.
void Inizio::ImpostaInizialix()
{
    if (const auto anomalia = leggiEstrazioneIniziale(shared()))
        segnalaAnomalia(QString::fromStdString(*anomalia));
}

void Inizio::segnalaAnomalia(const QString &testo)
{
    core::ui::Prompts::current().message(this, testo, QStringLiteral("Anomalia"),
                                         core::ui::Prompts::Icon::Critical);
}

// Replaces the path file with one line, the path in double quotes. False means that the file could
// not be opened or that fewer bytes were written than the line holds.
bool Inizio::scriviPercorsoDatabase(const QString &percorso)
{
    QFile file(QString::fromStdString(m_installation.file(NomePercorsoDatabase).string()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The file is opened without text mode, so the line end is written as these two characters on
    // any platform.
    const QByteArray riga = "\"" + percorso.toUtf8() + "\"\r\n";
    return file.write(riga) == riga.size();
}

// Called by the button and by avvia before the form is shown. The archive is opened last, after
// both the path file and the parameter table have taken the new path.
void Inizio::SelezioneArchivio()
{
    core::ui::Prompts::FileChoice choice;
    choice.directory = QString::fromStdString(m_installation.cartella.string());
    choice.fileName = QStringLiteral("*.mdb");
    choice.filter = QStringLiteral("File di archivio (*.Mdb)");
    choice.defaultSuffix = QStringLiteral("Mdb");
    const QString percorso = core::ui::Prompts::current().openFile(this, choice);
    // An empty path means that the user cancelled, and the archive in use stays as it was.
    if (percorso.isEmpty())
        return;

    // A choice that cannot be recorded changes nothing; the user is told why
    // instead of seeing the old archive stay without a word.
    if (!scriviPercorsoDatabase(percorso)) {
        core::ui::Prompts::current().message(
            this,
            QStringLiteral("Impossibile scrivere %1 nella cartella del programma: la scelta "
                           "dell'archivio non è stata registrata.")
                .arg(QLatin1String(NomePercorsoDatabase)),
            QStringLiteral("Selezionare Archivio"), core::ui::Prompts::Icon::Warning);
        return;
    }
    SharedState &stato = shared();
    // caricaArchivioInUso opens the archive from this path when the user goes on with PROCEDI.
    stato.PercorsoArchivioCorrente = percorso.toStdString();
    try {
        stato.RsParametri->scrivi("percorsoarchivio", percorso.toStdString());
    } catch (const db::DbError &) {
        core::ui::Prompts::current().message(
            this,
            QStringLiteral("Impossibile registrare l'archivio scelto nel database del programma."),
            QStringLiteral("Selezionare Archivio"), core::ui::Prompts::Icon::Warning);
        return;
    }
    m_lblArchivio->setText(QStringLiteral("Database: ") + percorso);
    // impostaFuoco then looks at databaseArchivio: with an archive open the focus moves to
    // PROCEDI, otherwise it stays with the choice of archive.
    apriArchivio(stato, m_installation, percorso.toStdString());
    impostaFuoco();
}

// Turns a database exception into a result, so that Procedi has one kind of failure to handle. The
// connection is read-only and local to this call, separate from the one in the shared state.
RisultatoCaricamento Inizio::caricaArchivioInUso()
{
    SharedState &stato = shared();
    // With no path there is nothing to open, and the cause is given in words the user can act on.
    if (stato.PercorsoArchivioCorrente.empty())
        return {EsitoCaricamento::ErroreDatabase, 0, "nessun archivio è stato selezionato"};
    try {
        db::Database databaseArchivio = db::Database::open(
            stato.PercorsoArchivioCorrente, m_installation.password, db::Database::Mode::ReadOnly);
        return CaricaArchivio(databaseArchivio, stato.ValoreEstrazioneIniziale, stato.archivio,
                              [this](int valore, int maximum) {
                                  // The maximum is set before the value because QProgressBar
                                  // ignores a value outside its range: 150 would be lost on a bar
                                  // still ending at 100.
                                  m_pb1->setMaximum(maximum);
                                  m_pb1->setValue(valore);
                              });
    } catch (const db::DbError &errore) {
        return {EsitoCaricamento::ErroreDatabase, 0, errore.what()};
    }
}

// On failure the form stays open, so the user can read the cause and choose another archive or try
// again.
void Inizio::Procedi()
{
    SharedState &stato = shared();
    const RisultatoCaricamento esito = caricaArchivioInUso();
    if (!esito.riuscito()) {
        // The two-argument arg fills both markers in one pass, so a percent sign and digit inside
        // the path are not taken for a marker.
        core::ui::Prompts::current().message(
            this,
            TestoCaricamentoFallito +
                QStringLiteral("\n\nArchivio: %1\nCausa: %2")
                    .arg(QString::fromStdString(stato.PercorsoArchivioCorrente),
                         QString::fromStdString(causaCaricamento(esito))),
            QStringLiteral("Avviso"), core::ui::Prompts::Icon::Critical);
        return;
    }
    accept();
}

} // namespace core::windows
