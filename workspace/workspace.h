#pragma once

#include "core/documentcommands.h"
#include "core/maphistory.h"
#include "core/maplifecycle.h"
#include "core/mapstore.h"
#include "editing/pointer.h"
#include "editing/notesearch.h"
#include "editing/toolstate.h"
#include "files/places.h"
#include "shell/preferences.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>

namespace tess {

class FileDialogHost;
class MapSafety;
class WriteJobs;
struct FoundCopy;

// What the edit menu's undo items show for the current map.
struct HistoryState {
    bool canUndo = false;
    bool canRedo = false;
    bool modified = false;

    bool operator==(const HistoryState &) const = default;
};

// The editor without its widgets: the one store and the application state, the open maps'
// histories, the pointer painter and the safety layer (recovery copies, backups, the
// unsaved-work questions). It offers every user command the window runs and tells what
// changed through its notices; the window draws through the routines it attaches.
//
// It is the one lifecycle of the open maps: the commands tell it when a map opens, is saved
// or closes, and the histories and the recovery copies both follow from here.
class Workspace : public QObject, private MapLifecycle {
    Q_OBJECT
public:
    // The recovery copies are written by jobs, which outlives the workspace.
    Workspace(MapTable &table, AppState &app, const ProgramPlaces &places, WriteJobs &jobs,
              QObject *parent = nullptr);
    ~Workspace() override;

    // The window whose routines the commands call; before any command.
    void attach(EditorRoutines &routines);

    MapTable &table() { return m_table; }
    const MapTable &table() const { return m_table; }
    AppState &app() { return m_app; }
    const ProgramPlaces &places() const { return m_places; }
    // The one holder of preferences.ini, so that a file that cannot be written is told once.
    Preferences &preferences() { return m_preferences; }
    // What the commands of the file dialog and the settings dialog work on.
    DocumentContext context();

    // The commands.
    void newMap();
    void save(FileDialogHost &dialog);
    void saveAs(FileDialogHost &dialog);
    void clearShownLevel();
    void levelButton(int index);
    // The level menu (editing/levelcommands.h): direction +1 up, -1 down; number from 1;
    // targetSlot a slot of another open map.
    void insertLevel();
    void duplicateLevel();
    void deleteLevel();
    void moveLevel(int direction);
    void shiftLevel(int cols, int rows);
    void goToLevel(int number);
    void copyLevelToMap(int targetSlot);
    void mapTabReleased(int button);
    void filesDropped(const QStringList &paths);
    void undo();
    void redo();
    // ファイル > 閉じる: the current map, with the question a right click on its tab asks.
    void closeMap();
    // ファイル > 最近使ったファイル (workspacefiles.cpp): the maps opened from or saved to a
    // file, newest first; one of them opened as the file dialog's 読込 opens it. A file that
    // is no longer there is told and stays in the list.
    QStringList recentFiles() const;
    void openRecent(const QString &path);
    // After one OK of the map settings: one step from the record before.
    void settingsAccepted(const MapData &before);
    // Before the settings dialog opens: a drag under way becomes its own step.
    void settingsOpening() { commitStroke(); }

    // Pointer events on the map canvas (positions in twips); what the window shows after.
    PointerEffects canvasMoved(int buttons, int shift, double xTw, double yTw);
    PointerEffects canvasPressed(int button, int shift, double xTw, double yTw);
    void canvasReleased(int button, int shift, double xTw, double yTw);

    // Recovery copies: one tick of the program's copy timer, the copies an editor that ended
    // without saving left behind (offered once the window is up), and a confirmed exit.
    void recoveryTick();
    void offerRecoveryAtStart();
    QString exitQuestion() const;
    void finish();

    // The one answer to "does this map hold work that is not saved" (its history, its memos,
    // or a copy brought back and not saved since).
    bool unsaved(int slot) const;
    HistoryState historyState() const;

    // The tools beside the pen (workspacetools.cpp). Each edit is one undo step of the
    // current map; the clipboard's text is the window's to carry.
    const ToolState &tools() const { return m_tools; }
    void chooseTool(Tool tool);
    // The whole shown level, and the tool becomes 範囲選択.
    void selectAll();
    // The selection's region as the clipboard's text (regiontext.h); empty when none.
    QByteArray copySelection();
    QByteArray cutSelection();
    void deleteSelection();
    // Starts the paste preview of a clipboard text at a cell; a text that is not a region
    // is refused with a message and changes nothing.
    bool paste(const QByteArray &text, int col, int row);
    // Escape, Return and the arrow keys (Qt key codes) for the tools; true when used.
    bool toolKey(int key);
    // The window changed the mode on its own (the double view): the tools follow.
    void modeChanged() { tell(); }
    // The palette's selection changed: the walk tool's trail draws the kinds last chosen.
    void paletteChosen() { tell(); }

    // The walk tool (workspacewalk.cpp). A key of its table (Qt key codes, no modifier) while
    // it is the tool: true when the tool took it; a key that changes the map is one step.
    bool walkKey(int key);
    // Where the cursor starts on a level it has not stood on yet (the top-left visible cell).
    void walkStart(int col, int row);
    void setTrail(bool on);

    // Notes on cells (workspacenotes.cpp). One edit of a cell's note on the shown level of
    // the current map, as one undo step: a note written or changed, or removed (nullopt);
    // no step when the cell keeps what it had or lies outside the map.
    void setNote(int col, int row, const std::optional<CellNote> &note);
    // The note of a cell of the shown level; null when none (or no map is shown).
    const CellNote *shownNote(int col, int row) const;
    // Asks whether to remove the cell's note, and removes it on yes; nothing without a note.
    void askRemoveNote(int col, int row);
    // The find panel: the matches of text in the current map's notes and memos (the memo box
    // standing for the shown level's memo); none while no map is open.
    std::vector<FoundItem> findInMap(const QString &text);
    // A found row chosen: its level shown as 階へ移動 shows it and, for a note, its cell
    // selected (while the tools are available).
    void showFound(const FoundItem &item);

signals:
    void mapsChanged();                  // a map opened or closed
    void currentMapChanged(int slot);    // -1 when no map is open
    void shownLevelChanged(int level);   // the current map's shown level
    void historyChanged(const tess::HistoryState &state); // of the current map
    void unsavedChanged(int slot, bool unsaved);
    void toolsChanged(); // the tool, the selection, a preview or the rubber band
    // The 注記 tool's left click on a cell of the map: the window opens the note's dialog.
    void noteEditAsked(int col, int row);
    // The current map changed through its history (an edit, an undo or a redo).
    void mapEdited();
    void recentFilesChanged(); // a map was opened from or saved to a file

private:
    // MapLifecycle: what the commands tell of the maps.
    void mapOpened(int slot) override;
    void mapOpenedFrom(int slot, const ReadFrom &file) override;
    void mapSaved(int slot) override;
    void mapClosed(int slot) override;
    QString unsavedLine(int slot) override;
    bool keepPreviousFile(const QString &path) override;

    bool restoreCopy(const FoundCopy &copy);
    // The map of slot, read from or written to its own file, goes first in the recent files.
    void rememberRecent(int slot);
    // A drag under way when a command comes (a key during the drag): what it painted so far
    // is one step, before the command's own.
    void commitStroke();
    // A level menu command: the drag under way committed first, the notices after.
    void levelCommand(const std::function<void(DocumentContext &)> &command);
    // Compares what the notices tell with what was told last, and tells what changed.
    void tell();
    // The tools' part of it: they follow the map and level, and tell what they show.
    void tellTools();
    bool toolsTakePointer(int button) const;
    // While the walk tool is the tool, the caption reads out the cursor's cell.
    void walkCaption(PointerEffects &effects) const;
    PointerEffects toolPressed(int button, int shift, double xTw, double yTw);
    PointerEffects toolMoved(int buttons, int shift, double xTw, double yTw);
    void toolReleased(int button, int shift, double xTw, double yTw);
    // The 注記 tool's click on a cell.
    void notePressed(int button, int col, int row);
    // Writes the edit (its entries and notes) as one step of the current map's history and
    // repaints it.
    void applyEntries(const CellsEdit &edit);

    struct Told {
        int mapCount = -1;
        int currentSlot = -2;
        int shownLevel = -1;
        HistoryState history{false, false, true}; // never the first state, so it is told once
        std::array<bool, MaxOpenMaps> unsaved{};
        quint64 changes = 0; // of the current map's history
    };

    MapTable &m_table;
    AppState &m_app;
    ProgramPlaces m_places;
    Preferences m_preferences;
    WriteJobs &m_jobs;
    EditorRoutines *m_routines = nullptr;
    MapHistories m_histories;
    PointerPainter m_painter;
    ToolState m_tools;
    NoteFinder m_finder; // the find panel's folded texts, kept between searches
    struct ToolsTold {
        Tool tool = Tool::Pen;
        bool available = false;
        std::optional<CellRect> selection;
        std::optional<CellRect> preview;
        std::optional<CellRect> band;
        std::optional<WalkPlace> walk;
        bool trail = false;
        bool operator==(const ToolsTold &) const = default;
    } m_toolsTold;
    std::unique_ptr<MapSafety> m_safety;
    Told m_told;
    bool m_opened = false; // a map opened or closed since the last notice
};

} // namespace tess
