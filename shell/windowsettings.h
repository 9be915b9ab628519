#pragma once

#include "core/constants.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

namespace tess {

// What settings.dat carries from one run to the next: the window's outer geometry in twips,
// the bottom pane's height and one text that nothing else reads.
struct WindowSettings {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int paneHeight = DesignedPaneHeightTw;
    QString text;

    bool operator==(const WindowSettings &) const = default;
};

// Reads the six items in order over the given defaults. Each item is read on its own: one
// that is missing, not a number where a number belongs, outside -32768..32767, or not CP932
// keeps that value's default, and the next item is still read.
WindowSettings readWindowSettings(QByteArrayView bytes, WindowSettings defaults);

// The file's six lines: " 4605 " or "-120 " for the numbers, "\"abc\"" for the text, each
// ended by CR LF, in CP932. Nothing when the text cannot be written in CP932. Any text read
// from such a file is written so that it reads back the same.
std::optional<QByteArray> windowSettingsBytes(const WindowSettings &settings);

// A number line: a space or "-", the digits, a space, CR LF.
QByteArray numberLine(int value);

// The text line: the CP932 text between double quotes and CR LF; a text holding a quote bare.
QByteArray textLine(const QByteArray &text);

// False when a window at this outer place and size (in pixels) would lie outside every
// screen, or has no area at all: such a saved geometry gives way to the designed one.
bool geometryOnSomeScreen(const QRect &outerPx, const QList<QRect> &screensPx);

} // namespace tess
