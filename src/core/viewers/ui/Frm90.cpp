#include "core/viewers/ui/Frm90.h"

#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QVBoxLayout>

namespace core::viewers::ui {

Frm90::Frm90(QWidget *parent) : QWidget(parent)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("Frm90"),
                                          QStringLiteral("Numeri presenti"), 5400, 3000);
    m_fg1 = new core::ui::Grid(this);
    m_fg1->setObjectName(QStringLiteral("Fg1"));
    m_fg1->setFixedRows(0);
    m_fg1->setFixedCols(0);
    m_fg1->setRows(9);
    m_fg1->setCols(10);
    m_fg1->setFont(core::ui::Fonts::font(QStringLiteral("Verdana"), 9));
    // The ten columns share the window's width, so the whole board shows
    // without a scroll bar.
    for (int c = 0; c < 10; ++c)
        m_fg1->setColWidth(c, 525);
    m_fg1->setScrollBars(false, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_fg1);
    core::viewers::ui::centraColonne(*m_fg1);
}

} // namespace core::viewers::ui
