#pragma once

#include "core/cellnotes.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tess {

// The note of one cell: 記号 (a marker of up to two characters) and 注記 (a text of several
// lines), with OK, キャンセル and, when the cell has a note, 削除. Shown window-modal without
// blocking. The focus starts in 記号; Tab and Shift+Tab go round the boxes and buttons (the
// text box takes no Tab character); Return in 記号 and Ctrl+Return anywhere press OK. OK hands
// the note the boxes make (none when both are empty), 削除 hands none.
class NoteDialog : public QDialog {
    Q_OBJECT
public:
    explicit NoteDialog(QWidget *parent);
    void ask(const CellNote *note, std::function<void(const std::optional<CellNote> &note)> done);

    QLineEdit *marker = nullptr;
    QPlainTextEdit *text = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *remove = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish(const std::optional<CellNote> &note);

    std::function<void(const std::optional<CellNote> &)> m_done;
};

} // namespace tess
