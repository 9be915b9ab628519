#include "layout/wheelsteps.h"

namespace tess {

namespace {

constexpr int EighthsPerNotch = 120;

// Whole units from the turn and the rest kept; rest keeps the sign of the turn.
int unitsOf(int eighths, int unitsPerNotch, int &rest)
{
    const int total = rest - eighths * unitsPerNotch; // away from the user is towards 0
    const int units = total / EighthsPerNotch;
    rest = total % EighthsPerNotch;
    return units;
}

} // namespace

WheelMove WheelSteps::turned(QPoint angleDelta, bool shift, int linesPerNotch, int horizontalSmall,
                             int verticalSmall)
{
    const int horizontalTurn = angleDelta.x() + (shift ? angleDelta.y() : 0);
    const int verticalTurn = shift ? 0 : angleDelta.y();
    // A turn the other way starts afresh rather than first paying back what was kept.
    if ((horizontalTurn > 0 && m_restH > 0) || (horizontalTurn < 0 && m_restH < 0))
        m_restH = 0;
    if ((verticalTurn > 0 && m_restV > 0) || (verticalTurn < 0 && m_restV < 0))
        m_restV = 0;
    WheelMove move;
    move.horizontal = unitsOf(horizontalTurn, linesPerNotch * horizontalSmall, m_restH);
    move.vertical = unitsOf(verticalTurn, linesPerNotch * verticalSmall, m_restV);
    return move;
}

} // namespace tess
