// The maps' files as other programs change them while they are open here.
#include "workspace/workspace.h"

#include "core/texts.h"
#include "files/loadsave.h"
#include "files/stagedread.h"
#include "safety/mapsafety.h"

#include <QFileInfo>
#include <memory>

namespace tess {

void Workspace::stampFile(OpenMap &map)
{
    const QString &path = m_table.mapPath[size_t(map.slot)];
    map.known = path.isEmpty() ? std::nullopt : std::optional<DiskStamp>(stampOf(path));
    map.toldChanged.reset();
}

bool Workspace::fileChanged(int slot) const
{
    const OpenMap *map = m_maps.at(slot);
    return map && map->known && stampOf(m_table.mapPath[slot]) != *map->known;
}

bool Workspace::changedOnDisk(int slot, const QString &path)
{
    return path == m_table.mapPath[slot] && fileChanged(slot);
}

QString Workspace::saveRecordFolder() const { return m_safety->saveRecordFolder(); }

void Workspace::windowActivated()
{
    // The question's own box takes the activation and gives it back when it closes.
    if (m_askingReopen || !m_routines)
        return;
    m_askingReopen = true;
    for (int slot = 0; slot < m_table.mapCount; ++slot) {
        if (!fileChanged(slot))
            continue;
        OpenMap &map = *m_maps.at(slot);
        const DiskStamp now = stampOf(m_table.mapPath[slot]);
        if (map.toldChanged == now)
            continue;
        map.toldChanged = now;
        QString question = texts::askReopenChanged(QFileInfo(m_table.mapPath[slot]).fileName());
        if (const QString unsaved = m_safety->unsavedLine(slot); !unsaved.isEmpty())
            question += QLatin1Char('\n') + unsaved;
        if (m_routines->prompts().question(question)) {
            reopen(slot);
            break; // the maps after it have moved down a slot
        }
    }
    m_askingReopen = false;
    tell();
}

void Workspace::reopen(int slot)
{
    const QString path = m_table.mapPath[slot];
    // Read aside first: a file that no longer reads as a map leaves the open map as it is.
    auto scratch = std::make_unique<MapSlot>();
    if (readMapAndSides(path, *scratch).error != ReadError::None) {
        m_routines->prompts().message(texts::readFailed());
        return;
    }
    scratch.reset();
    commitStroke();
    DocumentContext ctx = context();
    if (m_table.currentSlot() != slot) {
        m_routines->selectMapTab(slot + 1);
        switchToSelectedMap(ctx);
    }
    closeCurrentMapUnasked(ctx);
    LoadFile(ctx, path);
}

} // namespace tess
