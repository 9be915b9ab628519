#pragma once

#include "core/documentcommands.h"
#include "core/maphistory.h"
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
class MapSafety;
struct FoundCopy;
class MapViewport;
class MemoBox;
class MemoView;
class MessageBoxPrompts;
class NameTip;
class ImageSurface;
class SplitterBar;

// The editor's main window: the map area with its tabs, viewport and scroll bars, the
// palette and the mode indicator at the left, the splitter and the memo pane below, and the
// menu. It implements the routines that the user commands call after they change the store.
class MainWindow : public QMainWindow, public EditorRoutines {
    Q_OBJECT
public:
    MainWindow(MapTable &table, AppState &app, const QString &programDir, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Maps named on the command line: opened as a drop of those files is.
    void openFilesAsDrop(const QStringList &paths) { onFilesDropped(paths); }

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
    void hideMapTabs() override;
    void hideFileDialog() override;
    MemoText &memoPane() override;
    Prompts &prompts() override;
    void DrawAround(int col, int row) override;
    void mapSaved(int number) override;

    // The open maps' undo histories. isModified(n): map n has changes since it was loaded,
    // made or last saved (its grids, levels and settings; memo typing is not a step).
    MapHistories &histories() { return m_histories; }
    bool isModified(int number) const { return m_histories.isModified(number); }

    void changeModeButton(int changeButton);

    // Questions and messages go to this one instead of modal boxes (tests answer them).
    void setPrompts(Prompts *prompts);
    // What a confirmed exit does last; ends the program unless replaced.
    void setEndProgram(std::function<void()> endProgram);
    // How help opens its document; the desktop's handler unless replaced.
    void setDocumentOpener(std::function<bool(const QUrl &)> opener);

    // The recovery copies, backups and unsaved-work questions of this window's maps.
    MapSafety &safety() { return *m_safety; }
    // How often unsaved maps are copied into recovery/ (30 s unless a test says otherwise).
    void setRecoveryInterval(int ms);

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

    // The user commands, wired to the document and file commands.
    void onNewMap();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onClearLevel();
    void onSettings();
    void onMapTabReleased(int button);
    void onLevelButton(int index);
    void onCanvasMoved(int buttons, int shift, double xTw, double yTw);
    void onCanvasPressed(int button, int shift, double xTw, double yTw);
    void onCanvasReleased(int button, int shift, double xTw, double yTw);
    void onFilesDropped(const QStringList &paths);
    DocumentContext context();
    MapFileDialog &fileDialog();

    // Recovery copies: the timer, and the copies an earlier run left behind.
    void startSafety();
    void offerRecoveryAtStart();
    bool restoreCopy(const FoundCopy &copy);
    void applyPointerEffects(const PointerEffects &effects);

    // Undo and redo of map edits.
    void onUndo();
    void onRedo();
    void commitStroke();
    void updateHistoryActions();
    void recordSettingsOk(const MapData &before);

    MapTable &m_table;
    AppState &m_app;
    QString m_programDir;

    CanvasStyle m_canvasStyle; // the canvas's colours and label font
    TileSheets m_sheets;   // FloorPalet and WallPalet
    FullRedrawRecord m_lastRedraw;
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
    PointerPainter m_painter;
    MapHistories m_histories;
    MapFileDialog *m_fileDialog = nullptr; // made at its first use, only hidden afterwards
    MapSettingsDialog *m_settingsDialog = nullptr; // created at its first opening

    std::unique_ptr<MapSafety> m_safety;
    QTimer m_recoveryTimer;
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
