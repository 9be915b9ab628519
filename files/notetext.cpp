/*
 * Writes a note's marker or text as one field of a line and reads it back. escapeNoteField()
 * leaves no bare comma or line break in a field, so splitNoteFields() can cut a line at its bare
 * commas. The pieces it returns are still escaped, so unescapeNoteField() has to run on each piece
 * after the split, not on the line before it.
 */
#include "files/notetext.h"

#include <QList>

namespace tess {

namespace {

bool isControl(char16_t u) { return u < 0x20 || u == 0x7F; }

// A half of a surrogate pair at i that is not part of a whole pair.
bool loneSurrogate(const QString &text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

std::optional<QChar> codeUnit(QStringView digits)
{
    if (digits.size() != 4)
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        const int v = hexValue(c);
        if (v < 0)
            return std::nullopt;
        value = value * 16 + v;
    }
    return QChar(char16_t(value));
}

} // namespace

QString escapeNoteField(const QString &field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char16_t u = field[i].unicode();
        switch (u) {
        case '\\':
            out += QLatin1String("\\\\");
            continue;
        case ',':
            out += QLatin1String("\\,");
            continue;
        case '\n':
            out += QLatin1String("\\n");
            continue;
        case '\r':
            out += QLatin1String("\\r");
            continue;
        default:
            break;
        }
        if (isControl(u) || loneSurrogate(field, i))
            out += QLatin1String("\\u") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            out += field[i];
    }
    return out;
}

std::optional<QString> unescapeNoteField(QStringView field)
{
    // Written into a buffer of the field's length: the characters never outnumber it.
    QString out(field.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != QLatin1Char('\\')) {
            *to++ = field[i];
            continue;
        }
        // A backslash that ends the field escapes nothing, so the whole field is refused.
        if (++i >= field.size())
            return std::nullopt;
        switch (field[i].unicode()) {
        case '\\':
            *to++ = QLatin1Char('\\');
            break;
        case ',':
            *to++ = QLatin1Char(',');
            break;
        case 'n':
            *to++ = QLatin1Char('\n');
            break;
        case 'r':
            *to++ = QLatin1Char('\r');
            break;
        case 'u': {
            // i stands on the u here. Near the end of the field mid() gives fewer than four
            // characters, which codeUnit() refuses.
            const std::optional<QChar> unit = codeUnit(field.mid(i + 1, 4));
            if (!unit)
                return std::nullopt;
            *to++ = *unit;
            // Moves onto the last of the four digits, and the loop's own step goes past it.
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    // An escape takes more units than it gives: a\,b is four long and leaves three.
    out.truncate(to - out.constData());
    return out;
}

QList<QStringView> splitNoteFields(QStringView line)
{
    QList<QStringView> fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\\')) {
            ++i; // the escaped character never ends a field
        } else if (line[i] == QLatin1Char(',')) {
            fields << line.sliced(start, i - start);
            start = i + 1;
        }
    }
    // What follows the last bare comma, so an empty line gives one empty field and a\,b,c gives
    // two, a\,b and c.
    fields << line.sliced(start);
    return fields;
}

} // namespace tess
