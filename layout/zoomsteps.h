#pragma once

#include "layout/viewsteps.h"

#include <array>

namespace tess {

// The zoom steps of the editing view, in percent of the 100 % picture.
inline constexpr std::array<int, 5> ZoomSteps = {50, 100, 200, 300, 400};
inline constexpr int UnzoomedPercent = 100;

// The step a stored value stands for: a value that is no step (a hand-edited preferences
// file) gives 100 %.
int knownZoomStep(int percent);
// The next step up or down; the ends stay where they are.
int zoomedIn(int percent);
int zoomedOut(int percent);
// The step one turn of Ctrl + wheel gives: up for a turn away from the user.
int zoomedByWheel(int percent, int angleDeltaY);

// The largest step at which the whole canvas (its 100 % size, in pixels) fits the viewport;
// 50 % when even 100 % does not fit.
int fittingZoomStep(int canvasWidth, int canvasHeight, int viewWidth, int viewHeight);

// The scroll bars' steps at a zoom step: as the double view scales them from the normal
// view's, one arrow click moving a whole zoomed cell (at least one unit).
ScrollSteps zoomedViewSteps(int percent, int cols, int rows);

// Where a bar's thumb goes so that the canvas point under the pointer stays under it after
// the zoom changes. canvasStart is the canvas's offset in the viewport (zero or less) and
// pointer the pointer's place in the viewport, both in screen pixels along the bar's axis;
// one unit of the bar is unitPx pixels. The result is never below 0; the layout pass keeps
// it within the bar's range.
int positionKeepingPoint(int canvasStart, int pointer, int oldPercent, int newPercent, int unitPx);

} // namespace tess
