#include "archive/ui/PaginaElenco.h"

#include "archive/ui/Controlli.h"
#include "archive/ui/PitturaArchivio.h"
#include "core/Palette.h"
#include "core/TabellaEstrazioni.h"
#include "core/ui/Grid.h"
#include "core/ui/HelpSystem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace archive::ui {

PaginaElenco::PaginaElenco(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_label9 = controlli::riquadro(QStringLiteral("Label9"), this);
    row->addWidget(new QLabel(QStringLiteral("Num estraz"), this));
    row->addWidget(m_label9);
    const auto add = [&](const char *name, const char *text, const char *tip) {
        auto *b = controlli::strumento(QLatin1String(name), QString::fromUtf8(text),
                                       QString::fromUtf8(tip), this);
        row->addWidget(b);
        return b;
    };
    auto *seleziona = add("Command11", "Sel", "Selezione estrazione");
    auto *prima = add("Command14", "|<", "Vai alla prima estrazione");
    auto *ultima = add("Command13", ">|", "Vai ultima estrazione");
    auto *help = add("Command22", "?", "Help in linea");
    row->addStretch();
    m_fgDB = new core::ui::Grid(this);
    m_fgDB->setObjectName(QStringLiteral("FgDB"));
    QString format = QStringLiteral("|DataEstrazione");
    for (const std::string_view name : core::TabellaEstrazioni::CampiRuote)
        format +=
            QStringLiteral("|") + QString::fromLatin1(name.data(), static_cast<int>(name.size()));
    m_fgDB->setFormatString(format);
    m_fgDB->setFixedCols(1);
    dimensionaColonne();
    column->addLayout(row);
    column->addWidget(m_fgDB, 1);

    connect(seleziona, &QToolButton::clicked, this,
            [this] { emit estrazioneSelezionata(m_fgDB->row()); });
    // Neither scroll moves the current row.
    connect(prima, &QToolButton::clicked, this, [this] { m_fgDB->setTopRow(1); });
    // "Vai ultima estrazione": the last page, the last draw at its bottom.
    connect(ultima, &QToolButton::clicked, this, [this] { m_fgDB->scrollToEnd(); });
    connect(help, &QToolButton::clicked, this,
            [help] { core::ui::HelpSystem::instance().showButtonContext(help); });
    connect(m_fgDB, &core::ui::Grid::clicked, this, [this](int r, int) { cliccato(r); });
}

// Every column is as wide as the widest text it can hold, a date or five
// two-digit numbers, measured once on a sample row; the grid is as wide as
// its thirteen columns and the vertical scroll bar, so none is cut.
void PaginaElenco::dimensionaColonne()
{
    m_fgDB->setRows(2);
    QStringList sample{QString(), QStringLiteral("00/00/0000")};
    for (int w = 0; w < ArchiveTextFile::Wheels; ++w)
        sample << QStringLiteral("00-00-00-00-00");
    m_fgDB->model().setRowTexts(1, sample);
    m_fgDB->autoSize(1, m_fgDB->cols() - 1);
    m_fgDB->setRows(1);
    m_fgDB->setColWidth(0, 200);
    QTableView *view = m_fgDB->view();
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_fgDB->cols(); ++c)
        width += core::ui::GridModel::twipsToPixels(m_fgDB->colWidth(c));
    m_fgDB->setMinimumWidth(width);
}

void PaginaElenco::mostraEstrazioni(Estrazioni draws)
{
    m_rigaCliccata = 0;
    dipingiEstrazioni(*m_fgDB, std::move(draws));
}

void PaginaElenco::mostraConteggio(int count)
{
    m_label9->setText(QString::number(count));
}

void PaginaElenco::coloraRiga(int row, core::vbcolour::Colour colour)
{
    core::ui::GridModel &model = m_fgDB->model();
    model.setBackground(core::ui::CellRange{row, 1, row, model.cols() - 1}, colour);
}

// Every data cell white, then the clicked row's yellow: only the row that was
// yellow can be another colour than white, so it alone is painted back.
void PaginaElenco::cliccato(int row)
{
    const int last = m_fgDB->rows() - 1;
    if (last < 1)
        return;
    if (m_rigaCliccata >= 1 && m_rigaCliccata <= last)
        coloraRiga(m_rigaCliccata, core::palette::Bianco);
    m_rigaCliccata = row >= 1 && row <= last ? row : 0;
    if (m_rigaCliccata)
        coloraRiga(m_rigaCliccata, core::palette::Giallo);
}

} // namespace archive::ui
