/*
 * Joins the workspace's cell notes and map search to the window: a note dialog, a tooltip over the
 * canvas and a find panel. A request to edit a note opens the dialog, whose answer goes back
 * through Workspace::setNote. The panel searches through Workspace::findInMap, and a chosen row
 * comes back through showFound, which also scrolls to the cell when the row is a note. Dialog and
 * panel are made at first use and then kept, so each pointer is tested before it is used.
 */
#include "app/notespresenter.h"

#include "app/findpanel.h"
#include "app/mainmenu.h"
#include "app/mapview.h"
#include "app/notedialog.h"
#include "core/mapstore.h"
#include "layout/scrollinto.h"
#include "workspace/tooltypes.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"
#include "ui/pointercodes.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QScrollBar>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace tess {

namespace {

// The canvas's tooltip events, handed to the window.
class TipFilter : public QObject {
public:
    TipFilter(QObject *parent, std::function<bool(const QPoint &, const QPoint &)> show)
        : QObject(parent), m_show(std::move(show))
    {
    }

protected:
    // A tooltip event ends here whether or not there is a tip, so the canvas's own handling never
    // sees it. Without a tip, one still up from another cell is hidden.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto *help = static_cast<QHelpEvent *>(event);
        if (!m_show(help->pos(), help->globalPos())) {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }

private:
    std::function<bool(const QPoint &, const QPoint &)> m_show;
};

} // namespace

NotesPresenter::NotesPresenter(QWidget &window, Workspace &workspace, const MainMenu &menu, MapView &view,
                               std::function<int()> shownZoom)
    : m_window(window), m_workspace(workspace), m_table(workspace.table()), m_app(workspace.app()), m_view(view),
      m_shownZoom(std::move(shownZoom))
{
    // Queued, so the dialog opens from the event loop and not inside the code that emitted the
    // signal.
    connect(&m_workspace, &Workspace::noteEditAsked, this, &NotesPresenter::editNoteAt, Qt::QueuedConnection);
    MapCanvas *canvas = m_view.mainDisplay;
    // The canvas owns the filter, but the filter calls back into this presenter, which must
    // therefore live as long as the canvas gets tooltip events.
    canvas->installEventFilter(
        new TipFilter(canvas, [this](const QPoint &at, const QPoint &global) { return showNoteTip(at, global); }));
    connect(menu.find, &QAction::triggered, this, [this] {
        if (!m_findPanel)
            m_findPanel = new FindPanel(
                &m_window, [this](const QString &text) { return m_workspace.findInMap(text); },
                [this](const FoundItem &item) { showFound(item.level, item.col, item.row, item.kind); });
        m_findPanel->showPanel();
    });
    // The rows follow the map: an edit, an undo, another map or level.
    const auto refresh = [this] {
        // Until the first Find there is no panel, and the signals do nothing.
        if (m_findPanel)
            m_findPanel->refresh();
    };
    connect(&m_workspace, &Workspace::mapEdited, this, refresh);
    connect(&m_workspace, &Workspace::currentMapChanged, this, refresh);
    connect(&m_workspace, &Workspace::shownLevelChanged, this, refresh);
    connect(&m_workspace, &Workspace::mapsChanged, this, refresh);
}

void NotesPresenter::editNoteAt(int col, int row)
{
    if (!m_workspace.tools().toolsAvailable())
        return;
    if (!m_noteDialog)
        m_noteDialog = new NoteDialog(&m_window);
    // ask returns while the dialog is still open, so slot and level are copied now and compared
    // when the answer comes; if either differs, the answer is dropped instead of landing in the
    // same cell of another map or level.
    const int slot = m_table.currentSlot();
    const int level = m_table.current().data.NowFloor;
    m_noteDialog->ask(m_workspace.shownNote(col, row), [this, slot, level, col, row](const std::optional<CellNote> &note) {
        // The dialog is window-modal: the map and level stay, unless a command came by the keys.
        if (m_table.hasCurrent() && m_table.currentSlot() == slot && m_table.current().data.NowFloor == level)
            m_workspace.setNote(col, row, note);
    });
}

bool NotesPresenter::showNoteTip(const QPoint &widgetPos, const QPoint &globalPos)
{
    MapCanvas *canvas = m_view.mainDisplay;
    // The canvas reports the pointer unzoomed; its tooltip event does not.
    const double toPicture = 100.0 / canvas->zoom();
    // At zoom 200 a pointer at widget x 90 becomes picture x 45 before it is turned into twips.
    const QString tip = noteTipAt(m_table, m_app, pixelsToTwips(widgetPos.x() * toPicture),
                                  pixelsToTwips(widgetPos.y() * toPicture));
    if (tip.isEmpty())
        return false;
    // Plain text, whatever it holds: no markup is read from a note.
    QToolTip::showText(globalPos, Qt::convertFromPlainText(tip, Qt::WhiteSpacePre), canvas);
    return true;
}

void NotesPresenter::showFound(int level, int col, int row, FoundItem::Kind kind)
{
    FoundItem item;
    item.kind = kind;
    item.level = level;
    item.col = col;
    item.row = row;
    // The workspace goes first, so that the scrolling below reads the bars as this call left them.
    m_workspace.showFound(item);
    if (kind == FoundItem::Kind::Note)
        scrollCellIntoView(col, row);
}

void NotesPresenter::scrollCellIntoView(int col, int row)
{
    if (!m_table.hasCurrent())
        return;
    // The canvas as shown: twice as large in the double view, else at the zoom step.
    const int percent = (m_workspace.doubleView() ? 200 : m_shownZoom());
    // Multiplies before dividing, so whole-number division loses less than one twip: at 200
    // percent, 10 pixels give 20 * TwipsPerPixel.
    const auto shownTw = [percent](int pixels) { return pixels * TwipsPerPixel * percent / 100; };
    const int shownCellTw = shownTw(CellPx);
    const QSize view = m_view.displayBox->size();
    QScrollBar *h = m_view.hScroll;
    QScrollBar *v = m_view.vScroll;
    // The bars are children of the viewport and cover part of it, so a shown bar's thickness is
    // taken off: a width of 500 with a bar of 17 leaves 483 pixels.
    const int viewWidth = (view.width() - (v->isHidden() ? 0 : v->width())) * TwipsPerPixel;
    const int viewHeight = (view.height() - (h->isHidden() ? 0 : h->height())) * TwipsPerPixel;
    // Each bar that moves runs the layout pass through its change event.
    if (!h->isHidden())
        h->setValue(centredPositionShowing(h->value(), h->maximum(), shownTw(MarginPx + col * CellPx), shownCellTw, viewWidth));
    // The bar's state, value and maximum are read only now, after any layout pass the horizontal
    // move ran, while viewHeight dates from before it. Row 3 starts at MarginPx + 3 * CellPx,
    // scaled like the cell size.
    if (!v->isHidden())
        v->setValue(centredPositionShowing(v->value(), v->maximum(), shownTw(MarginPx + row * CellPx), shownCellTw, viewHeight));
}

} // namespace tess
