#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QTextBrowser;
class QWidget;

namespace core::ui {

// The program's help: one HTML file beside the program, a topic per context
// number under the anchor "ctx<number>", shown in a help window of its own
// that Esc closes. F1 opens the topic of the focused widget: that of the
// nearest tab page or window around it in the table of topics
// (HelpTopics.h), the one place that numbers them.
class HelpSystem : public QObject
{
    Q_OBJECT

public:
    static HelpSystem &instance();

    void setHelpFile(const QString &path);

    // Opens the help window at the topic; 0 opens the first page. False (and
    // the user told) when the help file cannot be found.
    bool showContext(int context, QWidget *parent = nullptr);
    // What F1 does: the context of the focused widget in window, or of window.
    bool showCurrentContext(QWidget *window);
    // What a help button does: opens the topic of the tab page it stands on
    // as the table gives it for the page's help button, else what F1 opens
    // from the button.
    bool showButtonContext(QWidget *button);
    static int buttonContext(const QWidget *button);

    // The topic F1 opens from the widget: walking up from it, the first tab
    // page (a tab control stands for its current page) or window the table
    // gives a topic; 0 when none.
    static int context(const QWidget *widget);

    // F1 anywhere in window opens the current context.
    void installShortcut(QWidget *window);

    // The help window, once shown.
    QTextBrowser *browser() const;

private:
    HelpSystem() = default;
    void showTopicAtTop(const QString &anchor);

    QString m_helpFile;
    QPointer<QTextBrowser> m_browser;
};

} // namespace core::ui
