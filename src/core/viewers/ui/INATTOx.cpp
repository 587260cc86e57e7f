#include "core/viewers/ui/INATTOx.h"

#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/ui/GridPrinter.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::viewers::ui {

INATTOx::INATTOx(QWidget *parent) : QWidget(parent, Qt::Window)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("INATTOx"),
                                          QStringLiteral("Previsioni in corso di validità"), 9765,
                                          7755);
    m_fga = new core::ui::Grid(this);
    m_fga->setObjectName(QStringLiteral("FGA"));
    m_fga->setCols(1);
    m_fga->setRows(0);
    m_fga->setFixedRows(0);
    m_fga->setFixedCols(0);
    m_fga->setExtendLastCol(true);
    m_fga->setScrollBars(false, true);
    m_fga->setFont(core::ui::Fonts::font(QStringLiteral("Courier"), 9));

    m_command1 = core::viewers::ui::pulsanteFigura(this, QStringLiteral("Command1"), QString(),
                                                   QStringLiteral("Stampa"));
    m_command1->setIcon(core::viewers::ui::iconaStampa());
    m_command1->setIconSize(QSize(22, 22));
    m_command1->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; }")
                                  .arg(core::ui::Colours::toQColor(palette::VerdeChiaro).name()));
    m_command1->setFixedSize(40, 34);
    connect(m_command1, &QToolButton::clicked, this, [this] { stampa(); });

    auto *basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(m_command1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_fga, 1);
    layout->addLayout(basso);
}

INATTOx *INATTOx::aperta()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *report = qobject_cast<INATTOx *>(w))
            return report;
    auto *report = new INATTOx;
    report->setAttribute(Qt::WA_DeleteOnClose);
    return report;
}

void INATTOx::svuota()
{
    m_fga->setRows(0);
}

int INATTOx::aggiungiRiga(const QString &linea, bool grassetto,
                          std::optional<vbcolour::Colour> sfondo)
{
    const int riga = m_fga->addRow({linea});
    if (grassetto)
        m_fga->model().setBold(riga, 0, true);
    if (sfondo)
        m_fga->model().setBackground(riga, 0, sfondo);
    return riga;
}

QStringList INATTOx::righe() const
{
    QStringList linee;
    for (int r = 0; r < m_fga->rows(); ++r)
        linee << m_fga->model().text(r, 0);
    return linee;
}

bool INATTOx::stampa()
{
    core::ui::GridPrinter::Options opzioni;
    opzioni.marginLeftRight = 400;
    opzioni.marginTopBottom = 400;
    opzioni.title = windowTitle();
    opzioni.folder = m_cartella;
    return core::ui::GridPrinter::print(*m_fga, opzioni, this);
}

} // namespace core::viewers::ui
