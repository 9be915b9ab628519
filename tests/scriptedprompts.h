#pragma once

#include "core/prompts.h"

#include <QStringList>
#include <deque>
#include <functional>

namespace tess {

// Answers questions from a queue (No once it runs out) and keeps everything it was told.
class ScriptedPrompts : public Prompts {
public:
    std::deque<bool> answers;
    QStringList questions;
    QStringList messages;
    // Run while a message or question is up, as the user looks at it.
    std::function<void()> whileShown;

    void message(const QString &text) override
    {
        messages.append(text);
        if (whileShown)
            whileShown();
    }
    bool question(const QString &text) override
    {
        questions.append(text);
        if (whileShown)
            whileShown();
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace tess
