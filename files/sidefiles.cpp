/*
 * Handles a map's side files as one ordered list, in which path, parse result and copy number i
 * all belong to format i. Reading parses the files that are there beside the map, then clears the
 * slot's side data and takes the results in. Backups and copies go through takeSideFiles and
 * writeSideCopies, which must be given the same formats in the same order.
 */
#include "files/sidefiles.h"

#include "core/sidebyside.h"
#include "files/notesformat.h"
#include "files/sidefile.h"

#include <QFile>
#include <memory>

namespace tess {

namespace {

// An empty entry in parsed is a kind with no file. The second half of the parse runs here, one
// kind after another, because all of them write to the same slot. An empty message means there is
// nothing to tell the user.
std::vector<SideProblem> takeParsed(const QStringList &paths, std::vector<std::unique_ptr<SideParse>> &parsed,
                                    MapSlot &slot)
{
    std::vector<SideProblem> problems;
    for (size_t i = 0; i < parsed.size(); ++i)
        if (parsed[i])
            if (QString message = parsed[i]->takeInto(slot); !message.isEmpty())
                problems.push_back(SideProblem{paths[qsizetype(i)], std::move(message)});
    return problems;
}

void clearSides(MapSlot &slot, SideFormats formats)
{
    for (const SideFormat *format : formats)
        format->clear(slot);
}

} // namespace

std::span<const SideFormat *const> sideFormats()
{
    // Both are static because the returned span only points at them: the table and its formats
    // must outlive every caller.
    static const NotesFormat notes;
    static const SideFormat *const formats[] = {&notes};
    return formats;
}

QStringList sideFilePathsOf(const QString &mapPath, SideFormats formats)
{
    QStringList paths;
    for (const SideFormat *format : formats)
        paths << mapPath + format->suffix();
    return paths;
}

QStringList sideFileSuffixes()
{
    QStringList suffixes;
    for (const SideFormat *format : sideFormats())
        suffixes << format->suffix();
    return suffixes;
}

bool isSideFileOf(const QString &path, const QString &mapPath) { return sideFilePathsOf(mapPath).contains(path); }

std::vector<SideProblem> readWithSideFiles(const QString &mapPath, MapSlot &slot, const std::function<bool()> &readMap,
                                           SideFormats formats)
{
    const QStringList paths = sideFilePathsOf(mapPath, formats);
    // Sized before the tasks start, so the vector never moves while they run. Each task writes
    // only its own entry, which is why no lock is needed.
    std::vector<std::unique_ptr<SideParse>> parsed(formats.size());
    std::vector<std::function<void()>> tasks;
    for (size_t i = 0; i < formats.size(); ++i)
        if (sideFileKind(paths[qsizetype(i)]) != SideFileKind::Absent)
            tasks.push_back([&, i] { parsed[i] = formats[i]->parseAt(paths[qsizetype(i)]); });
    bool mapTaken = false;
    const auto readTheMap = [&] { mapTaken = readMap(); };
    // A large side file takes longer than its map: it is parsed on the calling thread, and
    // the map read on the pool, whose thread takes a moment to wake.
    if (tasks.empty()) {
        readTheMap();
    } else {
        tasks.push_back(readTheMap);
        // The tasks refer to local variables, and mapTaken and parsed are read right after, so
        // every task must be finished when this returns.
        runSideBySide(tasks);
    }
    // Clearing waits until readMap is done and comes before takeParsed, which would otherwise lose
    // what it had just put in. It happens for a failed map too.
    clearSides(slot, formats);
    if (!mapTaken)
        return {};
    return takeParsed(paths, parsed, slot);
}

std::vector<SideProblem> readSideFilesInto(const QString &mapPath, MapSlot &slot)
{
    return readWithSideFiles(mapPath, slot, [] { return true; });
}

bool writeCopySideFiles(const MapSlot &slot, const QString &copyPath)
{
    for (const SideFormat *format : sideFormats()) {
        const QString path = copyPath + format->suffix();
        const std::optional<QByteArray> bytes = format->bytesOf(slot);
        const bool done = bytes ? writeFileBytes(path, *bytes) == WriteError::None
                                : !QFile::exists(path) || QFile::remove(path);
        if (!done)
            return false;
    }
    return true;
}

SideCopies takeSideFiles(const QString &mapPath, SideFormats formats)
{
    SideCopies copies;
    for (const QString &path : sideFilePathsOf(mapPath, formats)) {
        std::optional<FileCopy> copy;
        switch (sideFileKind(path)) {
        case SideFileKind::Absent:
            break;
        case SideFileKind::Regular:
            copy = readFileCopy(path, false);
            copies.ok = copies.ok && copy.has_value();
            break;
        case SideFileKind::Link:
        case SideFileKind::Other:
            copies.ok = false;
            break;
        }
        // Pushed for every kind, even after a failure, so that files keeps one entry per format.
        // An empty entry alone does not tell a missing file from one that could not be read: ok
        // does.
        copies.files.push_back(std::move(copy));
    }
    return copies;
}

bool writeSideCopies(const QString &mapTo, const SideCopies &copies, SideFormats formats)
{
    const QStringList paths = sideFilePathsOf(mapTo, formats);
    // A default SideCopies has no entries and is turned away here before anything on disk is
    // touched.
    if (copies.files.size() != size_t(paths.size()))
        return false; // not taken by takeSideFiles
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const std::optional<FileCopy> &copy = copies.files[size_t(i)];
        if (!copy) {
            QFile::remove(paths[i]);
        } else if (writeFileBytesAs(paths[i], copy->bytes, copy->mode) != WriteError::None) {
            // Only entries with a copy were written by this call. If the third of three fails, i
            // is 2, and files 0 and 1 are removed where they had a copy.
            for (qsizetype j = 0; j < i; ++j)
                if (copies.files[size_t(j)])
                    QFile::remove(paths[j]);
            return false;
        }
    }
    return true;
}

void removeSideFilesAt(const QString &mapPath)
{
    for (const QString &path : sideFilePathsOf(mapPath))
        QFile::remove(path);
}

void removeOwnSideFiles(const QString &mapPath)
{
    for (const QString &path : sideFilePathsOf(mapPath))
        removeSideFile(path);
}

} // namespace tess
