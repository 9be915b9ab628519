/*
 * Turns the list of recovery copies into the index file's bytes and back, and screens what was
 * read before it is offered. Writing escapes each text value, joins it to its key and encodes line
 * by line; reading decodes the whole, splits it into lines, then checks and unescapes them five at
 * a time. One bad line refuses the whole index, whereas the screening afterwards judges entry by
 * entry. The order of Keys is the file format, shared by both directions.
 */
#include "safety/recoveryindex.h"

#include "core/constants.h"
#include "core/texts.h"
#include "files/cp932.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace tess {

namespace {

const QString Header = QStringLiteral("TessarelRecovery = 1");
// The positions here are used as numbers: entryAt reads the level as values[3], and the writer
// picks Keys[3] for it, so a reordering must change both.
const QStringList Keys{QStringLiteral("Copy = "), QStringLiteral("Path = "), QStringLiteral("Caption = "),
                       QStringLiteral("Level = "), QStringLiteral("Memo = ")};

// Encoding alone is no proof, since a character may come back as a different one; only an equal
// round trip counts.
bool survivesCp932(QStringView text)
{
    const auto bytes = encodeCp932(text);
    if (!bytes)
        return false;
    const auto back = decodeCp932(*bytes);
    return back && *back == text;
}

QString escapedCodePoint(QStringView unit)
{
    const char32_t cp = unit.size() == 2 ? QChar::surrogateToUcs4(unit[0], unit[1]) : unit[0].unicode();
    return QStringLiteral("\\u{") + QString::number(quint32(cp), 16).toUpper() + QLatin1Char('}');
}

QString escaped(const QString &value)
{
    // When the whole value survives, its characters need no test of their own; otherwise each is
    // tried alone and only the failing ones become code points.
    const bool whole = survivesCp932(value);
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A surrogate pair is one character and must be tried and escaped as one; a lone half has
        // width 1.
        const qsizetype width = (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) ? 2 : 1;
        const QStringView unit = QStringView(value).mid(i, width);
        i += width - 1;
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (whole || survivesCp932(unit))
            out += unit;
        else
            out += escapedCodePoint(unit);
    }
    return out;
}

// \u{hex} at text[i] (i on the 'u'); the position after '}' in next.
std::optional<QString> codePointAt(const QString &text, qsizetype i, qsizetype &next)
{
    if (i + 1 >= text.size() || text[i + 1] != QLatin1Char('{'))
        return std::nullopt;
    const qsizetype close = text.indexOf(QLatin1Char('}'), i + 2);
    // One to six digits, enough for 10FFFF; six can also spell more, hence the range test below.
    if (close < 0 || close - (i + 2) < 1 || close - (i + 2) > 6)
        return std::nullopt;
    bool ok = false;
    const uint cp = QStringView(text).mid(i + 2, close - (i + 2)).toUInt(&ok, 16);
    if (!ok || cp > 0x10FFFF)
        return std::nullopt;
    next = close + 1;
    if (cp >= 0xD800 && cp <= 0xDFFF)
        return QString(QChar(char16_t(cp))); // a lone half of a pair, kept as it was
    const char32_t one = cp;
    return QString::fromUcs4(&one, 1);
}

std::optional<QString> unescaped(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\')) {
            out += text[i];
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        const QChar e = text[i];
        if (e == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else if (e == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (e == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (e == QLatin1Char('u')) {
            qsizetype next = 0;
            const auto cp = codePointAt(text, i, next);
            if (!cp)
                return std::nullopt;
            out += *cp;
            i = next - 1;
        } else
            return std::nullopt;
    }
    return out;
}

std::optional<QStringList> indexLines(QByteArrayView bytes)
{
    // Every line is closed by CR LF, so a file cut within a line is refused; the last pair is
    // dropped, or split would give an empty extra line.
    if (!bytes.endsWith("\r\n"))
        return std::nullopt;
    // Decoded before any search for separators or backslashes, because the second byte of a CP932
    // character can be 0x5C, the backslash's own.
    const auto text = decodeCp932(bytes.chopped(2));
    if (!text)
        return std::nullopt;
    return text->split(QStringLiteral("\r\n"));
}

// The five lines of one entry, from lines[at].
std::optional<RecoveryEntry> entryAt(const QStringList &lines, qsizetype at)
{
    QStringList values;
    for (qsizetype k = 0; k < Keys.size(); ++k) {
        const QString &line = lines[at + k];
        if (!line.startsWith(Keys[k]))
            return std::nullopt;
        const auto value = unescaped(line.mid(Keys[k].size()));
        if (!value)
            return std::nullopt;
        values << *value;
    }
    bool ok = false;
    const int level = values[3].toInt(&ok);
    // Only the spelling the writer makes is taken: 03 parses as 3 but is refused.
    if (!ok || level < 0 || level > MaxLevelIndex || values[3] != QString::number(level)
        || !isRecoveryCopyName(values[0]))
        return std::nullopt;
    return RecoveryEntry{values[0], values[1], values[2], level, values[4]};
}

} // namespace

bool isRecoveryCopyName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}\\.map$"));
    return pattern.match(name).hasMatch();
}

bool isFileCaption(const QString &caption)
{
    // Counted in encoded bytes, not characters: in UTF-8, 86 kana of three bytes make 258 and are
    // too long.
    constexpr qsizetype FileNameByteLimit = 255;
    for (const QChar c : caption)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return QFile::encodeName(caption).size() <= FileNameByteLimit;
}

bool isMapFilePath(const QString &path)
{
    return QDir::isAbsolutePath(path) && path.endsWith(QStringLiteral(".map"));
}

ScreenedEntries screenRecoveryEntries(const QList<RecoveryEntry> &entries)
{
    ScreenedEntries screened;
    for (RecoveryEntry entry : entries) {
        if (!isFileCaption(entry.caption)) {
            screened.refused << entry.copyFile;
            continue;
        }
        // An empty path is a map never saved and keeps its caption.
        if (!entry.mapPath.isEmpty() && !isMapFilePath(entry.mapPath)) {
            // A new map, captioned as every new map is: a save asks for its name.
            entry.mapPath.clear();
            entry.caption = texts::newMapTab();
        }
        screened.offered << entry;
    }
    return screened;
}

QByteArray recoveryIndexBytes(const QList<RecoveryEntry> &entries)
{
    QStringList lines{Header};
    for (const RecoveryEntry &e : entries)
        lines << Keys[0] + escaped(e.copyFile) << Keys[1] + escaped(e.mapPath) << Keys[2] + escaped(e.caption)
              << Keys[3] + QString::number(e.shownLevel) << Keys[4] + escaped(e.memoText);
    QByteArray out;
    for (const QString &line : lines) {
        out += encodeCp932(line).value_or(QByteArray()); // every character survives, escaped
        out += "\r\n";
    }
    return out;
}

std::optional<QList<RecoveryEntry>> readRecoveryIndex(QByteArrayView bytes)
{
    const auto lines = indexLines(bytes);
    // A header alone is a valid index of no entries; two entries make 11 lines, and the 10 after
    // the header divide by 5.
    if (!lines || lines->isEmpty() || lines->first() != Header || (lines->size() - 1) % Keys.size() != 0)
        return std::nullopt;
    QList<RecoveryEntry> entries;
    for (qsizetype at = 1; at < lines->size(); at += Keys.size()) {
        const auto entry = entryAt(*lines, at);
        if (!entry)
            return std::nullopt;
        entries << *entry;
    }
    return entries;
}

} // namespace tess
