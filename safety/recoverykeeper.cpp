#include "safety/recoverykeeper.h"

#include "core/texts.h"
#include "files/cutlast.h"
#include "files/mapfile.h"
#include "files/sidefiles.h"
#include "safety/mapfingerprint.h"
#include "safety/usedcopy.h"
#include "files/textfile.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QMutexLocker>
#include <algorithm>
#include <cstring>
#include <optional>

namespace tess {

RecoveryKeeper::RecoveryKeeper(const MapTable &table, const MemoText &pane, const QString &folder, WriteJobs &jobs,
                               const MapIds &ids)
    : m_table(table), m_pane(pane), m_ids(ids), m_session(folder, RecoverySession::newId()), m_jobs(jobs)
{
}

RecoveryKeeper::Tracked *RecoveryKeeper::tracked(int slot) { return m_maps.find(m_ids.idAt(slot)); }

const RecoveryKeeper::Tracked *RecoveryKeeper::tracked(int slot) const { return m_maps.find(m_ids.idAt(slot)); }

// The jobs under way write from this keeper's snapshots and report into it.
RecoveryKeeper::~RecoveryKeeper() { m_jobs.waitForAll(); }

void RecoveryKeeper::setHistoryModified(std::function<bool(int)> modified) { m_historyModified = std::move(modified); }

void RecoveryKeeper::setContentChanges(std::function<std::optional<quint64>(int)> changes)
{
    m_contentChanges = std::move(changes);
}

void RecoveryKeeper::setChangedLevels(std::function<std::optional<LevelChanges>(int, quint64)> changed)
{
    m_changedLevels = std::move(changed);
}

// The saved content is compared only while no history tells whether the map changed.
void RecoveryKeeper::markSaved(int slot)
{
    Tracked *found = tracked(slot);
    if (!found)
        return;
    Tracked &t = *found;
    for (size_t level = 0; level < t.savedMemos.size(); ++level)
        t.savedMemos[level] = m_table.mapSlots[slot].levels[level].memo;
    if (!m_historyModified)
        t.savedContent = contentFingerprint(m_table.mapSlots[slot]);
    t.restored = false;
}

// The snapshot's memory is laid out once per open map, and its pages are first touched by
// the writer, ahead of any copy: the system zeroes each page at its first touch, about 3 MB
// a map, which the window's thread would otherwise pay for within one tick. Until the
// writer reports, the map is not copied. A map read from a file is read again there, from
// the same bytes, into the snapshot: it then holds the map as opened, and the first copy
// refreshes only the levels changed since, as later ones do.
void RecoveryKeeper::prepareSnapshot(Tracked &t, const ReadFrom &file)
{
    t.snapshot.reset(new MapSlot); // default-initialised: the grids are not written here
    t.preparing = true;
    m_jobs.post([this, snapshot = t.snapshot, id = t.id, file] {
        // Reading the map touches the pages of its levels; the rest is touched on first use.
        // Only the bytes the map was read from: a file changed since would give another map.
        const std::optional<QByteArray> bytes = file.path.isEmpty() ? std::nullopt : readFileBytes(file.path);
        const bool read = bytes && bytes->size() == file.size && bytesMark(*bytes) == file.mark
            && readMapFile(*bytes, *snapshot) == ReadError::None;
        if (!read) {
            for (Level &level : snapshot->levels) {
                std::memset(level.floorGrid.data(), 0, sizeof level.floorGrid);
                std::memset(level.vWallGrid.data(), 0, sizeof level.vWallGrid);
                std::memset(level.hWallGrid.data(), 0, sizeof level.hWallGrid);
            }
        }
        QMutexLocker locker(&m_outcomesMutex);
        m_prepared.append(Prepared{id, read});
    });
}

void RecoveryKeeper::mapOpened(int slot, const ReadFrom &file)
{
    const MapId map = m_ids.idAt(slot);
    if (map == 0)
        return;
    Tracked &t = m_maps.fresh(map, m_ids);
    t.id = m_nextId++;
    if (m_changedLevels)
        if (const std::optional<LevelChanges> now = m_changedLevels(slot, 0))
            t.openedCount = now->count;
    prepareSnapshot(t, file);
    markSaved(slot);
}

// What the copy fingerprint takes for the map's content. While the history counts the changes
// the count stands for it, and nothing is hashed: a count that moved means a copy is due (an
// undo and a redo write one more copy than needed, which is harmless). Otherwise the
// content's own hash.
size_t RecoveryKeeper::contentMark(int slot) const
{
    if (m_contentChanges)
        if (const std::optional<quint64> changes = m_contentChanges(slot))
            return qHashMulti(0x636f756e74u, *changes); // never mistaken for a hash of the grids
    return contentFingerprint(m_table.mapSlots[slot]);
}

void RecoveryKeeper::mapSaved(int slot)
{
    markSaved(slot);
    if (Tracked *t = tracked(slot))
        removeCopy(*t);
    m_indexStale = true;
}

void RecoveryKeeper::mapClosed(MapId id)
{
    if (Tracked *t = m_maps.find(id))
        removeCopy(*t);
    m_maps.forget(id);
    // The table is still being put in order: the next tick writes the index.
    m_indexStale = true;
}

void RecoveryKeeper::markRestored(int slot)
{
    if (Tracked *t = tracked(slot))
        t->restored = true;
}

// The memo box's text belongs to the shown level of the current map only.
const QString *RecoveryKeeper::shownMemo(int slot, QString &holder) const
{
    if (slot != m_table.currentSlot())
        return nullptr;
    holder = boxTextToMemo(m_pane.memoText());
    return &holder;
}

QString RecoveryKeeper::boxTextOf(int slot) const
{
    if (slot == m_table.currentSlot())
        return m_pane.memoText();
    const MapSlot &s = m_table.mapSlots[slot];
    return memoToBoxText(s.levels[qMin(int(s.data.NowFloor), MaxLevelIndex)].memo);
}

bool RecoveryKeeper::memosDiffer(int slot, const Tracked &saved) const
{
    const MapSlot &s = m_table.mapSlots[slot];
    QString holder;
    const QString *shown = shownMemo(slot, holder);
    const int levels = qMin(int(s.data.MaxFloor) + 1, LevelCapacity);
    for (int level = 0; level < levels; ++level) {
        const QString &memo = shown && level == s.data.NowFloor ? *shown : s.levels[level].memo;
        if (memo != saved.savedMemos[level])
            return true;
    }
    return false;
}

bool RecoveryKeeper::unsaved(int slot) const
{
    if (slot < 0 || slot >= m_table.mapCount || !tracked(slot))
        return false;
    return unsavedWith(slot, m_historyModified ? 0 : contentFingerprint(m_table.mapSlots[slot]));
}

// content: the map's contentFingerprint, needed only while no history is given.
bool RecoveryKeeper::unsavedWith(int slot, size_t content) const
{
    const Tracked &t = *tracked(slot);
    const bool history = m_historyModified ? m_historyModified(slot) : content != t.savedContent;
    return t.restored || history || memosDiffer(slot, t);
}

QStringList RecoveryKeeper::unsavedCaptions() const
{
    QStringList captions;
    for (int slot = 0; slot < m_table.mapCount; ++slot)
        if (unsaved(slot))
            captions << mapTabCaption(m_table.mapPath[slot]);
    return captions;
}

void RecoveryKeeper::record(const Outcome &outcome)
{
    m_maps.forEach([&](MapId map, Tracked &t) {
        if (t.id != outcome.id || !t.pending)
            return;
        t.pending = false;
        if (!t.onDisk)
            return; // the map needs no copy any more: its removal follows the write
        const int slot = m_ids.slotOf(map);
        if (outcome.failure == CopyFailure::None) {
            t.copied = outcome.fingerprint;
            t.hasCopied = true;
            t.failures = 0;
            if (std::exchange(t.failure, CopyFailure::None) != CopyFailure::None)
                m_notices.append({CopyNotice::Kind::Written, texts::copyWrittenNotice(captionOf(slot))});
        } else {
            noteFailure(slot, outcome.failure);
        }
    });
}

// Logged at the second failure in a row: a single one may be a passing moment. The window
// is told at the first, so that what it says agrees with the questions about this map.
void RecoveryKeeper::noteFailure(int slot, CopyFailure failure)
{
    Tracked &t = *tracked(slot);
    if (++t.failures == 2)
        qWarning().noquote() << texts::recoveryCopyFailed(m_session.filePath(m_session.copyName(t.id)));
    if (std::exchange(t.failure, failure) == CopyFailure::None)
        m_notices.append({CopyNotice::Kind::Failed, texts::copyFailedNotice(captionOf(slot), failureReason(failure))});
}

QString RecoveryKeeper::failureReason(CopyFailure failure) const
{
    switch (failure) {
    case CopyFailure::NoFolder:
        return texts::copyNoFolder(m_session.folder());
    case CopyFailure::CannotHold:
        return texts::copyCannotHold();
    default:
        return texts::copyCannotWrite();
    }
}

QString RecoveryKeeper::captionOf(int slot) const
{
    return slot >= 0 && slot < m_table.mapCount ? mapTabCaption(m_table.mapPath[slot]) : QString();
}

bool RecoveryKeeper::lastCopyFailed(int slot) const
{
    const Tracked *t = tracked(slot);
    return t && t->failure != CopyFailure::None;
}

void RecoveryKeeper::takeOutcomes()
{
    QList<Outcome> outcomes;
    QList<Prepared> prepared;
    bool indexFailed = false;
    bool claimFailed = false;
    {
        QMutexLocker locker(&m_outcomesMutex);
        outcomes.swap(m_outcomes);
        prepared.swap(m_prepared);
        std::swap(indexFailed, m_indexFailed);
        std::swap(claimFailed, m_claimFailed);
    }
    if (claimFailed)
        m_claimAsked = false;
    for (const Prepared &p : prepared)
        m_maps.forEach([&](MapId, Tracked &t) {
            if (t.id == p.id && t.preparing) {
                t.preparing = false;
                t.snapshotWhole = p.read;
                t.snapshotCount = t.openedCount;
            }
        });
    if (indexFailed) {
        m_indexBytes.reset();
        m_indexStale = true;
    }
    for (const Outcome &outcome : outcomes)
        record(outcome);
}

void RecoveryKeeper::startCopy(int slot, size_t fingerprint)
{
    Tracked &t = *tracked(slot);
    QString holder;
    const QString *shown = shownMemo(slot, holder);
    // The worker writes from its own copy of the map: the store goes on changing meanwhile.
    // The copy's memory is kept for the map's next copies (never touched while pending).
    // A copy asked for before the writer has made it ready does not wait for it: it takes
    // memory of its own and pays for the first touch itself, once.
    if (t.preparing) {
        t.snapshot.reset(new MapSlot);
        t.preparing = false;
        t.snapshotWhole = false;
    }
    refreshSnapshot(slot);
    const std::shared_ptr<const MapSlot> snapshot = t.snapshot;
    std::optional<LevelMemo> memo;
    if (shown)
        memo = LevelMemo{snapshot->data.NowFloor, *shown};
    const QString path = m_session.filePath(m_session.copyName(t.id));
    const quint64 id = t.id;
    t.pending = true;
    t.onDisk = true;
    m_jobs.post([this, snapshot, memo, path, id, fingerprint] {
        QByteArray bytes;
        const WriteError made = memo ? mapFileBytes(*snapshot, texts::editorVersion(), bytes, *memo)
                                     : mapFileBytes(*snapshot, texts::editorVersion(), bytes);
        CopyFailure failure = CopyFailure::None;
        if (!m_session.held())
            failure = CopyFailure::NoFolder;
        else if (made != WriteError::None)
            failure = CopyFailure::CannotHold;
        else if (!writeCopySideFiles(*snapshot, path) || writeFileBytes(path, bytes) != WriteError::None)
            failure = CopyFailure::CannotWrite;
        {
            QMutexLocker locker(&m_outcomesMutex);
            m_outcomes.append(Outcome{id, fingerprint, failure});
        }
        if (m_outcomesReady)
            m_outcomesReady();
    });
}

// Only what changed since the last refresh is copied again: a copy of six full maps would
// otherwise move about 18 MB within one tick of the window's thread.
void RecoveryKeeper::refreshSnapshot(int slot)
{
    Tracked &t = *tracked(slot);
    const MapSlot &map = m_table.mapSlots[slot];
    const std::optional<LevelChanges> changed = m_changedLevels ? m_changedLevels(slot, t.snapshotCount) : std::nullopt;
    if (!t.snapshotWhole || !changed) {
        copyUsedPart(map, *t.snapshot);
    } else {
        std::bitset<LevelCapacity> levels = changed->levels;
        if (slot == m_table.currentSlot() && map.data.NowFloor < LevelCapacity)
            levels.set(map.data.NowFloor);
        copyUsedLevels(map, *t.snapshot, levels);
    }
    t.snapshotWhole = changed.has_value();
    t.snapshotCount = changed ? changed->count : 0;
}

void RecoveryKeeper::removeCopy(Tracked &t)
{
    if (std::exchange(t.failure, CopyFailure::None) != CopyFailure::None
        && !m_maps.any([](const Tracked &m) { return m.failure != CopyFailure::None; }))
        m_notices.append({CopyNotice::Kind::Over, QString()});
    t.failures = 0;
    if (!t.onDisk)
        return;
    t.onDisk = false;
    t.hasCopied = false;
    const QString path = m_session.filePath(m_session.copyName(t.id));
    m_jobs.post([path] {
        removeSideFilesAt(path);
        QFile::remove(path);
    });
}

// anythingAsked: set when anything was asked of the worker.
bool RecoveryKeeper::startCopies(bool &anythingAsked)
{
    bool changed = false;
    bool allStarted = true;
    for (int slot = 0; slot < m_table.mapCount; ++slot) {
        Tracked *found = tracked(slot);
        if (!found)
            continue;
        Tracked &t = *found;
        if (t.pending) {
            // One copy of a map at a time: its snapshot is the writer's until it reports.
            allStarted = allStarted && !unsaved(slot);
            continue;
        }
        // Without a history the content decides what is unsaved.
        const size_t content = m_historyModified ? 0 : contentFingerprint(m_table.mapSlots[slot]);
        if (!unsavedWith(slot, content)) {
            changed = changed || t.onDisk;
            removeCopy(t);
            continue;
        }
        QString holder;
        const size_t fingerprint = copyFingerprint(m_historyModified ? contentMark(slot) : content, m_table.mapSlots[slot],
                                                   shownMemo(slot, holder), m_table.mapPath[slot]);
        if (t.hasCopied && t.copied == fingerprint)
            continue;
        claimSession(); // with nowhere to write, the copy fails like a failed write
        startCopy(slot, fingerprint);
        changed = true;
    }
    anythingAsked = changed;
    return allStarted;
}

QList<RecoveryEntry> RecoveryKeeper::indexEntries() const
{
    QList<RecoveryEntry> entries;
    for (int slot = 0; slot < m_table.mapCount; ++slot)
        if (const Tracked *t = tracked(slot); t && t->onDisk)
            entries << RecoveryEntry{m_session.copyName(t->id), m_table.mapPath[slot],
                                     mapTabCaption(m_table.mapPath[slot]), m_table.mapSlots[slot].data.NowFloor,
                                     boxTextOf(slot)};
    return entries;
}

// The recovery folder and the lock in it are made on the writer's thread, ahead of the first
// copy: the lock file is synced to disk, a wait of milliseconds the window would otherwise
// have within a tick. A claim that fails is asked again at the next copy.
void RecoveryKeeper::claimSession()
{
    if (m_claimAsked)
        return;
    m_claimAsked = true;
    m_jobs.post([this] {
        if (m_session.claim())
            return;
        QMutexLocker locker(&m_outcomesMutex);
        m_claimFailed = true;
    });
}

void RecoveryKeeper::writeIndex()
{
    if (!m_claimAsked)
        return;
    const QList<RecoveryEntry> entries = indexEntries();
    const QString path = m_session.indexPath();
    const QByteArray bytes = entries.isEmpty() ? QByteArray() : recoveryIndexBytes(entries);
    // Most copies follow strokes, which leave the index as it was: it is written only when
    // it changes, so that a copy costs one file, like a save.
    if (bytes == m_indexBytes)
        return;
    m_indexBytes = bytes;
    if (entries.isEmpty())
        m_jobs.post([path] { QFile::remove(path); });
    else
        m_jobs.post([this, path, bytes] {
            if (m_session.held() && writeFileBytes(path, bytes) == WriteError::None)
                return;
            QMutexLocker locker(&m_outcomesMutex);
            m_indexFailed = true;
        });
}

bool RecoveryKeeper::tick()
{
    takeOutcomes();
    bool asked = false;
    const bool allStarted = startCopies(asked);
    if (asked || m_indexStale)
        writeIndex();
    m_indexStale = false;
    return allStarted;
}

void RecoveryKeeper::flush()
{
    // Writes still under way first: the maps they were for may have changed since.
    m_jobs.waitForAll();
    takeOutcomes();
    tick();
    m_jobs.waitForAll();
    takeOutcomes();
}

void RecoveryKeeper::finish()
{
    flush();
    if (indexEntries().isEmpty())
        QFile::remove(m_session.indexPath());
    m_session.release(); // every job has run: the writer no longer uses the session
    m_claimAsked = false;
}

} // namespace tess
