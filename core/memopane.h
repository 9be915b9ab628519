#pragma once

#include <QString>
#include <optional>

namespace tess {

struct MapTable;

// The memo text box as the store sees it. The box shows lines separated by plain newlines;
// the store keeps CR LF between lines, as the files do.
class MemoText {
public:
    virtual ~MemoText() = default;
    virtual QString memoText() const = 0;
    virtual void setMemoText(const QString &text) = 0;
    // What memoText() gives once text has been shown, where that is known without showing
    // it; empty when only showing it tells. A pane that keeps text as it came gives it back.
    virtual std::optional<QString> givenBackOnceShown(const QString &text) const { return text; }
};

// memo[NowFloor] of the current map <- the box. Does nothing while no map is open.
void StoreMemoPane(MapTable &table, const MemoText &pane);
// The box <- memo[NowFloor] of the current map. Does nothing while no map is open.
void ShowMemoPane(const MapTable &table, MemoText &pane);

QString boxTextToMemo(const QString &boxText);
QString memoToBoxText(const QString &memo);

} // namespace tess
