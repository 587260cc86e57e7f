#include "core/viewers/ui/VerificaPrevisione.h"

#include "core/ui/Clipboard.h"
#include "core/ui/Grid.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::viewers::ui {

VerificaPrevisione::VerificaPrevisione(QWidget *parent) : QWidget(parent)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("VerificaPrevisione"),
                                          QStringLiteral("Verifica previsione"), 10500, 5400);
    m_fg1 = new core::ui::Grid(this);
    m_fg1->setObjectName(QStringLiteral("Fg1"));
    m_fg1->setFormatString(
        QStringLiteral("  |Colpo|N° Estr |Data Estraz  |Ruota|N1|N2|N3|N4|N5|NP|QN|Esito"));
    m_fg1->setFixedRows(1);
    m_fg1->setFixedCols(1);

    m_command1 = new QPushButton(QStringLiteral("Copia tabella"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    connect(m_command1, &QPushButton::clicked, this,
            [this] { core::ui::Clipboard::copyGrid(*m_fg1); });

    auto *basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(m_command1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_fg1, 1);
    layout->addLayout(basso);
}

} // namespace core::viewers::ui
