#include "archive/ui/archivio.h"

#include "archive/SiteAddress.h"
#include "archive/ui/AperturaSito.h"
#include "archive/ui/CalendarioArchivio.h"
#include "archive/ui/CasellaEstrazione.h"
#include "archive/ui/Controlli.h"
#include "archive/ui/PaginaAggiornamenti.h"
#include "archive/ui/PaginaElenco.h"
#include "archive/ui/PaginaSalvataggi.h"
#include "core/DataEstrazione.h"
#include "core/SharedState.h"
#include "core/ui/Clipboard.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/Localizzazione.h"
#include "core/ui/MainWindow.h"
#include "core/ui/Prompts.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/RicercaEstrazione.h"
#include "core/viewers/ui/DrawChooser.h"

#include <QCalendarWidget>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace archive::ui {

using core::ui::Prompts;

namespace {

// A bordered label that reports clicks, as pAN_DC does.
class EtichettaCliccabile : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QLabel::mousePressEvent(event);
        if (onClick)
            onClick();
    }
};

QString testo(const std::string &text)
{
    return QString::fromStdString(text);
}

QString dataTesto(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<QDate> dataDaTesto(const QString &text)
{
    const auto parsed = core::leggiDataTesto(text.toStdString());
    if (!parsed)
        return std::nullopt;
    return QDate(parsed->anno, parsed->mese, parsed->giorno);
}

// Drops what a layout and every layout inside it measured.
void rimisura(QLayout &layout)
{
    layout.invalidate();
    for (int i = 0; i < layout.count(); ++i)
        if (QLayout *inner = layout.itemAt(i)->layout())
            rimisura(*inner);
}

} // namespace

archivio::archivio(core::ui::MainWindow &principale, QWidget *parent)
    : QWidget(parent), m_principale(principale), m_esecuzione(*this, principale)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_tab = new QTabWidget(this);
    m_tab->setObjectName(QStringLiteral("SSTab1"));
    m_elenco = new PaginaElenco;
    m_salvataggi = new PaginaSalvataggi(*this);
    m_aggiornamenti = new PaginaAggiornamenti(*this);
    m_tab->addTab(costruisciGestione(), QStringLiteral("Gestione estrazioni"));
    m_tab->addTab(m_elenco, QStringLiteral("Elenco estrazioni"));
    m_tab->addTab(m_salvataggi, QStringLiteral("Salvataggi"));
    m_tab->addTab(m_aggiornamenti, QStringLiteral("Aggiornamenti"));
    layout->addWidget(m_tab);
    connect(m_scelta, &core::viewers::ui::DrawChooser::estrazioneCambiata, this, &archivio::scorri);
    connect(m_monthView1, &QCalendarWidget::clicked, this, &archivio::dataCliccata);
    connect(m_calendario, &CalendarioArchivio::estrazioneScelta, this, &archivio::scegliEstrazione);
    connect(m_elenco, &PaginaElenco::estrazioneSelezionata, this, [this](int row) {
        if (row >= 1 && row <= m_principale.selezione().archivio().numeroEstrazioni()) {
            scegliEstrazione(row, testo(m_principale.selezione().archivio().data(row)));
            mostraPrimaPagina();
        }
    });
    carica();
    // A window of fixed size: only the close button on its frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Until a window is shown its layouts keep the sizes they measured before
    // the load wrote its texts (the index, the dates): measured again, the
    // fixed size holds the widest page whole, the calendar's.
    for (QWidget *child : findChildren<QWidget *>()) {
        child->updateGeometry();
        if (child->layout())
            rimisura(*child->layout());
    }
    rimisura(*layout);
    setFixedSize(sizeHint());
}

archivio::~archivio() = default;

core::ui::Grid *archivio::Fg1() const
{
    return m_calendario->Fg1();
}

core::ui::Grid *archivio::FgDB() const
{
    return m_elenco->FgDB();
}

QWidget *archivio::costruisciGestione()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->addWidget(costruisciIntestazione(page));
    auto *row = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(costruisciScorrimento(page));
    left->addWidget(costruisciCaselle(page));
    left->addStretch();
    auto *middle = new QVBoxLayout;
    middle->addWidget(costruisciData(page));
    middle->addWidget(costruisciComandi(page));
    middle->addStretch();
    m_calendario = new CalendarioArchivio(m_principale, page);
    row->addLayout(left);
    row->addLayout(middle);
    row->addWidget(m_calendario, 1);
    column->addLayout(row, 1);
    return page;
}

QWidget *archivio::costruisciIntestazione(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    m_lblAggiornato = controlli::riquadro(QStringLiteral("LBLAGGIORNATO"), box);
    m_label2 = controlli::riquadro(QStringLiteral("Label2"), box);
    m_label5 = new QLabel(box);
    m_label5->setObjectName(QStringLiteral("Label5"));
    row->addWidget(new QLabel(QStringLiteral("Dati aggiornati al"), box));
    row->addWidget(m_lblAggiornato);
    row->addWidget(new QLabel(QStringLiteral("Num estraz"), box));
    row->addWidget(m_label2);
    row->addSpacing(20);
    row->addWidget(new QLabel(QStringLiteral("Indirizzo Internet"), box));
    row->addWidget(m_label5, 1);
    return box;
}

QWidget *archivio::costruisciScorrimento(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    core::viewers::ui::DrawChooser::Parti parti;
    parti.barra = QStringLiteral("HScrestrazione");
    parti.data = QStringLiteral("Command59");
    parti.indice = QStringLiteral("Command42");
    parti.ultima = QStringLiteral("Command4");
    parti.suggerimentoData = QStringLiteral("Ricerca per data");
    parti.suggerimentoIndice = QStringLiteral("Ricerca per numero indice");
    parti.suggerimentoUltima = QStringLiteral("Vai ultima estrazione");
    parti.titoloData = QStringLiteral("Ricerca per data GG/MM/AAAA");
    parti.pulsantiSeparati = true;
    // The index search of this window starts at draw 20.
    parti.indiceMinimo = 20;
    m_scelta = new core::viewers::ui::DrawChooser(parti, box);
    const core::ArchivioEstrazioni &store = m_principale.selezione().archivio();
    m_scelta->setUltimaEstrazione([&store] { return store.numeroEstrazioni(); });
    // The date search walks IndiciEstrazioni, as the start-up left it.
    m_scelta->setCercaData([&store](std::string_view date) {
        return core::viewers::cercaDataNegliIndici(store, date);
    });
    auto *pan = new EtichettaCliccabile(box);
    pan->setObjectName(QStringLiteral("pAN_DC"));
    pan->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pan->setAlignment(Qt::AlignCenter);
    pan->onClick = [this] { cercaIndiceDaEtichetta(); };
    m_panDC = pan;
    m_lblEstrazione = controlli::riquadro(QStringLiteral("LBLESTRAZIONE"), box);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_scelta->pulsanti());

    auto *imposta = controlli::strumento(QStringLiteral("Command6"), QStringLiteral("Cal"),
                                         QStringLiteral("Imposta data"), box);
    buttons->addWidget(imposta);
    connect(imposta, &QToolButton::clicked, this, &archivio::impostaData);
    auto *helpButton = controlli::strumento(QStringLiteral("CmDHelp"), QStringLiteral("?"),
                                            QStringLiteral("Help in linea"), box);
    buttons->addWidget(helpButton);
    connect(helpButton, &QToolButton::clicked, this,
            [helpButton] { core::ui::HelpSystem::instance().showButtonContext(helpButton); });
    grid->addWidget(m_panDC, 0, 0);
    grid->addWidget(m_lblEstrazione, 0, 1);
    grid->addLayout(buttons, 0, 2);
    grid->addWidget(m_scelta, 1, 0, 1, 3);
    return box;
}

QWidget *archivio::costruisciCaselle(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    const QString labels[] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NAZ"};
    for (int w = 0; w < 11; ++w) {
        grid->addWidget(new QLabel(labels[w], box), w, 0);
        for (int p = 1; p <= 5; ++p) {
            const int k = 5 * w + p;
            auto *entry = new CasellaEstrazione(k, box);
            entry->setFixedSize(38, 24);
            m_txtin[static_cast<std::size_t>(k - 1)] = entry;
            grid->addWidget(entry, w, p);
            connect(entry, &CasellaEstrazione::spostaFocus, this,
                    [this](int to) { txtin(to)->setFocus(); });
        }
    }
    m_labelPM = controlli::riquadro(QStringLiteral("LabelPM"), box);
    m_labelPA = controlli::riquadro(QStringLiteral("LabelPA"), box);
    m_labelPM->setMinimumWidth(40);
    m_labelPA->setMinimumWidth(40);
    auto *ordinals = new QHBoxLayout;
    ordinals->addWidget(new QLabel(QStringLiteral("Mensile"), box));
    ordinals->addWidget(m_labelPM);
    ordinals->addWidget(new QLabel(QStringLiteral("Annuale"), box));
    ordinals->addWidget(m_labelPA);
    ordinals->addStretch();
    grid->addLayout(ordinals, 11, 0, 1, 6);
    return box;
}

QWidget *archivio::costruisciData(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *column = controlli::colonna(box);
    auto *row = new QHBoxLayout;
    m_text1 = new QLineEdit(box);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    m_text1->setMaximumWidth(100);
    auto *today = controlli::strumento(QStringLiteral("Command9"), QStringLiteral("Oggi"),
                                       QStringLiteral("Imposta data odierna"), box);
    connect(today, &QToolButton::clicked, this, &archivio::impostaDataOdierna);
    row->addWidget(new QLabel(QStringLiteral("Data selezionata"), box));
    row->addWidget(m_text1);
    row->addWidget(today);
    row->addStretch();
    m_monthView1 = new QCalendarWidget(box);
    m_monthView1->setObjectName(QStringLiteral("MonthView1"));
    m_monthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_monthView1->setLocale(core::ui::localeDialoghi());
    m_monthView1->setFirstDayOfWeek(Qt::Monday);
    m_monthView1->setFixedSize(250, 170);
    auto *note =
        new QLabel(QStringLiteral("Attenzione: la data considerata è quella del calendario e "
                                  "riportata anche nella casella Data selezionata"),
                   box);
    note->setWordWrap(true);
    note->setMaximumWidth(250);
    column->addLayout(row);
    column->addWidget(m_monthView1);
    column->addWidget(note);
    column->addStretch();
    return box;
}

QWidget *archivio::costruisciComandi(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *column = controlli::colonna(box);
    const auto add = [&](const char *name, const char *caption, auto slot) {
        auto *b = controlli::pulsante(name, caption, box);
        column->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
    };
    add("Command8", "SALVA ESTRAZIONE", [this] { salva(); });
    add("Command3", "MODIFICA ESTRAZIONE", [this] { modifica(); });
    add("Command2", "ELIMINA ESTRAZIONE", [this] { elimina(); });
    add("Command1", "AZZERA GRID ", [this] { azzera(); });
    add("Command12", "INCOLLA ESTRAZIONE", [this] { incolla(); });
    add("Command5", "COLLEGA AL SITO", [this] { collegaSito(); });
    column->addStretch();
    return box;
}

// ---- Load, header and browsing ----

void archivio::carica()
{
    const core::SharedState &state = m_principale.stato();
    m_tab->setCurrentIndex(0);
    m_label5->setText(testo(state.IndirizzoSito));
    m_salvataggi->mostraIndirizzo(testo(state.IndirizzoSito));
    ImpostaIntestazione();
    scorri(m_scelta->estrazione());
    m_esecuzione.CaricaTabellaArchivio();
    m_elenco->mostraEstrazioni(m_esecuzione.elenco());
    m_elenco->mostraConteggio(static_cast<int>(m_esecuzione.elenco()->size()));
    ImpostaIntestazione();
    impostaDataOdierna();
    m_calendario->caricaAnni();
    m_salvataggi->caricaPercorsoPredefinito();
}

bool archivio::CaricaArchivioExNovo()
{
    if (!m_esecuzione.CaricaArchivioExNovo())
        return false;
    m_elenco->mostraEstrazioni(m_esecuzione.elenco());
    return true;
}

void archivio::ImpostaIntestazione()
{
    const core::ArchivioEstrazioni &store = m_principale.selezione().archivio();
    const int n = store.numeroEstrazioni();
    dipingiIntestazione(*m_lblAggiornato, *m_label2, store);
    m_scelta->barra()->setEnabled(n > 0);
    // The move first brings the bar's maximum to the store's newest draw.
    m_scelta->setEstrazione(n);
    // The bar may already stand there, and then moves nothing: the draw on
    // display and the calendar are read again from the store all the same,
    // since every change of the archive ends here.
    scorri(m_scelta->estrazione());
    m_calendario->CaricaCalendario();
}

void archivio::scorri(int value)
{
    const bool some = m_principale.selezione().archivio().numeroEstrazioni() > 0;
    m_estrazioneCorrente = some ? value : 0;
    CaricaEstrazione();
}

void archivio::CaricaEstrazione()
{
    dipingiEstrazione(*m_panDC, *m_lblEstrazione, m_txtin, *m_labelPM, *m_labelPA,
                      m_principale.selezione().archivio(), m_estrazioneCorrente);
}

void archivio::mostraEstrazione(int d)
{
    m_scelta->setEstrazione(d);
    scorri(m_scelta->estrazione());
}

void archivio::cercaIndiceDaEtichetta()
{
    const QString typed =
        Prompts::current().input(this, QStringLiteral("Digitare il numero indice"),
                                 QStringLiteral("Indice estrazione"), QStringLiteral("3894"));
    // Only a whole number the bar can take moves it; anything else changes
    // nothing, without a message.
    bool whole = false;
    const int d = typed.trimmed().toInt(&whole);
    if (whole && d >= 1 && d <= m_scelta->massimo() &&
        m_principale.selezione().archivio().numeroEstrazioni() > 0)
        m_scelta->setEstrazione(d);
}

void archivio::impostaData()
{
    if (const auto date = dataDaTesto(m_lblEstrazione->text()))
        m_monthView1->setSelectedDate(*date);
}

void archivio::impostaDataOdierna()
{
    m_monthView1->setSelectedDate(QDate::currentDate());
    m_text1->setText(dataTesto(m_monthView1->selectedDate()));
}

void archivio::dataCliccata()
{
    m_text1->setText(dataTesto(m_monthView1->selectedDate()));
    m_text1->setFocus();
}

QString archivio::dataScelta() const
{
    return dataTesto(m_monthView1->selectedDate());
}

QString archivio::dataEstrazione() const
{
    return m_lblEstrazione->text();
}

// A draw chosen on the calendar or the list: shown, with the date picker and
// "Data selezionata" on its date.
void archivio::scegliEstrazione(int d, const QString &date)
{
    m_scelta->setEstrazione(d);
    if (const auto picked = dataDaTesto(date))
        m_monthView1->setSelectedDate(*picked);
    m_text1->setText(date);
}

void archivio::mostraPrimaPagina()
{
    m_tab->setCurrentIndex(0);
}

// ---- Hand edits ----

archive::Ruote archivio::ruoteDalleCaselle() const
{
    archive::TestiCaselle boxes;
    for (int k = 1; k <= archive::Caselle; ++k)
        boxes[static_cast<std::size_t>(k - 1)] = txtin(k)->text().toStdString();
    archive::Ruote wheels;
    for (int w = 0; w < archive::ArchiveTextFile::Wheels; ++w)
        wheels[static_cast<std::size_t>(w)] = archive::testoRuota(boxes, w);
    return wheels;
}

void archivio::salva()
{
    if (m_esecuzione.salva(dataScelta(), ruoteDalleCaselle()) !=
        EsecuzioneArchivio::Esito::Riuscita)
        return;
    m_elenco->mostraEstrazioni(m_esecuzione.elenco());
    ImpostaIntestazione();
    m_aggiornamenti->svuota();
}

void archivio::modifica()
{
    const int remembered = m_estrazioneCorrente;
    const auto esito = m_esecuzione.modifica(dataEstrazione(), ruoteDalleCaselle());
    if (esito == EsecuzioneArchivio::Esito::Annullata)
        return;
    if (esito == EsecuzioneArchivio::Esito::Riuscita) {
        m_elenco->mostraEstrazioni(m_esecuzione.elenco());
        ImpostaIntestazione();
    }
    // The stored numbers of that draw, the typed ones dropped.
    mostraEstrazione(remembered);
    impostaData();
    m_aggiornamenti->svuota();
}

void archivio::elimina()
{
    if (m_esecuzione.elimina(dataEstrazione()) != EsecuzioneArchivio::Esito::Riuscita)
        return;
    m_elenco->mostraEstrazioni(m_esecuzione.elenco());
    ImpostaIntestazione();
}

// ---- Entry boxes ----

void archivio::azzera()
{
    for (CasellaEstrazione *box : m_txtin)
        box->clear();
}

void archivio::incolla()
{
    dipingiCaselle(m_txtin, archive::caselleIncollate(core::ui::Clipboard::text().toStdString()));
}

void archivio::collegaSito()
{
    // The browser's own outcome is not examined; only web addresses reach it.
    const QString address = m_label5->text();
    if (address.trimmed().isEmpty()) {
        Prompts::current().message(
            this,
            QStringLiteral("Attenzione: l'indirizzo internet del sito non è impostato. Indicarlo "
                           "nella pagina Salvataggi con RENDE PREDEFINITO: vale dal prossimo "
                           "avvio del programma."),
            QStringLiteral("Vordanetto 2027"), Prompts::Icon::Warning);
        return;
    }
    if (!archive::indirizzoWeb(address.toStdString())) {
        Prompts::current().message(this, indirizzoNonValido(), QStringLiteral("Vordanetto 2027"),
                                   Prompts::Icon::Warning);
        return;
    }
    AperturaSito::apri(address);
}

QWidget *creaArchivio(core::ui::MainWindow &principale)
{
    return new archivio(principale);
}

} // namespace archive::ui
