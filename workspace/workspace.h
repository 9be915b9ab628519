#pragma once

#include "core/canvaschange.h"
#include "core/documentcommands.h"
#include "core/maphistory.h"
#include "core/maplifecycle.h"
#include "core/mapstore.h"
#include "editing/pointer.h"
#include "editing/notesearch.h"
#include "editing/toolstate.h"
#include "files/diskstamp.h"
#include "files/places.h"
#include "layout/splitterdrag.h"
#include "shell/preferences.h"
#include "workspace/openmaps.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <array>
#include <memory>
#include <optional>

namespace tess {

class FileDialogHost;
class HeldMemo;
struct WindowSettings;
class MapSafety;
struct SettingsEntries;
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
    // What the commands work on; the window runs them through the commands below.
    DocumentContext context();

    // The commands.
    void newMap();
    // ファイル > 開く: the file dialog, set up for loading.
    void open(FileDialogHost &dialog);
    // OK (or a double click on a file) in the file dialog: loads or saves the name box's path
    // by the OK caption. True when the name box names a folder for the dialog's lists to show.
    bool fileDialogAccepted(const QString &okCaption, const QString &nameBox, const QString &shownFolder);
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
    // OK of the map settings: the entries stored into the current map, as one step from the
    // record before (a refused OK may have stored the width already). True when every entry
    // was taken, so that the dialog closes.
    bool settingsAccepted(const SettingsEntries &entries);
    // Before the settings dialog opens: a drag under way becomes its own step.
    void settingsOpening() { commitStroke(); }

    // Pointer events on the map canvas (positions in twips); what the window shows after.
    PointerEffects canvasMoved(int buttons, int shift, double xTw, double yTw);
    PointerEffects canvasPressed(int button, int shift, double xTw, double yTw);
    void canvasReleased(int button, int shift, double xTw, double yTw);

    // Recovery copies: one tick of the program's copy timer, the copies an editor that ended
    // without saving left behind (offered once the window is up), and a confirmed exit.
    // A tick is false when a map's copy could not start because its last one is still being
    // written.
    bool recoveryTick();
    void offerRecoveryAtStart();
    QString exitQuestion();
    // A confirmed exit: unsaved maps keep their copies for the next start, memo.html goes and
    // settings.dat keeps the window as it stands (told when it cannot be written).
    void finish(const WindowSettings &windowNow);

    // The program's session (workspacesession.cpp). At start-up: what an export killed in an
    // earlier run left half made is removed, and the window's place and the pane height come
    // from settings.dat over the designed ones (a place off every screen gives way to the
    // designed one); what start-up keeps of them is stored, the place to apply returned.
    WindowSettings startSession(const WindowSettings &designed, const QList<QRect> &screensPx);
    // Start-up's store: the palette offers every kind, wall kind 1 chosen; then no map open.
    void offerEveryKind();
    void startWithoutMaps();
    // ファイル > 画像保存: the canvas as a picture beside the program, its name told.
    void savePicture(const QImage &canvas);

    // The window became active: each open map whose file another program changed since it
    // was read or saved here is told once per change, with the offer to open it again.
    void windowActivated();

    // The one answer to "does this map hold work that is not saved" (its history, its memos,
    // or a copy brought back and not saved since).
    bool unsaved(int slot) const;
    HistoryState historyState() const;

    // The tools beside the pen (workspacetools.cpp). Each edit is one undo step of the
    // current map; the clipboard's text is the window's to carry.
    const ToolState &tools() const { return m_tools; }
    // The tool of that name (ToolInfo::name), when it is available.
    void chooseTool(std::string_view name);
    // The switch of a tool of the list (ToolInfo's option).
    void setToolOption(const Tool &tool, bool on);
    // The whole shown level, and the tool becomes 範囲選択.
    void selectAll();
    // The selection's region as the clipboard's text (regiontext.h); empty when none.
    QByteArray copySelection();
    QByteArray cutSelection();
    void deleteSelection();
    // Starts the paste preview of a clipboard text at a cell; a text that is not a region
    // is refused with a message and changes nothing.
    bool paste(const QByteArray &text, int col, int row);
    // Escape, Return and the arrow keys (Qt key codes) for the selection and a paste waiting;
    // true when used.
    bool toolKey(int key);
    // A press on the palette panel (workspaceview.cpp; twips in the panel): a kind's tile
    // chosen with the left button, the palette drawn again, and the walk tool's trail draws
    // the kinds last chosen.
    void palettePressed(int button, double xTw, double yTw);

    // The view (workspaceview.cpp). 表示 > 2倍表示: the double view on or off; with no map
    // shown, a message and nothing else.
    void toggleDoubleView();
    bool doubleView() const { return m_doubleView; }
    // Shift and Ctrl, or a click on the mode indicator: one of its two toggles flipped.
    void flipModeToggle(int toggle);
    // The mode as the view's routine sets it at its point in the routine's order, as start-up
    // sets it, or as a chord that ran one of our own commands gives back what its key-down
    // flipped.
    void setMode(qint32 mode);
    // The splitter bar's drag (the window hands on the left button's alone): the memo pane's
    // height follows the bar.
    void splitterPressed(double yTw);
    void splitterMoved(double yTw);

    // The walk tool (workspacewalk.cpp). A plain key (Qt key code) that the current tool takes
    // over the map before any shortcut (Tool::takesKey), as the walk tool the keys of its
    // table: true when the tool used it; a key that changes the map is one step.
    bool walkKey(int key);
    // Where the cursor starts on a level it has not stood on yet (the top-left visible cell).
    void walkStart(int col, int row);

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
    // What the window says of the recovery copies: a copy that could not be written (once,
    // naming the map and the reason), or written again; empty when the trouble told is over.
    void recoveryNotice(const QString &text, bool trouble);
    void doubleViewChanged(bool on);
    void modeChanged(qint32 mode); // whoever set it: a toggle, the view, start-up, a chord
    // The memo pane's height changed and the panes follow it (a drag to the lowest height
    // stores that height but leaves the panes where they are, and tells nothing).
    void memoPaneMoved();
    // The maps of one drop start opening; of them, only the map current at the end is drawn,
    // once dropOpened has been told.
    void dropOpening(int files);
    void dropOpened();
    // What an edit beside the specified commands changed on the shown level (an undo or a
    // redo, a tool's edit, a note, a level command), told before the other notices of its
    // command; the window redraws it (redrawChange).
    void canvasChanged(const tess::CanvasChange &change);

private:
    // MapLifecycle: what the commands tell of the maps.
    void mapOpened(int slot) override;
    void mapOpenedFrom(int slot, const ReadFrom &file) override;
    void mapSaved(int slot) override;
    void mapClosed(int slot) override;
    QString unsavedLine(int slot) override;
    bool keepPreviousFile(const QString &path) override;
    void previousFileStays(const QString &path) override;
    bool changedOnDisk(int slot, const QString &path) override;
    QString saveRecordFolder() const override;

    // What belongs to each map follows its record as it comes and goes.
    void followRecords();
    // The map's file as it is on disk now becomes what the map was read from or saved as.
    void stampFile(OpenMap &map);
    // Whether the map's file differs from what it was read from or saved as.
    bool fileChanged(int slot) const;
    // The map of slot closed and opened again from its file, when the file reads as a map.
    void reopen(int slot);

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
    void tellCopyNotices();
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
        quint64 changes = 0; // of the current map's history
    };

    MapTable &m_table;
    AppState &m_app;
    ProgramPlaces m_places;
    Preferences m_preferences;
    std::optional<QStringList> m_recentHeld; // the maps of a drop under way, for the recent files
    WriteJobs &m_jobs;
    EditorRoutines *m_routines = nullptr;
    OpenMaps m_maps; // before everything that keeps something of a map under its id
    MapHistories m_histories;
    PointerPainter m_painter;
    ToolState m_tools;
    NoteFinder m_finder; // the find panel's folded texts, kept between searches
    struct ToolsTold {
        const Tool *tool = nullptr;
        bool available = false;
        std::optional<CellRect> selection;
        std::optional<CellRect> preview;
        std::optional<CellRect> band;
        std::optional<WalkPlace> walk;
        bool trail = false;
        bool operator==(const ToolsTold &) const = default;
    } m_toolsTold;
    std::unique_ptr<MapSafety> m_safety;
    bool m_doubleView = false;
    SplitterDrag m_splitterDrag;
    Told m_told;
    bool m_askingReopen = false;
    bool m_opened = false; // a map opened or closed since the last notice
    // The memo pane as the safety layer and a batch of dropped maps see it: held while the
    // maps of one drop open.
    std::unique_ptr<HeldMemo> m_memo;
    bool m_holdingMemo = false;
    CanvasChange m_canvasChange; // gathered by the command under way, told by tell()
};

} // namespace tess
