#include "layout/splitterdrag.h"

#include "core/rounding.h"

namespace tess {

void SplitterDrag::pressed(double yTw)
{
    m_origin = toInt16(yTw).value_or(m_origin);
}

SplitterDrag::Step SplitterDrag::moved(qint16 paneHeight, double yTw) const
{
    const double n = paneHeight - (yTw - m_origin);
    if (n > MinPaneHeight) {
        // A height past what the settings file can hold keeps the pane as it is.
        if (const auto rounded = toInt16(n))
            return {*rounded, true};
        return {paneHeight, false};
    }
    return {static_cast<qint16>(MinPaneHeight), false};
}

} // namespace tess
