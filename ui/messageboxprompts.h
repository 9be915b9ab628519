#pragma once

#include "core/prompts.h"

#include <QPointer>
#include <QWidget>

namespace tess {

// Modal message boxes with the program's title and the standard buttons, which read
// はい/いいえ/OK once the Japanese Qt translation is installed.
class MessageBoxPrompts : public Prompts {
public:
    MessageBoxPrompts(QWidget *owner, QString title) : m_owner(owner), m_title(std::move(title)) {}
    void message(const QString &text) override;
    bool question(const QString &text) override;

private:
    QPointer<QWidget> m_owner;
    QString m_title;
};

} // namespace tess
