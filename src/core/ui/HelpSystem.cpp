#include "core/ui/HelpSystem.h"

#include "core/ui/Prompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace ui {

namespace {
constexpr char ContextProperty[] = "helpContext";
}

HelpSystem &HelpSystem::instance()
{
    static HelpSystem help;
    return help;
}

QTextBrowser *HelpSystem::browser() const
{
    return browser_.data();
}

void HelpSystem::setHelpFile(const QString &path)
{
    helpFile_ = path;
}

bool HelpSystem::showContext(int context, QWidget *parent)
{
    if (helpFile_.isEmpty() || !QFileInfo(helpFile_).isFile()) {
        Prompts::current().message(
            parent, QStringLiteral("File della guida non trovato:\n%1").arg(helpFile_),
            QStringLiteral("Help in linea"), Prompts::Icon::Warning);
        return false;
    }
    if (!browser_) {
        browser_ = new QTextBrowser;
        browser_->setAttribute(Qt::WA_DeleteOnClose);
        browser_->setObjectName(QStringLiteral("HelpWindow"));
        browser_->setWindowTitle(QStringLiteral("Help in linea - Vordanetto 2027"));
        browser_->setOpenExternalLinks(false);
        browser_->resize(720, 540);
    }
    QUrl url = QUrl::fromLocalFile(QFileInfo(helpFile_).absoluteFilePath());
    if (context > 0)
        url.setFragment(QStringLiteral("ctx%1").arg(context));
    browser_->setSource(url);
    if (context <= 0)
        browser_->scrollToAnchor(QString());
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
    return true;
}

bool HelpSystem::showCurrentContext(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    const QWidget *from = focus && window && window->isAncestorOf(focus) ? focus : window;
    return showContext(context(from), window);
}

void HelpSystem::setContext(QWidget *widget, int context)
{
    if (widget)
        widget->setProperty(ContextProperty, context);
}

int HelpSystem::context(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(ContextProperty);
        if (v.isValid() && v.toInt() > 0)
            return v.toInt();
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

} // namespace ui
