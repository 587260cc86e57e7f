#include "core/windows/Inizio.h"

#include "core/AvvioProgramma.h"
#include "core/CaricamentoArchivio.h"
#include "core/SharedState.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"
#include "core/ui/Colours.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/Prompts.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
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

const QString TitoloPrimoAvvio = QStringLiteral("Selezionare Archivio");
const QString TestoPrimoAvvio =
    QStringLiteral("Attenzione, la prima volta è necessario configurare l'origine dell'archivio");
const QString TestoCaricamentoFallito = QStringLiteral(
    "Attenzione, probabilmente è stato selezionato un altro archivio. Chiudere il programma e "
    "riavviarlo");

QString styleFor(vbcolour::Colour background, vbcolour::Colour text)
{
    return QStringLiteral("background-color: %1; color: %2; font-weight: bold;")
        .arg(core::ui::Colours::toQColor(background).name(),
             core::ui::Colours::toQColor(text).name());
}

QString versionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(VORDANETTO_VERSION_MAJOR)
        .arg(VORDANETTO_VERSION_MINOR)
        .arg(VORDANETTO_VERSION_PATCH);
}

} // namespace

Inizio::Inizio(Installazione installation, QWidget *parent)
    : QDialog(parent), m_installation(std::move(installation))
{
    setObjectName(QStringLiteral("INIZIO"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // 12045 x 8760 twips at 15 twips to the pixel.
    setFixedSize(803, 584);
    creaControlli();
}

void Inizio::creaControlli()
{
    auto *label5 = new QLabel(QStringLiteral("Percorso archivio:"), this);
    label5->setObjectName(QStringLiteral("Label5"));
    m_lblArchivio = new QLabel(this);
    m_lblArchivio->setObjectName(QStringLiteral("Lbl_Archivio"));
    QFont bold = m_lblArchivio->font();
    bold.setBold(true);
    m_lblArchivio->setFont(bold);
    m_lblArchivio->setWordWrap(true);
    // Labels on the dark background need light text.
    label5->setStyleSheet(QStringLiteral("color: white;"));
    m_lblArchivio->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));

    m_pb1 = new QProgressBar(this);
    m_pb1->setObjectName(QStringLiteral("pb1"));
    m_pb1->setTextVisible(false);
    m_pb1->setValue(0);

    auto *command4 = m_command4 = new QPushButton(QStringLiteral("SELEZIONE ARCHIVIO"), this);
    command4->setObjectName(QStringLiteral("Command4"));
    command4->setStyleSheet(styleFor(0x0000FFFF, 0x00000000));
    auto *label1 = new QLabel(
        QStringLiteral("Da utilizzare solamente al primo utilizzo del programma. Consultare "
                       "l'help in linea ------->"),
        this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    label1->setStyleSheet(styleFor(0x00C0FFFF, 0x000000FF));
    auto *help = new QToolButton(this);
    help->setObjectName(QStringLiteral("CmDHelp"));
    help->setText(QStringLiteral("?"));
    help->setToolTip(QStringLiteral("Help in linea"));
    help->setStyleSheet(styleFor(0x000000FF, 0x00FFFFFF));
    help->setFixedSize(40, 40);
    auto *command3 = new QPushButton(QStringLiteral("FINE"), this);
    command3->setObjectName(QStringLiteral("Command3"));
    command3->setStyleSheet(styleFor(0x00C0FFFF, 0x00000000));
    auto *command2 = m_command2 = new QPushButton(QStringLiteral("PROCEDI"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    // Enter goes on to the main window, unless a button with the focus
    // takes it: see impostaFuoco.
    command2->setDefault(true);
    command2->setStyleSheet(styleFor(0x00C0FFFF, 0x00000000));
    for (QPushButton *b : {command4, command3, command2})
        b->setMinimumHeight(40);

    // The settings view is kept for the start-up's own reading; users never see it.
    m_parametri = new QStandardItemModel(0, 4, this);
    m_fgP = new QTableView(this);
    m_fgP->setObjectName(QStringLiteral("FgP"));
    m_fgP->setModel(m_parametri);
    m_fgP->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(command4);
    buttons->addWidget(label1, 1);
    buttons->addWidget(help);
    buttons->addSpacing(20);
    buttons->addWidget(command3);
    buttons->addWidget(command2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->addStretch(1);
    layout->addWidget(label5);
    layout->addWidget(m_lblArchivio);
    layout->addSpacing(8);
    layout->addWidget(m_pb1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(command4, &QPushButton::clicked, this, &Inizio::SelezioneArchivio);
    connect(command3, &QPushButton::clicked, this, &QDialog::reject);
    connect(command2, &QPushButton::clicked, this, &Inizio::Procedi);
    connect(help, &QToolButton::clicked, this, [this, help] {
        emit aiutoRichiesto(core::ui::HelpSystem::buttonContext(help));
        core::ui::HelpSystem::instance().showButtonContext(help);
    });
    core::ui::HelpSystem::instance().installShortcut(this);
}

void Inizio::paintEvent(QPaintEvent *)
{
    // The form's background: a deep green baize with the program's name.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0, 70, 45));
    gradient.setColorAt(1, QColor(0, 30, 20));
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(255, 215, 0));
    QFont title = font();
    title.setPointSize(40);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 40, width(), 80), Qt::AlignCenter, QStringLiteral("Vordanetto 2027"));
    QFont subtitle = font();
    subtitle.setPointSize(14);
    painter.setFont(subtitle);
    painter.setPen(QColor(230, 240, 230));
    painter.drawText(QRect(0, 120, width(), 40), Qt::AlignCenter,
                     QStringLiteral("Studio statistico delle estrazioni del Lotto"));
    // A row of drawn balls as decoration.
    const int numbers[] = {5, 17, 33, 62, 90};
    QFont ball = font();
    ball.setPointSize(16);
    ball.setBold(true);
    painter.setFont(ball);
    painter.setRenderHint(QPainter::Antialiasing);
    const int diameter = 64;
    const int gap = 24;
    const int start = (width() - (5 * diameter + 4 * gap)) / 2;
    for (int i = 0; i < 5; ++i) {
        const QRect circle(start + i * (diameter + gap), 200, diameter, diameter);
        QRadialGradient shine(circle.center() - QPoint(10, 10), diameter);
        shine.setColorAt(0, Qt::white);
        shine.setColorAt(1, QColor(255, 215, 0));
        painter.setBrush(shine);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(circle);
        painter.setPen(QColor(120, 0, 0));
        painter.drawText(circle, Qt::AlignCenter, QString::asprintf("%02d", numbers[i]));
    }
}

bool Inizio::avvia()
{
    SharedState &state = shared();
    core::ui::HelpSystem::instance().setHelpFile(
        QString::fromStdString(m_installation.file(NomeFileHelp).string()));
    const EsitoApertura apertura = apriProgramma(state, m_installation);
    if (apertura.erroreProgramma) {
        core::ui::Prompts::current().message(
            nullptr, QString::fromStdString(*apertura.erroreProgramma),
            QStringLiteral("Vordanetto 2027"), core::ui::Prompts::Icon::Critical);
        return false;
    }
    m_lblArchivio->setText(QString::fromStdString(state.PercorsoArchivioCorrente));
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
    mostraImpostazioni(leggiImpostazioni(state));
    setWindowTitle(QStringLiteral("Vordanetto 2027 ") + versionText());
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
    m_parametri->removeRows(0, m_parametri->rowCount());
    for (const RigaParametro &riga : righe) {
        QList<QStandardItem *> row{new QStandardItem};
        for (const std::string &campo : riga)
            row.append(new QStandardItem(QString::fromStdString(campo)));
        m_parametri->appendRow(row);
    }
}

void Inizio::ImpostaInizialix()
{
    if (const auto anomalia = leggiEstrazioneIniziale(shared()))
        segnalaAnomalia(QString::fromStdString(*anomalia));
}

void Inizio::segnalaAnomalia(const QString &text)
{
    core::ui::Prompts::current().message(this, text, QStringLiteral("Anomalia"),
                                         core::ui::Prompts::Icon::Critical);
}

bool Inizio::scriviPercorsoDatabase(const QString &path)
{
    QFile file(QString::fromStdString(m_installation.file(NomePercorsoDatabase).string()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray line = "\"" + path.toUtf8() + "\"\r\n";
    return file.write(line) == line.size();
}

void Inizio::SelezioneArchivio()
{
    core::ui::Prompts::FileChoice choice;
    choice.directory = QString::fromStdString(m_installation.cartella.string());
    choice.fileName = QStringLiteral("*.mdb");
    choice.filter = QStringLiteral("File di archivio (*.Mdb)");
    choice.defaultSuffix = QStringLiteral("Mdb");
    const QString path = core::ui::Prompts::current().openFile(this, choice);
    if (path.isEmpty())
        return;

    // A choice that cannot be recorded changes nothing; the user is told why
    // instead of seeing the old archive stay without a word.
    if (!scriviPercorsoDatabase(path)) {
        core::ui::Prompts::current().message(
            this,
            QStringLiteral("Impossibile scrivere %1 nella cartella del programma: la scelta "
                           "dell'archivio non è stata registrata.")
                .arg(QLatin1String(NomePercorsoDatabase)),
            QStringLiteral("Selezionare Archivio"), core::ui::Prompts::Icon::Warning);
        return;
    }
    SharedState &state = shared();
    state.PercorsoArchivioCorrente = path.toStdString();
    try {
        state.RsParametri->scrivi("percorsoarchivio", path.toStdString());
    } catch (const db::DbError &) {
        core::ui::Prompts::current().message(
            this,
            QStringLiteral("Impossibile registrare l'archivio scelto nel database del programma."),
            QStringLiteral("Selezionare Archivio"), core::ui::Prompts::Icon::Warning);
        return;
    }
    m_lblArchivio->setText(QStringLiteral("Database: ") + path);
    apriArchivio(state, m_installation, path.toStdString());
    impostaFuoco();
}

RisultatoCaricamento Inizio::caricaArchivioInUso()
{
    SharedState &state = shared();
    if (state.PercorsoArchivioCorrente.empty())
        return {EsitoCaricamento::ErroreDatabase, 0, "nessun archivio è stato selezionato"};
    try {
        db::Database archive = db::Database::open(
            state.PercorsoArchivioCorrente, m_installation.password, db::Database::Mode::ReadOnly);
        return CaricaArchivio(archive, state.ValoreEstrazioneIniziale, state.archivio,
                              [this](int value, int maximum) {
                                  m_pb1->setMaximum(maximum);
                                  m_pb1->setValue(value);
                              });
    } catch (const db::DbError &error) {
        return {EsitoCaricamento::ErroreDatabase, 0, error.what()};
    }
}

void Inizio::Procedi()
{
    SharedState &state = shared();
    const RisultatoCaricamento result = caricaArchivioInUso();
    if (!result.riuscito()) {
        core::ui::Prompts::current().message(
            this,
            TestoCaricamentoFallito +
                QStringLiteral("\n\nArchivio: %1\nCausa: %2")
                    .arg(QString::fromStdString(state.PercorsoArchivioCorrente),
                         QString::fromStdString(causaCaricamento(result))),
            QStringLiteral("Avviso"), core::ui::Prompts::Icon::Critical);
        return;
    }
    accept();
}

} // namespace core::windows
