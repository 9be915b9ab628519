/*
 * Works out how a press on the mode indicator or a key changes the editing mode: indicatorToggle
 * and keyToggle name a toggle, and changedMode turns it into the next mode.
 */
#include "editing/modetable.h"

#include "core/constants.h"
#include "core/rounding.h"

#include <Qt>

namespace tess {

qint32 changedMode(qint32 mode, int changeButton)
{
    if (changeButton != ToggleAltEdit && changeButton != ToggleEdgeLock)
        return mode;
    const bool alt = changeButton == ToggleAltEdit;
    // Flipping the lit toggle goes back to ModeEdit; flipping the other one switches straight
    // across, so both are never lit.
    switch (mode) {
    case ModeEdit:
        return alt ? ModeAltEdit : ModeEdgeLock;
    case ModeEdgeLock:
        return alt ? ModeAltEdit : ModeEdit;
    case ModeAltEdit:
        return alt ? ModeEdit : ModeEdgeLock;
    default:
        return mode;
    }
}

std::optional<int> indicatorToggle(qint32 mode, int button, double yTw)
{
    constexpr int LeftButton = 1;
    if (!isEditingMode(mode) || button != LeftButton)
        return std::nullopt;
    // 134.5 rounds to the even 134 and gives toggle 0, and 135 gives toggle 1.
    return static_cast<int>(roundHalfEven(yTw)) / ToggleBandTw;
}

std::optional<int> keyToggle(int qtKey)
{
    if (qtKey == Qt::Key_Shift)
        return ToggleAltEdit;
    if (qtKey == Qt::Key_Control)
        return ToggleEdgeLock;
    return std::nullopt;
}

} // namespace tess
