#pragma once

#include "workspace/tooltypes.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLineEdit;
class QListWidget;

namespace tess {

// 編集 > 検索: a small window beside the main one. As the user types it lists what find
// gives for the text, one row each; choosing a row (a click, or Return on it or in the text
// box for the row marked) hands it to chosen. Escape closes the panel; Down goes from the
// text box to the rows.
class FindPanel : public QWidget {
    Q_OBJECT
public:
    using Find = std::function<std::vector<FoundItem>(const QString &text)>;
    using Chosen = std::function<void(const FoundItem &item)>;
    FindPanel(QWidget *parent, Find find, Chosen chosen);

    // Shows the panel with its text selected, to be typed over.
    void showPanel();
    // Lists again (the map changed); nothing while the panel is hidden.
    void refresh();

    QLineEdit *text = nullptr;
    QListWidget *results = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void list();
    void choose(int row);

    Find m_find;
    Chosen m_chosen;
    std::vector<FoundItem> m_found;
};

} // namespace tess
