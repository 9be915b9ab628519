#pragma once

#include "core/historystep.h"
#include "core/levelcontents.h"

namespace tess {

// Edit > Clear map answered Yes: the level's grids and memo as they were before, and the
// memo box's text at that moment (the box is the working copy of the shown level's memo and
// keeps its text through the clear).
class ClearStep : public HistoryStep {
public:
    ClearStep(int level, LevelContents before, QString paneText)
        : m_before(std::move(before)), m_paneText(std::move(paneText)), m_level(level)
    {
    }

    int level() const override { return m_level; }
    // Puts the grids and the memo back, the memo box showing its text of before the clear.
    void undo(DocumentContext &ctx) override;
    // Clears again, as the command does: the memo box keeps its text.
    void redo(DocumentContext &ctx) override;
    qsizetype bytes() const override;

private:
    LevelContents m_before;
    QString m_paneText;
    int m_level;
};

} // namespace tess
