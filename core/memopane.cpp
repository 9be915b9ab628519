/*
 * Carries the shown level's memo between the store and the text box, converting line ends on the
 * way. Both directions pick the level by NowFloor at the time of the call, so the box has to be
 * stored before NowFloor or the current map changes.
 */
#include "core/memopane.h"

#include "core/mapstore.h"

namespace tess {

QString boxTextToMemo(const QString &boxText)
{
    QString memo = boxText;
    // Folding first keeps an existing CR LF from becoming CR CR LF.
    memo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    memo.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return memo;
}

QString memoToBoxText(const QString &memo)
{
    QString text = memo;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

void StoreMemoPane(MapTable &table, const MemoText &pane)
{
    if (!table.hasCurrent())
        return;
    MapSlot &slot = table.current();
    if (slot.data.NowFloor > MaxLevelIndex)
        return;
    slot.levels[slot.data.NowFloor].memo = boxTextToMemo(pane.memoText());
}

void ShowMemoPane(const MapTable &table, MemoText &pane)
{
    if (!table.hasCurrent())
        return;
    const MapSlot &slot = table.current();
    if (slot.data.NowFloor > MaxLevelIndex)
        return;
    pane.setMemoText(memoToBoxText(slot.levels[slot.data.NowFloor].memo));
}

} // namespace tess
