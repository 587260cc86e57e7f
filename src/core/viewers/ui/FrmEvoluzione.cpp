#include "core/viewers/ui/FrmEvoluzione.h"

#include "core/Palette.h"
#include "core/ui/Grid.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QVBoxLayout>

namespace core::viewers::ui {

FrmEvoluzione::FrmEvoluzione(QWidget *parent) : QWidget(parent)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("FrmEvoluzione"),
                                          QStringLiteral("Cronologia esiti"), 7005, 3810);
    m_fg1 = new core::ui::Grid(this);
    m_fg1->setObjectName(QStringLiteral("Fg1"));
    m_fg1->setFormatString(
        QStringLiteral("   |N° Est|Data estrazione|R1 |R2 |Colpo|Ruota|E |N1|N2|N3|N4|N5"));
    m_fg1->setFixedRows(1);
    m_fg1->setFixedCols(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_fg1);
    core::viewers::ui::centraColonne(*m_fg1);
}

void FrmEvoluzione::svuota()
{
    m_fg1->setRows(1);
}

void FrmEvoluzione::coloraColonne()
{
    const int ultima = m_fg1->rows() - 1;
    if (ultima < 1)
        return;
    core::ui::GridModel &m = m_fg1->model();
    for (int c : {5, 7})
        m.setBackground(core::ui::CellRange{1, c, ultima, c}, palette::BluChiaro);
    for (int c : {3, 4}) {
        m.setBackground(core::ui::CellRange{1, c, ultima, c}, palette::CianoChiaro);
        m.setBold(core::ui::CellRange{1, c, ultima, c}, true);
    }
}

} // namespace core::viewers::ui
