#include "ui/messageboxprompts.h"

#include <QMessageBox>

namespace tess {

void MessageBoxPrompts::message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok, m_owner);
    // Messages may name what a map file holds (sheet names, a character): never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MessageBoxPrompts::question(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Yes | QMessageBox::No, m_owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace tess
