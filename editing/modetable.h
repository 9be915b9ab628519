#pragma once

#include <QtGlobal>
#include <optional>

namespace tess {

// The two toggles of the mode indicator: toggle 0 (lit in ModeAltEdit) above toggle 1 (lit
// in ModeEdgeLock). Lighting one puts the other out.
inline constexpr int ToggleAltEdit = 0;
inline constexpr int ToggleEdgeLock = 1;

// The mode after flipping one toggle. Outside the three editing modes, and for a toggle
// other than 0 or 1, the mode stays.
qint32 changedMode(qint32 mode, int changeButton);

// Height of one toggle's band in the indicator, in twips (9 pixels).
inline constexpr int ToggleBandTw = 135;

// The toggle a press on the indicator flips: R(y) div 135 for the left button in an editing
// mode (2 and more are ignored by the flip itself); nothing otherwise.
std::optional<int> indicatorToggle(qint32 mode, int button, double yTw);

// The toggle a key flips wherever the focus is: Shift (key code 16) flips toggle 0, Ctrl
// (key code 17) toggle 1. Takes the toolkit's key code.
std::optional<int> keyToggle(int qtKey);

} // namespace tess
