#pragma once

#include "core/historystep.h"
#include "core/levelcontents.h"

namespace tess {

// A level put in or taken away at one place (insert, duplicate, delete, a level copied in
// from another map): the levels above move, and the step keeps only the one level that
// comes and goes and what the place above the top held. Undo and redo show the level that
// was shown before or after, as the level buttons do.
class LevelPlaceStep : public HistoryStep {
public:
    enum Kind { Added, Removed };
    // contents: the added level, or the level taken away; aboveTop: for an added level what
    // the place above the old top held, empty for a removed one.
    LevelPlaceStep(Kind kind, int at, int shownBefore, int shownAfter, LevelContents contents,
                   LevelContents aboveTop)
        : m_contents(std::move(contents)), m_aboveTop(std::move(aboveTop)), m_kind(kind), m_at(at),
          m_shownBefore(shownBefore), m_shownAfter(shownAfter)
    {
    }

    void undo(DocumentContext &ctx) override;
    void redo(DocumentContext &ctx) override;
    qsizetype bytes() const override;

private:
    void put(DocumentContext &ctx, bool add, int shown);

    LevelContents m_contents;
    LevelContents m_aboveTop;
    Kind m_kind;
    int m_at;
    int m_shownBefore;
    int m_shownAfter;
};

// Two neighbouring levels swapped; the moved level stays shown.
class LevelSwapStep : public HistoryStep {
public:
    LevelSwapStep(int a, int b, int shownBefore, int shownAfter)
        : m_a(a), m_b(b), m_shownBefore(shownBefore), m_shownAfter(shownAfter)
    {
    }

    void undo(DocumentContext &ctx) override { swap(ctx, m_shownBefore); }
    void redo(DocumentContext &ctx) override { swap(ctx, m_shownAfter); }
    qsizetype bytes() const override { return qsizetype(sizeof(*this)) + BlockBytes; }

private:
    void swap(DocumentContext &ctx, int shown);

    int m_a;
    int m_b;
    int m_shownBefore;
    int m_shownAfter;
};

// A level's floors and walls moved by some columns and rows; undo puts back the grids as
// they were, the memo stays as it is now.
class LevelShiftStep : public HistoryStep {
public:
    LevelShiftStep(int level, int cols, int rows, LevelContents before)
        : m_before(std::move(before)), m_level(level), m_cols(cols), m_rows(rows)
    {
    }

    int level() const override { return m_level; }
    void undo(DocumentContext &ctx) override;
    void redo(DocumentContext &ctx) override;
    qsizetype bytes() const override { return qsizetype(sizeof(*this)) + BlockBytes + m_before.bytes(); }

private:
    LevelContents m_before;
    int m_level;
    int m_cols;
    int m_rows;
};

} // namespace tess
