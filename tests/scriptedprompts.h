#pragma once

#include "core/prompts.h"

#include <QStringList>
#include <deque>

namespace tess {

// Answers questions from a queue (No once it runs out) and keeps everything it was told.
class ScriptedPrompts : public Prompts {
public:
    std::deque<bool> answers;
    QStringList questions;
    QStringList messages;

    void message(const QString &text) override { messages.append(text); }
    bool question(const QString &text) override
    {
        questions.append(text);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace tess
