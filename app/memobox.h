#pragma once

#include "core/memopane.h"

#include <QPlainTextEdit>

namespace tess {

// The memo text box txtMemo: the working copy of the shown level's memo, with plain newlines.
// While it has the focus, Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z undo and redo its own text, never
// the map's edits.
class MemoBox : public QPlainTextEdit, public MemoText {
    Q_OBJECT
public:
    explicit MemoBox(QWidget *parent = nullptr);

    QString memoText() const override { return toPlainText(); }
    void setMemoText(const QString &text) override { setPlainText(text); }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tess
