#pragma once

// The escapes of a note's marker or text field (notetext.h) in one place, for the writer, the
// reader of a field as text and the notes file's reader, which decodes a field from its bytes.

namespace tess::noteescape {

// The letter that follows the backslash for unit, or 0 when unit stands for itself or is
// written as a code unit (\uXXXX).
constexpr char16_t letterFor(char16_t unit)
{
    switch (unit) {
    case '\\':
        return '\\';
    case ',':
        return ',';
    case '\n':
        return 'n';
    case '\r':
        return 'r';
    default:
        return 0;
    }
}

// The characters the writer spells as a code unit, besides the halves of a broken pair.
constexpr bool isControl(char16_t unit) { return unit < 0x20 || unit == 0x7F; }

// A bare character that has a letter never stands for itself: a backslash begins an escape,
// a comma ends the field, a CR or LF the line. Every other one does, a raw control too.
constexpr bool standsForItself(char16_t unit) { return letterFor(unit) == 0; }

constexpr int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The escape whose letter is at p, just after its backslash, in units of either width (the
// bytes of UTF-8 or UTF-16 code units; an escape is ASCII either way): the units it took and
// the character it stands for, or 0 when it is none.
template <typename Unit>
constexpr int escapeAt(const Unit *p, const Unit *end, char16_t &unit)
{
    if (p >= end)
        return 0; // a backslash at the end of the field
    if (*p == 'u') {
        if (end - p < 5)
            return 0;
        int value = 0;
        for (int k = 1; k <= 4; ++k) {
            const int digit = hexValue(char16_t(p[k]));
            if (digit < 0)
                return 0;
            value = value * 16 + digit;
        }
        unit = char16_t(value);
        return 5;
    }
    constexpr char16_t lettered[] = {u'\\', u',', u'\n', u'\r'};
    for (const char16_t each : lettered) {
        if (letterFor(each) == char16_t(*p)) {
            unit = each;
            return 1;
        }
    }
    return 0;
}

// The notes file's reader takes these bytes as themselves without a closer look, the
// commonest in any field. They must be the plain ASCII characters of the rule above.
constexpr bool plainAscii(unsigned char b) { return b >= 0x20 && b < 0x80 && b != '\\' && b != ','; }

constexpr bool plainAsciiKeepsTheRule()
{
    for (int b = 0; b < 0x100; ++b)
        if (plainAscii(static_cast<unsigned char>(b)) != (b >= 0x20 && b < 0x80 && standsForItself(char16_t(b))))
            return false;
    return true;
}
static_assert(plainAsciiKeepsTheRule());

} // namespace tess::noteescape
