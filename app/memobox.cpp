#include "app/memobox.h"

#include "shell/memolines.h"

#include <QKeyEvent>

namespace tess {

namespace {

enum class TextHistoryKey { None, Undo, Redo };

TextHistoryKey textHistoryKey(const QKeyEvent *key)
{
    const int combination = key->keyCombination().toCombined();
    if (combination == (Qt::CTRL | Qt::Key_Z).toCombined())
        return TextHistoryKey::Undo;
    if (combination == (Qt::CTRL | Qt::Key_Y).toCombined()
        || combination == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined())
        return TextHistoryKey::Redo;
    return TextHistoryKey::None;
}

} // namespace

MemoBox::MemoBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("txtMemo"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The keys are the box's before the window's shortcuts see them.
bool MemoBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && textHistoryKey(static_cast<QKeyEvent *>(event)) != TextHistoryKey::None) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void MemoBox::keyPressEvent(QKeyEvent *event)
{
    switch (textHistoryKey(event)) {
    case TextHistoryKey::Undo:
        undo();
        break;
    case TextHistoryKey::Redo:
        redo();
        break;
    case TextHistoryKey::None:
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

QString MemoBox::memoText() const
{
    return m_shownReadOnly ? *m_shownReadOnly : toPlainText();
}

void MemoBox::setMemoText(const QString &text)
{
    if (hasOverlongLine(text)) {
        m_shownReadOnly = text;
        setReadOnly(true);
        setPlainText(brokenForDisplay(text));
        return;
    }
    m_shownReadOnly.reset();
    setReadOnly(false);
    setPlainText(text);
}

} // namespace tess
