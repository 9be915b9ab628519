#pragma once

#include <QString>

namespace tess {

// Questions and messages of the user commands. The real form shows modal boxes titled
// "Tessarel2" with Japanese standard buttons; tests answer them.
class Prompts {
public:
    virtual ~Prompts() = default;
    // A message with an OK button.
    virtual void message(const QString &text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool question(const QString &text) = 0;
};

} // namespace tess
