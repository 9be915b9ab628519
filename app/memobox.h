#pragma once

#include "core/memopane.h"

#include <QPlainTextEdit>

namespace tess {

// The memo text box txtMemo: the working copy of the shown level's memo, with plain newlines.
class MemoBox : public QPlainTextEdit, public MemoText {
    Q_OBJECT
public:
    explicit MemoBox(QWidget *parent = nullptr);

    QString memoText() const override { return toPlainText(); }
    void setMemoText(const QString &text) override { setPlainText(text); }
};

} // namespace tess
