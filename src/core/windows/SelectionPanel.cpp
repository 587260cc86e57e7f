/*
 * Builds the controls of the selection panel and keeps them in step with the shared selection. A
 * click or a typed entry goes to m_selezione, whose signals bring back mostraIntervallo,
 * mostraSelezione and mostraColpi to redraw from the model, so the model holds the choice and the
 * widgets display it. The constructor makes the controls, lays them out and then connects the
 * model; carica later fills them, sets the starting selection and shows the panel. Redrawing
 * blocks the widgets' signals where they would send the shown value back as a new choice. Requests
 * for windows and help leave the panel as signals.
 */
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
#include "core/viewers/ui/AspettoFinestre.h"
#include "core/viewers/ui/DrawChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

namespace core::windows {

namespace {

// What the boards paint for a chosen cell; white for one left out.
constexpr vbcolour::Colour NumeroScelto = palette::Giallo;
constexpr vbcolour::Colour RuotaScelta = palette::Ciano;
constexpr vbcolour::Colour PosizioneScelta = palette::Salmone;
constexpr vbcolour::Colour Escluso = palette::Bianco;

QString nomeColore(vbcolour::Colour colore)
{
    return core::ui::Colours::toQColor(colore).name();
}

// Without a selector the colours apply to the widget and to its children too. That suits buttons
// and labels; creaFrame1 names its frame in the style to avoid it.
QString stileColori(vbcolour::Colour sfondo, vbcolour::Colour testo = palette::Nero)
{
    return QStringLiteral("background-color: %1; color: %2;")
        .arg(nomeColore(sfondo), nomeColore(testo));
}

QString stileTesto(vbcolour::Colour testo)
{
    return QStringLiteral("color: %1;").arg(nomeColore(testo));
}

// Makes a board of cells with no headers or scroll bars. larghezzaCella is in pixels, as is the
// fixed size below.
core::ui::Grid *creaTavola(QWidget *genitore, const QString &nome, int righe, int colonne,
                           int larghezzaCella)
{
    auto *tavola = new core::ui::Grid(genitore);
    tavola->setObjectName(nome);
    tavola->setRows(righe);
    tavola->setCols(colonne);
    // With no fixed rows or columns the first cell is (0, 0), the origin the click handlers count
    // from.
    tavola->setFixedRows(0);
    tavola->setFixedCols(0);
    for (int c = 0; c < colonne; ++c) {
        // Column widths are given in twips, 15 to the pixel: a cell of 22 pixels is passed as 330.
        tavola->setColWidth(c, larghezzaCella * 15);
        tavola->setColAlignment(c, Qt::AlignCenter);
    }
    // A cell's background tells whether it is chosen, so the grid's own highlight is turned off.
    tavola->setHighlightSelection(false);
    tavola->setScrollBars(false, false);
    // A small face keeps the two rows of numbers inside the panel's height.
    tavola->setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 7.5));
    // Four pixels are added to the cells both ways: 45 columns of 22 make a board 994 pixels wide.
    tavola->setFixedSize(colonne * larghezzaCella + 4, righe * tavola->rowHeight() + 4);
    return tavola;
}

QToolButton *creaPulsanteBarra(QWidget *genitore, const QString &nome, const QString &suggerimento,
                               const QString &testo)
{
    // The text and the tooltip change places here: this helper takes the tooltip first,
    // pulsanteFigura the text.
    return core::viewers::ui::pulsanteFigura(genitore, nome, testo, suggerimento,
                                             QSize(39, 37)); // 585 x 555 twips
}

// Takes the font by value, so the caller's own font is left as it was.
QFont grassetto(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

// Keeps a reference to the selection, which must therefore outlive the panel. The order of the
// calls matters: disponiPannello places the widgets made by the first two, and collegaModello
// connects m_label1 as a receiver.
SelectionPanel::SelectionPanel(core::ui::SharedSelection &selezione, QWidget *parent)
    : QWidget(parent), m_selezione(selezione)
{
    setObjectName(QStringLiteral("Picture1"));
    creaBarraStrumenti();
    creaSelezione();
    disponiPannello();
    collegaModello();
    hide(); // shown at the end of the loading's steps
}

// Makes the tool buttons and the right-hand buttons. They open nothing themselves: a click sends
// out the name of the window wanted.
void SelectionPanel::creaBarraStrumenti()
{
    struct Pulsante
    {
        const char *nome;
        const char *suggerimento;
        // The name that finestraRichiesta carries when the button is clicked.
        const char *finestra;
        const char *glifo;
        // Entries that give no width take this one; the narrow "3" button sets 22.
        int larghezza = 39; // pixels
    };
    // The toolbar buttons, left to right. "3" beside the triplet lab opens
    // the spy quintet; it is narrow, so that the panel still fits a laptop's
    // screen.
    const Pulsante pulsanti[] = {
        {"Command1", "Gestione archivio", "archivio", "DB"},
        {"Command4", "Somme e distanze", "Statistiche", "S/D"},
        {"Command10", "Ambi uguali", "Modulouguale", "AU"},
        {"Command9", "Metodi di Fenzolari", "MetodiAutore", "MF"},
        {"Command5", "Laboratorio delle terzine", "Terzine", "T3"},
        {"Command16", "La cinquina spiona", "TerzineSpione", "3", 22},
        {"Command15", "Numeri spia", "NumeroSpiaSelezionati", "NS"},
        {"Command2", "Mini elenco estrazioni", "Estrazioni_minielenco", "ME"},
    };
    for (const Pulsante &p : pulsanti) {
        QToolButton *pulsante = creaPulsanteBarra(
            this, QLatin1String(p.nome), QString::fromUtf8(p.suggerimento), QLatin1String(p.glifo));
        // Replaces the width of 39 that creaPulsanteBarra has just given the button.
        pulsante->setFixedWidth(p.larghezza);
        // The connection outlives this loop, so the lambda captures a copy of the name and not the
        // loop's reference.
        const QString finestra = QLatin1String(p.finestra);
        connect(pulsante, &QToolButton::clicked, this,
                [this, finestra] { emit finestraRichiesta(finestra); });
        // disponiPannello lays the buttons out in the order of this list.
        m_barraStrumenti.append(pulsante);
    }

    // Kept out of m_barraStrumenti, because disponiPannello places it in the lower row with help
    // and FINE.
    m_command21 = creaPulsanteBarra(this, QStringLiteral("Command21"),
                                    QStringLiteral("Help in linea"), QStringLiteral("R"));
    m_command21->setFont(core::ui::Fonts::font(QStringLiteral("Verdana"), 15.75, true));
    m_command21->setStyleSheet(stileColori(palette::Ciano));
    connect(m_command21, &QToolButton::clicked, this,
            [this] { emit finestraRichiesta(QStringLiteral("FrmRitardi")); });

    m_cmdHelp = creaPulsanteBarra(this, QStringLiteral("CmDHelp"), QStringLiteral("Help in linea"),
                                  QStringLiteral("?"));
    connect(m_cmdHelp, &QToolButton::clicked, this, [this] {
        emit aiutoRichiesto(core::ui::HelpSystem::buttonContext(m_cmdHelp));
        // The topic is shown from here, besides the signal that carries its context number.
        core::ui::HelpSystem::instance().showButtonContext(m_cmdHelp);
    });

    m_command45 = new QPushButton(QStringLiteral("FINE"), this);
    m_command45->setObjectName(QStringLiteral("Command45"));
    m_command45->setStyleSheet(stileColori(palette::GialloMedio));
    // The click is passed on as a request; the panel itself closes nothing.
    connect(m_command45, &QPushButton::clicked, this, &SelectionPanel::fineRichiesta);

    // The picture twin of the spy quintet's "3" stays hidden.
    m_command6 = creaPulsanteBarra(this, QStringLiteral("Command6"),
                                   QStringLiteral("La cinquina spiona"), QString());
    m_command6->hide();
}

// Qt's default tab order follows the order in which widgets are created, so moving these calls
// also changes how Tab goes through the panel.
void SelectionPanel::creaSelezione()
{
    creaIntervallo();
    creaTavole();
    creaPulsantiTavole();
    creaCombo();
    creaConteggio();
    creaFrame1();
    creaTipoSomma();
}

// The range: the two draw choosers (bar, index and date buttons, label), the
// count of draws and the quick sizes.
void SelectionPanel::creaIntervallo()
{
    // Both choosers come from this one lambda and differ in their object names alone, so a change
    // here reaches the start and the end alike.
    auto scelta = [this](const char *barra, const char *indice, const char *pulsanteData,
                         const char *etichetta) {
        core::viewers::ui::DrawChooser::Parti parti;
        parti.barra = QLatin1String(barra);
        parti.indice = QLatin1String(indice);
        parti.data = QLatin1String(pulsanteData);
        parti.etichetta = QLatin1String(etichetta);
        parti.domandaIndice = QStringLiteral("Inserire il n° indice dell'archivio.");
        parti.titoloData = QStringLiteral("Vordanetto 2027");
        auto *chooser = new core::viewers::ui::DrawChooser(parti, this);
        // The archive is asked for at each search and not captured, so a search uses the draws
        // that the selection holds at that moment.
        chooser->setCercaData([this](std::string_view testo) {
            const ArchivioEstrazioni &archivio = m_selezione.archivio();
            return core::viewers::cercaData(archivio, testo, archivio.ultimaEstrazione());
        });
        chooser->barra()->setMinimumWidth(190);
        chooser->etichetta()->setMinimumWidth(118);
        chooser->etichetta()->setFont(grassetto(font()));
        chooser->etichetta()->setStyleSheet(stileTesto(palette::Blu));
        return chooser;
    };
    m_sceltaInizio = scelta("Hinizio", "Command18", "Command17", "LabINizio");
    m_sceltaFine = scelta("hFine", "Command19", "Command20", "LabFine");
    m_sceltaInizio->setObjectName(QStringLiteral("SceltaInizio"));
    m_sceltaFine->setObjectName(QStringLiteral("SceltaFine"));
    // These four point into the choosers, which own the widgets. mostraIntervallo writes to them
    // directly.
    m_hInizio = m_sceltaInizio->barra();
    m_hFine = m_sceltaFine->barra();
    m_labInizio = m_sceltaInizio->etichetta();
    m_labFine = m_sceltaFine->etichetta();
    connect(m_sceltaInizio, &core::viewers::ui::DrawChooser::estrazioneCambiata, this,
            &SelectionPanel::setInizio);
    connect(m_sceltaFine, &core::viewers::ui::DrawChooser::estrazioneCambiata, this,
            &SelectionPanel::setFine);
    // The newest draw, for the start too: the range becomes that one draw.
    connect(m_sceltaInizio, &core::viewers::ui::DrawChooser::etichettaDoppioClic, this,
            [this] { setInizio(m_selezione.archivio().ultimaEstrazione()); });
    connect(m_sceltaFine, &core::viewers::ui::DrawChooser::etichettaDoppioClic, this,
            [this] { setFine(m_selezione.archivio().ultimaEstrazione()); });

    m_label6 = new QLabel(this);
    m_label6->setObjectName(QStringLiteral("Label6"));
    m_label6->setFont(grassetto(font()));
    m_label6->setAlignment(Qt::AlignCenter);
    m_label6->setStyleSheet(stileColori(palette::GialloMedio, palette::Rosso));
    m_label6->setMinimumWidth(44);
    m_label6->setFixedHeight(16);

    const int misure[] = {100, 200, 500, 1000};
    for (int i = 0; i < 4; ++i) {
        auto *etichetta = new core::ui::EtichettaCliccabile(QString::number(misure[i]), this);
        etichetta->setObjectName(QStringLiteral("LabelX(%1)").arg(i));
        etichetta->setAlignment(Qt::AlignCenter);
        etichetta->setStyleSheet(stileColori(palette::CianoMedio));
        etichetta->setMinimumWidth(36);
        etichetta->setFixedHeight(16);
        // The size is read back from the label's text, "100" giving 100, so what is shown and what
        // is applied cannot differ.
        etichetta->onClick = [this, etichetta] {
            intervalloRapido(
                static_cast<int>(vbtext::leadingNumber(etichetta->text().toStdString())));
        };
        m_labelX.append(etichetta);
    }
}

// The number, wheel and position boards, and the labels R1 and R2 of the
// position boards (a double click chooses every position).
void SelectionPanel::creaTavole()
{
    // The shapes must agree with the loops in carica and mostraSelezione: 2 rows of 45 for the 90
    // numbers, a column for each wheel, and 5 columns for the positions.
    m_fg3 = creaTavola(this, QStringLiteral("FG3"), 2, 45, 22);
    m_fgi = creaTavola(this, QStringLiteral("FGI"), 1, 11, 26);
    m_fgp1 = creaTavola(this, QStringLiteral("FgP1"), 1, 5, 20);
    m_fgp2 = creaTavola(this, QStringLiteral("FgP2"), 1, 5, 20);
    connect(m_fg3, &core::ui::Grid::clicked, this, &SelectionPanel::numeroCliccato);
    connect(m_fgi, &core::ui::Grid::clicked, this, &SelectionPanel::ruotaCliccata);
    // Both position boards share one handler, told apart by the group 1 or 2; the row is dropped
    // because the boards have just one.
    connect(m_fgp1, &core::ui::Grid::clicked, this,
            [this](int, int colonna) { posizioneCliccata(1, colonna); });
    connect(m_fgp2, &core::ui::Grid::clicked, this,
            [this](int, int colonna) { posizioneCliccata(2, colonna); });

    auto *label2 = new core::ui::EtichettaCliccabile(QStringLiteral("R1"), this);
    auto *label7 = new core::ui::EtichettaCliccabile(QStringLiteral("R2"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label7->setObjectName(QStringLiteral("Label7"));
    label2->onDoubleClick = [this] { m_selezione.setTuttePosizioni(1); };
    label7->onDoubleClick = [this] { m_selezione.setTuttePosizioni(2); };
    m_label2 = label2;
    m_label7 = label7;
}

// The small buttons beside the boards, in the colour they paint.
void SelectionPanel::creaPulsantiTavole()
{
    auto pulsante = [this](const char *nome, vbcolour::Colour colore, const char *suggerimento) {
        auto *p = new QPushButton(this);
        p->setObjectName(QLatin1String(nome));
        p->setToolTip(QString::fromUtf8(suggerimento));
        p->setStyleSheet(stileColori(colore));
        p->setFixedSize(18, 18);
        return p;
    };
    m_command12 = pulsante("Command12", NumeroScelto, "Seleziona tutti i numeri");
    m_command11 = pulsante("Command11", Escluso, "Deseleziona tutti i numeri");
    m_command13 = pulsante("Command13", palette::Blu, "Seleziona tutte le ruote");
    m_command14 = pulsante("Command14", Escluso, "Deseleziona tutte le ruote");
    // The buttons change the model alone. The boards are recoloured by mostraSelezione when
    // selezioneCambiata arrives.
    connect(m_command12, &QPushButton::clicked, this, [this] { m_selezione.setTuttiNumeri(true); });
    connect(m_command11, &QPushButton::clicked, this,
            [this] { m_selezione.setTuttiNumeri(false); });
    connect(m_command13, &QPushButton::clicked, this, [this] { m_selezione.setTutteRuote(true); });
    connect(m_command14, &QPushButton::clicked, this, [this] { m_selezione.setTutteRuote(false); });
}

// The colpi (Combo4), the positions' relation (Combo1) and the wheels'
// relation (Combo2): editable, each typed text taken as it changes.
void SelectionPanel::creaCombo()
{
    m_combo4 = new QComboBox(this);
    m_combo4->setObjectName(QStringLiteral("Combo4"));
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo2 = new QComboBox(this);
    m_combo2->setObjectName(QStringLiteral("Combo2"));
    for (QComboBox *combo : {m_combo4, m_combo1, m_combo2}) {
        combo->setEditable(true);
        // Pressing Enter on a typed text would otherwise add it to the list. The entries'
        // positions are the values sent to the model, so the lists have to stay as carica fills
        // them.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setFixedHeight(20);
        combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    m_combo4->setMinimumWidth(50);
    m_combo1->setMinimumWidth(90);
    m_combo2->setMinimumWidth(100);
    // Choosing an entry can fire both signals, so the handler may run twice for one choice. That
    // does no harm as long as it just reads the current text and sets the value.
    connect(m_combo2, &QComboBox::currentIndexChanged, this, &SelectionPanel::combo2Cambiata);
    connect(m_combo2, &QComboBox::editTextChanged, this, &SelectionPanel::combo2Cambiata);
    connect(m_combo4, &QComboBox::currentIndexChanged, this, &SelectionPanel::combo4Cambiata);
    connect(m_combo4, &QComboBox::editTextChanged, this, &SelectionPanel::combo4Cambiata);
    // A typed entry that was refused or clamped gives way, once typing ends,
    // to the colpi the analyses will use.
    connect(m_combo4->lineEdit(), &QLineEdit::editingFinished, this, &SelectionPanel::mostraColpi);
    connect(m_combo1, &QComboBox::currentIndexChanged, this, &SelectionPanel::combo1Cambiata);
    connect(m_combo1, &QComboBox::editTextChanged, this, &SelectionPanel::combo1Cambiata);
}

// The count box beside "N° casi" and the progress bar.
void SelectionPanel::creaConteggio()
{
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFrameShape(QFrame::Box);
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setFont(grassetto(font()));
    m_label1->setStyleSheet(stileColori(palette::Bianco, palette::Rosso));
    // A fixed width keeps the controls beside the box still while the count grows.
    m_label1->setFixedWidth(64);
    m_label1->setFixedHeight(20);

    m_pb1 = new QProgressBar(this);
    m_pb1->setObjectName(QStringLiteral("Pb1"));
    m_pb1->setTextVisible(false);
    m_pb1->setValue(0);
    m_pb1->setFixedHeight(12);
}

// Frame1: sum or distance, the target button, and which forecasts are in play.
void SelectionPanel::creaFrame1()
{
    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setAutoFillBackground(true);
    // The selector limits the colour to the frame itself, so the buttons and boxes inside keep
    // their own look.
    m_frame1->setStyleSheet(QStringLiteral("QFrame#Frame1 { background-color: %1; }")
                                .arg(nomeColore(palette::ArancioMedio)));
    // Radio buttons with the same parent exclude one another. With Frame1 as parent, S and D form
    // a pair apart from "Triplo sommativo" and "Somma comune", whose parent is the panel.
    m_opt1 = new QRadioButton(QStringLiteral("S"), m_frame1);
    m_opt1->setObjectName(QStringLiteral("Opt1"));
    m_opt2 = new QRadioButton(QStringLiteral("D"), m_frame1);
    m_opt2->setObjectName(QStringLiteral("Opt2"));
    // Checked before the connections below are made, so this first state does not reach the model.
    m_opt2->setChecked(true);
    // A starting text; mostraSelezione replaces it with ValoreSommaDistanza.
    m_cmdDistanza = new QPushButton(QStringLiteral("15"), m_frame1);
    m_cmdDistanza->setObjectName(QStringLiteral("Cmddistanza"));
    m_cmdDistanza->setFont(core::ui::Fonts::font(QStringLiteral("Verdana"), 18, true));
    m_cmdDistanza->setStyleSheet(stileColori(palette::VerdeChiaro));
    m_cmdDistanza->setFixedSize(56, 34);
    connect(m_cmdDistanza, &QPushButton::clicked, this, &SelectionPanel::distanzaRichiesta);
    m_chcs = new QCheckBox(QStringLiteral("S"), m_frame1);
    m_chcs->setObjectName(QStringLiteral("CHCS"));
    m_chcd = new QCheckBox(QStringLiteral("D"), m_frame1);
    m_chcd->setObjectName(QStringLiteral("CHCD"));
    m_chcd->setChecked(true);
    auto *griglia = new QGridLayout(m_frame1);
    griglia->setContentsMargins(4, 1, 4, 1);
    griglia->setSpacing(2);
    griglia->addWidget(m_opt1, 0, 0);
    griglia->addWidget(m_opt2, 1, 0);
    griglia->addWidget(m_cmdDistanza, 0, 1, 2, 1);
    griglia->addWidget(m_chcs, 0, 2);
    griglia->addWidget(m_chcd, 1, 2);
    // A change toggles both buttons of the pair, one off and one on. Acting on the one switched on
    // gives a single call to the model.
    connect(m_opt1, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            m_selezione.setModoSomma(true);
    });
    connect(m_opt2, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            m_selezione.setModoSomma(false);
    });
    // Unlike the S and D radio buttons, these boxes are independent: both forecasts, one or
    // neither can be in play.
    connect(m_chcs, &QCheckBox::toggled, this,
            [this](bool scelto) { m_selezione.setPrevisioniSomme(scelto); });
    connect(m_chcd, &QCheckBox::toggled, this,
            [this](bool scelto) { m_selezione.setPrevisioniDistanze(scelto); });
}

// "Triplo sommativo" or "Somma comune".
void SelectionPanel::creaTipoSomma()
{
    m_optts = new QRadioButton(QStringLiteral("Triplo sommativo"), this);
    m_optts->setObjectName(QStringLiteral("Optts"));
    m_optsc = new QRadioButton(QStringLiteral("Somma comune"), this);
    m_optsc->setObjectName(QStringLiteral("Optsc"));
    m_optsc->setChecked(true);
    for (QRadioButton *opzione : {m_optts, m_optsc}) {
        opzione->setFont(grassetto(font()));
        opzione->setStyleSheet(stileTesto(palette::Rosso));
    }
    // One connection serves the pair: when "Somma comune" is chosen this button is switched off,
    // and the false it sends is the model's value for that choice.
    connect(m_optts, &QRadioButton::toggled, this,
            [this](bool scelto) { m_selezione.setTriploSommativo(scelto); });
}

// Fills the combos and the boards, selects everything and sets the range. The handlers are already
// connected, so filling a combo also runs its handler and writes to the model along the way.
void SelectionPanel::carica()
{
    core::ui::GridModel *modelloRuote = &m_fgi->model();
    // The length of 2 is passed explicitly, so the conversion does not look for a terminator.
    for (int w = 0; w < NumeroRuote; ++w)
        modelloRuote->setText(0, w,
                              QString::fromUtf8(SigleRuote[static_cast<std::size_t>(w)].data(), 2));

    m_combo4->clear();
    for (int c = 1; c <= Selezione::ColpiMassimi; ++c)
        m_combo4->addItem(QString::number(c));
    // Entries start at 1 and indexes at 0, so index 9 selects 10 colpi.
    m_combo4->setCurrentIndex(9);
    // Called directly as well, so that the model has the shown colpi whichever signals the filling
    // caused.
    combo4Cambiata();
    m_combo1->clear();
    // The order is part of the meaning, because combo1Cambiata sends the index: 0 for Libere, 1
    // for Adiacenti, 2 for Isotope.
    m_combo1->addItems(
        {QStringLiteral("Libere"), QStringLiteral("Adiacenti"), QStringLiteral("Isotope")});
    m_combo1->setCurrentIndex(0);
    m_combo2->clear();
    // Here too the index is what the model gets, from 0 for Libere to 4 for Uguali, so entries
    // cannot be reordered freely.
    m_combo2->addItems({QStringLiteral("Libere"), QStringLiteral("Diametrali"),
                        QStringLiteral("Adiacenti"), QStringLiteral("Gemelle"),
                        QStringLiteral("Uguali")});
    m_combo2->setCurrentIndex(0);
    combo2Cambiata();

    core::ui::GridModel *modelloNumeri = &m_fg3->model();
    // The board holds 45 numbers to a row: 45 goes to row 0, column 44, and 46 to row 1, column 0.
    // numeroCliccato does the reverse.
    for (int n = 1; n <= 90; ++n)
        modelloNumeri->setNumber((n - 1) / 45, (n - 1) % 45, n, QString::number(n));
    for (core::ui::Grid *tavola : {m_fgp1, m_fgp2})
        for (int p = 1; p <= 5; ++p)
            tavola->model().setText(0, p - 1, QString::number(p));
    m_selezione.setTuttiNumeri(true);
    m_selezione.setTutteRuote(true);
    m_selezione.setTuttePosizioni(1);
    m_selezione.setTuttePosizioni(2);

    // The range: the whole store, then the last 50 draws.
    m_selezione.archivioCambiato();
    m_selezione.setInizio(1);
    // Drawn directly before the panel appears, whether or not the calls above signalled a change.
    mostraSelezione();
    mostraIntervallo();
    show();
    // Both ends count, hence 49: an end at 9000 gives a start at 8951, which is 50 draws. With 30
    // draws the result would be -19, and the start is held at 1.
    m_selezione.setInizio(std::max(m_selezione.fine() - 49, 1));
}

// Called once, by the constructor; a second call would connect the signals again and run each
// redraw twice.
void SelectionPanel::collegaModello()
{
    connect(&m_selezione, &core::ui::SharedSelection::intervalloCambiato, this,
            &SelectionPanel::mostraIntervallo);
    connect(&m_selezione, &core::ui::SharedSelection::selezioneCambiata, this,
            &SelectionPanel::mostraSelezione);
    // The model sends the count as text, which goes into the box unchanged.
    connect(&m_selezione, &core::ui::SharedSelection::conteggioCambiato, m_label1,
            &QLabel::setText);
    connect(&m_selezione, &core::ui::SharedSelection::avanzamentoCambiato, this,
            [this](int valore, int massimo) {
                // The maximum goes first, since a value beyond the bar's present range would be
                // ignored.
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

// The bars, their labels and the count of draws show the model's range.
void SelectionPanel::mostraIntervallo()
{
    const int massimo = m_selezione.massimo();
    // Both limits are set before the values, because a scroll bar clamps its value: 900 on a bar
    // ending at 99 would become 99.
    for (QScrollBar *barra : {m_hInizio, m_hFine}) {
        // Lowering the maximum can move the value by itself, and that move must not pass for one
        // made by the user.
        const QSignalBlocker muto(barra);
        barra->setMaximum(massimo);
    }
    {
        const QSignalBlocker muto(m_hInizio);
        m_hInizio->setValue(m_selezione.inizio());
    }
    {
        const QSignalBlocker muto(m_hFine);
        m_hFine->setValue(m_selezione.fine());
    }
    // The blocked bars announce nothing, so the labels are written here from the model.
    m_labInizio->setText(m_selezione.etichetta(m_selezione.inizio()));
    m_labFine->setText(m_selezione.etichetta(m_selezione.fine()));
    // Both ends of the range are counted: 8951 to 9000 is 50 draws, and equal ends give 1.
    m_label6->setText(QString::number(m_selezione.fine() - m_selezione.inizio() + 1));
}

// The boards, the options and the target button show the model's selection.
void SelectionPanel::mostraSelezione()
{
    const Selezione &sel = m_selezione.selezione();
    // The arrays for numbers and positions are read from index 1, so n and p serve as they are and
    // lose 1 for the cell. The wheels are read from index 0.
    for (int n = 1; n <= 90; ++n)
        m_fg3->model().setBackground(
            (n - 1) / 45, (n - 1) % 45,
            sel.NumeriSelezionati[static_cast<std::size_t>(n)] ? NumeroScelto : Escluso);
    for (int w = 0; w < NumeroRuote; ++w)
        m_fgi->model().setBackground(
            0, w, sel.RuoteSelezionate[static_cast<std::size_t>(w)] ? RuotaScelta : Escluso);
    for (int p = 1; p <= 5; ++p) {
        m_fgp1->model().setBackground(
            0, p - 1, sel.PosizioniR1[static_cast<std::size_t>(p)] ? PosizioneScelta : Escluso);
        m_fgp2->model().setBackground(
            0, p - 1, sel.PosizioniR2[static_cast<std::size_t>(p)] ? PosizioneScelta : Escluso);
    }
    // Without the blockers, setting a button from the model would call the model again. m_optsc
    // needs none because nothing is connected to it.
    const QSignalBlocker muto1(m_opt1);
    const QSignalBlocker muto2(m_opt2);
    const QSignalBlocker muto3(m_optts);
    const QSignalBlocker muto4(m_chcs);
    const QSignalBlocker muto5(m_chcd);
    // Both buttons of a pair are set because Qt refuses to uncheck the checked button of an
    // exclusive group; it is the other one, set to true, that moves the choice.
    m_opt1->setChecked(sel.ModoSomma);
    m_opt2->setChecked(sel.ModoDistanza);
    m_optts->setChecked(sel.TriploSommativo);
    m_optsc->setChecked(!sel.TriploSommativo);
    m_chcs->setChecked(m_selezione.previsioniSomme());
    m_chcd->setChecked(m_selezione.previsioniDistanze());
    m_cmdDistanza->setText(QString::number(sel.ValoreSommaDistanza));
    // While the user is typing in the colpi box its text is left alone. mostraColpi runs when the
    // editing is finished.
    if (!m_combo4->lineEdit()->hasFocus())
        mostraColpi();
}

// Writes the model's colpi into the box, replacing a text that was refused or clamped.
void SelectionPanel::mostraColpi()
{
    const QString inVigore = QString::number(m_selezione.selezione().Colpi);
    // Setting the same text again could move the cursor for nothing.
    if (m_combo4->currentText() == inVigore)
        return;
    // The new text would otherwise run combo4Cambiata and send the model its own value.
    const QSignalBlocker muto(m_combo4);
    m_combo4->setEditText(inVigore);
}

// Moves the start and keeps the end: with the end at 9000, a size of 100 starts at 8901. When
// there are too few draws before the end, as with an end at 60, the range stays unchanged.
void SelectionPanel::intervalloRapido(int estrazioni)
{
    const int inizio = m_selezione.fine() - estrazioni + 1;
    if (inizio >= 1)
        setInizio(inizio);
}

void SelectionPanel::numeroCliccato(int riga, int colonna)
{
    // The reverse of the layout in carica: row 1, column 0 is number 46.
    const int n = riga * 45 + colonna + 1;
    // The click reverses the number's present state. The cell is not painted here but by
    // mostraSelezione, once the model signals the change.
    m_selezione.setNumero(n,
                          !m_selezione.selezione().NumeriSelezionati[static_cast<std::size_t>(n)]);
}

// The wheel's index is the column itself, counted from 0, unlike numbers and positions.
void SelectionPanel::ruotaCliccata(int, int colonna)
{
    m_selezione.setRuota(
        colonna, !m_selezione.selezione().RuoteSelezionate[static_cast<std::size_t>(colonna)]);
}

// Columns count from 0 and positions from 1, so the first column is position 1. A group other than
// 2 reads the R1 positions.
void SelectionPanel::posizioneCliccata(int gruppo, int colonna)
{
    const auto &posizioni =
        gruppo == 2 ? m_selezione.selezione().PosizioniR2 : m_selezione.selezione().PosizioniR1;
    m_selezione.setPosizione(gruppo, colonna + 1,
                             !posizioni[static_cast<std::size_t>(colonna + 1)]);
}

void SelectionPanel::combo2Cambiata()
{
    // A typed text that matches no entry gives -1.
    m_selezione.setTipoRuote(m_combo2->findText(m_combo2->currentText(), Qt::MatchExactly),
                             m_combo2->currentText());
}

// Looks the text up instead of asking for the current index, which can still belong to the entry
// chosen before the typing began.
void SelectionPanel::combo1Cambiata()
{
    m_selezione.setTipoPosizioni(m_combo1->findText(m_combo1->currentText(), Qt::MatchExactly));
}

void SelectionPanel::combo4Cambiata()
{
    // A text that gives no colpi leaves the model with the last accepted value, which mostraColpi
    // puts back in the box when the editing ends.
    if (const auto colpi = leggiColpi(m_combo4->currentText().toStdString()))
        m_selezione.setColpi(*colpi);
}

} // namespace core::windows
