#include "app/toolspresenter.h"

#include "app/clipboardwatch.h"
#include "app/mainmenu.h"
#include "app/mapview.h"
#include "display/regionoverlay.h"
#include "display/tilesheets.h"
#include "display/walkoverlay.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"
#include "workspace/tooltypes.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>
#include <QSignalBlocker>

namespace tess {

ToolsPresenter::ToolsPresenter(QWidget &window, Workspace &workspace, const MainMenu &menu, MapView &view,
                               const TileSheets &sheets)
    : m_workspace(workspace), m_menu(menu), m_view(view), m_sheets(sheets), m_walk(window, workspace, view)
{
    connectItems();
    // Asking the clipboard may wait for the program that owns it: the watch asks off this
    // thread, once per change of its contents, never on each move of a selection or preview.
    m_clipboard = new ClipboardWatch(RegionMimeType, &window);
    connect(m_clipboard, &ClipboardWatch::changed, this, &ToolsPresenter::apply);
    apply();
    connect(&m_workspace, &Workspace::toolsChanged, this, &ToolsPresenter::apply);
    m_view.mainDisplay->addOverlay([this](QPainter &painter, const QRect &) { paintOverlay(painter); });
    m_walk.connectCanvas();
}

void ToolsPresenter::connectItems()
{
    const MainMenu &m = m_menu;
    MapCanvas *canvas = m_view.mainDisplay;
    canvas->setFocusPolicy(Qt::ClickFocus);
    // A click on the map gives it the keys, so that the edit commands act on the map.
    connect(canvas, &MapCanvas::pointerPressed, canvas, [canvas] { canvas->setFocus(Qt::MouseFocusReason); });
    for (const auto &tool : m_workspace.tools().all()) {
        const ToolInfo info = tool->info();
        QAction *action = m.toolItem(info.name);
        canvas->addAction(action);
        connect(action, &QAction::triggered, this, [this, name = info.name] { m_workspace.chooseTool(name); });
        // Chosen from the menu, a tool of keys takes them at once.
        if (info.takesFocus)
            connect(action, &QAction::triggered, canvas, [canvas] { canvas->setFocus(Qt::OtherFocusReason); });
        if (*info.optionName)
            connect(m.toolItem(info.optionName), &QAction::triggered, this,
                    [this, t = tool.get()](bool on) { m_workspace.setToolOption(*t, on); });
    }
    for (QAction *action : {m.cut, m.copy, m.paste, m.deleteRegion, m.selectAll})
        canvas->addAction(action);
    connect(m.copy, &QAction::triggered, this, [this] { putOnClipboard(m_workspace.copySelection()); });
    connect(m.cut, &QAction::triggered, this, [this] { putOnClipboard(m_workspace.cutSelection()); });
    connect(m.deleteRegion, &QAction::triggered, &m_workspace, &Workspace::deleteSelection);
    connect(m.selectAll, &QAction::triggered, &m_workspace, &Workspace::selectAll);
    connect(m.paste, &QAction::triggered, this, &ToolsPresenter::pasteFromClipboard);
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                    Qt::Key_Down}) {
        auto *shortcut = new QShortcut(QKeySequence(key), canvas, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key] { m_workspace.toolKey(key); });
    }
}

void ToolsPresenter::apply()
{
    const MainMenu &m = m_menu;
    const ToolState &tools = m_workspace.tools();
    const ToolMenuState s = toolMenuState(tools, m_clipboard->offers());
    for (const ToolMenuItem &item : s.items) {
        QAction *action = m.toolItem(item.name);
        action->setEnabled(item.enabled);
        // A switch is set quietly: only the user's own choice of it is a command.
        const QSignalBlocker quiet(item.option ? action : nullptr);
        action->setChecked(item.checked);
    }
    m_walk.apply();
    m.cut->setEnabled(s.cut);
    m.copy->setEnabled(s.copy);
    m.deleteRegion->setEnabled(s.deleteRegion);
    m.selectAll->setEnabled(s.selectAll);
    m.paste->setEnabled(s.paste);
    m_view.mainDisplay->setCursor(tools.tool().cursor());
    // Only what the overlays covered before and cover now is drawn again.
    const QRect overlay = overlayPixels();
    m_view.mainDisplay->updatePicture(m_overlayShown); // in the picture's pixels, whatever the zoom
    m_view.mainDisplay->updatePicture(overlay);
    m_overlayShown = overlay;
}

void ToolsPresenter::putOnClipboard(const QByteArray &text)
{
    const std::optional<Region> region = readRegionText(text);
    if (!region)
        return;
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(RegionMimeType), text);
    data->setText(regionSketch(*region));
    QApplication::clipboard()->setMimeData(data);
}

void ToolsPresenter::pasteFromClipboard()
{
    // The preview's top-left cell is the cell under the pointer when the paste was asked
    // for, or else the top-left visible cell; the widget shows the picture at the zoom, the
    // cells count in its pixels.
    MapCanvas *canvas = m_view.mainDisplay;
    const double toPicture = 100.0 / canvas->zoom();
    QPointF at = QPointF(canvas->mapFromGlobal(QCursor::pos())) * toPicture;
    if (!canvas->rect().contains(canvas->mapFromGlobal(QCursor::pos())))
        at = QPointF(canvas->mapFrom(m_view.displayBox, QPoint(0, 0))) * toPicture + QPointF(MarginPx, MarginPx);
    const int col = std::max(0, int(at.x() - MarginPx) / CellPx);
    const int row = std::max(0, int(at.y() - MarginPx) / CellPx);
    // An owner that offered a region and then gave nothing gets the damaged region's message.
    m_clipboard->fetch([this, col, row](const std::optional<QByteArray> &text) {
        m_workspace.paste(text.value_or(QByteArray()), col, row);
    });
}

QRect ToolsPresenter::overlayPixels() const
{
    const ToolState &tools = m_workspace.tools();
    QRect px;
    const auto cells = [](const CellRect &r) { return cellsPixels(r.col, r.row, r.cols, r.rows); };
    if (!tools.toolsAvailable())
        return px;
    const ToolMarks marks = tools.marks();
    if (marks.preview)
        px |= cells(marks.preview->rect());
    else if (marks.selection)
        px |= cells(*marks.selection);
    if (marks.band)
        px |= cells(*marks.band);
    if (marks.walker)
        px |= walkCursorPixels(marks.walker->col, marks.walker->row);
    return px.adjusted(-2, -2, 2, 2);
}

void ToolsPresenter::paintOverlay(QPainter &painter)
{
    const ToolMarks marks = m_workspace.tools().marks();
    if (const RegionPreview *preview = marks.preview) {
        if (preview->serial != m_previewPictureSerial) {
            const Region &region = preview->region;
            m_previewPicture = regionPreviewPicture(
                m_sheets.floor, PreviewCells{0, 0, region.cols, region.rows, region.floors, region.vWalls, region.hWalls});
            m_previewPictureSerial = preview->serial;
        }
        paintPreviewPicture(painter, m_previewPicture, preview->col, preview->row);
    } else if (const auto &selection = marks.selection) {
        paintSelectionOutline(painter, cellsPixels(selection->col, selection->row, selection->cols, selection->rows));
    }
    if (const auto &band = marks.band)
        paintBandOutline(painter, cellsPixels(band->col, band->row, band->cols, band->rows));
}

} // namespace tess
