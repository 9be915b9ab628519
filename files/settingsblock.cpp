/*
 * Turns a fixed run of settings lines into MapData fields and back. slotOfLine decides which line
 * holds which field, and reading, writing and naming a line's place all go through it, so a change
 * of order there reaches all three. Reading decodes each line and stores it in a copy, which
 * replaces the target only after the last line has passed.
 */
#include "files/settingsblock.h"

#include "core/rounding.h"
#include "core/texts.h"
#include "files/cp932.h"
#include "files/numberrule.h"
#include "files/textfile.h"

namespace tess {

namespace {

enum class Field { Tate, Yoko, FloorFile, WallFile, Setting, FloorName, WallName };

struct Slot {
    Field field;
    int index;
};

Slot slotOfLine(int line)
{
    if (line == 0)
        return {Field::Tate, 0};
    if (line == 1)
        return {Field::Yoko, 0};
    if (line == 2)
        return {Field::FloorFile, 0};
    if (line == 3)
        return {Field::WallFile, 0};
    if (line < 14)
        return {Field::Setting, line - 4};
    if (line < 34)
        return {Field::FloorName, line - 14};
    return {Field::WallName, line - 34};
}

QString keyOfLine(int line)
{
    const Slot s = slotOfLine(line);
    switch (s.field) {
    case Field::Tate: return QStringLiteral("Tate = ");
    case Field::Yoko: return QStringLiteral("Yoko = ");
    case Field::FloorFile: return QStringLiteral("FloorFileName = ");
    case Field::WallFile: return QStringLiteral("WallFileName = ");
    case Field::Setting: return QStringLiteral("Setting%1 = ").arg(s.index + 1);
    case Field::FloorName: return QStringLiteral("FloorName%1 = ").arg(s.index + 1);
    case Field::WallName: return QStringLiteral("WallName%1 = ").arg(s.index + 1);
    }
    return {};
}

ReadError storeLine(MapData &map, int line, const QString &lineText)
{
    const Slot s = slotOfLine(line);
    const QString value = valueText(lineText);
    auto number = [&](quint8 &field) {
        // Text that is no number counts as 0, so "Tate = abc" stores 0, while "Tate = 300" does
        // not fit a byte and gives BadNumber with the field untouched.
        const auto byte = toByte(numericValue(value));
        if (!byte)
            return ReadError::BadNumber;
        field = *byte;
        return ReadError::None;
    };
    switch (s.field) {
    case Field::Tate: return number(map.Tate);
    case Field::Yoko: return number(map.Yoko);
    case Field::Setting: return number(map.Setting[s.index]);
    case Field::FloorFile: map.FloorFileName = value; break;
    case Field::WallFile: map.WallFileName = value; break;
    case Field::FloorName: map.FloorName[s.index] = value; break;
    case Field::WallName: map.WallName[s.index] = value; break;
    }
    return ReadError::None;
}

} // namespace

std::optional<quint8> byteValueOfLine(QStringView line)
{
    return toByte(numericValue(valueText(line)));
}

ReadError readSettingsBlock(TextCursor &cursor, MapData &target)
{
    // Starts from the target's own values, so whatever MapData holds outside the block survives
    // the move at the end.
    MapData staged = target;
    Cp932Decoder decoder; // one converter for all the lines, opened at the first that needs it
    for (int line = 0; line < SettingsBlockLines; ++line) {
        const auto bytes = cursor.readLine();
        // A block cut short is an error however good its lines so far. An empty line is not the
        // end: it gives an empty name or the number 0.
        if (!bytes)
            return ReadError::EndOfFile;
        const auto text = decoder.decode(*bytes);
        if (!text)
            return ReadError::BadText;
        if (const ReadError e = storeLine(staged, line, *text); e != ReadError::None)
            return e;
    }
    target = std::move(staged);
    return ReadError::None;
}

ReadError ReadDefaults(const QString &path, MapData &target)
{
    const auto bytes = readFileBytes(path, SmallFileByteLimit);
    if (!bytes)
        return ReadError::CannotOpen;
    // The cursor only views bytes, so they must outlive it. Lines after the block are not read.
    TextCursor cursor(*bytes);
    return readSettingsBlock(cursor, target);
}

QStringList settingsBlockLines(const MapData &map)
{
    QStringList lines;
    lines.reserve(SettingsBlockLines);
    for (int line = 0; line < SettingsBlockLines; ++line) {
        const Slot s = slotOfLine(line);
        QString value;
        switch (s.field) {
        case Field::Tate: value = QString::number(map.Tate); break;
        case Field::Yoko: value = QString::number(map.Yoko); break;
        case Field::FloorFile: value = map.FloorFileName; break;
        case Field::WallFile: value = map.WallFileName; break;
        case Field::Setting: value = QString::number(map.Setting[s.index]); break;
        case Field::FloorName: value = map.FloorName[s.index]; break;
        case Field::WallName: value = map.WallName[s.index]; break;
        }
        lines << keyOfLine(line) + value;
    }
    return lines;
}

QString placeOfSettingsLine(int line)
{
    const Slot s = slotOfLine(line);
    switch (s.field) {
    case Field::FloorFile: return texts::floorFilePlace();
    case Field::WallFile: return texts::wallFilePlace();
    case Field::FloorName: return texts::floorNamePlace(s.index + 1);
    case Field::WallName: return texts::wallNamePlace(s.index + 1);
    // These values are written as plain digits, so there is no user text to point to.
    case Field::Tate:
    case Field::Yoko:
    case Field::Setting: break;
    }
    return {};
}

} // namespace tess
