#include "app/mainwindow.h"

#include "core/rounding.h"
#include "core/texts.h"
#include "layout/minimumsize.h"
#include "layout/viewsteps.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"
#include "ui/compasslabel.h"
#include "app/memobox.h"
#include "app/memoview.h"
#include "app/splitterbar.h"
#include "display/enlarge.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <utility>

namespace tess {

namespace {

constexpr QRgb SplitterLine = 0xFFFFFFFF;


void applyBar(QScrollBar *bar, const ScrollBarLayout &l)
{
    bar->setGeometry(pixels(l.rect));
    bar->setMaximum(l.maximum);
    bar->setValue(l.position);
    bar->setVisible(l.shown);
    bar->raise();
}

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
    in.doubleView = m_viewDouble->isChecked();
    return in;
}

// The bars' state as the user left it: shown or hidden, and where their thumbs are.
void MainWindow::readControls()
{
    m_layout.hScroll.shown = !m_hScroll->isHidden();
    m_layout.hScroll.position = m_hScroll->value();
    m_layout.vScroll.shown = !m_vScroll->isHidden();
    m_layout.vScroll.position = m_vScroll->value();
}

void MainWindow::SetPosition()
{
    // Setting a bar's maximum or position raises its change event inside the pass; the pass
    // that runs sets every value afresh, so the nested one would change nothing.
    if (m_inLayout)
        return;
    m_inLayout = true;
    readControls();
    m_layout = layOutWindow(layoutInputs(), m_layout);
    applyLayout();
    m_inLayout = false;
}

void MainWindow::applyLayout()
{
    m_lblDir->setVisible(m_layout.compassShown);
    m_mainTab->setGeometry(pixels(m_layout.mainTab));
    m_displayBox->setGeometry(pixels(m_layout.displayBox));
    const QRect canvas = pixels(m_layout.mainDisplay);
    resizeCanvas(canvas.size());
    m_mainDisplay->setGeometry(canvas);
    applyBar(m_vScroll, m_layout.vScroll);
    applyBar(m_hScroll, m_layout.hScroll);
    applySplitter();
    applyBottomPane();
    applyMinimumSize();
}

// A new canvas size keeps the drawing at the top-left corner, or, when the double view is
// being entered, shows it enlarged: the same pixels as resizing and then enlarging, drawn
// into the canvas's spare picture without filling or copying it first.
void MainWindow::resizeCanvas(const QSize &sizePx)
{
    if (sizePx == m_mainDisplay->image().size())
        return;
    if (!std::exchange(m_enlargeAtResize, false)) {
        m_mainDisplay->resizeImage(sizePx);
        return;
    }
    enlarge2xInto(m_mainDisplay->image(), m_mainDisplay->spareImage(), sizePx, m_mainDisplay->background());
    m_mainDisplay->showSpare();
}

// The window cannot be made so small that the bottom pane covers the palette or the mode
// indicator. A pane the user drags up over them is the user's choice: once the window is
// shown the minimum never exceeds its present size, so the window never grows by itself.
void MainWindow::applyMinimumSize()
{
    // A pane taller than designed (dragged so in an earlier run) does not raise the minimum:
    // the saved window size is restored as it was.
    const TwipsSize least = minimumClientSize(std::min<int>(m_app.memoPaneHeight, DesignedPaneHeightTw));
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
    const WheelMove move = m_wheel.turned(angleDelta, shift, QApplication::wheelScrollLines(),
                                          m_hScroll->singleStep(), m_vScroll->singleStep());
    for (const auto &[bar, units] : {std::pair{m_hScroll, move.horizontal}, std::pair{m_vScroll, move.vertical}})
        if (units != 0 && !bar->isHidden())
            bar->setValue(bar->value() + units);
}


void MainWindow::applySplitter()
{
    m_hBar->setGeometry(pixels(m_layout.hBar));
    m_hBar->drawTopLine(SplitterLine);
}

void MainWindow::applyBottomPane()
{
    m_tabs->setGeometry(pixels(m_layout.tabs));
    m_txtMemo->setGeometry(pixels(m_layout.txtMemo));
    m_memoWeb->setGeometry(pixels(m_layout.memoWeb));
    for (int i = 0; i < 4; ++i)
        m_cmdCngFloor[i]->setGeometry(pixels(m_layout.cmdCngFloor[i]));
    m_txtCngFloor->setGeometry(pixels(m_layout.txtCngFloor));
    m_txtCngFloor->setText(m_layout.levelText);
}

void MainWindow::setLargeSteps(int horizontal, int vertical)
{
    m_hScroll->setPageStep(horizontal);
    m_vScroll->setPageStep(vertical);
}

void MainWindow::SetView()
{
    const bool doubleView = m_viewDouble->isChecked();
    const ViewChange change =
        viewChange(doubleView, m_table.hasCurrent() ? &m_table.current().data : nullptr, m_app.mode);
    if (change.steps) {
        setLargeSteps(change.steps->horizontalLarge, change.steps->verticalLarge);
        m_hScroll->setSingleStep(change.steps->small);
        m_vScroll->setSingleStep(change.steps->small);
    }
    // The double view is laid out before the mode changes, the normal view after.
    if (doubleView) {
        // The pass's new canvas size is drawn as the enlargement straight away; without a new
        // size the canvas is enlarged where it is.
        m_enlargeAtResize = true;
        SetPosition();
        m_app.mode = change.mode;
        if (std::exchange(m_enlargeAtResize, false))
            enlarge2x(m_mainDisplay->image());
    } else {
        m_app.mode = change.mode;
        SetPosition();
        DrawLevel();
    }
    m_mainDisplay->update();
}

void MainWindow::onViewDouble(bool checked)
{
    if (m_app.mode == ModeNoMap) {
        const QSignalBlocker keep(m_viewDouble);
        m_viewDouble->setChecked(!checked); // the check mark stays as it was
        m_prompts->message(texts::noMapShown());
        return;
    }
    SetView();
}

void MainWindow::onSplitterPressed(int button, double yTw)
{
    if (button == 1)
        m_splitterDrag.pressed(yTw);
}

void MainWindow::onSplitterMoved(int buttons, double yTw)
{
    if (buttons != 1)
        return; // only the left button drags, and only it alone
    const SplitterDrag::Step step = m_splitterDrag.moved(m_app.memoPaneHeight, yTw);
    m_app.memoPaneHeight = step.paneHeight;
    if (step.relayout)
        SetPosition();
}

} // namespace tess
