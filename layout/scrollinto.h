#pragma once

namespace tess {

// The scroll bar position (a unit per cell of the canvas as shown, CellTw twips) that brings
// the span start..start+length (twips along the shown canvas) into a view viewLength twips
// long: the position as it is when the span is wholly in sight, otherwise the one that puts
// the span's middle in the view's middle, kept within 0..maximum.
int centredPositionShowing(int position, int maximum, int start, int length, int viewLength);

} // namespace tess
