#pragma once

namespace tess {

// The scroll bar position that brings a span of the canvas, from start to end (screen pixels
// along the bar's axis, measured in the viewport at the present position), into the part of
// the viewport from low to high, moving as few units of unitPx pixels as it can. A span
// already inside keeps the position; a span longer than the part shows its start. The bar
// keeps the result within its range.
int nearestPositionShowing(int position, int start, int end, int low, int high, int unitPx);

} // namespace tess
