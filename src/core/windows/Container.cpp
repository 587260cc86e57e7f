#include "core/windows/Container.h"

#include <QMdiArea>

Container::Container(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Container"));
    setWindowTitle(QStringLiteral("Vordanetto 2027"));
    m_mdi = new QMdiArea(this);
    setCentralWidget(m_mdi);
}
