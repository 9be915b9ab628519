#include "files/mapfile.h"

#include "core/texts.h"
#include "files/cp932.h"
#include "files/gridcodes.h"
#include "files/settingsblock.h"
#include "files/textfile.h"

namespace tess {

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");
const QString MemoEnd = QStringLiteral("</MEMO>");

// A text CP932 cannot hold: the fault names the first such character and the place.
WriteError unencodable(const Cp932Encoding &encoding, const QString &place, TextFault *fault)
{
    if (fault)
        *fault = {encoding.unencodable, place};
    return WriteError::Unencodable;
}

// One header line; a line feed inside a value would split the line and shift the block.
WriteError appendHeaderLine(QByteArray &out, const QString &line, const QString &place, TextFault *fault)
{
    if (line.contains(QLatin1Char('\n')))
        return WriteError::Unencodable;
    const Cp932Encoding encoding = encodeCp932Reporting(line);
    if (!encoding.bytes)
        return unencodable(encoding, place, fault);
    out += *encoding.bytes;
    out += LineEnd;
    return WriteError::None;
}

WriteError appendHeader(QByteArray &out, const MapData &map, const QString &version, TextFault *fault)
{
    const QStringList block = settingsBlockLines(map);
    QStringList lines{QStringLiteral("Version = ") + version};
    lines += block;
    lines << QStringLiteral("MaxFloor = ") + QString::number(map.MaxFloor)
          << QStringLiteral("NowFloor = ") + QString::number(map.NowFloor);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool inBlock = i >= 1 && i <= block.size();
        const QString place = inBlock ? placeOfSettingsLine(int(i - 1)) : QString();
        if (const WriteError e = appendHeaderLine(out, lines[i], place, fault); e != WriteError::None)
            return e;
    }
    return WriteError::None;
}

// Appends rows of width characters from a grid level; false on a code above 35.
template <typename Level>
bool appendRows(QByteArray &out, const Level &level, int rows, int width)
{
    for (int r = 0; r < rows; ++r) {
        const qsizetype at = out.size();
        out.resize(at + width + 2);
        char *line = out.data() + at;
        if (!encodeCodeRow(level[r].data(), width, line))
            return false;
        line[width] = '\r';
        line[width + 1] = '\n';
    }
    return true;
}

// The memo's file lines: split at CR LF, and at a lone LF too, so every line of the file
// ends with CR LF and reads back as the line it was written as.
QStringList memoLines(const QString &memo)
{
    const QStringList lines = memo.split(QStringLiteral("\r\n"));
    QStringList out;
    for (const QString &line : lines)
        out += line.split(QLatin1Char('\n'));
    return out;
}

WriteError appendMemo(QByteArray &out, const QString &memo, int level, TextFault *fault)
{
    out += "<MEMO>\r\n";
    for (const QString &line : memoLines(memo)) {
        // Such a line would end the block early and the rest would be read as grid rows.
        if (line == MemoEnd)
            return WriteError::MemoMarker;
        const Cp932Encoding encoding = encodeCp932Reporting(line);
        if (!encoding.bytes)
            return unencodable(encoding, texts::memoPlace(level + 1), fault);
        out += *encoding.bytes;
        out += LineEnd;
    }
    out += "</MEMO>\r\n";
    return WriteError::None;
}

WriteError appendLevel(QByteArray &out, const MapSlot &slot, int level, const LevelMemo *shown, TextFault *fault)
{
    const int rows = slot.data.Tate;
    const int cols = slot.data.Yoko;
    if (!appendRows(out, slot.levels[level].vWallGrid, rows, cols + 1)
        || !appendRows(out, slot.levels[level].hWallGrid, rows + 1, cols)
        || !appendRows(out, slot.levels[level].floorGrid, rows, cols))
        return WriteError::Unencodable; // a code with no character in the file format
    return appendMemo(out, shown && shown->level == level ? shown->memo : slot.levels[level].memo, level, fault);
}

WriteError slotBytes(const MapSlot &slot, const QString &version, QByteArray &out, const LevelMemo *shown,
                     TextFault *fault)
{
    const MapData &map = slot.data;
    if (!fitsMapFile(map))
        return WriteError::CannotWrite;
    const int levels = map.MaxFloor + 1;
    const qsizetype gridBytes = qsizetype(map.Tate) * (map.Yoko + 3) + (map.Tate + 1) * (map.Yoko + 2)
        + qsizetype(map.Tate) * (map.Yoko + 2);
    QByteArray bytes;
    bytes.reserve(4096 + levels * (gridBytes + 32));
    if (const WriteError e = appendHeader(bytes, map, version, fault); e != WriteError::None)
        return e;
    for (int level = 0; level < levels; ++level)
        if (const WriteError e = appendLevel(bytes, slot, level, shown, fault); e != WriteError::None)
            return e;
    out = std::move(bytes);
    return WriteError::None;
}

} // namespace

WriteError mapFileBytes(const MapSlot &slot, const QString &version, QByteArray &out, TextFault *fault)
{
    return slotBytes(slot, version, out, nullptr, fault);
}

WriteError mapFileBytes(const MapSlot &slot, const QString &version, QByteArray &out, const LevelMemo &shown,
                        TextFault *fault)
{
    return slotBytes(slot, version, out, &shown, fault);
}

WriteError writeMapFile(const QString &path, const MapSlot &slot, const QString &version, TextFault *fault)
{
    QByteArray bytes;
    if (const WriteError e = mapFileBytes(slot, version, bytes, fault); e != WriteError::None)
        return e;
    return writeFileBytes(path, bytes);
}

QString withMapExtension(const QString &path)
{
    const QString extension = QStringLiteral(".map");
    return path.endsWith(extension, Qt::CaseSensitive) ? path : path + extension;
}

} // namespace tess
