#pragma once

#include "core/prompts.h"

class QWidget;

namespace tess {

// Modal boxes titled "Tessarel2" over the main window: OK for a message, Yes and No for a
// question. The buttons read as the Japanese translation installed at start-up has them.
class MessagePrompts : public Prompts {
public:
    explicit MessagePrompts(QWidget *owner) : m_owner(owner) {}
    void message(const QString &text) override;
    bool question(const QString &text) override;

private:
    QWidget *m_owner;
};

} // namespace tess
