#include "core/viewers/ui/DrawChooser.h"

#include "core/ui/Prompts.h"
#include "core/viewers/RicercaEstrazione.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace core::viewers::ui {

namespace {

QToolButton *pulsante(QWidget *parent, const QString &name, const QString &glyph,
                      const QString &tooltip)
{
    if (name.isEmpty())
        return nullptr;
    return pulsanteFigura(parent, name, glyph, tooltip, QSize(21, 21)); // 315 x 315 twips
}

} // namespace

DrawChooser::DrawChooser(const Parti &parti, QWidget *parent) : QWidget(parent), m_parti(parti)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_barra = new QScrollBar(Qt::Horizontal, this);
    m_barra->setObjectName(parti.barra);
    m_barra->setRange(1, 1);
    m_barra->setPageStep(25);
    layout->addWidget(m_barra, 1);
    m_pulsanti = new QWidget(this);
    auto *row = new QHBoxLayout(m_pulsanti);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_indice = pulsante(m_pulsanti, parti.indice, QStringLiteral("#"), parti.suggerimentoIndice);
    m_data = pulsante(m_pulsanti, parti.data, parti.simboloData, parti.suggerimentoData);
    m_ultima = pulsante(m_pulsanti, parti.ultima, QStringLiteral(">|"), parti.suggerimentoUltima);
    for (QToolButton *button : {m_indice, m_data, m_ultima})
        if (button)
            row->addWidget(button);
    // Kept apart, the row waits for the window to lay it out.
    if (!parti.pulsantiSeparati)
        layout->addWidget(m_pulsanti);
    if (!parti.etichetta.isEmpty()) {
        m_etichetta = new QLabel(this);
        m_etichetta->setObjectName(parti.etichetta);
        m_etichetta->installEventFilter(this);
        layout->addWidget(m_etichetta);
    }
    connect(m_barra, &QScrollBar::valueChanged, this, [this](int d) {
        mostraEtichetta();
        emit estrazioneCambiata(d);
    });
    if (m_indice)
        connect(m_indice, &QToolButton::clicked, this, &DrawChooser::chiediIndice);
    if (m_data)
        connect(m_data, &QToolButton::clicked, this, &DrawChooser::chiediData);
    if (m_ultima)
        connect(m_ultima, &QToolButton::clicked, this, [this] {
            seguiArchivio();
            setEstrazione(massimo());
        });
}

bool DrawChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_etichetta && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        emit etichettaDoppioClic();
    return QWidget::eventFilter(watched, event);
}

void DrawChooser::setMassimo(int last)
{
    m_barra->setMaximum(std::max(1, last));
}

int DrawChooser::massimo() const
{
    return m_barra->maximum();
}

void DrawChooser::seguiArchivio()
{
    if (m_ultimaEstrazione)
        setMassimo(m_ultimaEstrazione());
}

void DrawChooser::setEstrazione(int d)
{
    seguiArchivio();
    m_barra->setValue(std::clamp(d, m_barra->minimum(), m_barra->maximum()));
}

int DrawChooser::estrazione() const
{
    return m_barra->value();
}

void DrawChooser::setTestoEtichetta(std::function<QString(int)> testo)
{
    m_testo = std::move(testo);
    mostraEtichetta();
}

void DrawChooser::mostraEtichetta()
{
    if (m_etichetta && m_testo)
        m_etichetta->setText(m_testo(estrazione()));
}

void DrawChooser::chiediIndice()
{
    seguiArchivio();
    const QString answer = core::ui::Prompts::current().input(
        this, m_parti.domandaIndice, QStringLiteral("Scelta estrazione"), QString());
    if (const auto d = leggiIndiceEstrazione(answer.toStdString(), massimo());
        d && *d >= m_parti.indiceMinimo)
        setEstrazione(*d);
}

void DrawChooser::chiediData()
{
    const QString answer = core::ui::Prompts::current().input(this, QStringLiteral("Data ?"),
                                                              m_parti.titoloData, QString());
    const auto d = m_cercaData ? m_cercaData(answer.toStdString()) : std::nullopt;
    if (d) {
        setEstrazione(*d);
        return;
    }
    core::ui::Prompts::current().message(this, QStringLiteral("Data non trovata"),
                                         QStringLiteral("Cerca data"),
                                         core::ui::Prompts::Icon::Information);
}

} // namespace core::viewers::ui
