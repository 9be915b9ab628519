#include "files/notetext.h"

#include "files/noteescape.h"

#include <QList>

namespace tess {

namespace {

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

} // namespace

QString escapeNoteField(const QString &field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char16_t u = field[i].unicode();
        if (const char16_t letter = noteescape::letterFor(u)) {
            out += QLatin1Char('\\');
            out += QChar(letter);
        } else if (noteescape::isControl(u) || loneSurrogate(field, i)) {
            out += QLatin1String("\\u") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        } else {
            out += field[i];
        }
    }
    return out;
}

std::optional<QString> unescapeNoteField(QStringView field)
{
    // Written into a buffer of the field's length: the characters never outnumber it.
    QString out(field.size(), Qt::Uninitialized);
    QChar *to = out.data();
    const char16_t *p = field.utf16();
    const char16_t *const end = p + field.size();
    while (p < end) {
        if (*p == '\\') {
            char16_t unit = 0;
            const int taken = noteescape::escapeAt(p + 1, end, unit);
            if (taken == 0)
                return std::nullopt;
            *to++ = unit;
            p += 1 + taken;
        } else if (noteescape::standsForItself(*p)) {
            *to++ = *p++;
        } else {
            return std::nullopt; // a bare comma or line break is no part of a field
        }
    }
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
