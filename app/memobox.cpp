#include "app/memobox.h"

#include "workspace/programshell.h"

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

std::optional<QString> MemoBox::givenBackAfterShowing(const QString &text)
{
    if (hasOverlongLine(text))
        return text;
    // The box's document turns some characters into line breaks or spaces when it gives its
    // text back (CR, the Unicode separators, its frame marks, no-break space); control
    // characters and surrogates are left for the box itself to answer.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\t')
            continue;
        if (u < 0x20 || u == 0x7F || u == 0xA0 || u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1
            || c.isSurrogate())
            return std::nullopt;
    }
    return text;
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
