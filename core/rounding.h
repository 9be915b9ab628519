#pragma once

#include <QRect>
#include <QtGlobal>
#include <optional>

namespace tess {

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
double roundHalfEven(double value);

// The rounded value when it fits, else nothing.
std::optional<quint8> toByte(double value);
std::optional<qint16> toInt16(double value);

// Twips to pixels, 15 twips to a pixel, halves to even.
int twipsToPixels(double twips);
// A control's place and size given in twips, in pixels.
QRect pixelRect(int leftTw, int topTw, int widthTw, int heightTw);

} // namespace tess
