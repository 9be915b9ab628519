#include "core/steprepaint.h"

#include "core/canvaschange.h"

namespace tess {

void repaintCells(DocumentContext &ctx, const std::vector<quint16> &cells)
{
    // A local redraw draws a cell's neighbourhood; past a share of the map's cells one full
    // redraw costs less (a paste or fill of a large area).
    constexpr size_t ManyCells = 256;
    const bool many = cells.size() > ManyCells && ctx.table.hasCurrent()
        && cells.size() * 9 >= size_t(ctx.table.current().data.Tate) * ctx.table.current().data.Yoko;
    if (ctx.app.mode == ModeDoubleView || many) {
        repaintLevel(ctx);
        return;
    }
    if (ctx.changed) {
        ctx.changed->addCells(cells);
        return;
    }
    for (quint16 cell : cells)
        ctx.routines.DrawAround(cell & 0x7F, cell >> 7);
}

void repaintLevel(DocumentContext &ctx)
{
    if (ctx.changed) {
        ctx.changed->addLevel(ctx.app.mode == ModeDoubleView);
        return;
    }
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
