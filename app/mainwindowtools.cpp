#include "app/mainwindow.h"

#include "app/clipboardwatch.h"
#include "app/mainmenu.h"
#include "app/mapview.h"
#include "display/regionoverlay.h"
#include "display/walkoverlay.h"
#include "workspace/tooltypes.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>

// The tools beside the pen as the window shows them: the tools menu and the region items of
// the edit menu, the system clipboard, the pointer's shape and the overlays over the canvas.

namespace tess {

namespace {

// The switch has no default, so a compiler that checks enum cases can point out a new tool; walk
// and pen share the plain arrow.
QCursor toolCursor(Tool tool)
{
    switch (tool) {
    case Tool::Select:
        return Qt::CrossCursor;
    case Tool::Fill:
        return Qt::PointingHandCursor;
    case Tool::Room:
        return Qt::SizeFDiagCursor;
    case Tool::Note:
        return Qt::IBeamCursor;
    case Tool::Walk:
    case Tool::Pen:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

void MainWindow::connectTools()
{
    const MainMenu &m = *m_menu;
    MapCanvas *canvas = m_view->mainDisplay;
    canvas->setFocusPolicy(Qt::ClickFocus);
    // A click on the map gives it the keys, so that the edit commands act on the map.
    connect(canvas, &MapCanvas::pointerPressed, canvas, [canvas] { canvas->setFocus(Qt::MouseFocusReason); });
    const std::pair<QAction *, Tool> tools[] = {
        {m.penTool, Tool::Pen}, {m.selectTool, Tool::Select}, {m.fillTool, Tool::Fill}, {m.roomTool, Tool::Room},
        {m.walkTool, Tool::Walk}, {m.noteTool, Tool::Note}};
    for (const auto &[action, tool] : tools) {
        canvas->addAction(action);
        connect(action, &QAction::triggered, this, [this, tool] { m_workspace.chooseTool(tool); });
    }
    for (QAction *action : {m.cut, m.copy, m.paste, m.deleteRegion, m.selectAll})
        canvas->addAction(action);
    connect(m.copy, &QAction::triggered, this, [this] { putOnClipboard(m_workspace.copySelection()); });
    connect(m.cut, &QAction::triggered, this, [this] { putOnClipboard(m_workspace.cutSelection()); });
    connect(m.deleteRegion, &QAction::triggered, &m_workspace, &Workspace::deleteSelection);
    connect(m.selectAll, &QAction::triggered, &m_workspace, &Workspace::selectAll);
    connect(m.paste, &QAction::triggered, this, &MainWindow::pasteFromClipboard);
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                    Qt::Key_Down}) {
        auto *shortcut = new QShortcut(QKeySequence(key), canvas, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key] { m_workspace.toolKey(key); });
    }
    // Asking the clipboard may wait for the program that owns it: the watch asks off this
    // thread, once per change of its contents, never on each move of a selection or preview.
    m_clipboard = new ClipboardWatch(RegionMimeType, this);
    connect(m_clipboard, &ClipboardWatch::changed, this, &MainWindow::applyTools);
    applyTools();
    connect(&m_workspace, &Workspace::toolsChanged, this, &MainWindow::applyTools);
    canvas->addOverlay([this](QPainter &painter, const QRect &) { paintToolOverlay(painter); });
    connectWalk();
}

void MainWindow::applyTools()
{
    const MainMenu &m = *m_menu;
    const ToolState &tools = m_workspace.tools();
    const bool available = tools.toolsAvailable();
    for (QAction *action : {m.selectTool, m.fillTool, m.roomTool, m.noteTool})
        action->setEnabled(available);
    const Tool tool = tools.tool();
    m.penTool->setChecked(tool == Tool::Pen);
    m.selectTool->setChecked(tool == Tool::Select);
    m.fillTool->setChecked(tool == Tool::Fill);
    m.roomTool->setChecked(tool == Tool::Room);
    m.noteTool->setChecked(tool == Tool::Note);
    applyWalk();
    const bool selected = available && tools.selection().has_value();
    m.cut->setEnabled(selected);
    m.copy->setEnabled(selected);
    m.deleteRegion->setEnabled(selected);
    m.selectAll->setEnabled(available);
    m.paste->setEnabled(available && m_clipboard->offers());
    m_view->mainDisplay->setCursor(toolCursor(tool));
    // Only what the overlays covered before and cover now is drawn again.
    const QRect overlay = toolOverlayPixels();
    m_view->mainDisplay->updatePicture(m_toolOverlayShown); // in the picture's pixels, whatever the zoom
    m_view->mainDisplay->updatePicture(overlay);
    m_toolOverlayShown = overlay;
}

// The text is read back as a region first, and text that is not one leaves the clipboard as it
// was. Two forms are stored: the region format that paste looks for, and a plain text sketch for
// other programs.
void MainWindow::putOnClipboard(const QByteArray &text)
{
    const std::optional<Region> region = readRegionText(text);
    if (!region)
        return;
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(RegionMimeType), text);
    data->setText(regionSketch(*region));
    // The clipboard takes ownership of data. The change it reports runs readClipboard, which
    // updates the paste item.
    QApplication::clipboard()->setMimeData(data);
}

void MainWindow::pasteFromClipboard()
{
    // The preview's top-left cell is the cell under the pointer when the paste was asked
    // for, or else the top-left visible cell; the widget shows the picture at the zoom, the
    // cells count in its pixels.
    MapCanvas *canvas = m_view->mainDisplay;
    const double toPicture = 100.0 / canvas->zoom();
    QPointF at = QPointF(canvas->mapFromGlobal(QCursor::pos())) * toPicture;
    if (!canvas->rect().contains(canvas->mapFromGlobal(QCursor::pos())))
        at = QPointF(canvas->mapFrom(m_view->displayBox, QPoint(0, 0))) * toPicture + QPointF(MarginPx, MarginPx);
    const int col = std::max(0, int(at.x() - MarginPx) / CellPx);
    const int row = std::max(0, int(at.y() - MarginPx) / CellPx);
    // An owner that offered a region and then gave nothing gets the damaged region's message.
    m_clipboard->fetch([this, col, row](const std::optional<QByteArray> &text) {
        m_workspace.paste(text.value_or(QByteArray()), col, row);
    });
}

QRect MainWindow::toolOverlayPixels() const
{
    const ToolState &tools = m_workspace.tools();
    QRect px;
    const auto cells = [](const CellRect &r) { return cellsPixels(r.col, r.row, r.cols, r.rows); };
    if (!tools.toolsAvailable())
        return px;
    // A preview takes the place of the selection, in the same order as in paintToolOverlay; the
    // band is added to either.
    if (tools.preview())
        px |= cells(tools.preview()->rect());
    else if (tools.selection())
        px |= cells(*tools.selection());
    if (tools.band())
        px |= cells(*tools.band());
    // The walk cursor counts here although paintToolOverlay does not draw it, so applyTools
    // redraws its old and new place too.
    if (tools.tool() == Tool::Walk && tools.walk().place())
        px |= walkCursorPixels(tools.walk().place()->col, tools.walk().place()->row);
    // The 2 extra pixels on each side take in lines drawn over the cells' edges: an area of 40 by
    // 40 becomes 44 by 44.
    return px.adjusted(-2, -2, 2, 2);
}

void MainWindow::paintToolOverlay(QPainter &painter)
{
    const ToolState &tools = m_workspace.tools();
    if (!tools.toolsAvailable())
        return;
    if (const auto &preview = tools.preview()) {
        // The preview picture is rendered again only when the serial differs from the last one
        // rendered. Paints with the same serial reuse it, which keeps them quick.
        if (preview->serial != m_previewPictureSerial) {
            const Region &region = preview->region;
            // The region is rendered at cell 0, 0, so the picture does not depend on the preview's
            // place; col and row come in when it is painted below.
            m_previewPicture = regionPreviewPicture(
                m_sheets.floor, PreviewCells{0, 0, region.cols, region.rows, region.floors, region.vWalls, region.hWalls});
            m_previewPictureSerial = preview->serial;
        }
        paintPreviewPicture(painter, m_previewPicture, preview->col, preview->row);
    } else if (const auto &selection = tools.selection()) {
        paintSelectionOutline(painter, cellsPixels(selection->col, selection->row, selection->cols, selection->rows));
    }
    // The band is painted last, so it lies over a preview or selection outline.
    if (const auto &band = tools.band())
        paintBandOutline(painter, cellsPixels(band->col, band->row, band->cols, band->rows));
}

} // namespace tess
