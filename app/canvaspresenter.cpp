/*
 * Draws the current map from the store into surfaces that attach() hands over, so attach() must
 * come before any call that draws or sets scroll steps. loadSheets() fills the sheets that palette
 * and level drawing read. A full redraw leaves a record by which an identical one is skipped,
 * while redrawAround() paints and updates only the area about one cell.
 */
#include "app/canvaspresenter.h"

#include "app/ghostoverlay.h"
#include "app/mapview.h"
#include "display/modeindicator.h"
#include "display/renderer.h"
#include "layout/zoomsteps.h"
#include "ui/imagesurface.h"
#include "ui/mapcanvas.h"
#include "workspace/drawingrules.h"

#include <QScrollBar>
#include <QTabWidget>
#include <system_error>

namespace tess {

CanvasPresenter::CanvasPresenter(const MapTable &table, const AppState &app, const QString &programDir,
                                 CanvasStyle style)
    : m_table(table), m_app(app), m_programDir(programDir), m_style(std::move(style))
{
}

CanvasPresenter::~CanvasPresenter() = default;

void CanvasPresenter::attach(MapView &view, ImageSurface &palette, ImageSurface &modeButton)
{
    m_view = &view;
    m_palette = &palette;
    m_modeButton = &modeButton;
}

bool CanvasPresenter::loadSheets()
{
    if (!m_table.hasCurrent())
        return false;
    return loadTileSheets(m_programDir, m_table.current().data, m_sheets, m_sheetSources);
}

void CanvasPresenter::paintPalette()
{
    drawPalette(m_palette->image(), m_sheets, m_app);
    m_palette->update();
}

void CanvasPresenter::paintModeIndicator(QRgb background)
{
    // The tess:: is needed: inside the class the bare name finds this method, not the free
    // function. A false result hides the button.
    const bool shown = tess::paintModeIndicator(m_modeButton->image(), m_modeSheet, m_app.mode, background);
    m_modeButton->setVisible(shown);
    m_modeButton->update();
}

void CanvasPresenter::drawLevel()
{
    if (!m_table.hasCurrent())
        return;
    const MapSlot &slot = m_table.current();
    QImage &canvas = m_view->mainDisplay->image();
    // A level switch redraws twice (its own redraw, then the view's); the second would repeat
    // the first pixel for pixel.
    if (!m_lastRedraw.wouldRepeat(canvas, m_sheets, slot, slot.data.NowFloor, m_style)) {
        tess::paintLevel(canvas, m_sheets, slot, slot.data.NowFloor, m_style);
        m_lastRedraw.drawn(canvas, m_sheets, slot, slot.data.NowFloor, m_style);
    }
    m_view->mainDisplay->update();
    m_view->mainTab->show();
    // Done even when the redraw was skipped; the overlay finds out for itself whether its picture
    // changed.
    if (m_ghosts)
        m_ghosts->refresh();
}

void CanvasPresenter::redrawAround(int col, int row)
{
    if (!m_table.hasCurrent())
        return;
    const MapSlot &slot = m_table.current();
    const QRect touched =
        tess::paintAround(m_view->mainDisplay->image(), m_sheets, slot, slot.data.NowFloor, col, row, m_style);
    m_view->mainDisplay->updatePicture(touched);
}

void CanvasPresenter::clearCanvas()
{
    m_view->mainDisplay->clear();
    if (m_ghosts)
        m_ghosts->refresh();
}

void CanvasPresenter::renderLabelsAside()
{
    // The future stays valid after a successful launch, because nothing calls get() on it, so
    // later calls end here. After a failed launch it is still invalid and the next call tries
    // again.
    if (m_labelsAside.valid())
        return;
    try {
        // The thread works on its own copy of glyphs, not on m_style. A future from std::async
        // waits for its task when destroyed, so destroying the presenter can block until the
        // labels are done.
        m_labelsAside = std::async(std::launch::async, [glyphs = m_style.glyphs] { glyphs.get(); });
    } catch (const std::system_error &) {
        // No thread to be had: the first draw renders them.
    }
}

void CanvasPresenter::holdBackResizes(bool hold) { m_view->mainDisplay->holdBackResizes(hold); }

// With a step of 200 set, the single view gets 200 and the double view UnzoomedPercent.
int CanvasPresenter::shownZoom(bool doubleView) const { return doubleView ? UnzoomedPercent : m_zoomPercent; }

void CanvasPresenter::applyZoomSteps(bool doubleView)
{
    if (!m_table.hasCurrent())
        return;
    const MapData &d = m_table.current().data;
    const ScrollSteps steps = zoomedViewSteps(shownZoom(doubleView), d.Yoko, d.Tate);
    m_view->hScroll->setPageStep(steps.horizontalLarge);
    m_view->vScroll->setPageStep(steps.verticalLarge);
    m_view->hScroll->setSingleStep(steps.small);
    m_view->vScroll->setSingleStep(steps.small);
}

} // namespace tess
