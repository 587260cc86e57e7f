#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>

class QLabel;
class QScrollBar;
class QToolButton;

namespace core::viewers::ui {

// The draw chooser the windows share: a bar over the draws 1..the newest, the
// "#" button that asks for an archive index, the date button that asks for a
// date, the button of the newest draw and a label beside them. A window gives
// each part its design name (an empty name leaves that part out), how a date
// is looked up, and what the label says of a draw.
class DrawChooser : public QWidget
{
    Q_OBJECT

public:
    struct Parti
    {
        QString barra;  // the bar, always present
        QString indice; // "#": asks for an index
        QString data;   // asks for a date
        QString ultima; // moves to the newest draw
        QString etichetta;
        QString domandaIndice = QStringLiteral("Inserire il n° indice dell'archivio modello.");
        QString titoloData; // title of the date box
        QString suggerimentoIndice = QStringLiteral("Cerca per indice");
        QString suggerimentoData = QStringLiteral("Cerca per data");
        QString suggerimentoUltima = QStringLiteral("Ultima estrazione");
        QString simboloData = QStringLiteral("D");
        // The buttons stand beside the bar, or in a row of their own that
        // the window places where its design puts them (pulsanti()).
        bool pulsantiSeparati = false;
        // An index typed below it changes nothing, as one above the newest
        // draw does (the archive window's search starts at 20).
        int indiceMinimo = 1;
    };
    using CercaData = std::function<std::optional<int>(std::string_view)>;

    DrawChooser(const Parti &parti, QWidget *parent = nullptr);

    // The bar's range becomes 1..last (at least 1); a draw above it comes
    // back into it, which tells estrazioneCambiata as any change does.
    void setMassimo(int last);
    int massimo() const;
    // Moves the bar to draw d, brought into 1..maximum; a move to the draw it
    // shows already tells nothing.
    void setEstrazione(int d);
    int estrazione() const;
    // Where the newest draw comes from: when set, every move and every button
    // first brings the maximum to it, so that the bar follows the store as it
    // grows or shrinks.
    void setUltimaEstrazione(std::function<int()> ultima)
    {
        m_ultimaEstrazione = std::move(ultima);
    }
    // How the date button finds the draw of a typed date.
    void setCercaData(CercaData cerca) { m_cercaData = std::move(cerca); }
    // What the label shows for a draw; nothing keeps the label empty.
    void setTestoEtichetta(std::function<QString(int)> testo);

    QScrollBar *barra() const { return m_barra; }
    QWidget *pulsanti() const { return m_pulsanti; }
    QLabel *etichetta() const { return m_etichetta; }

signals:
    void estrazioneCambiata(int d);
    void etichettaDoppioClic();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chiediIndice();
    void chiediData();
    void mostraEtichetta();

    Parti m_parti;
    QScrollBar *m_barra = nullptr;
    QWidget *m_pulsanti = nullptr;
    QToolButton *m_indice = nullptr;
    QToolButton *m_data = nullptr;
    QToolButton *m_ultima = nullptr;
    QLabel *m_etichetta = nullptr;
    void seguiArchivio();

    CercaData m_cercaData;
    std::function<int()> m_ultimaEstrazione;
    std::function<QString(int)> m_testo;
};

} // namespace core::viewers::ui
