/*
 * Carries a map's side files through one save. The constructor fixes the new bytes and reads the
 * old ones, so it must run before anything is written; write() then works through the sides in
 * order, and putBack() uses the old bytes to undo it. Each side's touched flag links the two, so
 * sides that write() never reached are left alone.
 */
#include "files/sidefilessave.h"

#include "files/textfile.h"

#include <QFileInfo>
#include <algorithm>

namespace tess {

SideFilesSave::SideFilesSave(const MapSlot &slot, const QString &mapPath, SideFormats formats)
{
    for (const SideFormat *format : formats) {
        Side side;
        side.path = mapPath + format->suffix();
        side.kind = sideFileKind(side.path);
        side.bytes = format->bytesOf(slot);
        if (side.kind == SideFileKind::Regular)
            side.old = readSideFile(side.path, MapFileByteLimit);
        m_sides.push_back(std::move(side));
    }
}

bool SideFilesSave::present() const
{
    return std::any_of(m_sides.begin(), m_sides.end(), [](const Side &s) { return s.present(); });
}

QString SideFilesSave::refusal() const
{
    // Asks the disk again rather than using the kind noted by the constructor, and gives the first
    // refusal in table order.
    for (const Side &side : m_sides)
        if (QString line = sideFileRefusal(side.path); !line.isEmpty())
            return line;
    return QString();
}

bool SideFilesSave::changesFiles() const
{
    // Contents are not compared: a side whose new bytes equal the old ones still counts as
    // changed.
    return std::any_of(m_sides.begin(), m_sides.end(), [](const Side &s) { return s.changesFile(); });
}

std::vector<SideChange> SideFilesSave::changes() const
{
    std::vector<SideChange> changes;
    for (const Side &side : m_sides)
        if (side.changesFile())
            changes.push_back(SideChange{QFileInfo(side.path).absoluteFilePath(), side.old,
                                         side.bytes ? std::optional<QByteArray>(contentMark(*side.bytes))
                                                    : std::nullopt});
    return changes;
}

bool SideFilesSave::write(bool &oldFilesStay)
{
    oldFilesStay = true;
    for (size_t i = 0; i < m_sides.size(); ++i) {
        if (m_sides[i].write())
            continue;
        // A side file that could not be replaced is still the old one; those before it go back.
        for (size_t j = 0; j < i; ++j)
            oldFilesStay = m_sides[j].putBack() && oldFilesStay;
        return false;
    }
    return true;
}

bool SideFilesSave::putBack()
{
    bool all = true;
    for (const Side &side : m_sides)
        all = side.putBack() && all;
    return all;
}

bool SideFilesSave::Side::write()
{
    if (!changesFile())
        return true;
    // Set before the attempt, so that a later putBack() also acts on a side whose write reported
    // failure.
    touched = true;
    if (bytes)
        return writeSideFile(path, *bytes) == WriteError::None;
    return removeSideFile(path);
}

bool SideFilesSave::Side::putBack() const
{
    if (!touched)
        return true;
    if (old)
        return writeSideFile(path, *old) == WriteError::None;
    // Nothing lay here when the save began, so going back means removing the new file.
    if (!present())
        return removeSideFile(path);
    return false; // there was a file, and its bytes could not be read
}

} // namespace tess
