/*
 * Draws the two toggles, each unlit and lit, pixel by pixel into one small sheet with a column per
 * toggle and a row per state. drawToggle lays down the cap first, then the lamp and the label over
 * it, taking its colours from a ToggleLook and its letters from drawGlyph.
 */
#include "tools/modebuttonsheet.h"

#include <QString>
#include <array>
#include <cstring>

namespace tess {

namespace {

constexpr int ToggleWidth = 27;
constexpr int ToggleHeight = 9;
constexpr int GlyphWidth = 3;
constexpr int GlyphHeight = 5;

// A 3 x 5 pixel face, just the letters the toggles need.
const char *glyph(char letter)
{
    // The adjacent literals join into one string of 15 characters, five rows of three. Other
    // letters come out blank but still take up their width.
    switch (letter) {
    case 'A': return ".#." "#.#" "###" "#.#" "#.#";
    case 'L': return "#.." "#.." "#.." "#.." "###";
    case 'T': return "###" ".#." ".#." ".#." ".#.";
    case 'O': return ".#." "#.#" "#.#" "#.#" ".#.";
    case 'C': return ".##" "#.." "#.." "#.." ".##";
    case 'K': return "#.#" "#.#" "##." "#.#" "#.#";
    default: return "...............";
    }
}

struct ToggleLook {
    QRgb border;
    QRgb face;
    QRgb lamp;
    QRgb text;
};

constexpr ToggleLook Unlit{0x8c8c8c, 0xd6d6d6, 0x9a9a9a, 0x8c8c8c};
constexpr ToggleLook LitAlt{0x5a4000, 0xffd23c, 0xff3a1e, 0x1e1e1e};
constexpr ToggleLook LitLock{0x0a4a18, 0x6ee07e, 0xff3a1e, 0x1e1e1e};

void drawGlyph(QImage &sheet, int left, int top, char letter, QRgb colour)
{
    const char *pixels = glyph(letter);
    const int count = int(std::strlen(pixels));
    // Index 7, for example, is column 1 of row 2.
    for (int i = 0; i < count && i < GlyphWidth * GlyphHeight; ++i)
        if (pixels[i] == '#')
            sheet.setPixel(left + i % GlyphWidth, top + i / GlyphWidth, colour);
}

// A key cap with a lamp on the left and the label beside it.
void drawToggle(QImage &sheet, int left, int top, const char *label, const ToggleLook &look)
{
    for (int y = 0; y < ToggleHeight; ++y)
        for (int x = 0; x < ToggleWidth; ++x) {
            const bool edgeX = x == 0 || x == ToggleWidth - 1;
            const bool edgeY = y == 0 || y == ToggleHeight - 1;
            sheet.setPixel(left + x, top + y, edgeX || edgeY ? look.border : look.face);
        }
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x)
            sheet.setPixel(left + x, top + y, look.lamp);
    const int letters = int(std::strlen(label));
    // Each letter takes its width and a one-pixel gap, less the gap after the last: 11 pixels for
    // ALT, 15 for LOCK.
    const int textWidth = letters * (GlyphWidth + 1) - 1;
    // Centres the label in the 18 pixels from x 8 to 25, between lamp and border. ALT starts at 8
    // + 7 / 2 = 11, LOCK at 8 + 3 / 2 = 9.
    const int textLeft = 8 + (ToggleWidth - 9 - textWidth) / 2;
    for (int i = 0; i < letters; ++i)
        drawGlyph(sheet, left + textLeft + i * (GlyphWidth + 1), top + 2, label[i], look.text);
}

} // namespace

QImage drawModeButtonSheet()
{
    QImage sheet(2 * ToggleWidth, 2 * ToggleHeight, QImage::Format_RGB32);
    drawToggle(sheet, 0, 0, "ALT", Unlit);
    drawToggle(sheet, ToggleWidth, 0, "LOCK", Unlit);
    drawToggle(sheet, 0, ToggleHeight, "ALT", LitAlt);
    drawToggle(sheet, ToggleWidth, ToggleHeight, "LOCK", LitLock);
    return sheet;
}

} // namespace tess
