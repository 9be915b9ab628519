/*
 * Shows each prompt in a modal box and returns only when the user has answered it.
 */
#include "shell/widgets/messageprompts.h"

#include "core/texts.h"

#include <QMessageBox>

namespace tess {

void MessagePrompts::message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, texts::programTitle(), text, QMessageBox::Ok, m_owner);
    box.exec();
}

bool MessagePrompts::question(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, texts::programTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    box.setDefaultButton(QMessageBox::Yes);
    // Enter takes the default, Yes; closing the box with Escape counts as No.
    return box.exec() == QMessageBox::Yes;
}

} // namespace tess
