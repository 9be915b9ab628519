#pragma once

#include "core/historystep.h"
#include "core/levelcontents.h"

namespace tess {

// The ">" button added a level above the top one. Undo takes it away again and shows the
// level shown before; redo adds it again with the memo it had when it was taken away.
class AddLevelStep : public HistoryStep {
public:
    // before: what the slot held on the new level's place (a level above the top keeps old
    // contents until it is added), put back on undo so the store is as it was.
    AddLevelStep(int shownBefore, int shownAfter, int added, LevelContents before)
        : m_before(std::move(before)), m_shownBefore(shownBefore), m_shownAfter(shownAfter), m_added(added)
    {
    }

    void undo(DocumentContext &ctx) override;
    void redo(DocumentContext &ctx) override;
    qsizetype bytes() const override;

private:
    LevelContents m_before;
    QString m_memo; // the added level's memo when it was taken away
    int m_shownBefore;
    int m_shownAfter;
    int m_added;
};

} // namespace tess
