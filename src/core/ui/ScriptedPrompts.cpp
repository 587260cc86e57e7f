#include "core/ui/ScriptedPrompts.h"

#include "core/ui/DialogPrompts.h"

#include <algorithm>

namespace ui {

ScriptedPrompts::ScriptedPrompts() : previous_(&Prompts::current())
{
    Prompts::setCurrent(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    // Nested scripts restore in order; the outermost brings the real dialogs back.
    if (&Prompts::current() == this)
        Prompts::setCurrent(dynamic_cast<DialogPrompts *>(previous_) ? nullptr : previous_);
}

int ScriptedPrompts::count(Kind kind) const
{
    return static_cast<int>(std::count_if(shown_.begin(), shown_.end(),
                                          [kind](const Shown &s) { return s.kind == kind; }));
}

ScriptedPrompts::Shown ScriptedPrompts::last(Kind kind) const
{
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (it->kind == kind)
            return *it;
    return {};
}

void ScriptedPrompts::message(QWidget *, const QString &text, const QString &title, Icon icon)
{
    shown_.push_back({Kind::Message, text, title, icon, {}, {}, {}});
}

bool ScriptedPrompts::confirm(QWidget *, const QString &text, const QString &title, Icon icon)
{
    bool yes = false;
    if (!confirms_.empty()) {
        yes = confirms_.front();
        confirms_.pop_front();
    }
    shown_.push_back({Kind::Confirm,
                      text,
                      title,
                      icon,
                      {},
                      {},
                      yes ? QStringLiteral("Yes") : QStringLiteral("No")});
    return yes;
}

QString ScriptedPrompts::input(QWidget *, const QString &prompt, const QString &title,
                               const QString &defaultText)
{
    QString answer;
    if (!inputs_.empty()) {
        answer = inputs_.front();
        inputs_.pop_front();
    }
    shown_.push_back({Kind::Input, prompt, title, Icon::None, defaultText, {}, answer});
    return answer;
}

QString ScriptedPrompts::nextFile()
{
    QString answer;
    if (!files_.empty()) {
        answer = files_.front();
        files_.pop_front();
    }
    return answer;
}

QString ScriptedPrompts::openFile(QWidget *, const FileChoice &choice)
{
    const QString answer = nextFile();
    shown_.push_back({Kind::OpenFile, {}, choice.title, Icon::None, {}, choice, answer});
    return answer;
}

QString ScriptedPrompts::saveFile(QWidget *, const FileChoice &choice)
{
    const QString answer = nextFile();
    shown_.push_back({Kind::SaveFile, {}, choice.title, Icon::None, {}, choice, answer});
    return answer;
}

} // namespace ui
