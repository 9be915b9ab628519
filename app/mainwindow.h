#pragma once

#include "core/mapstore.h"
#include "core/routines.h"
#include "display/redrawrecord.h"
#include "layout/layout.h"
#include "display/tilesheets.h"
#include "display/canvasstyle.h"
#include "layout/splitterdrag.h"
#include "layout/wheelsteps.h"
#include "editing/pointer.h"
#include "shell/windowsettings.h"
#include "workspace/workspace.h"

#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace tess {

class CompassLabel;
class MapFileDialog;
class MapSettingsDialog;
class KeyPreview;
class MapCanvas;
class MapViewport;
class MemoBox;
class MemoView;
class MessageBoxPrompts;
class NameTip;
class ImageSurface;
class SplitterBar;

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
    void DrawModeIndicator() override;
    void SetView() override;
    void setLargeSteps(int horizontal, int vertical) override;
    void clearCanvas() override;
    void addMapTab(const QString &caption) override;
    void removeMapTab(int number) override;
    void selectMapTab(int number) override;
    int selectedMapTab() const override;
    void setMapTabCaption(int number, const QString &caption) override;
    // Map number's caption as it was given; its tab shows it through tabBarText.
    QString mapTabCaptionOf(int number) const;
    void hideMapTabs() override;
    void hideFileDialog() override;
    MemoText &memoPane() override;
    Prompts &prompts() override;
    void DrawAround(int col, int row) override;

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
    // Building the window.
    void createControls();
    void createMapArea(QWidget *client);
    void createBottomPane(QWidget *client);
    void createLeftColumn(QWidget *client);
    void createMenu();
    void connectControls();

    // Start-up and the clock.
    void startUp();
    WindowSettings designedSettings() const;
    void applyGeometry(const WindowSettings &settings);
    void settleFrame();
    void tickClock();
    void openHelp();

    // Layout.
    LayoutInputs layoutInputs() const;
    void readControls();
    void applyLayout();
    void resizeCanvas(const QSize &sizePx);
    void applySplitter();
    void applyBottomPane();
    void applyMinimumSize();
    void onWheelTurned(QPoint angleDelta, bool shift);

    // Palette, indicator, splitter, memo tabs, view and picture export.
    void onPalettePressed(int button, double xTw, double yTw);
    void onPaletteMoved(double xTw, double yTw);
    void onIndicatorPressed(int button, double yTw);
    void onKeyDown(int key);
    void onSplitterPressed(int button, double yTw);
    void onSplitterMoved(int buttons, double yTw);
    void onMemoTabChosen();
    void onViewDouble(bool checked);
    void onSavePicture();
    void onSaveAllLevels();

    // The user commands that need a dialog of the window; the rest go to the workspace.
    void onSettings();
    MapFileDialog &fileDialog();
    void applyPointerEffects(const PointerEffects &effects);
    void applyHistory(const HistoryState &state);

    Workspace &m_workspace;
    MapTable &m_table;
    AppState &m_app;
    const ProgramPlaces &m_places;

    CanvasStyle m_canvasStyle; // the canvas's colours and label font
    TileSheets m_sheets;   // FloorPalet and WallPalet
    FullRedrawRecord m_lastRedraw;
    bool m_drawDeferred = false; // while several maps open: the redraw waits for the last
    bool m_drawPending = false;
    void drawPendingLevel();
    QImage m_modeSheet;    // modeButtonPalet
    WindowLayout m_layout;
    bool m_inLayout = false;
    bool m_enlargeAtResize = false; // set while the double view is being laid out
    SplitterDrag m_splitterDrag;
    WheelSteps m_wheel;
    // The saved outer geometry in pixels, and the frame assumed when it was applied: a window
    // manager adds its frame only once the window is shown.
    QRect m_outerWanted;
    QSize m_frameAssumed;
    bool m_settleFrame = false;
    bool m_painted = false; // the window has been drawn once: copies left behind are offered
    QStringList m_startFiles; // then the maps of the command line are opened
    MapFileDialog *m_fileDialog = nullptr; // made at its first use, only hidden afterwards
    MapSettingsDialog *m_settingsDialog = nullptr; // created at its first opening

    std::unique_ptr<MessageBoxPrompts> m_messagePrompts;
    Prompts *m_prompts = nullptr;
    std::function<void()> m_endProgram;
    std::function<bool(const QUrl &)> m_openDocument;
    QTimer m_clock;
    KeyPreview *m_keyPreview = nullptr;

    QWidget *m_client = nullptr;
    QTabWidget *m_mainTab = nullptr;
    MapViewport *m_displayBox = nullptr;
    MapCanvas *m_mainDisplay = nullptr;
    QScrollBar *m_hScroll = nullptr;
    QScrollBar *m_vScroll = nullptr;
    SplitterBar *m_hBar = nullptr;
    QTabWidget *m_tabs = nullptr;
    MemoBox *m_txtMemo = nullptr;
    MemoView *m_memoWeb = nullptr;
    std::array<QPushButton *, 4> m_cmdCngFloor{};
    QLineEdit *m_txtCngFloor = nullptr;
    ImageSurface *m_mainPalet = nullptr;
    CompassLabel *m_lblDir = nullptr;
    ImageSurface *m_modeButton = nullptr;
    NameTip *m_explain = nullptr;

    QAction *m_viewDouble = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_showTime = nullptr;
};

} // namespace tess
