#pragma once

#include "core/historystep.h"
#include "editing/region.h"

#include <memory>
#include <optional>

namespace tess {

// The selection before and after an edit of a selected region (a paste placed, a move, a cut
// or a delete); none where there was none.
struct SelectionChange {
    std::optional<CellRect> before;
    std::optional<CellRect> after;
};

// The step of such an edit: the edit's own step (its cells and notes), and the selection on
// each side of it, so that undo and redo can leave the selection on the cells the step names.
class RegionStep final : public HistoryStep {
public:
    RegionStep(std::unique_ptr<HistoryStep> edit, SelectionChange selection)
        : m_edit(std::move(edit)), m_selection(selection)
    {
    }

    int level() const override { return m_edit->level(); }
    void undo(DocumentContext &ctx) override { m_edit->undo(ctx); }
    void redo(DocumentContext &ctx) override { m_edit->redo(ctx); }
    qsizetype bytes() const override { return qsizetype(sizeof(*this)) + BlockBytes + m_edit->bytes(); }

    // The selection once the step is undone (before) or redone (after).
    const std::optional<CellRect> &selection(bool undone) const
    {
        return undone ? m_selection.before : m_selection.after;
    }

private:
    std::unique_ptr<HistoryStep> m_edit;
    SelectionChange m_selection;
};

} // namespace tess
