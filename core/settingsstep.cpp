#include "core/settingsstep.h"

#include "core/texts.h"

namespace tess {

namespace {

qsizetype textBytes(const QString &text, const QString &shared)
{
    if (text.isEmpty() || text.constData() == shared.constData())
        return 0; // a name both records hold is one block
    return qsizetype(text.capacity() * sizeof(QChar)) + HistoryStep::BlockBytes;
}

// The texts of a record that do not share their block with the other record's.
qsizetype recordTextBytes(const MapData &map, const MapData &other)
{
    qsizetype total = textBytes(map.FloorFileName, other.FloorFileName)
        + textBytes(map.WallFileName, other.WallFileName);
    for (int i = 0; i < NameCount; ++i)
        total += textBytes(map.FloorName[i], other.FloorName[i]) + textBytes(map.WallName[i], other.WallName[i]);
    return total;
}

} // namespace

// The shown and the top level are not the dialog's: they stay as they are now. Sheets that
// no longer load leave the record restored and the pictures the holders had, as a switch
// of maps does, and are reported once the map is redrawn.
void SettingsStep::apply(DocumentContext &ctx, const MapData &record)
{
    if (!ctx.table.hasCurrent())
        return;
    MapData &map = ctx.table.current().data;
    const quint8 shownLevel = map.NowFloor;
    const quint8 topLevel = map.MaxFloor;
    map = record;
    map.NowFloor = shownLevel;
    map.MaxFloor = topLevel;

    const bool sheets = ctx.routines.InitSetting();
    showChangedSettings(ctx);
    if (!sheets)
        ctx.routines.prompts().message(texts::sheetsUnreadable(map.WallFileName, map.FloorFileName));
}

qsizetype SettingsStep::bytes() const
{
    static const MapData none;
    return qsizetype(sizeof(*this)) + BlockBytes + recordTextBytes(m_before, none)
        + recordTextBytes(m_after, m_before);
}

} // namespace tess
