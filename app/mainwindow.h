#pragma once

#include "app/windowplacement.h"
#include "core/mapstore.h"
#include "core/routines.h"
#include "display/canvasstyle.h"
#include "display/redrawrecord.h"
#include "display/tilesheets.h"
#include "layout/layout.h"
#include "layout/wheelsteps.h"
#include "workspace/programshell.h"
#include "workspace/workspace.h"

#include <QMainWindow>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <future>
#include <memory>

class QPainter;

namespace tess {

class ChordFlips;
class CompassLabel;
class GhostOverlay;
class HeldMemo;
class HelpWindow;
class ImageSurface;
class KeyPreview;
class MapFileDialog;
class MapSettingsDialog;
class MapView;
class MemoPanel;
class MessageBoxPrompts;
class NameTip;
class NotesPresenter;
class SplitterBar;
class ToolsPresenter;
struct MainMenu;

// The editor's main window: the map area with its tabs, viewport and scroll bars, the
// palette and the mode indicator at the left, the splitter and the memo pane below, and the
// menu. It implements the routines that the user commands call after they change the store,
// and hands every user command to the workspace.
class MainWindow : public QMainWindow, public EditorRoutines {
    Q_OBJECT
public:
    explicit MainWindow(Workspace &workspace, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Maps named on the command line: opened as a drop of those files is, once the window
    // has been drawn and copies left behind have been offered.
    void openFilesAsDrop(const QStringList &paths) { m_startFiles = paths; }
    // Opens dropped files; of the maps they bring, only the one shown at the end is drawn.
    void openDroppedFiles(const QStringList &paths);

    // EditorRoutines
    bool InitSetting() override;
    void SetPalet() override;
    void SetPosition() override;
    void DrawLevel() override;
    void DrawAround(int col, int row) override;
    void DrawModeIndicator() override;
    void SetView() override;
    void setLargeSteps(int horizontal, int vertical) override;
    void clearCanvas() override;
    void addMapTab(const QString &caption) override;
    void removeMapTab(int number) override;
    void selectMapTab(int number) override;
    int selectedMapTab() const override;
    void setMapTabCaption(int number, const QString &caption) override;
    void hideMapTabs() override;
    void hideFileDialog() override;
    MemoText &memoPane() override;
    Prompts &prompts() override;

    void changeModeButton(int changeButton);

    // Questions and messages go to this one instead of modal boxes (tests answer them).
    void setPrompts(Prompts *prompts);
    // What a confirmed exit does last; ends the program unless replaced.
    void setEndProgram(std::function<void()> endProgram);
    // How help opens its document; the desktop's handler unless replaced.
    void setDocumentOpener(std::function<bool(const QUrl &)> opener);

    const QImage &canvasImage() const;
    const QImage &paletteImage() const;
    TileSheets &tileSheets() { return m_sheets; }
    // The window's outer geometry in twips, the pane height and the carried text.
    WindowSettings currentSettings() const;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createLeftColumn(QWidget *client);
    void connectMenu();
    void connectControls();
    void connectCanvas();
    void startUp();
    void tickClock();
    void openHelp();
    LayoutInputs layoutInputs() const;
    void applyLayout();
    void applyMinimumSize();
    void onWheelTurned(QPoint angleDelta, bool shift);
    void onPaletteMoved(double xTw, double yTw);
    void onSplitterMoved(int buttons, double yTw);
    // The double view's check mark, set to what the workspace tells.
    void showDoubleView(bool on);
    // The zoom of the editing view (app/mainwindowzoom.cpp).
    void connectZoom();
    int shownZoom() const;
    void setZoom(int percent, QPoint pointer);
    void setZoomAtCentre(int percent);
    void onZoomTurned(int notches, QPoint pointer);
    void applyZoomSteps();
    void enableZoomItems();
    void onSaveAllLevels();
    void onSettings();
    MapFileDialog &fileDialog();
    void applyPointerEffects(const PointerEffects &effects);
    void applyHistory(const HistoryState &state);
    void renderLabelsAside();
    void drawPendingLevel();
    // What a drop of several maps held back (app/mainwindowheldback.cpp), done once for the
    // map current at the end, or before anything is told over the window.
    void refreshHeldBack();
    void paintPalette();
    void paintModeIndicator();
    // The toggles and their indicator as they stand, as a way to put them back.
    std::function<void()> modeIndicatorKept();

    Workspace &m_workspace;
    const MapTable &m_table; // the window reads the store; the workspace changes it
    const AppState &m_app;
    const ProgramPlaces &m_places;

    CanvasStyle m_canvasStyle; // the canvas's colours and label font
    std::future<void> m_labelsAside; // the label glyphs being rendered (renderLabelsAside)
    TileSheets m_sheets;       // FloorPalet and WallPalet
    SheetSources m_sheetSources; // what they were decoded from
    FullRedrawRecord m_lastRedraw;
    bool m_drawDeferred = false; // while several maps open: the redraw waits for the last
    bool m_drawPending = false;
    struct HeldBack {
        bool palette = false;
        bool modeIndicator = false;
    } m_heldBack; // the other refreshes that wait with the redraw
    std::unique_ptr<HeldMemo> m_heldMemo; // the memo box, held while maps open at once
    QImage m_modeSheet; // modeButtonPalet
    WindowLayout m_layout;
    bool m_inLayout = false;
    bool m_enlargeAtResize = false; // set while the double view is being laid out
    WheelSteps m_wheel;
    Preferences &m_preferences;
    int m_zoomPercent = 100; // the step set, kept while the double view shows 100 %
    WindowPlacement m_placement;
    bool m_painted = false;   // the window has been drawn once: copies left behind are offered
    QStringList m_startFiles; // then the maps of the command line are opened
    MapFileDialog *m_fileDialog = nullptr;         // made at its first use, only hidden afterwards
    MapSettingsDialog *m_settingsDialog = nullptr; // created at its first opening

    std::unique_ptr<MessageBoxPrompts> m_messagePrompts;
    Prompts *m_prompts = nullptr;
    std::function<void()> m_endProgram;
    std::function<bool(const QUrl &)> m_openDocument;
    QTimer m_clock;
    KeyPreview *m_keyPreview = nullptr;
    ChordFlips *m_chordFlips = nullptr; // our chords give back what Shift and Ctrl flipped
    QWidget *m_client = nullptr;
    std::unique_ptr<MapView> m_view;
    SplitterBar *m_hBar = nullptr;
    std::unique_ptr<MemoPanel> m_memo;
    ImageSurface *m_mainPalet = nullptr;
    CompassLabel *m_lblDir = nullptr;
    ImageSurface *m_modeButton = nullptr;
    NameTip *m_explain = nullptr;
    std::unique_ptr<MainMenu> m_menu;
    std::unique_ptr<GhostOverlay> m_ghosts; // the adjacent levels shown faintly
    HelpWindow *m_helpWindow = nullptr; // made when a browser first fails to open the help
    std::unique_ptr<ToolsPresenter> m_tools; // the tools over the map, in the menu and on the clipboard
    std::unique_ptr<NotesPresenter> m_notes; // the notes' dialog, tooltip and find panel
};

} // namespace tess
