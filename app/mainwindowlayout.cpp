#include "app/mainwindow.h"

#include "app/canvaspresenter.h"
#include "app/mainmenu.h"
#include "app/mapview.h"
#include "app/memopanel.h"
#include "app/splitterbar.h"
#include "core/texts.h"
#include "core/twips.h"
#include "display/enlarge.h"
#include "layout/minimumsize.h"
#include "layout/viewsteps.h"
#include "layout/zoomsteps.h"
#include "ui/compasslabel.h"
#include "ui/mapcanvas.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <utility>

namespace tess {

namespace {

constexpr QRgb SplitterLine = 0xFFFFFFFF;

} // namespace

LayoutInputs MainWindow::layoutInputs() const
{
    LayoutInputs in;
    in.clientWidth = toTwips(m_client->width());
    in.clientHeight = toTwips(m_client->height());
    in.outerWidth = toTwips(frameGeometry().width());
    in.paneHeight = m_app.memoPaneHeight;
    if (m_table.hasCurrent()) {
        const MapData &d = m_table.current().data;
        in.map = LayoutMap{d.Tate, d.Yoko, d.Setting[0], d.NowFloor, d.MaxFloor};
    }
    in.doubleView = m_workspace.doubleView();
    in.zoomPercent = m_canvas->zoomStep();
    return in;
}

void MainWindow::SetPosition()
{
    // Setting a bar's maximum or position raises its change event inside the pass; the pass
    // that runs sets every value afresh, so the nested one would change nothing.
    if (m_inLayout)
        return;
    m_inLayout = true;
    m_view->readBars(m_layout);
    m_layout = layOutWindow(layoutInputs(), m_layout);
    applyLayout();
    m_inLayout = false;
}

void MainWindow::applyLayout()
{
    m_lblDir->setVisible(m_layout.compassShown);
    if (m_view->apply(m_layout, m_enlargeAtResize, m_canvas->shownZoom(m_workspace.doubleView())))
        m_enlargeAtResize = false;
    m_hBar->setGeometry(pixels(m_layout.hBar));
    m_hBar->drawTopLine(SplitterLine);
    m_memo->apply(m_layout);
    applyMinimumSize();
}

// The window cannot be made so small that the bottom pane covers the palette or the mode
// indicator. A pane the user drags up over them is the user's choice: once the window is
// shown the minimum never exceeds its present size, so the window never grows by itself.
void MainWindow::applyMinimumSize()
{
    // Before the window is shown, a pane taller than designed (dragged so in an earlier run)
    // does not raise the minimum: the saved window size is restored as it was. Once shown, the
    // minimum follows the pane as it is now, so that shrinking keeps the palette off it.
    const int pane = isVisible() ? m_app.memoPaneHeight : std::min<int>(m_app.memoPaneHeight, DesignedPaneHeightTw);
    const TwipsSize least = minimumClientSize(pane);
    auto wholePixels = [](int twips) { return (twips + TwipsPerPixel - 1) / TwipsPerPixel; };
    QSize size(wholePixels(least.width), wholePixels(least.height));
    if (isVisible())
        size = size.boundedTo(m_client->size());
    if (m_client->minimumSize() != size)
        m_client->setMinimumSize(size);
}

// The wheel moves the bars as dragging them would: each bar that changes runs the layout
// pass through its change event.
void MainWindow::onWheelTurned(QPoint angleDelta, bool shift)
{
    QScrollBar *h = m_view->hScroll;
    QScrollBar *v = m_view->vScroll;
    const WheelMove move =
        m_wheel.turned(angleDelta, shift, QApplication::wheelScrollLines(), h->singleStep(), v->singleStep());
    for (const auto &[bar, units] : {std::pair{h, move.horizontal}, std::pair{v, move.vertical}})
        if (units != 0 && !bar->isHidden())
            bar->setValue(bar->value() + units);
}

void MainWindow::setLargeSteps(int horizontal, int vertical)
{
    if (m_canvas->shownZoom(m_workspace.doubleView()) != UnzoomedPercent) {
        m_canvas->applyZoomSteps(m_workspace.doubleView()); // the zoomed view's steps, scaled from the same 100 % ones
        return;
    }
    m_view->hScroll->setPageStep(horizontal);
    m_view->vScroll->setPageStep(vertical);
}

void MainWindow::SetView()
{
    const bool doubleView = m_workspace.doubleView();
    const ViewChange change =
        viewChange(doubleView, m_table.hasCurrent() ? &m_table.current().data : nullptr, m_app.mode);
    enableZoomItems();
    if (change.steps && !doubleView && m_canvas->zoomStep() != UnzoomedPercent) {
        m_canvas->applyZoomSteps(m_workspace.doubleView());
    } else if (change.steps) {
        m_view->hScroll->setPageStep(change.steps->horizontalLarge);
        m_view->vScroll->setPageStep(change.steps->verticalLarge);
        m_view->hScroll->setSingleStep(change.steps->small);
        m_view->vScroll->setSingleStep(change.steps->small);
    }
    // The double view is laid out before the mode changes, the normal view after.
    if (doubleView) {
        // The pass's new canvas size is drawn as the enlargement straight away; without a new
        // size the canvas is enlarged where it is.
        m_enlargeAtResize = true;
        SetPosition();
        m_workspace.setMode(change.mode);
        if (std::exchange(m_enlargeAtResize, false))
            enlarge2x(m_view->mainDisplay->image());
    } else {
        m_workspace.setMode(change.mode);
        SetPosition();
        DrawLevel();
    }
    m_view->mainDisplay->update();
}

void MainWindow::onSplitterMoved(int buttons, double yTw)
{
    if (buttons != 1)
        return; // only the left button drags, and only it alone
    m_workspace.splitterMoved(yTw);
}

} // namespace tess
