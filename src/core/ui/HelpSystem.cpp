#include "core/ui/HelpSystem.h"

#include "core/ui/HelpTopics.h"
#include "core/ui/Prompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

namespace core::ui {

namespace {

// The window a widget belongs to: the nearest of its ancestors (itself
// included) that has a topic of its own.
QString windowName(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (helpTopic(w->objectName()) > 0)
            return w->objectName();
    return {};
}

using TopicLookup = int (*)(const QString &, const QString &, const QString &);

// The topic of one page of a tab control; 0 when the table has none.
int pageContext(const QTabWidget &tabs, const QWidget *page, TopicLookup lookup = helpTopic)
{
    const int index = page ? tabs.indexOf(const_cast<QWidget *>(page)) : -1;
    if (index < 0)
        return 0;
    return lookup(windowName(&tabs), tabs.objectName(), QString(tabs.tabText(index)).remove('&'));
}

// The tab control whose page the widget is (its pages live in a stack).
const QTabWidget *tabsOfPage(const QWidget &widget)
{
    const QWidget *stack = widget.parentWidget();
    return stack ? qobject_cast<const QTabWidget *>(stack->parentWidget()) : nullptr;
}

// The page topic a widget stands for: a tab control's current page, or the
// widget itself as a page of its tab control (whose pages live in a stack).
int pageContext(const QWidget &widget)
{
    if (const auto *tabs = qobject_cast<const QTabWidget *>(&widget))
        if (const int context = pageContext(*tabs, tabs->currentWidget()))
            return context;
    const QTabWidget *tabs = tabsOfPage(widget);
    return tabs ? pageContext(*tabs, &widget) : 0;
}

} // namespace

HelpSystem &HelpSystem::instance()
{
    static HelpSystem help;
    return help;
}

QTextBrowser *HelpSystem::browser() const
{
    return m_browser.data();
}

void HelpSystem::setHelpFile(const QString &path)
{
    m_helpFile = path;
}

bool HelpSystem::showContext(int context, QWidget *parent)
{
    if (m_helpFile.isEmpty() || !QFileInfo(m_helpFile).isFile()) {
        Prompts::current().message(
            parent, QStringLiteral("File della guida non trovato:\n%1").arg(m_helpFile),
            QStringLiteral("Help in linea"), Prompts::Icon::Warning);
        return false;
    }
    if (!m_browser) {
        m_browser = new QTextBrowser;
        m_browser->setAttribute(Qt::WA_DeleteOnClose);
        m_browser->setObjectName(QStringLiteral("HelpWindow"));
        m_browser->setWindowTitle(QStringLiteral("Help in linea - Vordanetto 2027"));
        m_browser->setOpenExternalLinks(false);
        m_browser->resize(720, 540);
        auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), m_browser);
        connect(close, &QShortcut::activated, m_browser, &QWidget::close);
    }
    // Shown first, so that the view has its height when the topic is placed.
    m_browser->show();
    m_browser->raise();
    m_browser->activateWindow();
    // The keys go to the help as soon as it is in front: Esc closes it.
    m_browser->setFocus(Qt::OtherFocusReason);
    QUrl url = QUrl::fromLocalFile(QFileInfo(m_helpFile).absoluteFilePath());
    if (context > 0)
        url.setFragment(QStringLiteral("ctx%1").arg(context));
    m_browser->setSource(url);
    showTopicAtTop(url.fragment());
    return true;
}

// A view's height of room after the last topic lets every heading, the last
// included, stand at the top of the view.
void HelpSystem::showTopicAtTop(const QString &anchor)
{
    QTextFrame *root = m_browser->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const qreal room = m_browser->viewport()->height();
    if (format.bottomMargin() < room) {
        format.setBottomMargin(room);
        root->setFrameFormat(format);
    }
    if (anchor.isEmpty())
        m_browser->verticalScrollBar()->setValue(0);
    else
        m_browser->scrollToAnchor(anchor);
}

bool HelpSystem::showCurrentContext(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    const QWidget *from = focus && window && window->isAncestorOf(focus) ? focus : window;
    return showContext(context(from), window);
}

bool HelpSystem::showButtonContext(QWidget *button)
{
    return showContext(buttonContext(button), button ? button->window() : nullptr);
}

int HelpSystem::buttonContext(const QWidget *button)
{
    for (const QWidget *w = button; w; w = w->parentWidget())
        if (const QTabWidget *tabs = tabsOfPage(*w))
            if (const int page = pageContext(*tabs, w, helpButtonTopic))
                return page;
    return context(button);
}

int HelpSystem::context(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const int page = pageContext(*w))
            return page;
        if (const int window = helpTopic(w->objectName()))
            return window;
    }
    return 0;
}

void HelpSystem::installShortcut(QWidget *window)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, window,
            [window] { HelpSystem::instance().showCurrentContext(window); });
}

} // namespace core::ui
