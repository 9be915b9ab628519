#include "workspace/workspace.h"

#include "core/historycommands.h"
#include "core/texts.h"
#include "editing/levelcommands.h"
#include "files/defaultsfile.h"
#include "files/filecommands.h"
#include "files/loadsave.h"
#include "safety/mapsafety.h"
#include "safety/recoverystart.h"

namespace tess {

Workspace::Workspace(MapTable &table, AppState &app, const ProgramPlaces &places, WriteJobs &jobs, QObject *parent)
    : QObject(parent), m_table(table), m_app(app), m_places(places), m_preferences(places.dataDir), m_jobs(jobs), m_painter(table, app), m_tools(table, app)
{
}

Workspace::~Workspace() = default;

void Workspace::attach(EditorRoutines &routines)
{
    m_routines = &routines;
    m_safety = std::make_unique<MapSafety>(m_table, routines.memoPane(), m_places.dataDir, m_jobs);
    m_safety->keeper().setHistoryModified([this](int slot) { return m_histories.isModified(slot); });
    // A stroke under way has changed the current map's grids before its step is recorded.
    m_safety->keeper().setContentChanges([this](int slot) -> std::optional<quint64> {
        if (m_painter.dragging() && slot == m_table.currentSlot())
            return std::nullopt;
        return m_histories.changes(slot);
    });
    m_safety->keeper().setChangedLevels([this](int slot, quint64 since) -> std::optional<RecoveryKeeper::LevelChanges> {
        const MapHistory *history = m_histories.of(slot);
        if (!history)
            return std::nullopt;
        return RecoveryKeeper::LevelChanges{history->changes(), history->levelsChangedSince(since)};
    });
}

DocumentContext Workspace::context() { return DocumentContext{m_table, m_app, *m_routines, this}; }

void Workspace::newMap()
{
    DocumentContext ctx = context();
    tess::newMap(ctx, defaultsFileReader(m_places.programDir));
    tell();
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
    DocumentContext ctx = context();
    tess::filesDropped(ctx, paths);
    tell();
}

void Workspace::undo()
{
    commitStroke();
    DocumentContext ctx = context();
    const MapHistory *history = m_table.hasCurrent() ? m_histories.of(m_table.currentSlot()) : nullptr;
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

void Workspace::settingsAccepted(const MapData &before)
{
    recordSettings(m_histories, m_table, before);
    tell();
}

PointerEffects Workspace::canvasMoved(int buttons, int shift, double xTw, double yTw)
{
    if (toolsTakePointer(buttons))
        return toolMoved(buttons, shift, xTw, yTw);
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
    if (toolsTakePointer(button) && !m_painter.dragging()) {
        toolReleased(button, shift, xTw, yTw);
        return;
    }
    recordStroke(m_histories, m_table, m_painter.released(button, shift, xTw, yTw));
    tell();
}

void Workspace::commitStroke() { recordStroke(m_histories, m_table, m_painter.takeStroke()); }

void Workspace::recoveryTick()
{
    m_safety->keeper().tick();
    tell();
}

void Workspace::offerRecoveryAtStart()
{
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
    QString notesProblem;
    if (openMapQuietly(ctx, copy.copyPath, OpenAs{e.mapPath, e.caption, e.shownLevel, e.memoText}, nullptr,
                       &notesProblem)
        != FileOutcome::Done)
        return false;
    if (!notesProblem.isEmpty())
        m_routines->prompts().message(texts::notesReadFailed(notesProblem));
    // Brought back, not saved: no undo leads back to a saved state.
    const int slot = m_table.newestSlot();
    m_safety->keeper().markRestored(slot);
    m_histories.setUnreachableClean(slot);
    return true;
}

QString Workspace::exitQuestion() const { return m_safety->exitQuestion(); }

void Workspace::finish() { m_safety->keeper().finish(); }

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
    m_histories.opened(slot); // a new or loaded map starts with an empty history
    m_tools.walk().mapOpened(slot);
    m_safety->mapOpenedFrom(slot, file);
    if (!file.path.isEmpty() && file.path == m_table.mapPath[slot])
        rememberRecent(slot); // a copy brought back was not opened from its own file
    m_opened = true;
    tell();
}

void Workspace::mapSaved(int slot)
{
    m_histories.setClean(slot);
    m_safety->mapSaved(slot);
    rememberRecent(slot);
    tell();
}

void Workspace::mapClosed(int slot)
{
    m_histories.closed(slot);
    m_tools.walk().mapClosed(slot);
    m_safety->mapClosed(slot);
    m_opened = true;
}

QString Workspace::unsavedLine(int slot) { return m_safety->unsavedLine(slot); }

bool Workspace::keepPreviousFile(const QString &path) { return m_safety->keepPreviousFile(path); }

void Workspace::tell()
{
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
    for (int slot = 0; slot < MaxOpenMaps; ++slot) {
        const bool now = slot < m_table.mapCount && unsaved(slot);
        if (now != m_told.unsaved[size_t(slot)]) {
            m_told.unsaved[size_t(slot)] = now;
            emit unsavedChanged(slot, now);
        }
    }
    tellTools();
}

} // namespace tess
