#pragma once

#include "workspace/tooltypes.h"

#include <QObject>
#include <functional>

class QPoint;
class QWidget;

namespace tess {

struct AppState;
class FindPanel;
struct MapTable;
class MapView;
class NoteDialog;
class Workspace;
struct MainMenu;

// Notes on cells as the window shows them: the 注記 tool's dialog, the canvas's tooltip and the
// find panel. It follows the workspace's notices of the notes and of the map shown.
class NotesPresenter : public QObject {
public:
    // The dialog and the panel belong to window; the tooltip is view's canvas's; the find
    // item is menu's. shownZoom tells the zoom step the canvas is shown at.
    NotesPresenter(QWidget &window, Workspace &workspace, const MainMenu &menu, MapView &view,
                   std::function<int()> shownZoom);

private:
    // Opens the note dialog of a cell of the shown level (the 注記 tool's click, the walk
    // tool's key); OK or 削除 is one edit of the map.
    void editNoteAt(int col, int row);
    bool showNoteTip(const QPoint &widgetPos, const QPoint &globalPos);
    void showFound(int level, int col, int row, FoundItem::Kind kind);
    void scrollCellIntoView(int col, int row);

    QWidget &m_window;
    Workspace &m_workspace;
    const MapTable &m_table; // read here; the workspace changes it
    const AppState &m_app;
    MapView &m_view;
    std::function<int()> m_shownZoom;
    NoteDialog *m_noteDialog = nullptr; // made at its first use
    FindPanel *m_findPanel = nullptr;   // made at its first use
};

} // namespace tess
