#pragma once

#include "core/historystep.h"

namespace tess {

// One OK of the map settings: the record before and after it (size, kind names, compass
// switch, sheet names). Undo and redo put one back and reload and redraw as OK does.
class SettingsStep : public HistoryStep {
public:
    SettingsStep(MapData before, MapData after) : m_before(std::move(before)), m_after(std::move(after)) {}

    void undo(DocumentContext &ctx) override { apply(ctx, m_before); }
    void redo(DocumentContext &ctx) override { apply(ctx, m_after); }
    qsizetype bytes() const override;

private:
    static void apply(DocumentContext &ctx, const MapData &record);

    MapData m_before;
    MapData m_after;
};

} // namespace tess
