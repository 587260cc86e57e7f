#include "core/viewers/ui/ElencoEstrazioni.h"

#include "core/Palette.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QLabel>
#include <QVBoxLayout>

namespace core::viewers::ui {

ElencoEstrazioni::ElencoEstrazioni(QWidget *parent) : QWidget(parent)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("ElencoEstrazioni"),
                                          QStringLiteral("Elenco estrazioni"), 9600, 6000);
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    core::viewers::ui::coloraEtichetta(m_label1, palette::Giallo, palette::Nero);

    m_fg1 = new core::ui::Grid(this);
    m_fg1->setObjectName(QStringLiteral("Fg1"));
    m_fg1->setFormatString(
        QStringLiteral("Prog|Rif|N° Estr|Data estrazione|Ruota|1|2|3|4|5|Gioco"));
    m_fg1->setFixedRows(1);
    m_fg1->setFixedCols(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_label1);
    layout->addWidget(m_fg1, 1);
    core::viewers::ui::centraColonne(*m_fg1);
}

} // namespace core::viewers::ui
