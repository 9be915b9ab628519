/*
 * Paints two toggles into the caller's box, choosing each one's lit or unlit picture from the
 * sheet by the current mode.
 */
#include "display/modeindicator.h"

#include "display/blit.h"

namespace tess {

namespace {

constexpr int ToggleWidth = 27;
constexpr int ToggleHeight = 9;

} // namespace

bool paintModeIndicator(QImage &box, const QImage &sheet, qint32 mode, QRgb background)
{
    if (!isEditingMode(mode))
        return false;
    // Toggle 0 is lit while the alternative edit runs, toggle 1 while edges are locked.
    const int lit[2] = {mode == ModeAltEdit ? 1 : 0, mode == ModeEdgeLock ? 1 : 0};
    if (box.size() != QSize(IndicatorWidth, IndicatorHeight)
        || box.format() != QImage::Format_RGB32)
        box = QImage(IndicatorWidth, IndicatorHeight, QImage::Format_RGB32);
    box.fill(background);
    const QImage pictures = sheet.format() == QImage::Format_RGB32
        ? sheet
        : sheet.convertToFormat(QImage::Format_RGB32);
    // The sheet's column picks the toggle and its row the state: in ModeAltEdit, toggle 0 is read
    // from (0, 9) and toggle 1 from (27, 0). Row 0 of the box keeps the background.
    for (int i = 0; i < 2; ++i)
        copyBlock(box, 0, ToggleHeight * i + 1, pictures, ToggleWidth * i, ToggleHeight * lit[i],
                  ToggleWidth, ToggleHeight);
    return true;
}

} // namespace tess
