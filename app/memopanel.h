#pragma once

#include "layout/layout.h"

#include <QString>
#include <array>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace tess {

class MemoBox;
class MemoView;

// The memo pane below the splitter: the tabs TEXT and HTML, the memo box txtMemo and the
// HTML view memoWeb, the four level buttons cmdCngFloor and the level text txtCngFloor.
class MemoPanel {
public:
    // The controls, made in client in their stacking order at their designed places.
    MemoPanel(QWidget *client, const WindowLayout &designed);

    QTabWidget *tabs = nullptr;
    MemoBox *txtMemo = nullptr;
    MemoView *memoWeb = nullptr;
    std::array<QPushButton *, 4> cmdCngFloor{};
    QLineEdit *txtCngFloor = nullptr;

    void apply(const WindowLayout &layout);
    // The chosen tab's view: the memo box, or the memo written as a page to htmlPath and shown.
    void showChosenTab(const QString &htmlPath);
};

} // namespace tess
