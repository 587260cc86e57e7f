#include "spy_numbers/ui/FormSelezione.h"

#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/ui/MainWindow.h"
#include "spy_numbers/Formazioni.h"
#include "spy_numbers/ui/DestinazioneFormazioni.h"

#include <QGridLayout>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>

namespace spy_numbers::ui {

using namespace spy_numbers;

namespace {

using core::palette::Bianco;
using core::palette::Ciano;

core::ui::Grid *tabella(QWidget *parent, const char *nome, int righe, int colonne, int twips)
{
    auto *g = new core::ui::Grid(parent);
    g->setObjectName(QLatin1String(nome));
    g->setRows(righe);
    g->setCols(colonne);
    g->setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));
    for (int c = 0; c < colonne; ++c) {
        g->setColWidth(c, twips);
        g->setColAlignment(c, Qt::AlignCenter);
    }
    g->model().setBackground(core::ui::CellRange{0, 0, righe - 1, colonne - 1}, Bianco);
    // The colours are the choice: no highlight of the grid's own over them.
    g->setHighlightSelection(false);
    return g;
}

} // namespace

FormSelezione::FormSelezione(core::ui::MainWindow &principale, const core::TabelleNumeri &tabelle,
                             QWidget *parent)
    : QWidget(parent), m_principale(principale), m_tabelle(tabelle)
{
    // A fixed dialog border with neither minimise nor maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    m_fg90 = tabella(this, "Fg90", 9, 10, 480);
    m_fg90->setFixedSize(10 * 32 + 4, 9 * m_fg90->rowHeight() + 4);
    m_fg2 = tabella(this, "Fg2", 2, 16, 480);
    m_fg2->setFixedSize(16 * 32 + 4, 2 * m_fg2->rowHeight() + 4);
    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));
    m_list1->setStyleSheet(
        QStringLiteral("color: %1;").arg(core::ui::Colours::toQColor(core::palette::Blu).name()));
    m_command1 = new QPushButton(QStringLiteral("COPIA IN RILEVAZIONE"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command2 = new QPushButton(QStringLiteral("COPIA IN VERIFICA"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton *b : {m_command1, m_command2})
        b->setStyleSheet(QStringLiteral("background-color: %1; font-weight: bold;")
                             .arg(core::ui::Colours::toQColor(core::palette::VerdeMedio).name()));

    auto *l = new QGridLayout(this);
    l->addWidget(m_fg90, 0, 0, 3, 1);
    l->addWidget(m_list1, 0, 1);
    l->addWidget(m_command1, 1, 1);
    l->addWidget(m_command2, 2, 1);
    l->addWidget(m_fg2, 3, 0, 1, 2);
    l->setSizeConstraint(QLayout::SetFixedSize);

    for (const DescrizioneFormazione &f : Formazioni)
        m_list1->addItem(QString::fromUtf8(f.nome.data(), static_cast<int>(f.nome.size())));
    for (int k = 0; k <= 30; ++k)
        m_fg2->model().setText(k / 16, k % 16, QString::number(k));
    for (int n = 1; n <= 90; ++n)
        m_fg90->model().setText((n - 1) / 10, (n - 1) % 10, QString::number(n));
    m_list1->setCurrentRow(0);
    m_list1->setFixedHeight(8 * 22);
    // Sized to its controls from the start, so that its frame fits them.
    l->activate();

    connect(m_fg2, &core::ui::Grid::clicked, this, &FormSelezione::indiceCliccato);
    connect(m_command1, &QPushButton::clicked, this, [this] { copia(true); });
    connect(m_command2, &QPushButton::clicked, this, [this] { copia(false); });
    // Esc closes the dialog, as it closes any dialog, wherever its focus is.
    auto *esc = new QShortcut(QKeySequence::Cancel, this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &FormSelezione::chiudi);
}

void FormSelezione::indiceCliccato(int riga, int colonna)
{
    core::ui::GridModel &indici = m_fg2->model();
    indici.setBackground(core::ui::CellRange{0, 0, 1, 15}, Bianco);
    indici.setBackground(riga, colonna, Ciano);
    // The empty cell reads 0.
    const int k = riga * 16 + colonna <= 30 ? riga * 16 + colonna : 0;
    m_fg90->model().setBackground(core::ui::CellRange{0, 0, 8, 9}, Bianco);
    const int scelta = std::max(m_list1->currentRow(), 0);
    m_marcati =
        numeriDellaClasse(m_tabelle, Formazioni[static_cast<std::size_t>(scelta)].formazione, k);
    for (int n : m_marcati)
        m_fg90->model().setBackground((n - 1) / 10, (n - 1) % 10, core::palette::Verde);
}

void FormSelezione::copia(bool inRilevazione)
{
    // A spy-numbers window closed meanwhile opens again, as it opens, and
    // then takes the copy.
    if (auto *spia = dynamic_cast<DestinazioneFormazioni *>(
            m_principale.apriFinestra(QStringLiteral("NumeroSpiaSelezionati")))) {
        if (inRilevazione)
            spia->copiaInRilevazione(m_marcati);
        else
            spia->copiaInVerifica(m_marcati);
    }
    chiudi();
}

void FormSelezione::chiudi()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace spy_numbers::ui
