#pragma once

#include "app/walkpresenter.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

namespace tess {

class ClipboardWatch;
class MapView;
class Workspace;
struct MainMenu;
struct TileSheets;

// The tools beside the pen as the window shows them: the tools menu and the region items of
// the edit menu, the system clipboard, the pointer's shape, the tool keys over the map and
// the overlays over the canvas. It follows the workspace's notices of the tools.
class ToolsPresenter : public QObject {
public:
    // The items are menu's, the canvas is view's; a preview is drawn with sheets' tiles, the
    // walk cursor's cell is read out in window's caption.
    ToolsPresenter(QWidget &window, Workspace &workspace, const MainMenu &menu, MapView &view,
                   const TileSheets &sheets);

private:
    void connectItems();
    void apply();
    void putOnClipboard(const QByteArray &text);
    void pasteFromClipboard();
    void paintOverlay(QPainter &painter);
    QRect overlayPixels() const;

    Workspace &m_workspace;
    const MainMenu &m_menu;
    MapView &m_view;
    const TileSheets &m_sheets;
    QRect m_overlayShown; // where the overlays were last drawn
    ClipboardWatch *m_clipboard = nullptr; // whether the system clipboard holds a region of ours
    QImage m_previewPicture; // the preview under way, drawn once
    int m_previewPictureSerial = 0;
    WalkPresenter m_walk;
};

} // namespace tess
