#include "core/steprepaint.h"

namespace tess {

void repaintCells(DocumentContext &ctx, const std::vector<quint16> &cells)
{
    if (ctx.app.mode == ModeDoubleView) {
        repaintLevel(ctx);
        return;
    }
    for (quint16 cell : cells)
        ctx.routines.DrawAround(cell & 0x7F, cell >> 7);
}

void repaintLevel(DocumentContext &ctx)
{
    ctx.routines.DrawLevel();
    if (ctx.app.mode == ModeDoubleView)
        ctx.routines.SetView();
}

void showLevel(DocumentContext &ctx)
{
    ctx.routines.SetPosition();
    ctx.routines.DrawLevel();
    ShowMemoPane(ctx.table, ctx.routines.memoPane());
    ctx.routines.SetView();
}

} // namespace tess
