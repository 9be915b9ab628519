/*
 * Runs the window's commands on the open maps and announces what changed as signals. Commands such
 * as save() build a DocumentContext, hand it to a routine for the work and finish in tell(), which
 * compares the present state with what was last told and emits the differences. Level edits, undo
 * and redo first record the stroke under way, so that history steps keep their order.
 * mapOpenedFrom(), mapSaved() and mapClosed() keep the records, histories and safety layer in step
 * with the table. attach() must come before the commands, which need the routines it sets.
 */
#include "workspace/workspace.h"

#include "core/canvaschange.h"
#include "core/historycommands.h"
#include "core/texts.h"
#include "editing/levelcommands.h"
#include "editing/mapsettings.h"
#include "files/defaultsfile.h"
#include "files/filecommands.h"
#include "files/loadsave.h"
#include "files/saverecord.h"
#include "safety/mapsafety.h"
#include "safety/recoverystart.h"
#include "shell/recentfiles.h"
#include "shell/session.h"
#include "workspace/heldroutines.h"

#include <algorithm>
#include <utility>

namespace tess {

Workspace::Workspace(MapTable &table, AppState &app, const ProgramPlaces &places, WriteJobs &jobs, QObject *parent)
    : QObject(parent), m_table(table), m_app(app), m_places(places), m_preferences(places.dataDir), m_jobs(jobs),
      m_histories(m_maps), m_painter(table, app), m_tools(table, app, m_maps)
{
    followRecords();
}

// The new record is already in place when mapCreated arrives, so its slot can be looked up and
// dereferenced. The deletion notice comes while the old id still finds its record, and what is
// kept under that id is dropped there.
void Workspace::followRecords()
{
    connect(&m_maps, &OpenMaps::mapCreated, this, [this](MapId id) {
        const int slot = m_maps.slotOf(id);
        stampFile(*m_maps.at(slot));
        m_histories.opened(slot); // a new or loaded map starts with an empty history
        m_tools.walk().mapOpened(slot);
    });
    connect(&m_maps, &OpenMaps::mapWillBeDeleted, this, [this](MapId id) {
        m_histories.forget(id);
        m_tools.walk().mapClosed(id);
        // There is no safety layer before attach().
        if (m_safety)
            m_safety->keeper().mapClosed(id);
    });
}

Workspace::~Workspace() = default;

void Workspace::attach(EditorRoutines &routines)
{
    // The order matters: the memo wrapper is built on the routines' memo pane and the safety layer
    // on the wrapper, so that during a drop it reads the held text rather than the box.
    m_routines = &routines;
    m_memo = std::make_unique<HeldMemo>(routines.memoPane(), m_holdingMemo);
    m_safety = std::make_unique<MapSafety>(m_table, *m_memo, m_places.dataDir, m_jobs, m_maps);
    settleInterruptedSaves(m_safety->saveRecordFolder());
    // What a drag under way has painted is unsaved work too: a long stroke is copied while
    // it goes on, before its step is recorded at the release.
    m_safety->keeper().setHistoryModified([this](int slot) {
        return m_histories.isModified(slot) || (slot == m_table.currentSlot() && m_painter.strokeChanged());
    });
    // A stroke under way has changed the current map's grids before its step is recorded.
    m_safety->keeper().setContentChanges([this](int slot) -> std::optional<quint64> {
        // No change count describes grids in the middle of a drag, so none is given for the
        // current map; other slots still answer with theirs.
        if (m_painter.dragging() && slot == m_table.currentSlot())
            return std::nullopt;
        return m_histories.changes(slot);
    });
    m_safety->keeper().setChangedLevels([this](int slot, quint64 since) -> std::optional<RecoveryKeeper::LevelChanges> {
        const MapHistory *history = m_histories.of(slot);
        // Without a history the answer is nullopt rather than an empty list of levels, which would
        // say that nothing changed.
        if (!history)
            return std::nullopt;
        return RecoveryKeeper::LevelChanges{history->changes(), history->levelsChangedSince(since)};
    });
    // Told on the writer's thread: the outcome is taken on this one, as soon as it is free.
    m_safety->keeper().setOutcomesReady([this] {
        // The queued call runs from this object's event loop, not inside the writer's callback,
        // and Qt drops it if the workspace is destroyed first.
        QMetaObject::invokeMethod(this, [this] {
            m_safety->keeper().collect();
            tellCopyNotices();
        }, Qt::QueuedConnection);
    });
}

// Made afresh for each command, because m_routines points to the batch's HeldRoutines while
// dropped files open and to the window otherwise.
DocumentContext Workspace::context() { return DocumentContext{m_table, m_app, *m_routines, this, &m_canvasChange}; }

void Workspace::newMap()
{
    DocumentContext ctx = context();
    tess::newMap(ctx, defaultsFileReader(m_places.programDir));
    tell();
}

void Workspace::open(FileDialogHost &dialog) { openCommand(dialog); }

bool Workspace::fileDialogAccepted(const QString &okCaption, const QString &nameBox, const QString &shownFolder)
{
    DocumentContext ctx = context();
    const FileOutcome outcome = dialogAccepted(ctx, okCaption, nameBox, shownFolder);
    tell();
    // True only for FolderNamed; any other outcome, a failure included, gives false.
    return outcome == FileOutcome::FolderNamed;
}

void Workspace::save(FileDialogHost &dialog)
{
    DocumentContext ctx = context();
    saveCommand(ctx, dialog);
    tell();
}

void Workspace::saveAs(FileDialogHost &dialog)
{
    DocumentContext ctx = context();
    saveAsCommand(ctx, dialog);
    tell();
}

void Workspace::clearShownLevel()
{
    commitStroke();
    DocumentContext ctx = context();
    clearLevelCommand(ctx, m_histories);
    tell();
}

void Workspace::levelButton(int index)
{
    commitStroke();
    DocumentContext ctx = context();
    changeLevel(ctx, m_histories, index);
    tell();
}

void Workspace::insertLevel() { levelCommand([this](DocumentContext &ctx) { insertLevelCommand(ctx, m_histories); }); }

void Workspace::duplicateLevel()
{
    levelCommand([this](DocumentContext &ctx) { duplicateLevelCommand(ctx, m_histories); });
}

void Workspace::deleteLevel() { levelCommand([this](DocumentContext &ctx) { deleteLevelCommand(ctx, m_histories); }); }

void Workspace::moveLevel(int direction)
{
    levelCommand([&](DocumentContext &ctx) { moveLevelCommand(ctx, m_histories, direction); });
}

void Workspace::shiftLevel(int cols, int rows)
{
    levelCommand([&](DocumentContext &ctx) { shiftLevelCommand(ctx, m_histories, cols, rows); });
}

void Workspace::goToLevel(int number)
{
    levelCommand([&](DocumentContext &ctx) { goToLevelCommand(ctx, number); });
}

void Workspace::copyLevelToMap(int targetSlot)
{
    levelCommand([&](DocumentContext &ctx) { copyLevelToMapCommand(ctx, m_histories, targetSlot); });
}

// The common frame of the level commands. The stroke is recorded before the command runs, so its
// step lies below the command's own in the history and undo takes the two back in the right order.
void Workspace::levelCommand(const std::function<void(DocumentContext &)> &command)
{
    commitStroke();
    DocumentContext ctx = context();
    command(ctx);
    tell();
}

void Workspace::mapTabReleased(int button)
{
    DocumentContext ctx = context();
    tess::mapTabReleased(ctx, button);
    tell();
}

void Workspace::filesDropped(const QStringList &paths)
{
    EditorRoutines &window = *m_routines;
    {
        HeldRoutines held(m_table, window, *m_memo, m_holdingMemo); // what the batch draws, drawn once at its end
        m_routines = &held;
        // An engaged but empty list starts the gathering of recent files for the batch; the
        // exchange below ends it. The names then go to the preferences in one call, with at most
        // one recentFilesChanged from here.
        m_recentHeld = QStringList();
        emit dropOpening(int(paths.size()));
        DocumentContext ctx = context();
        tess::filesDropped(ctx, paths);
        const QStringList opened = *std::exchange(m_recentHeld, std::nullopt);
        if (!opened.isEmpty() && recentfiles::rememberAll(m_preferences, opened))
            emit recentFilesChanged();
        // Set back while held is still alive, since the pointer would dangle after the block. The
        // destructor of held then draws what waited, before tell() emits anything.
        m_routines = &window;
        emit dropOpened();
    }
    tell();
}

void Workspace::undo()
{
    // A stroke under way becomes a step of its own here, and is then the first thing undone.
    commitStroke();
    DocumentContext ctx = context();
    const MapHistory *history = m_table.hasCurrent() ? m_histories.of(m_table.currentSlot()) : nullptr;
    // The step is fetched before the undo, because afterwards undoStep() would name an earlier
    // one. The tools are told which step was applied, with true for undone and false, in redo(),
    // for done again.
    if (HistoryStep *step = history ? history->undoStep() : nullptr) {
        undoMapEdit(ctx, m_histories);
        m_tools.stepApplied(*step, true);
    }
    tell();
}

void Workspace::redo()
{
    commitStroke();
    DocumentContext ctx = context();
    const MapHistory *history = m_table.hasCurrent() ? m_histories.of(m_table.currentSlot()) : nullptr;
    if (HistoryStep *step = history ? history->redoStep() : nullptr) {
        redoMapEdit(ctx, m_histories);
        m_tools.stepApplied(*step, false);
    }
    tell();
}

bool Workspace::settingsAccepted(const SettingsEntries &entries)
{
    DocumentContext ctx = context();
    // A copy of the map from before the change, since the table holds the new state by the time
    // recordSettings() is called. With no map open the blank stand-by is never recorded.
    const MapData before = m_table.hasCurrent() ? m_table.current().data : MapData();
    const bool applied = applySettings(ctx, entries);
    if (m_table.hasCurrent()) {
        recordSettings(m_histories, m_table, before);
        tell();
    }
    return applied;
}

PointerEffects Workspace::canvasMoved(int buttons, int shift, double xTw, double yTw)
{
    if (toolsTakePointer(buttons))
        return toolMoved(buttons, shift, xTw, yTw);
    // Painting moves and presses only return their effects; the stroke is recorded and told at the
    // release.
    return m_painter.moved(buttons, shift, xTw, yTw);
}

PointerEffects Workspace::canvasPressed(int button, int shift, double xTw, double yTw)
{
    if (toolsTakePointer(button))
        return toolPressed(button, shift, xTw, yTw);
    return m_painter.pressed(button, shift, xTw, yTw);
}

void Workspace::canvasReleased(int button, int shift, double xTw, double yTw)
{
    // A drag the painter has under way ends in the painter even if the tools would take this
    // button by now; otherwise its stroke would not be recorded here.
    if (toolsTakePointer(button) && !m_painter.dragging()) {
        toolReleased(button, shift, xTw, yTw);
        return;
    }
    recordStroke(m_histories, m_table, m_painter.released(button, shift, xTw, yTw));
    tell();
}

void Workspace::commitStroke() { recordStroke(m_histories, m_table, m_painter.takeStroke()); }

bool Workspace::recoveryTick()
{
    const bool started = m_safety->keeper().tick();
    tell();
    return started;
}

void Workspace::offerRecoveryAtStart()
{
    // The free room is counted at each call, not once, because every copy restored takes a slot.
    RecoveryActions actions{m_routines->prompts(), [this] { return MaxOpenMaps - int(m_table.mapCount); },
                            [this](const FoundCopy &copy) { return restoreCopy(copy); },
                            [this] { m_safety->keeper().flush(); }, m_places.dataDir};
    offerRecovery(m_safety->recoveryFolderPath(), m_safety->keeper().session().id(), actions);
    tell();
}

bool Workspace::restoreCopy(const FoundCopy &copy)
{
    DocumentContext ctx = context();
    const RecoveryEntry &e = copy.entry;
    // The data comes from the copy's path, while the path, caption, level and memo come from its
    // entry. Side problems are shown only after the map has opened; a failed opening returns false
    // without showing them.
    QStringList sideProblems;
    if (openMapQuietly(ctx, copy.copyPath, OpenAs{e.mapPath, e.caption, e.shownLevel, e.memoText}, nullptr,
                       &sideProblems)
        != FileOutcome::Done)
        return false;
    for (const QString &problem : sideProblems)
        m_routines->prompts().message(problem);
    // Brought back, not saved: no undo leads back to a saved state.
    const int slot = m_table.newestSlot();
    m_safety->keeper().markRestored(slot);
    m_histories.setUnreachableClean(slot);
    return true;
}

QString Workspace::exitQuestion() { return m_safety->exitQuestion(); }

void Workspace::finish(const WindowSettings &windowNow)
{
    m_safety->keeper().finish();
    closeSessionTelling(m_places.dataDir, windowNow, m_routines->prompts());
}

bool Workspace::unsaved(int slot) const { return m_safety->keeper().unsaved(slot); }

HistoryState Workspace::historyState() const
{
    if (!m_table.hasCurrent())
        return {};
    const int slot = m_table.currentSlot();
    return HistoryState{canUndoMapEdit(m_table, m_histories), canRedoMapEdit(m_table, m_histories),
                        m_histories.isModified(slot)};
}

void Workspace::mapOpened(int slot) { mapOpenedFrom(slot, ReadFrom{}); }

void Workspace::mapOpenedFrom(int slot, const ReadFrom &file)
{
    // The record comes first: opening it emits mapCreated, which stamps the file and starts an
    // empty history before the safety layer hears of the slot.
    m_maps.open(slot);
    m_safety->mapOpenedFrom(slot, file);
    if (!file.path.isEmpty() && file.path == m_table.mapPath[slot])
        rememberRecent(slot); // a copy brought back was not opened from its own file
    m_opened = true;
    tell();
}

void Workspace::mapSaved(int slot)
{
    // Stamped again so that the file just written here counts as the known one, not as changed by
    // another program.
    if (OpenMap *map = m_maps.at(slot))
        stampFile(*map);
    m_histories.setClean(slot);
    m_safety->mapSaved(slot);
    rememberRecent(slot);
    tell();
}

void Workspace::mapClosed(int slot)
{
    m_maps.close(slot);
    // Only noted here; the next tell() announces it.
    m_opened = true;
}

QString Workspace::unsavedLine(int slot) { return m_safety->unsavedLine(slot); }

bool Workspace::keepPreviousFile(const QString &path) { return m_safety->keepPreviousFile(path); }

void Workspace::previousFileStays(const QString &path) { m_safety->previousFileStays(path); }

// Each value is stored, or the pending one cleared, before its signal goes out, so a receiver that
// leads back into tell() does not get the same change twice.
void Workspace::tell()
{
    if (!m_canvasChange.empty())
        emit canvasChanged(std::exchange(m_canvasChange, CanvasChange{}));
    // Closing one of three maps and opening another leaves the count at 3, so the flag is what
    // gets that change told. It stands first in the condition so that it is cleared every time.
    if (std::exchange(m_opened, false) || m_told.mapCount != m_table.mapCount) {
        m_told.mapCount = m_table.mapCount;
        emit mapsChanged();
    }
    const int current = m_table.hasCurrent() ? m_table.currentSlot() : -1;
    if (current != m_told.currentSlot) {
        m_told.currentSlot = current;
        emit currentMapChanged(current);
    }
    const int level = m_table.hasCurrent() ? m_table.current().data.NowFloor : -1;
    if (level != m_told.shownLevel) {
        m_told.shownLevel = level;
        emit shownLevelChanged(level);
    }
    // The count belongs to the current map, so switching from a map with 5 changes to one with 3
    // emits mapEdited too.
    const quint64 changes = current >= 0 ? m_histories.changes(current) : 0;
    if (changes != m_told.changes) {
        m_told.changes = changes;
        emit mapEdited();
    }
    const HistoryState history = historyState();
    if (!(history == m_told.history)) {
        m_told.history = history;
        emit historyChanged(history);
    }
    // What was told is kept in the map's record, not by slot: when slot 0 closes, the map from
    // slot 1 brings its flag along to slot 0.
    for (int slot = 0; slot < m_table.mapCount; ++slot) {
        OpenMap *map = m_maps.at(slot);
        const bool now = unsaved(slot);
        if (map && now != map->toldUnsaved) {
            map->toldUnsaved = now;
            emit unsavedChanged(slot, now);
        }
    }
    tellTools();
    tellCopyNotices();
}

// Also called on its own when the writer's outcome arrives, so a notice need not wait for the next
// command.
void Workspace::tellCopyNotices()
{
    if (!m_safety)
        return;
    for (const CopyNotice &notice : m_safety->keeper().takeNotices())
        emit recoveryNotice(notice.text, notice.kind == CopyNotice::Kind::Failed);
}

} // namespace tess
