#pragma once

#include "core/memopane.h"

#include <QPlainTextEdit>
#include <optional>

namespace tess {

// The memo text box txtMemo: the working copy of the shown level's memo, with plain newlines.
// While it has the focus, Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z undo and redo its own text, never
// the map's edits. A memo with a line so long that laying it out would hold the editor up is
// shown read-only, its long lines broken into pieces for the eye only, and given back exactly
// as it came.
class MemoBox : public QPlainTextEdit, public MemoText {
    Q_OBJECT
public:
    explicit MemoBox(QWidget *parent = nullptr);

    QString memoText() const override;
    void setMemoText(const QString &text) override;

    // What memoText() gives once text has been shown, where that is known without showing
    // it: a memo shown read-only comes back as it came, and text of plain characters and
    // line breaks comes back unchanged. Empty when only showing it tells.
    static std::optional<QString> givenBackAfterShowing(const QString &text);
    std::optional<QString> givenBackOnceShown(const QString &text) const override
    {
        return givenBackAfterShowing(text);
    }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::optional<QString> m_shownReadOnly; // the memo as it came, while it is shown broken
};

} // namespace tess
