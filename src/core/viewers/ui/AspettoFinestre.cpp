#include "core/viewers/ui/AspettoFinestre.h"

#include "core/Palette.h"
#include "core/ui/Colours.h"
#include "core/ui/Grid.h"
#include "core/ui/Prompts.h"
#include "core/viewers/RicercaEstrazione.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace core::viewers::ui {

using core::ui::Colours;

void rendiFinestraFissa(QWidget *finestra, const QString &objectName, const QString &titolo,
                        int larghezzaTwips, int altezzaTwips)
{
    finestra->setObjectName(objectName);
    finestra->setWindowTitle(titolo);
    finestra->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint);
    finestra->setFixedSize(px(larghezzaTwips), px(altezzaTwips));
}

void centraColonne(core::ui::Grid &griglia)
{
    for (int c = 0; c < griglia.cols(); ++c)
        griglia.setColAlignment(c, Qt::AlignCenter);
}

QPushButton *pulsanteEsecuzione(QWidget *parent, const QString &objectName, const QString &testo,
                                int margineVerticale, int margineOrizzontale)
{
    auto *pulsante = new QPushButton(testo, parent);
    pulsante->setObjectName(objectName);
    QFont carattere = pulsante->font();
    carattere.setBold(true);
    pulsante->setFont(carattere);
    pulsante->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; padding: %2px %3px; }")
            .arg(Colours::toQColor(core::palette::ArancioMedio).name())
            .arg(margineVerticale)
            .arg(margineOrizzontale));
    return pulsante;
}

QToolButton *pulsanteFigura(QWidget *parent, const QString &objectName, const QString &figura,
                            const QString &suggerimento, QSize misura)
{
    auto *pulsante = new QToolButton(parent);
    pulsante->setObjectName(objectName);
    pulsante->setText(figura);
    pulsante->setToolTip(suggerimento);
    pulsante->setFixedSize(misura);
    return pulsante;
}

QIcon iconaStampa()
{
    QPixmap immagine(22, 22);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setPen(QPen(Colours::toQColor(palette::Nero), 1));
    pittore.setBrush(Colours::toQColor(palette::Bianco));
    pittore.drawRect(6, 2, 10, 7); // paper in
    pittore.setBrush(Colours::toQColor(palette::Grigio));
    pittore.drawRect(2, 8, 18, 8); // body
    pittore.setBrush(Colours::toQColor(palette::Bianco));
    pittore.drawRect(6, 13, 10, 7); // paper out
    pittore.drawLine(8, 16, 14, 16);
    pittore.drawLine(8, 18, 14, 18);
    return QIcon(immagine);
}

QIcon iconaCopia()
{
    QPixmap immagine(22, 22);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setPen(QPen(Colours::toQColor(palette::Nero), 1));
    pittore.setBrush(Colours::toQColor(palette::Bianco));
    pittore.drawRect(3, 2, 10, 13); // the sheet copied
    pittore.drawRect(8, 7, 10, 13); // and its copy
    return QIcon(immagine);
}

QIcon iconaElenco()
{
    QPixmap immagine(22, 22);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setPen(QPen(Colours::toQColor(palette::Nero), 1));
    pittore.setBrush(Colours::toQColor(palette::Bianco));
    pittore.drawRect(4, 2, 14, 18);
    for (int y = 6; y <= 16; y += 3)
        pittore.drawLine(7, y, 15, y);
    return QIcon(immagine);
}

void coloraEtichetta(QLabel *etichetta, vbcolour::Colour sfondo, vbcolour::Colour testo, bool bordo)
{
    etichetta->setAutoFillBackground(true);
    etichetta->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; %3 }")
                                 .arg(Colours::toQColor(sfondo).name(),
                                      Colours::toQColor(testo).name(),
                                      bordo ? QStringLiteral("border: 1px solid %1;")
                                                  .arg(Colours::toQColor(palette::Nero).name())
                                            : QString()));
}

} // namespace core::viewers::ui
