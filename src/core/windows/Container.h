#pragma once

#include <QMainWindow>

class QMdiArea;

// The program's main window: the parent of every analysis window.
class Container : public QMainWindow
{
    Q_OBJECT

public:
    explicit Container(QWidget *parent = nullptr);

    QMdiArea *mdiArea() const { return m_mdi; }

private:
    QMdiArea *m_mdi = nullptr;
};
