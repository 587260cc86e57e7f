#include "core/viewers/ui/Quadrature.h"

#include "core/Palette.h"
#include "core/SigleRuote.h"
#include "core/ui/Colours.h"
#include "core/ui/Fonts.h"
#include "core/ui/Grid.h"
#include "core/viewers/ui/AspettoFinestre.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace core::viewers::ui {

using core::viewers::ui::px;

namespace {

using palette::Bianco;
using palette::Blu;
using palette::Giallo;
using palette::Verde;

// Centres of the four corners, in pixels: q1 top left, q2 top right, q3
// bottom left, q4 bottom right.
constexpr int Sinistra = 92;
constexpr int Destra = 234;
constexpr int Alto = 76;
constexpr int Basso = 224;

QLabel *etichetta(QWidget *parent, const QString &nome, int cx, int cy, int wTwips, int hTwips,
                  double points)
{
    auto *etichetta = new QLabel(parent);
    etichetta->setObjectName(nome);
    etichetta->setAlignment(Qt::AlignCenter);
    etichetta->setFont(core::ui::Fonts::font(QStringLiteral("Verdana"), points, true));
    const int w = px(wTwips);
    const int h = px(hTwips);
    etichetta->setGeometry(cx - w / 2, cy - h / 2, w, h);
    return etichetta;
}

} // namespace

Quadrature::Quadrature(QWidget *parent) : QWidget(parent)
{
    core::viewers::ui::rendiFinestraFissa(this, QStringLiteral("Quadrature"),
                                          QStringLiteral("Quadrature"), 4890, 4050);

    m_fgd = new core::ui::Grid(this);
    m_fgd->setObjectName(QStringLiteral("FgD"));
    m_fgd->setRows(1);
    m_fgd->setCols(8);
    m_fgd->setFixedRows(0);
    m_fgd->setFixedCols(0);
    m_fgd->setScrollBars(false, false);
    m_fgd->setHighlightSelection(false);

    // Corners in the order TxtQ(1..4) with their captions beside them.
    const std::array<QPoint, 4> centri{QPoint(Sinistra, Alto), QPoint(Destra, Alto),
                                       QPoint(Sinistra, Basso), QPoint(Destra, Basso)};
    const std::array<QString, 4> testi{QStringLiteral("10"), QStringLiteral("20"),
                                       QStringLiteral("30"), QStringLiteral("40")};
    const std::array<QString, 4> didascalie{QStringLiteral("E4"), QStringLiteral("E1"),
                                            QStringLiteral("E3"), QStringLiteral("E2")};
    for (std::size_t i = 0; i < 4; ++i) {
        auto *casella = new QLineEdit(testi[i], this);
        casella->setObjectName(QStringLiteral("TxtQ(%1)").arg(i + 1));
        casella->setMaxLength(2);
        casella->setAlignment(Qt::AlignCenter);
        casella->setFont(core::ui::Fonts::font(QStringLiteral("Verdana"), 24, true));
        // Typing never changes a corner: only the callers write them.
        casella->setReadOnly(true);
        casella->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }")
                                   .arg(core::ui::Colours::toQColor(palette::ArancioMedio).name()));
        const int w = px(795);
        const int h = px(645);
        casella->setGeometry(centri[i].x() - w / 2, centri[i].y() - h / 2, w, h);
        m_txtQ[i] = casella;

        auto *titolo = new QLabel(didascalie[i], this);
        titolo->setObjectName(QStringLiteral("Label33(%1)").arg(i + 1));
        titolo->setFont(core::ui::Fonts::font(QStringLiteral("Verdana"), 9.75, true));
        titolo->setStyleSheet(
            QStringLiteral("QLabel { color: %1; }").arg(core::ui::Colours::toQColor(Blu).name()));
        const bool sinistra = centri[i].x() == Sinistra;
        titolo->setGeometry(sinistra ? centri[i].x() - w / 2 - 26 : centri[i].x() + w / 2 + 4,
                            centri[i].y() - 8, 24, 16);
    }

    const int midX = (Sinistra + Destra) / 2;
    const int midY = (Alto + Basso) / 2;
    m_lblSO1 = etichetta(this, QStringLiteral("LblSO1"), midX, Alto, 555, 375, 14.25);
    m_lblSO2 = etichetta(this, QStringLiteral("LblSO2"), midX, Basso, 555, 375, 14.25);
    m_lblSv1 = etichetta(this, QStringLiteral("LblSv1"), Sinistra, midY, 555, 375, 14.25);
    m_lblSv2 = etichetta(this, QStringLiteral("LblSv2"), Destra, midY, 555, 375, 14.25);
    m_lblSD1 = etichetta(this, QStringLiteral("LblSD1"), Sinistra + 38, Alto + 40, 555, 375, 14.25);
    m_lblSD2 = etichetta(this, QStringLiteral("LblSD2"), Destra - 38, Alto + 40, 555, 375, 14.25);
    for (QLabel *etichetta : {m_lblSO1, m_lblSO2, m_lblSv1, m_lblSv2, m_lblSD1, m_lblSD2}) {
        etichetta->setFrameShape(QFrame::Box);
        etichetta->setAutoFillBackground(true);
        etichetta->setStyleSheet(
            QStringLiteral("QLabel { background-color: %1; border: 1px solid %2; }")
                .arg(core::ui::Colours::toQColor(palette::GialloMedio).name(),
                     core::ui::Colours::toQColor(palette::Nero).name()));
    }
    m_lblTS = etichetta(this, QStringLiteral("LblTS"), midX, midY + 10, 915, 735, 27.75);
    core::viewers::ui::coloraEtichetta(m_lblTS, Blu, Bianco, true);

    carica();
}

void Quadrature::carica()
{
    m_fgd->setColWidth(0, 1700);
    for (int c = 1; c < 8; ++c) {
        m_fgd->setColWidth(c, 440);
        m_fgd->setColAlignment(c, Qt::AlignCenter);
    }
    for (int c : {1, 2, 3})
        m_fgd->model().setBackground(0, c, Giallo);
    for (int c : {5, 6, 7})
        m_fgd->model().setBackground(0, c, Verde);
    m_fgd->setGeometry(3, 3, px(1700 + 7 * 440) + 4, m_fgd->rowHeight() + 4);
}

QLineEdit *Quadrature::TxtQ(int indice) const
{
    return indice >= 1 && indice <= 4 ? m_txtQ[static_cast<std::size_t>(indice - 1)] : nullptr;
}

void Quadrature::CalcolaQuadratura()
{
    const auto angolo = [this](int i) { return leggiAngolo(TxtQ(i)->text().toStdString()); };
    m_risultato = core::viewers::CalcolaQuadratura(angolo(1), angolo(2), angolo(3), angolo(4));
    m_lblSv1->setNum(m_risultato.sv1);
    m_lblSv2->setNum(m_risultato.sv2);
    m_lblSD1->setNum(m_risultato.sd1);
    m_lblSD2->setNum(m_risultato.sd2);
    m_lblSO1->setNum(m_risultato.so1);
    m_lblSO2->setNum(m_risultato.so2);
    m_lblTS->setNum(m_risultato.ts);
}

void Quadrature::mostraCaso(const Caso &caso)
{
    const auto angoli =
        angoliDelCaso({caso.coppia1[0], caso.coppia1[1], caso.coppia2[0], caso.coppia2[1]});
    for (int i = 1; i <= 4; ++i)
        TxtQ(i)->setText(QString::number(angoli[static_cast<std::size_t>(i - 1)]));
    const auto sigla = [](int w) {
        return w >= 0 && w < NumeroRuote
                   ? QString::fromLatin1(SigleRuote[static_cast<std::size_t>(w)].data(), 2)
                   : QString();
    };
    core::ui::GridModel &m = m_fgd->model();
    m.setText(0, 0, QStringLiteral("%1 %2").arg(caso.estrazione).arg(caso.data));
    m.setText(0, 1, sigla(caso.ruota1));
    m.setText(0, 2, QString::number(caso.coppia1[0]));
    m.setText(0, 3, QString::number(caso.coppia1[1]));
    m.setText(0, 4, QString());
    m.setText(0, 5, sigla(caso.ruota2));
    m.setText(0, 6, QString::number(caso.coppia2[0]));
    m.setText(0, 7, QString::number(caso.coppia2[1]));
    CalcolaQuadratura();
}

void Quadrature::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The square and its diagonals, behind the labels.
    QPainter painter(this);
    painter.setPen(QPen(core::ui::Colours::toQColor(palette::Grigio), 2));
    const QPoint a(Sinistra, Alto), b(Destra, Alto), c(Sinistra, Basso), d(Destra, Basso);
    painter.drawLine(a, b);
    painter.drawLine(c, d);
    painter.drawLine(a, c);
    painter.drawLine(b, d);
    painter.drawLine(a, d);
    painter.drawLine(b, c);
}

} // namespace core::viewers::ui
