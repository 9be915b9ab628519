#pragma once

#include "core/rounding.h"

#include <QString>
#include <QWidget>

namespace tess {

// Names a control after its role (tests and the layout find it by that name) and puts it at
// its place given in twips.
template <typename W>
W *placeControl(W *widget, const char *name, int leftTw, int topTw, int widthTw, int heightTw)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(pixelRect(leftTw, topTw, widthTw, heightTw));
    return widget;
}

} // namespace tess
