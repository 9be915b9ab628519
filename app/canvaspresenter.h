#pragma once

#include "core/mapstore.h"
#include "display/canvasstyle.h"
#include "display/redrawrecord.h"
#include "display/tilesheets.h"

#include <QImage>
#include <QString>
#include <future>

namespace tess {

class GhostOverlay;
class ImageSurface;
class MapView;

// What the window draws of the map: the level on the canvas (a full redraw that skips one
// which would repeat the last, a local redraw around a cell), the palette of the current
// map's sheets, the mode indicator, and the zoom step of the editing view. It reads the store
// and draws into the window's surfaces; it decides nothing the commands decide.
class CanvasPresenter {
public:
    CanvasPresenter(const MapTable &table, const AppState &app, const QString &programDir, CanvasStyle style);
    ~CanvasPresenter();

    // The surfaces drawn into, once the window has made them.
    void attach(MapView &view, ImageSurface &palette, ImageSurface &modeButton);
    // The adjacent levels drawn faintly over the canvas, refreshed after each full redraw.
    void setGhosts(GhostOverlay *ghosts) { m_ghosts = ghosts; }
    // The mode indicator's sheet (modeButtonPalet), read at start-up.
    void setModeSheet(const QImage &sheet) { m_modeSheet = sheet; }

    const CanvasStyle &style() const { return m_style; }
    TileSheets &sheets() { return m_sheets; }

    // The current map's wall sheet, then its floor sheet; false when one fails.
    bool loadSheets();
    void paintPalette();
    // background is the colour around the indicator's picture.
    void paintModeIndicator(QRgb background);
    void drawLevel();
    void redrawAround(int col, int row);
    void clearCanvas();
    // The row and column labels rendered on a thread of their own, once, while maps are read
    // or picked; a draw that comes first waits for them.
    void renderLabelsAside();
    // A drop of several maps: only the map current at the end is drawn, so the canvas is
    // sized once, for it.
    void holdBackResizes(bool hold);

    // The zoom step set, kept while the double view shows 100 %.
    int zoomStep() const { return m_zoomPercent; }
    void setZoomStep(int percent) { m_zoomPercent = percent; }
    // The double view always shows twice the 100 % picture, whatever step is set.
    int shownZoom(bool doubleView) const;
    // The scroll bars' steps of the view as shown.
    void applyZoomSteps(bool doubleView);

private:
    const MapTable &m_table;
    const AppState &m_app;
    QString m_programDir;
    CanvasStyle m_style;             // the canvas's colours and label font
    std::future<void> m_labelsAside; // the label glyphs being rendered
    TileSheets m_sheets;             // FloorPalet and WallPalet
    SheetSources m_sheetSources;     // what they were decoded from
    FullRedrawRecord m_lastRedraw;
    QImage m_modeSheet;
    int m_zoomPercent = 100;
    MapView *m_view = nullptr;
    ImageSurface *m_palette = nullptr;
    ImageSurface *m_modeButton = nullptr;
    GhostOverlay *m_ghosts = nullptr;
};

} // namespace tess
