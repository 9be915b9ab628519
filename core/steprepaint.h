#pragma once

#include "core/documentcommands.h"

#include <vector>

namespace tess {

// How an undone or redone step repaints. In the double view the canvas holds the doubled
// picture, so any change is drawn afresh and doubled again; otherwise only what changed.
// With a change to gather (DocumentContext::changed), the redraws are added to it for the
// window to do afterwards; otherwise they go to the routines at once.

// The local redraw of each cell (keys row * 128 + col, each once).
void repaintCells(DocumentContext &ctx, const std::vector<quint16> &cells);
// A full redraw of the shown level.
void repaintLevel(DocumentContext &ctx);
// The level buttons' showing steps after NowFloor changed: SetPosition, DrawLevel,
// ShowMemoPane, SetView.
void showLevel(DocumentContext &ctx);

} // namespace tess
