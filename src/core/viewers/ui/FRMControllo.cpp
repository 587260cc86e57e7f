#include "core/viewers/ui/FRMControllo.h"

#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace core::viewers::ui {

FRMControllo::FRMControllo(QWidget *parent) : QWidget(parent)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("FRMControllo"),
                                          QStringLiteral("Elenco sfaldamenti"), 12360, 4560);
    const auto legenda = [this](const QString &nome, const QString &testo,
                                vbcolour::Colour colore) {
        auto *etichetta = new QLabel(testo, this);
        etichetta->setObjectName(nome);
        etichetta->setAlignment(Qt::AlignCenter);
        etichetta->setFont(core::ui::Fonts::font(QStringLiteral("MS Sans Serif"), 8.25, true));
        core::viewers::ui::coloraEtichetta(etichetta, colore, palette::Nero);
        return etichetta;
    };
    m_ambata = legenda(QStringLiteral("lBL_aMBATA"), QStringLiteral("AMBATA"), palette::RosaTenue);
    m_ambo =
        legenda(QStringLiteral("lBL_aMBO"), QStringLiteral("AMBO SECCO"), palette::LavandaChiaro);
    m_quartina =
        legenda(QStringLiteral("lBL_QUARTINA"), QStringLiteral("QUARTINA"), palette::VerdeTenue);

    m_fg1 = new core::ui::Grid(this);
    m_fg1->setObjectName(QStringLiteral("fg1"));
    m_fg1->setCols(23);
    m_fg1->setRows(2);
    m_fg1->setFixedRows(1);
    m_fg1->setFixedCols(1);

    auto *alto = new QHBoxLayout;
    alto->setSpacing(2);
    for (QLabel *etichetta : {m_ambata, m_ambo, m_quartina})
        alto->addWidget(etichetta, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(alto);
    layout->addWidget(m_fg1, 1);

    // Whatever a filler does to the columns, the wheel indices stay hidden.
    connect(&m_fg1->model(), &core::ui::GridModel::columnFormatChanged, this,
            [this] { nascondiIndici(); });
    connect(&m_fg1->model(), &QAbstractItemModel::columnsInserted, this,
            [this] { nascondiIndici(); });
    connect(&m_fg1->model(), &QAbstractItemModel::modelReset, this, [this] { nascondiIndici(); });
    nascondiIndici();
}

void FRMControllo::nascondiIndici()
{
    for (int c : {3, 5})
        if (c < m_fg1->cols() && !m_fg1->colHidden(c))
            m_fg1->setColHidden(c, true);
}

void FRMControllo::svuota()
{
    m_fg1->setRows(1);
    m_fg1->setRows(2);
}

void FRMControllo::completa()
{
    for (int c = 1; c < m_fg1->cols(); ++c)
        m_fg1->setColAlignment(c, Qt::AlignCenter);
    m_fg1->autoSize(0, m_fg1->cols() - 1);
}

vbcolour::Colour FRMControllo::sfondo(Colpo tipo)
{
    switch (tipo) {
    case Colpo::Ambata:
        return palette::RosaTenue;
    case Colpo::AmboSecco:
        return palette::LavandaChiaro;
    case Colpo::Quartina:
        break;
    }
    return palette::VerdeTenue;
}

vbcolour::Colour FRMControllo::testo(Colpo tipo)
{
    switch (tipo) {
    case Colpo::Ambata:
        return palette::Rosso;
    case Colpo::AmboSecco:
        return palette::Blu;
    case Colpo::Quartina:
        break;
    }
    return palette::VerdeCupo;
}

} // namespace core::viewers::ui
