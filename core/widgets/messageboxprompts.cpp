/*
 * Shows messages and yes/no questions as modal Qt boxes sharing one owner and title; each call
 * blocks until answered, and only Yes counts as agreement.
 */
#include "core/widgets/messageboxprompts.h"

#include <QMessageBox>

namespace tess {

void MessageBoxPrompts::message(const QString &text)
{
    QMessageBox::information(m_owner, m_title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBoxPrompts::question(const QString &text)
{
    return QMessageBox::question(m_owner, m_title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
        == QMessageBox::Yes;
}

} // namespace tess
