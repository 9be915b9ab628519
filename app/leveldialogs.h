#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QListWidget;
class QSpinBox;

namespace tess {

// The small dialogs of the level menu. Each is shown window-modal without blocking; OK hands
// the answer to the function given at opening.

// Columns and rows to move the shown level's contents by; the focus starts in the columns
// box, Tab moves to the rows box, Return presses OK. loses tells whether a move would lose
// anything that is not empty, shown as a warning under the boxes.
class ShiftLevelDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShiftLevelDialog(QWidget *parent);
    void ask(std::function<bool(int cols, int rows)> loses, std::function<void(int cols, int rows)> accepted);

    QSpinBox *columns = nullptr;
    QSpinBox *rows = nullptr;
    QLabel *warning = nullptr;

private:
    void updateWarning();

    std::function<bool(int, int)> m_loses;
    std::function<void(int, int)> m_accepted;
};

// A level number 1..levels.
class GoToLevelDialog : public QDialog {
    Q_OBJECT
public:
    explicit GoToLevelDialog(QWidget *parent);
    void ask(int levels, int shownNumber, std::function<void(int number)> accepted);

    QLabel *label = nullptr;
    QSpinBox *number = nullptr;

private:
    std::function<void(int)> m_accepted;
};

// One of the other open maps, listed by tab caption; a map that cannot take a level more is
// listed greyed.
class CopyLevelDialog : public QDialog {
    Q_OBJECT
public:
    explicit CopyLevelDialog(QWidget *parent);
    // targets (slots) and captions side by side; enabled tells which can be chosen.
    void ask(const QList<int> &targets, const QStringList &captions, const QList<bool> &enabled,
             std::function<void(int slot)> accepted);

    QListWidget *maps = nullptr;

private:
    std::function<void(int)> m_accepted;
};

} // namespace tess
