#include "core/windows/SelectionPanel.h"

#include "core/Palette.h"
#include "core/SharedState.h"
#include "core/SigleRuote.h"
#include "core/VbText.h"
#include "core/ui/Colours.h"
#include "core/ui/EtichettaCliccabile.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/ui/GridModel.h"
#include "core/ui/HelpSystem.h"
#include "core/ui/Prompts.h"
#include "core/ui/SharedSelection.h"
#include "core/viewers/RicercaEstrazione.h"
#include "core/viewers/ui/DrawChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::windows {

namespace {

// Board colours: what the boards paint for a chosen cell, white for one left out.
using vbcolour::Bianco;
using vbcolour::Ciano;
using vbcolour::Giallo;
const vbcolour::Colour Salmone{0x008080FF};

QColor q(vbcolour::Colour colour)
{
    return core::ui::Colours::toQColor(colour);
}

QString colourStyle(vbcolour::Colour background, vbcolour::Colour text = vbcolour::Colour{0})
{
    return QStringLiteral("background-color: %1; color: %2;")
        .arg(q(background).name(), q(text).name());
}

core::ui::Grid *makeBoard(QWidget *parent, const QString &name, int rows, int cols, int cellWidth)
{
    auto *board = new core::ui::Grid(parent);
    board->setObjectName(name);
    board->setRows(rows);
    board->setCols(cols);
    board->setFixedRows(0);
    board->setFixedCols(0);
    for (int c = 0; c < cols; ++c) {
        board->setColWidth(c, cellWidth * 15);
        board->setColAlignment(c, Qt::AlignCenter);
    }
    board->setHighlightSelection(false);
    board->setScrollBars(false, false);
    // A small face keeps the two rows of numbers inside the panel's height.
    board->setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 7.5));
    board->setFixedSize(cols * cellWidth + 4, rows * board->rowHeight() + 4);
    return board;
}

QToolButton *makeToolButton(QWidget *parent, const QString &name, const QString &tooltip,
                            const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    button->setText(text);
    button->setFixedSize(39, 37); // 585 x 555 twips
    return button;
}

} // namespace

SelectionPanel::SelectionPanel(core::ui::SharedSelection &selezione, QWidget *parent)
    : QWidget(parent), m_selezione(selezione)
{
    setObjectName(QStringLiteral("Picture1"));
    buildToolbar();
    buildSelection();
    layoutPanel();
    collegaModello();
    hide(); // shown at the end of the loading's steps
}

void SelectionPanel::buildToolbar()
{
    struct Tool
    {
        const char *name;
        const char *tooltip;
        const char *window;
        const char *glyph;
        int width = 39; // pixels
    };
    // The toolbar buttons, left to right. "3" beside the triplet lab opens
    // the spy quintet; it is narrow, so that the panel still fits a laptop's
    // screen.
    const Tool tools[] = {
        {"Command1", "Gestione archivio", "archivio", "DB"},
        {"Command4", "Somme e distanze", "Statistiche", "S/D"},
        {"Command10", "Ambi uguali", "Modulouguale", "AU"},
        {"Command9", "Metodi di Fenzolari", "MetodiAutore", "MF"},
        {"Command5", "Laboratorio delle terzine", "Terzine", "T3"},
        {"Command16", "La cinquina spiona", "TerzineSpione", "3", 22},
        {"Command15", "Numeri spia", "NumeroSpiaSelezionati", "NS"},
        {"Command2", "Mini elenco estrazioni", "Estrazioni_minielenco", "ME"},
    };
    for (const Tool &tool : tools) {
        QToolButton *button =
            makeToolButton(this, QLatin1String(tool.name), QString::fromUtf8(tool.tooltip),
                           QLatin1String(tool.glyph));
        button->setFixedWidth(tool.width);
        const QString window = QLatin1String(tool.window);
        connect(button, &QToolButton::clicked, this,
                [this, window] { emit finestraRichiesta(window); });
        m_toolbar.append(button);
    }

    m_command21 = new QToolButton(this);
    m_command21->setObjectName(QStringLiteral("Command21"));
    m_command21->setText(QStringLiteral("R"));
    m_command21->setToolTip(QStringLiteral("Help in linea"));
    m_command21->setFont(core::ui::Fonts::font(QStringLiteral("Verdana"), 15.75, true));
    m_command21->setStyleSheet(colourStyle(0x00FFFF00));
    m_command21->setFixedSize(39, 37);
    connect(m_command21, &QToolButton::clicked, this,
            [this] { emit finestraRichiesta(QStringLiteral("FrmRitardi")); });

    m_cmdHelp = makeToolButton(this, QStringLiteral("CmDHelp"), QStringLiteral("Help in linea"),
                               QStringLiteral("?"));
    connect(m_cmdHelp, &QToolButton::clicked, this, [this] {
        core::ui::HelpSystem::setContext(window(), 220);
        emit helpRequested(220);
        core::ui::HelpSystem::instance().showCurrentContext(window());
    });

    m_command45 = new QPushButton(QStringLiteral("FINE"), this);
    m_command45->setObjectName(QStringLiteral("Command45"));
    m_command45->setStyleSheet(colourStyle(0x0080FFFF));
    connect(m_command45, &QPushButton::clicked, this, &SelectionPanel::fineRequested);

    // The picture twin of the spy quintet's "3" stays hidden.
    m_command6 = makeToolButton(this, QStringLiteral("Command6"),
                                QStringLiteral("La cinquina spiona"), QString());
    m_command6->hide();
}

void SelectionPanel::buildSelection()
{
    QFont bold = font();
    bold.setBold(true);

    // The two draw choosers of the range: bar, index and date buttons, label.
    auto chooser = [this](const char *bar, const char *index, const char *date, const char *label) {
        core::viewers::ui::DrawChooser::Parti parti;
        parti.barra = QLatin1String(bar);
        parti.indice = QLatin1String(index);
        parti.data = QLatin1String(date);
        parti.etichetta = QLatin1String(label);
        parti.domandaIndice = QStringLiteral("Inserire il n° indice dell'archivio.");
        parti.titoloData = QStringLiteral("Vordanetto 2027");
        auto *scelta = new core::viewers::ui::DrawChooser(parti, this);
        scelta->setCercaData([this](std::string_view text) {
            const ArchivioEstrazioni &store = m_selezione.archivio();
            return core::viewers::cercaData(store, text, store.ultimaEstrazione());
        });
        scelta->barra()->setMinimumWidth(190);
        scelta->etichetta()->setMinimumWidth(118);
        return scelta;
    };
    m_sceltaInizio = chooser("Hinizio", "Command18", "Command17", "LabINizio");
    m_sceltaFine = chooser("hFine", "Command19", "Command20", "LabFine");
    m_sceltaInizio->setObjectName(QStringLiteral("SceltaInizio"));
    m_sceltaFine->setObjectName(QStringLiteral("SceltaFine"));
    m_hInizio = m_sceltaInizio->barra();
    m_hFine = m_sceltaFine->barra();
    m_labInizio = m_sceltaInizio->etichetta();
    m_labFine = m_sceltaFine->etichetta();
    connect(m_sceltaInizio, &core::viewers::ui::DrawChooser::estrazioneCambiata, this,
            &SelectionPanel::setInizio);
    connect(m_sceltaFine, &core::viewers::ui::DrawChooser::estrazioneCambiata, this,
            &SelectionPanel::setFine);
    for (QLabel *label : {m_labInizio, m_labFine}) {
        label->setFont(bold);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(q(0x00FF0000).name()));
    }
    // The newest draw, for the start too: the range becomes that one draw.
    connect(m_sceltaInizio, &core::viewers::ui::DrawChooser::etichettaDoppioClic, this,
            [this] { setInizio(m_selezione.archivio().ultimaEstrazione()); });
    connect(m_sceltaFine, &core::viewers::ui::DrawChooser::etichettaDoppioClic, this,
            [this] { setFine(m_selezione.archivio().ultimaEstrazione()); });

    m_label6 = new QLabel(this);
    m_label6->setObjectName(QStringLiteral("Label6"));
    m_label6->setFont(bold);
    m_label6->setAlignment(Qt::AlignCenter);
    m_label6->setStyleSheet(colourStyle(0x0080FFFF, 0x000000FF));
    m_label6->setMinimumWidth(44);
    m_label6->setFixedHeight(16);

    const int sizes[] = {100, 200, 500, 1000};
    for (int i = 0; i < 4; ++i) {
        auto *label = new core::ui::EtichettaCliccabile(QString::number(sizes[i]), this);
        label->setObjectName(QStringLiteral("LabelX(%1)").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(colourStyle(0x00FFFF80));
        label->setMinimumWidth(36);
        label->setFixedHeight(16);
        label->onClick = [this, label] {
            quickRange(static_cast<int>(vbtext::leadingNumber(label->text().toStdString())));
        };
        m_labelX.append(label);
    }

    m_fg3 = makeBoard(this, QStringLiteral("FG3"), 2, 45, 22);
    m_fgi = makeBoard(this, QStringLiteral("FGI"), 1, 11, 26);
    m_fgp1 = makeBoard(this, QStringLiteral("FgP1"), 1, 5, 20);
    m_fgp2 = makeBoard(this, QStringLiteral("FgP2"), 1, 5, 20);
    connect(m_fg3, &core::ui::Grid::clicked, this, &SelectionPanel::numeroClicked);
    connect(m_fgi, &core::ui::Grid::clicked, this, &SelectionPanel::ruotaClicked);
    connect(m_fgp1, &core::ui::Grid::clicked, this,
            [this](int, int col) { posizioneClicked(1, col); });
    connect(m_fgp2, &core::ui::Grid::clicked, this,
            [this](int, int col) { posizioneClicked(2, col); });

    auto boardButton = [this](const char *name, vbcolour::Colour colour, const char *tip) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(QString::fromUtf8(tip));
        button->setStyleSheet(colourStyle(colour));
        button->setFixedSize(18, 18);
        return button;
    };
    m_command12 = boardButton("Command12", Giallo, "Seleziona tutti i numeri");
    m_command11 = boardButton("Command11", Bianco, "Deseleziona tutti i numeri");
    m_command13 = boardButton("Command13", 0x00FF0000, "Seleziona tutte le ruote");
    m_command14 = boardButton("Command14", Bianco, "Deseleziona tutte le ruote");
    connect(m_command12, &QPushButton::clicked, this, [this] { m_selezione.setTuttiNumeri(true); });
    connect(m_command11, &QPushButton::clicked, this,
            [this] { m_selezione.setTuttiNumeri(false); });
    connect(m_command13, &QPushButton::clicked, this, [this] { m_selezione.setTutteRuote(true); });
    connect(m_command14, &QPushButton::clicked, this, [this] { m_selezione.setTutteRuote(false); });

    auto *label2 = new core::ui::EtichettaCliccabile(QStringLiteral("R1"), this);
    auto *label7 = new core::ui::EtichettaCliccabile(QStringLiteral("R2"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label7->setObjectName(QStringLiteral("Label7"));
    label2->onDoubleClick = [this] { m_selezione.setTuttePosizioni(1); };
    label7->onDoubleClick = [this] { m_selezione.setTuttePosizioni(2); };
    m_label2 = label2;
    m_label7 = label7;

    m_combo4 = new QComboBox(this);
    m_combo4->setObjectName(QStringLiteral("Combo4"));
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo2 = new QComboBox(this);
    m_combo2->setObjectName(QStringLiteral("Combo2"));
    for (QComboBox *combo : {m_combo4, m_combo1, m_combo2}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    for (QComboBox *combo : {m_combo4, m_combo1, m_combo2}) {
        combo->setFixedHeight(20);
        combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    m_combo4->setMinimumWidth(50);
    m_combo1->setMinimumWidth(90);
    m_combo2->setMinimumWidth(100);
    connect(m_combo2, &QComboBox::currentIndexChanged, this, &SelectionPanel::combo2Changed);
    connect(m_combo2, &QComboBox::editTextChanged, this, &SelectionPanel::combo2Changed);
    connect(m_combo4, &QComboBox::currentIndexChanged, this, &SelectionPanel::combo4Changed);
    connect(m_combo4, &QComboBox::editTextChanged, this, &SelectionPanel::combo4Changed);
    // A typed entry that was refused or clamped gives way, once typing ends,
    // to the colpi the analyses will use.
    connect(m_combo4->lineEdit(), &QLineEdit::editingFinished, this, &SelectionPanel::mostraColpi);

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFrameShape(QFrame::Box);
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setFont(bold);
    m_label1->setStyleSheet(colourStyle(Bianco, 0x000000FF));
    m_label1->setFixedWidth(64);
    m_label1->setFixedHeight(20);

    m_pb1 = new QProgressBar(this);
    m_pb1->setObjectName(QStringLiteral("Pb1"));
    m_pb1->setTextVisible(false);
    m_pb1->setValue(0);
    m_pb1->setFixedHeight(12);

    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setAutoFillBackground(true);
    m_frame1->setStyleSheet(
        QStringLiteral("QFrame#Frame1 { background-color: %1; }").arg(q(0x0080C0FF).name()));
    m_opt1 = new QRadioButton(QStringLiteral("S"), m_frame1);
    m_opt1->setObjectName(QStringLiteral("Opt1"));
    m_opt2 = new QRadioButton(QStringLiteral("D"), m_frame1);
    m_opt2->setObjectName(QStringLiteral("Opt2"));
    m_opt2->setChecked(true);
    m_cmdDistanza = new QPushButton(QStringLiteral("15"), m_frame1);
    m_cmdDistanza->setObjectName(QStringLiteral("Cmddistanza"));
    m_cmdDistanza->setFont(core::ui::Fonts::font(QStringLiteral("Verdana"), 18, true));
    m_cmdDistanza->setStyleSheet(colourStyle(0x00C0FFC0));
    m_cmdDistanza->setFixedSize(56, 34);
    connect(m_cmdDistanza, &QPushButton::clicked, this, &SelectionPanel::targetRequested);
    m_chcs = new QCheckBox(QStringLiteral("S"), m_frame1);
    m_chcs->setObjectName(QStringLiteral("CHCS"));
    m_chcd = new QCheckBox(QStringLiteral("D"), m_frame1);
    m_chcd->setObjectName(QStringLiteral("CHCD"));
    m_chcd->setChecked(true);
    auto *frameLayout = new QGridLayout(m_frame1);
    frameLayout->setContentsMargins(4, 1, 4, 1);
    frameLayout->setSpacing(2);
    frameLayout->addWidget(m_opt1, 0, 0);
    frameLayout->addWidget(m_opt2, 1, 0);
    frameLayout->addWidget(m_cmdDistanza, 0, 1, 2, 1);
    frameLayout->addWidget(m_chcs, 0, 2);
    frameLayout->addWidget(m_chcd, 1, 2);

    m_optts = new QRadioButton(QStringLiteral("Triplo sommativo"), this);
    m_optts->setObjectName(QStringLiteral("Optts"));
    m_optsc = new QRadioButton(QStringLiteral("Somma comune"), this);
    m_optsc->setObjectName(QStringLiteral("Optsc"));
    m_optsc->setChecked(true);
    for (QRadioButton *option : {m_optts, m_optsc}) {
        option->setFont(bold);
        option->setStyleSheet(QStringLiteral("color: %1;").arg(q(0x000000FF).name()));
    }
    connect(m_optts, &QRadioButton::toggled, this,
            [this](bool on) { m_selezione.setTriploSommativo(on); });
    connect(m_opt1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_selezione.setModoSomma(true);
    });
    connect(m_opt2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_selezione.setModoSomma(false);
    });
    connect(m_chcs, &QCheckBox::toggled, this,
            [this](bool on) { m_selezione.setPrevisioniSomme(on); });
    connect(m_chcd, &QCheckBox::toggled, this,
            [this](bool on) { m_selezione.setPrevisioniDistanze(on); });
    connect(m_combo1, &QComboBox::currentIndexChanged, this, &SelectionPanel::combo1Changed);
    connect(m_combo1, &QComboBox::editTextChanged, this, &SelectionPanel::combo1Changed);
}

// Two rows in 1545 twips: the toolbar, wheels, options, colpi, positions and
// range above; the number board, Frame1 and the right-hand buttons below.
void SelectionPanel::layoutPanel()
{
    auto column = [](std::initializer_list<QLayoutItem *> items) {
        auto *box = new QVBoxLayout;
        box->setSpacing(1);
        for (QLayoutItem *item : items)
            box->addItem(item);
        return box;
    };
    auto row = [](std::initializer_list<QLayoutItem *> items) {
        auto *box = new QHBoxLayout;
        box->setSpacing(2);
        for (QLayoutItem *item : items)
            box->addItem(item);
        return box;
    };
    auto w = [](QWidget *widget) { return new QWidgetItem(widget); };

    auto *toolbarRow = new QHBoxLayout;
    toolbarRow->setSpacing(2);
    for (QToolButton *button : m_toolbar)
        toolbarRow->addWidget(button);
    QVBoxLayout *toolbarColumn = column({toolbarRow, w(m_pb1)});

    auto *casi = new QLabel(QStringLiteral("N° casi"), this);
    QVBoxLayout *wheelsColumn = column({row({w(m_fgi), column({w(m_command13), w(m_command14)})}),
                                        row({w(m_combo2), w(casi), w(m_label1)})});
    QVBoxLayout *optionsColumn = column({w(m_optts), w(m_optsc)});
    QVBoxLayout *colpiColumn = column({w(new QLabel(QStringLiteral("Colpi"), this)), w(m_combo4)});

    auto *positions = new QGridLayout;
    positions->setSpacing(1);
    positions->addWidget(m_label2, 0, 0);
    positions->addWidget(m_fgp1, 0, 1);
    positions->addWidget(m_label7, 1, 0);
    positions->addWidget(m_fgp2, 1, 1);
    positions->addLayout(row({w(new QLabel(QStringLiteral("Posizioni"), this)), w(m_combo1)}), 2, 0,
                         1, 2);

    auto *quick = row({w(m_label6)});
    for (QLabel *label : m_labelX)
        quick->addWidget(label);
    quick->addStretch();
    QVBoxLayout *range = column({w(m_sceltaInizio), quick, w(m_sceltaFine)});

    auto *upper = new QHBoxLayout;
    upper->setSpacing(7);
    for (QLayout *part : std::initializer_list<QLayout *>{
             toolbarColumn, wheelsColumn, optionsColumn, colpiColumn, positions, range})
        upper->addLayout(part);
    upper->addStretch(1);

    auto *lower = new QHBoxLayout;
    lower->setSpacing(8);
    lower->addWidget(m_fg3);
    lower->addLayout(column({w(m_command12), w(m_command11)}));
    lower->addStretch(1);
    lower->addWidget(m_frame1);
    lower->addLayout(row({w(m_command21), w(m_cmdHelp), w(m_command45)}));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->setSpacing(2);
    layout->addLayout(upper);
    layout->addLayout(lower);
    setAutoFillBackground(true);
}

void SelectionPanel::carica()
{
    core::ui::GridModel *wheels = &m_fgi->model();
    for (int w = 0; w < NumeroRuote; ++w)
        wheels->setText(0, w, QString::fromUtf8(SigleRuote[static_cast<std::size_t>(w)].data(), 2));

    m_combo4->clear();
    for (int c = 1; c <= Selezione::ColpiMassimi; ++c)
        m_combo4->addItem(QString::number(c));
    m_combo4->setCurrentIndex(9);
    combo4Changed();
    m_combo1->clear();
    m_combo1->addItems(
        {QStringLiteral("Libere"), QStringLiteral("Adiacenti"), QStringLiteral("Isotope")});
    m_combo1->setCurrentIndex(0);
    m_combo2->clear();
    m_combo2->addItems({QStringLiteral("Libere"), QStringLiteral("Diametrali"),
                        QStringLiteral("Adiacenti"), QStringLiteral("Gemelle"),
                        QStringLiteral("Uguali")});
    m_combo2->setCurrentIndex(0);
    combo2Changed();

    core::ui::GridModel *numbers = &m_fg3->model();
    for (int n = 1; n <= 90; ++n)
        numbers->setNumber((n - 1) / 45, (n - 1) % 45, n, QString::number(n));
    for (core::ui::Grid *board : {m_fgp1, m_fgp2})
        for (int p = 1; p <= 5; ++p)
            board->model().setText(0, p - 1, QString::number(p));
    m_selezione.setTuttiNumeri(true);
    m_selezione.setTutteRuote(true);
    m_selezione.setTuttePosizioni(1);
    m_selezione.setTuttePosizioni(2);

    // The range: the whole store, then the last 50 draws.
    m_selezione.archivioCambiato();
    m_selezione.setInizio(1);
    mostraSelezione();
    mostraIntervallo();
    show();
    m_selezione.setInizio(std::max(m_selezione.fine() - 49, 1));
}

void SelectionPanel::collegaModello()
{
    connect(&m_selezione, &core::ui::SharedSelection::intervalloCambiato, this,
            &SelectionPanel::mostraIntervallo);
    connect(&m_selezione, &core::ui::SharedSelection::selezioneCambiata, this,
            &SelectionPanel::mostraSelezione);
    connect(&m_selezione, &core::ui::SharedSelection::conteggioCambiato, m_label1,
            &QLabel::setText);
    connect(&m_selezione, &core::ui::SharedSelection::avanzamentoCambiato, this,
            [this](int valore, int massimo) {
                m_pb1->setMaximum(massimo);
                m_pb1->setValue(valore);
            });
    // Every run writes the count or the progress: from then on the colpi box
    // shows the colpi that run uses, even while a refused text is still being
    // typed into it.
    connect(&m_selezione, &core::ui::SharedSelection::conteggioCambiato, this,
            &SelectionPanel::mostraColpi);
    connect(&m_selezione, &core::ui::SharedSelection::avanzamentoCambiato, this,
            &SelectionPanel::mostraColpi);
}

void SelectionPanel::setInizio(int draw)
{
    m_selezione.setInizio(draw);
}
void SelectionPanel::setFine(int draw)
{
    m_selezione.setFine(draw);
}
int SelectionPanel::inizio() const
{
    return m_selezione.inizio();
}
int SelectionPanel::fine() const
{
    return m_selezione.fine();
}

void SelectionPanel::aggiornaMassimo(int)
{
    m_selezione.archivioCambiato();
}

void SelectionPanel::setConteggioCasi(const QString &text)
{
    m_selezione.setConteggioCasi(text);
}
QString SelectionPanel::conteggioCasi() const
{
    return m_selezione.conteggioCasi();
}

// The bars, their labels and the count of draws show the model's range.
void SelectionPanel::mostraIntervallo()
{
    const int massimo = m_selezione.massimo();
    for (QScrollBar *bar : {m_hInizio, m_hFine}) {
        const QSignalBlocker quiet(bar);
        bar->setMaximum(massimo);
    }
    {
        const QSignalBlocker quiet(m_hInizio);
        m_hInizio->setValue(m_selezione.inizio());
    }
    {
        const QSignalBlocker quiet(m_hFine);
        m_hFine->setValue(m_selezione.fine());
    }
    m_labInizio->setText(m_selezione.etichetta(m_selezione.inizio()));
    m_labFine->setText(m_selezione.etichetta(m_selezione.fine()));
    m_label6->setText(QString::number(m_selezione.fine() - m_selezione.inizio() + 1));
}

// The boards, the options and the target button show the model's selection.
void SelectionPanel::mostraSelezione()
{
    const Selezione &sel = m_selezione.selezione();
    for (int n = 1; n <= 90; ++n)
        m_fg3->model().setBackground((n - 1) / 45, (n - 1) % 45,
                                     sel.NumeriSelezionati[static_cast<std::size_t>(n)] ? Giallo
                                                                                        : Bianco);
    for (int w = 0; w < NumeroRuote; ++w)
        m_fgi->model().setBackground(
            0, w, sel.RuoteSelezionate[static_cast<std::size_t>(w)] ? Ciano : Bianco);
    for (int p = 1; p <= 5; ++p) {
        m_fgp1->model().setBackground(
            0, p - 1, sel.PosizioniR1[static_cast<std::size_t>(p)] ? Salmone : Bianco);
        m_fgp2->model().setBackground(
            0, p - 1, sel.PosizioniR2[static_cast<std::size_t>(p)] ? Salmone : Bianco);
    }
    const QSignalBlocker quiet1(m_opt1);
    const QSignalBlocker quiet2(m_opt2);
    const QSignalBlocker quiet3(m_optts);
    const QSignalBlocker quiet4(m_chcs);
    const QSignalBlocker quiet5(m_chcd);
    m_opt1->setChecked(sel.ModoSomma);
    m_opt2->setChecked(sel.ModoDistanza);
    m_optts->setChecked(sel.TriploSommativo);
    m_optsc->setChecked(!sel.TriploSommativo);
    m_chcs->setChecked(m_selezione.previsioniSomme());
    m_chcd->setChecked(m_selezione.previsioniDistanze());
    m_cmdDistanza->setText(QString::number(sel.ValoreSommaDistanza));
    if (!m_combo4->lineEdit()->hasFocus())
        mostraColpi();
}

void SelectionPanel::mostraColpi()
{
    const QString inForce = QString::number(m_selezione.selezione().Colpi);
    if (m_combo4->currentText() == inForce)
        return;
    const QSignalBlocker quiet(m_combo4);
    m_combo4->setEditText(inForce);
}

void SelectionPanel::quickRange(int size)
{
    const int start = m_selezione.fine() - size + 1;
    if (start >= 1)
        setInizio(start);
}

void SelectionPanel::numeroClicked(int row, int col)
{
    const int n = row * 45 + col + 1;
    m_selezione.setNumero(n,
                          !m_selezione.selezione().NumeriSelezionati[static_cast<std::size_t>(n)]);
}

void SelectionPanel::ruotaClicked(int, int col)
{
    m_selezione.setRuota(col,
                         !m_selezione.selezione().RuoteSelezionate[static_cast<std::size_t>(col)]);
}

void SelectionPanel::posizioneClicked(int gruppo, int col)
{
    const auto &posizioni =
        gruppo == 2 ? m_selezione.selezione().PosizioniR2 : m_selezione.selezione().PosizioniR1;
    m_selezione.setPosizione(gruppo, col + 1, !posizioni[static_cast<std::size_t>(col + 1)]);
}

void SelectionPanel::combo2Changed()
{
    // A typed text that matches no entry gives -1.
    m_selezione.setTipoRuote(m_combo2->findText(m_combo2->currentText(), Qt::MatchExactly),
                             m_combo2->currentText());
}

void SelectionPanel::combo1Changed()
{
    m_selezione.setTipoPosizioni(m_combo1->findText(m_combo1->currentText(), Qt::MatchExactly));
}

void SelectionPanel::combo4Changed()
{
    if (const auto colpi = leggiColpi(m_combo4->currentText().toStdString()))
        m_selezione.setColpi(*colpi);
}

void SelectionPanel::setValoreSommaDistanza(int value)
{
    m_selezione.setValoreSommaDistanza(value);
}

void SelectionPanel::setModoSomma(bool somma)
{
    m_selezione.setModoSomma(somma);
}

Selezione SelectionPanel::selezioneDaiControlli() const
{
    return m_selezione.selezione();
}

} // namespace core::windows
