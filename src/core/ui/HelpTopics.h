#pragma once

#include <QString>

#include <vector>

namespace core::ui {

// The topic of the help file that F1 opens for a window, or for one tab page
// of a window: the window by its object name, the page by the object name of
// its tab control and its tab's caption (both empty for the window itself),
// the topic by its context number (the anchor "ctx<number>" of the file).
// A page whose help button explains the use of the page has that topic too.
struct HelpTopic
{
    QString window;
    QString tabs;
    QString page;
    int context = 0;
    int button = 0;
};

// Every window's and every tab page's topic, in one table.
const std::vector<HelpTopic> &helpTopics();

// The context number of the window's page (or of the window, for an empty
// page); 0 when the table has none.
int helpTopic(const QString &window, const QString &tabs = {}, const QString &page = {});

// The topic the help button of the window's page opens: the page's own
// help-button topic, else the page's topic.
int helpButtonTopic(const QString &window, const QString &tabs, const QString &page);

} // namespace core::ui
