#pragma once

#include "app/windowplacement.h"
#include "core/mapstore.h"
#include "core/routines.h"
#include "display/tilesheets.h"
#include "layout/layout.h"
#include "layout/wheelsteps.h"
#include "workspace/programshell.h"
#include "workspace/workspace.h"

#include <QMainWindow>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

class QPainter;

namespace tess {

class CanvasPresenter;
class ChordFlips;
class CompassLabel;
class GhostOverlay;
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
    void showMapTabs() override;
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
    void connectRedraws();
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
    void setZoom(int percent, QPoint pointer);
    void setZoomAtCentre(int percent);
    void onZoomTurned(int notches, QPoint pointer);
    void enableZoomItems();
    void onSaveAllLevels();
    void onSettings();
    MapFileDialog &fileDialog();
    void applyPointerEffects(const PointerEffects &effects);
    void applyHistory(const HistoryState &state);
    // The toggles and their indicator as they stand, as a way to put them back.
    std::function<void()> modeIndicatorKept();

    Workspace &m_workspace;
    const MapTable &m_table; // the window reads the store; the workspace changes it
    const AppState &m_app;
    const ProgramPlaces &m_places;

    std::unique_ptr<CanvasPresenter> m_canvas; // the level drawn, the palette, the indicator, the zoom
    TileSheets &m_sheets; // the presenter's FloorPalet and WallPalet
    WindowLayout m_layout;
    bool m_inLayout = false;
    bool m_enlargeAtResize = false; // set while the double view is being laid out
    WheelSteps m_wheel;
    Preferences &m_preferences;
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
